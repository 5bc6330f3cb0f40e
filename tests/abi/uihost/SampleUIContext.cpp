#include "tests/abi/uihost/SampleUIContext.h"

namespace
{
// How long the queue has to go without input or posted messages before the idle task runs.
constexpr DWORD kQuietMs = 60;
} // namespace

void SampleWindowMap::Add(HWND handle, ZoWnd* window)
{
    for (int index = 0; index < m_count; ++index)
    {
        if (m_entries[index].handle == handle)
        {
            m_entries[index].window = window;
            return;
        }
    }
    if (m_count < kCapacity)
        m_entries[m_count++] = {handle, window};
}

void SampleWindowMap::Remove(HWND handle)
{
    for (int index = 0; index < m_count; ++index)
    {
        if (m_entries[index].handle == handle)
        {
            m_entries[index] = m_entries[--m_count];
            return;
        }
    }
}

ZoWnd* SampleWindowMap::Lookup(HWND handle, bool searchParents) const
{
    for (; handle; handle = searchParents ? ::GetParent(handle) : nullptr)
    {
        for (int index = 0; index < m_count; ++index)
        {
            if (m_entries[index].handle == handle)
                return m_entries[index].window;
        }
    }
    return nullptr;
}

SampleMessagePump::SampleMessagePump(const SampleWindowMap& windows) : m_windows(windows)
{
    s_current = this;
}

SampleMessagePump::~SampleMessagePump()
{
    s_current = nullptr;
}

bool SampleMessagePump::PumpMessage(MSG& message)
{
    // GetMessageW would go on waiting after a sent message, even one that ends the caller's modal loop.
    const unsigned deliveries = m_deliveries;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) == 0)
    {
        if (m_deliveries != deliveries)
        {
            message = {};
            return true;
        }
        RunIdleTaskIfQuiet();
        ::MsgWaitForMultipleObjectsEx(0, nullptr, m_idleTask ? kQuietMs : INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }

    if (message.message == WM_QUIT)
    {
        // Every loop around this one has to see it too.
        ::PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    // Painting and timers go on by themselves, while input and posted messages show that something is happening.
    if (message.message != WM_PAINT && message.message != WM_TIMER)
        m_lastActivity = ::GetTickCount64();
    DispatchMessage(message);
    RunIdleTaskIfQuiet();
    return true;
}

void SampleMessagePump::RunIdleTaskIfQuiet()
{
    if (!m_idleTask || ::GetTickCount64() - m_lastActivity < kQuietMs)
        return;
    m_lastActivity = ::GetTickCount64();
    m_idleTask->OnIdle();
}

void SampleMessagePump::DispatchMessage(MSG& message)
{
    if (RouteMessage(message, /*dispatch=*/false, /*includeParents=*/true))
        return;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

// Walks handles, not objects: each offer may destroy any of the windows.
bool SampleMessagePump::RouteMessage(MSG& message, bool, bool includeParents)
{
    for (HWND handle = message.hwnd; handle; handle = includeParents ? ::GetParent(handle) : nullptr)
    {
        ZoWnd* const window = m_windows.Lookup(handle, /*searchParents=*/false);
        if (window && window->PreTranslateMessage(&message))
            return true;
    }
    return false;
}

void SampleMessagePump::RestoreWindowProc(HWND window, WNDPROC& savedProc)
{
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(savedProc));
    savedProc = ::DefWindowProcW;
}

LRESULT CALLBACK SampleMessagePump::WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    SampleMessagePump* const pump = s_current;
    ZoWnd* const window = pump ? pump->m_windows.Lookup(handle, /*searchParents=*/false) : nullptr;
    if (!window)
        return ::DefWindowProcW(handle, message, wParam, lParam);
    ++pump->m_deliveries;
    return window->ProcessMessage(message, wParam, lParam);
}
