#include "tests/support/window/TestInput.h"

#include "core/system/ZoTimer.h"
#include "tests/support/window/TestPump.h"

#include <deque>
#include <functional>
#include <utility>

namespace
{

// The framework clamps the system's double-click time to these two.
constexpr UINT kShortestDoubleClickMs = 50;
constexpr UINT kLongestDoubleClickMs = 5000;
constexpr UINT kUsualDoubleClickMs = 500;

constexpr int kDragSteps = 4;

// Since the last release of a mouse button was handled.
ZoTimer g_sinceRelease;

// Which half of a key's or a button's stroke an event sends.
enum class Stroke
{
    Down,
    Up,
};

void SendMouseEvent(DWORD flags, int data = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = static_cast<DWORD>(data);
    ::SendInput(1, &input, sizeof(input));
}

void SendKeyEvent(UINT key, UINT scanCode, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(key);
    input.ki.wScan = static_cast<WORD>(scanCode);
    input.ki.dwFlags = flags;
    ::SendInput(1, &input, sizeof(input));
}

void SendKey(UINT key, Stroke stroke)
{
    const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE || key == VK_APPS;
    SendKeyEvent(key, ::MapVirtualKeyW(key, MAPVK_VK_TO_VSC),
                 (extended ? KEYEVENTF_EXTENDEDKEY : 0) | (stroke == Stroke::Down ? 0 : KEYEVENTF_KEYUP));
}

void SendButton(ZoMouseButton button, Stroke stroke)
{
    const bool down = stroke == Stroke::Down;
    if (button == ZoMouseButton::Right)
        SendMouseEvent(down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP);
    else if (button == ZoMouseButton::Middle)
        SendMouseEvent(down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP);
    else
        SendMouseEvent(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
}

// Returns once the display has dealt with all that was sent to it. Reading a pixel takes a round trip, but on another
// connection than the windows', so only the second one is sure to come after their requests.
void WaitForDisplay()
{
    const HDC screen = ::GetDC(nullptr);
    ::GetPixel(screen, 0, 0);
    ::GetPixel(screen, 0, 0);
    ::ReleaseDC(nullptr, screen);
}

// Collects the events of one gesture, between the press and the release of its modifier keys.
class Gesture
{
public:
    explicit Gesture(Modifiers modifiers = Modifiers::None) : m_modifiers(modifiers) { SetModifiers(Stroke::Down); }

    Gesture& Add(std::function<void()> event)
    {
        m_events.push_back(std::move(event));
        return *this;
    }

    Gesture& Move(const ZoPoint& screen)
    {
        Add([screen] { ::SetCursorPos(screen.x, screen.y); });
        SetModifiers(Stroke::Down);
        return *this;
    }

    Gesture& Key(UINT key, Stroke stroke)
    {
        return Add([=] { SendKey(key, stroke); });
    }

    // The double-click time is bent for this one press, which settles whether it continues the click before it.
    Gesture& Press(ZoMouseButton button, bool continuesClick = false)
    {
        Add([=] {
            while (!continuesClick && g_sinceRelease.GetElapsedMs() <= kShortestDoubleClickMs + 1)
                ::Sleep(1);
            ::SetDoubleClickTime(continuesClick ? kLongestDoubleClickMs : kShortestDoubleClickMs);
            SendButton(button, Stroke::Down);
        });
        return Add([] { ::SetDoubleClickTime(kUsualDoubleClickMs); });
    }

    Gesture& Release(ZoMouseButton button)
    {
        Add([=] { SendButton(button, Stroke::Up); });
        return Add([] { g_sinceRelease.Start(); });
    }

    void Play()
    {
        SetModifiers(Stroke::Up);
        TestPump::Play(std::move(m_events));
    }

private:
    void SetModifiers(Stroke stroke)
    {
        // When the display reports a focus change or a placed cursor, Wine reads the modifiers from its real keyboard,
        // where none is down. Such reports have to be in before ours go down.
        if (stroke == Stroke::Down && m_modifiers != Modifiers::None)
            Add(WaitForDisplay);

        constexpr std::pair<Modifiers, UINT> kKeys[] = {
            {Modifiers::Ctrl, VK_CONTROL}, {Modifiers::Shift, VK_SHIFT}, {Modifiers::Alt, VK_MENU}};
        for (const auto& [modifier, key] : kKeys)
        {
            if (static_cast<int>(m_modifiers) & static_cast<int>(modifier))
                Key(key, stroke);
        }
    }

    Modifiers m_modifiers;
    std::deque<std::function<void()>> m_events;
};

} // namespace

void TestMouse::MoveTo(const ZoWnd& window, const ZoPoint& point)
{
    MoveToScreen(window.ClientToScreen(point));
}

void TestMouse::MoveTo(const ZoWnd& window)
{
    MoveTo(window, window.GetClientRect().Center());
}

void TestMouse::MoveToScreen(const ZoPoint& point)
{
    Gesture().Move(point).Play();
}

void TestMouse::MoveAway()
{
    MoveToScreen({::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2});
}

void TestMouse::Press(ZoMouseButton button)
{
    Gesture().Press(button).Play();
}

void TestMouse::Release(ZoMouseButton button)
{
    Gesture().Release(button).Play();
}

void TestMouse::Click(const ZoWnd& window, const ZoPoint& point, const Options& options, int count)
{
    Gesture gesture(options.modifiers);
    gesture.Move(window.ClientToScreen(point));
    for (int click = 0; click < count; ++click)
        gesture.Press(options.button, /*continuesClick=*/click > 0).Release(options.button);
    gesture.Play();
}

void TestMouse::Click(const ZoWnd& window)
{
    Click(window, window.GetClientRect().Center());
}

void TestMouse::RightClick(const ZoWnd& window, const ZoPoint& point)
{
    Click(window, point, {.button = ZoMouseButton::Right});
}

void TestMouse::DoubleClick(const ZoWnd& window, const ZoPoint& point)
{
    Click(window, point, {}, 2);
}

void TestMouse::Drag(const ZoWnd& window, const ZoPoint& from, const ZoPoint& to, const Options& options)
{
    const ZoPoint start = window.ClientToScreen(from);
    const ZoPoint way = to - from;
    Gesture gesture(options.modifiers);
    gesture.Move(start).Press(options.button);
    for (int step = 1; step <= kDragSteps; ++step)
        gesture.Move(start + ZoPoint(way.x * step / kDragSteps, way.y * step / kDragSteps));
    gesture.Release(options.button).Play();
}

void TestMouse::Wheel(const ZoWnd& window, const ZoPoint& point, int notches, Modifiers modifiers)
{
    Gesture(modifiers)
        .Move(window.ClientToScreen(point))
        .Add([=] { SendMouseEvent(MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA); })
        .Play();
}

void TestMouse::HorizontalWheel(const ZoWnd& window, const ZoPoint& point, int notches)
{
    // Posted, because for real input Wine puts client coordinates into this message, and Windows screen coordinates.
    const ZoPoint screen = window.ClientToScreen(point);
    const auto turn = [=] {
        ::PostMessageW(::GetFocus(), WM_MOUSEHWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA),
                       MAKELPARAM(screen.x, screen.y));
    };
    Gesture().Move(screen).Add(turn).Play();
}

void TestKeyboard::Press(UINT key, Modifiers modifiers)
{
    Gesture(modifiers).Key(key, Stroke::Down).Key(key, Stroke::Up).Play();
}

void TestKeyboard::Down(UINT key)
{
    Gesture().Key(key, Stroke::Down).Play();
}

void TestKeyboard::Up(UINT key)
{
    Gesture().Key(key, Stroke::Up).Play();
}

void TestKeyboard::Type(std::wstring_view text)
{
    for (const wchar_t character : text)
    {
        // The high byte holds the modifiers; 1 is Shift.
        const SHORT scan = character <= L'~' ? ::VkKeyScanW(character == L'\n' ? L'\r' : character) : -1;
        if (HIBYTE(scan) <= 1)
        {
            Press(LOBYTE(scan), HIBYTE(scan) ? Modifiers::Shift : Modifiers::None);
            continue;
        }
        Gesture()
            .Add([=] { SendKeyEvent(0, character, KEYEVENTF_UNICODE); })
            .Add([=] { SendKeyEvent(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP); })
            .Play();
    }
}

void ResetTestInput()
{
    const auto isDown = [](int key) { return ::GetAsyncKeyState(key) < 0; };
    constexpr std::pair<int, ZoMouseButton> kButtons[] = {
        {VK_LBUTTON, ZoMouseButton::Left}, {VK_RBUTTON, ZoMouseButton::Right}, {VK_MBUTTON, ZoMouseButton::Middle}};
    for (const auto& [key, button] : kButtons)
    {
        if (isDown(key))
            SendButton(button, Stroke::Up);
    }
    for (int key = VK_BACK; key <= VK_OEM_CLEAR; ++key)
    {
        if (isDown(key))
            SendKey(key, Stroke::Up);
    }
    ::SetDoubleClickTime(kUsualDoubleClickMs);
}
