/*
 * Sends window messages to a ListeningWnd and checks which handler each one reaches, with which
 * decoded values, and what the sender gets back. The window writes each event down as text and can
 * run an action once from inside a chosen handler; the later tests use this to throw, to send
 * nested messages, or to destroy or delete the window in the middle of its work. The fixture opens
 * a fresh window as a child of the host and drops the events of its creation. The last test takes
 * over a window that the framework did not create.
 */
#include "ui/window/ZoMessageWnd.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoWindowMap.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"
#include "ui/window/ZoWndMessages.h"

#include <gmock/gmock.h>

#include <sstream>

namespace
{

using testing::Contains;
using testing::IsEmpty;

// Writes down the events that it is sent, and runs an action on the one that a test is waiting for.
class ListeningWnd : public ZoControlsWnd
{
public:
    std::vector<std::string> events;
    // The bare name of an event, without its values: "Size" and not "Size 2 200 100".
    std::string trigger;
    // Runs once per assignment, because Note empties it first. A test can therefore tell from an
    // empty action that the awaited event came.
    std::function<void()> action;

    bool Open(const ZoWndPtr& parent)
    {
        // The window is 200 by 100 pixels, the size that LaysOutOnlyForARealChangeOfSize sends.
        // Tests also open the same object again after it was destroyed.
        return Create(0, L"Listening Class", L"", WS_CHILD | WS_VISIBLE, {10, 20, 210, 120}, parent);
    }

private:
    template <class... Values>
    void Note(const std::string& name, const Values&... values)
    {
        std::ostringstream text;
        text << name;
        ((text << ' ' << values), ...);
        // Written down before the action runs, so that an action may clear the list or delete the
        // window with it.
        events.push_back(text.str());
        // The exchange takes the action out of the member before the call. A nested event of the
        // same name thus cannot start it again, and the running function survives when it deletes
        // this window. The object may be gone after the call, so nothing that follows may touch a
        // member, here or in the handlers that end with Note.
        if (name == trigger && action)
            std::exchange(action, nullptr)();
    }

    // clang-format off
    void OnInitialize() override { ZoControlsWnd::OnInitialize(); Note("Initialize"); }
    // The base does its part before the note, so that an action which ends the window does not cut
    // it short.
    void OnUninitialize() override { ZoControlsWnd::OnUninitialize(); Note("Uninitialize"); }
    void OnNcDestroy() override { Note("NcDestroy"); }
    void OnFirstShow() override { Note("FirstShow"); }
    void OnShowWindow(bool show, UINT status) override { Note("Show", show, status); }
    void OnEnable(bool enabled) override { Note("Enable", enabled); }
    void OnSize(UINT type, int cx, int cy) override { Note("Size", type, cx, cy); }
    void OnLayout(CLayoutHelper&) override { Note("Layout"); }
    void UpdateVisualState(const ZoPoint&) override { Note("VisualState"); }
    bool OnDraw(CGDIBuffer&, const ZoRect&, const ZoPoint&) override { Note("Draw"); return true; }
    void OnTimer(UINT_PTR id) override { Note("Timer", id); }
    void OnSetFocus(ZoByValue<ZoWndPtr> previous) override { const ZoReceivedCopy received(previous); Note("SetFocus"); }
    void OnKillFocus(ZoByValue<ZoWndPtr> next) override { const ZoReceivedCopy received(next); Note("KillFocus"); }
    void OnMouseEnter(const ZoPoint&) override { Note("MouseEnter"); }
    void OnLButtonClick(const ZoPoint&) override { Note("Click"); }
    void OnLButtonDblClk(const ZoPoint& point) override { Note("DblClk", point.x, point.y); }
    void OnXButtonUp(const ZoPoint& point, UINT button) override { Note("XUp", point.x, point.y, button); }
    void OnMouseWheel(short delta, const ZoPoint& point) override { Note("Wheel", delta, point.x, point.y); }
    void OnMouseHWheel(short delta, const ZoPoint& point) override { Note("HWheel", delta, point.x, point.y); }
    void OnNcMouseMove(const ZoPoint& point) override { Note("NcMove", point.x, point.y); }
    UINT GetCursorId(const ZoPoint&) override { Note("Cursor"); return ZoCursorId::kDefault; }
    bool OnContextMenu(ZoByValue<ZoWndPtr> window, const ZoPoint& at) override
    {
        const ZoReceivedCopy received(window);
        Note("Menu", at.x, at.y);
        // False leaves the message to the default procedure, which
        // DefaultSeesTheOuterMessageAfterANestedOne depends on.
        return false;
    }
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override { Note("KeyDown", key, repeat, flags); }
    void OnChar(UINT character, UINT, UINT) override { Note("Char", character); }
    void OnHotKey(WPARAM id, LPARAM keys) override { Note("HotKey", id, keys); }
    void OnFlick(const ZoPoint& point, int direction) override { Note("Flick", point.x, point.y, direction); }
    void OnVScroll(UINT code, UINT at, ZoByValue<ZoWndPtr> bar) override
    {
        const ZoReceivedCopy received(bar);
        // The last value is 1 when the bar is this window itself and 0 otherwise, which shows how
        // the handle in lParam was resolved.
        Note("VScroll", code, at, received.Value().Get() == this);
    }
    void OnCommand(UINT id, UINT code) override { Note("Command", id, code); }
    void OnCustomCommand(UINT id) override { Note("CustomCommand", id); }
    // The results from 7 here to 12 below are all different, so that the value returned by
    // SendMessage tells whose answer came through.
    void OnNotify(UINT from, UINT code, NMHDR*, LRESULT* result) override { *result = 7; Note("Notify", from, code); }
    LRESULT OnAppCommand(WPARAM, LPARAM) override { Note("AppCommand"); return 8; }
    LRESULT OnAppMessage(WPARAM wParam, LPARAM lParam) override { Note("AppMessage", wParam, lParam); return 9; }
    LRESULT OnPowerBroadcast(WPARAM event) override { Note("Power", event); return 10; }
    LRESULT OnDeviceChange(WPARAM event, LPARAM) override { Note("Device", event); return 11; }
    bool OnQueryEndSession() override { Note("QueryEnd"); return false; }
    void OnDisplayChange(UINT bits, int cx, int cy) override { Note("Display", bits, cx, cy); }
    bool OnIMEChar(WPARAM character, LPARAM) override { Note("IMEChar", character); return true; }
    bool OnIMENotify(WPARAM, LPARAM) override { Note("IMENotify"); return false; }
    // The rectangle is empty when the message brings none, hence "Dpi 144 0" in the table of
    // messages.
    bool OnDpiChanged(UINT dpi, const ZoRect& rect) override { Note("Dpi", dpi, rect.right); return false; }
    LRESULT OnSysCommand(WPARAM command, LPARAM) override { Note("SysCommand", command); return 12; }
    void OnEndSession(bool ending) override { Note("EndSession", ending); }
    void OnSysColorChange() override { Note("SysColor"); }
    void OnActivateApp(bool active, DWORD thread) override { Note("ActivateApp", active, thread); }
    void OnSizing(UINT edge, RECT* rect) override { Note("Sizing", edge, rect->right); }
    void OnMoving(RECT* rect) override { Note("Moving", rect->bottom); }
    void OnCaptureChanged(ZoByValue<ZoWndPtr> capture) override
    {
        const ZoReceivedCopy received(capture);
        Note("Capture", received.Value().Get() == this);
    }
    void OnHScroll(UINT code, UINT at, ZoByValue<ZoWndPtr> bar) override
    {
        const ZoReceivedCopy received(bar);
        Note("HScroll", code, at, received.Value().Get() == this);
    }
    void OnGesture(GESTUREINFO*) override { Note("Gesture"); }
    void OnTouchScroll(int step) override { Note("Touch", step); }
    // Gives a new minimum width, but no wish for the height.
    SIZE& GetMinTrackSize(SIZE& size) override { return size = {123, kNoIdealSize}; }
    // clang-format on
};

class ZoMessageWndTest : public WindowFixture
{
protected:
    ZoMessageWndTest() { Reopen(); }

    void Reopen()
    {
        m_window = std::make_unique<ListeningWnd>();
        EXPECT_TRUE(m_window->Open(&Host()));
        // Delivers what the creation left in the queue, so that clearing the list afterwards drops
        // those events too.
        TestPump::Drain();
        m_window->events.clear();
    }

    std::unique_ptr<ListeningWnd> m_window;
};

TEST_F(ZoMessageWndTest, DecodesEachMessageForItsHandler)
{
    const auto self = reinterpret_cast<LPARAM>(m_window->GetHandle());
    // The 5 and 6 of this header are what "Notify 5 6" reports, although wParam is 0.
    const NMHDR header{nullptr, 5, 6};
    const RECT suggested{1, 2, 3, 4};
    // Coordinates are signed, so -3 and -4 stay negative. The wheel messages carry screen points,
    // and (115, 127) becomes (5, 7) because the window's corner lies at (110, 120) on the screen;
    // the non-client move keeps its screen point, and the -1 of a menu opened by keyboard is not
    // converted. The flick's direction is read from the three bits above the lowest five, and the
    // bits of 0x11F around them must not leak in. A command code of 0x1800 leads to
    // OnCustomCommand instead of OnCommand.
    const struct
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* event;
        LRESULT result;
    } cases[] = {
        {WM_LBUTTONDBLCLK, 0, MAKELPARAM(-3, -4), "DblClk -3 -4", 0},
        {WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON2), MAKELPARAM(5, 6), "XUp 5 6 2", 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, -120), MAKELPARAM(115, 127), "Wheel -120 5 7", 0},
        {WM_MOUSEHWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(115, 127), "HWheel 120 5 7", 0},
        {WM_NCMOUSEMOVE, 0, MAKELPARAM(115, 127), "NcMove 115 127", 0},
        {WM_CONTEXTMENU, 0, -1, "Menu -1 -1", 0},
        {WM_KEYDOWN, 'A', MAKELPARAM(2, 30), "KeyDown 65 2 30", 0},
        {WM_HOTKEY, 3, 4, "HotKey 3 4", 0},
        {0x02CB, (5 << 5) | 0x11F, MAKELPARAM(8, 9), "Flick 8 9 5", 1},
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40), self, "VScroll 5 40 1", 0},
        {WM_COMMAND, MAKEWPARAM(12, 3), 0, "Command 12 3", 0},
        {WM_COMMAND, MAKEWPARAM(12, 0x1800), 0, "CustomCommand 12", 0},
        {WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header), "Notify 5 6", 7},
        {WM_APPCOMMAND, 0, 0, "AppCommand", 8},
        {WM_ZO_APPMESSAGE, 1, 2, "AppMessage 1 2", 9},
        {WM_POWERBROADCAST, PBT_APMSUSPEND, 0, "Power 4", 10},
        {WM_DEVICECHANGE, 7, 0, "Device 7", 11},
        {WM_QUERYENDSESSION, 0, 0, "QueryEnd", 0},
        {WM_DISPLAYCHANGE, 32, MAKELPARAM(800, 600), "Display 32 800 600", 0},
        {WM_IME_CHAR, 'x', 0, "IMEChar 120", 1},
        {WM_DPICHANGED, MAKEWPARAM(0, 144), reinterpret_cast<LPARAM>(&suggested), "Dpi 144 3", 0},
        {WM_DPICHANGED, MAKEWPARAM(0, 144), 0, "Dpi 144 0", 0},
        {WM_SYSCOMMAND, SC_KEYMENU, 0, "SysCommand 61696", 12},
        {WM_ENDSESSION, TRUE, 0, "EndSession 1", 0},
        {WM_SYSCOLORCHANGE, 0, 0, "SysColor", 0},
        {WM_ACTIVATEAPP, FALSE, 42, "ActivateApp 0 42", 0},
        {WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&suggested), "Sizing 8 3", 0},
        {WM_MOVING, 0, reinterpret_cast<LPARAM>(&suggested), "Moving 4", 0},
        {WM_CAPTURECHANGED, 0, self, "Capture 1", 0},
        {WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0, "HScroll 1 0 0", 0},
    };
    for (const auto& test : cases)
    {
        m_window->events.clear();
        EXPECT_EQ(m_window->SendMessage(test.message, test.wParam, test.lParam), test.result) << test.event;
        // Looks for the event among others, since a message may bring more than its own.
        EXPECT_THAT(m_window->events, Contains(test.event));
    }

    // Input that the system cannot read reaches no handler.
    m_window->events.clear();
    EXPECT_EQ(m_window->SendMessage(WM_TOUCH, 1, 0x1234), 0);
    m_window->SendMessage(WM_GESTURE, 0, 0x1234);
    EXPECT_THAT(m_window->events, IsEmpty());

    // The handler's 123 replaces the width, while its kNoIdealSize leaves the height at the 2 that
    // was there before.
    MINMAXINFO limits{};
    limits.ptMinTrackSize = {1, 2};
    m_window->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(ZoPoint(limits.ptMinTrackSize), ZoPoint(123, 2));
}

TEST_F(ZoMessageWndTest, LaysOutOnlyForARealChangeOfSize)
{
    // The window has this size already, so the message brings neither a size event nor a layout.
    m_window->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(200, 100));
    EXPECT_THAT(m_window->events, IsEmpty());
    // The same size again, but the change to maximized, reported as type 2, counts as a change.
    m_window->SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(200, 100));
    EXPECT_THAT(m_window->events, testing::ElementsAre("Size 2 200 100", "Layout"));
}

TEST_F(ZoMessageWndTest, DropsCommandsAndTimersOutsideTheCreatedState)
{
    // Runs inside a handler and checks that a command, a timer and a forced repaint cause no event
    // at that moment. It clears the list first, since the event that started it is written there
    // already.
    const auto sendBoth = [&] {
        m_window->events.clear();
        m_window->SendMessage(WM_COMMAND, 1);
        m_window->SendMessage(WM_TIMER, 1);
        m_window->Invalidate(/*updateNow=*/true);
        EXPECT_THAT(m_window->events, IsEmpty());
    };
    m_window->trigger = "Uninitialize";
    m_window->action = sendBoth;
    m_window->Destroy();
    // An empty action proves that the checks ran at all; without this the test could pass without
    // making them.
    EXPECT_FALSE(m_window->action);

    m_window->trigger = "Initialize";
    m_window->action = sendBoth;
    // Opens the same object a second time, now to make the checks while it is being initialized.
    EXPECT_TRUE(m_window->Open(&Host()));
    EXPECT_FALSE(m_window->action);
}

TEST_F(ZoMessageWndTest, AMessageCallbackComesBeforeEverything)
{
    EXPECT_TRUE(m_window->IsFrameworkWindow());
    ZoCallbackWnd::AddMessageCallback(*m_window, Host(), WM_ZO_GETWNDOBJECT,
                                      [](ZoControlsWnd&, WPARAM, LPARAM) -> LRESULT { return 42; });
    EXPECT_EQ(m_window->SendMessage(WM_ZO_GETWNDOBJECT), 42);
}

TEST_F(ZoMessageWndTest, AHandlerThatRunsOutOfMemoryFailsOnlyItsMessage)
{
    m_window->trigger = "HotKey";
    // The exception must end within the message processing, because it must not travel through the
    // system code that calls a window procedure. The message then answers 0 and the failure is
    // logged, and the next message is handled as usual.
    m_window->action = [] { throw std::bad_alloc(); };
    EXPECT_EQ(m_window->SendMessage(WM_HOTKEY), 0);
    EXPECT_TRUE(TestHost::HasLogged(L"ZoMessageWnd::ProcessMessage", L"out of memory"));
    EXPECT_EQ(m_window->SendMessage(WM_ZO_APPMESSAGE, 1, 2), 9);
}

TEST_F(ZoMessageWndTest, DefaultSeesTheOuterMessageAfterANestedOne)
{
    // Left to the default procedure, a child's context menu goes to its parent.
    bool reachedParent = false;
    ZoCallbackWnd::AddMessageCallback(Host(), Host(), WM_CONTEXTMENU, [&](ZoControlsWnd&) { reachedParent = true; });
    m_window->trigger = "Menu";
    // The hot key arrives while the context menu message is still being handled. The default
    // procedure must afterwards get the outer message again; if the nested one had taken its
    // place, the parent would not see the context menu.
    m_window->action = [&] { m_window->SendMessage(WM_HOTKEY); };
    m_window->SendMessage(WM_CONTEXTMENU, 0, -1);
    EXPECT_TRUE(reachedParent);
}

TEST_F(ZoMessageWndTest, RemovesPendingMessagesWithoutHangingOnPaint)
{
    for (int count = 0; count < 3; ++count)
        m_window->PostMessage(WM_HOTKEY, count);
    // One takes the first of the three messages and All the two that are left, so the third call
    // finds nothing.
    EXPECT_TRUE(m_window->RemovePendingMessages(WM_HOTKEY, ZoMessageWnd::PendingCount::One));
    EXPECT_TRUE(m_window->RemovePendingMessages(WM_HOTKEY, ZoMessageWnd::PendingCount::All));
    EXPECT_FALSE(m_window->RemovePendingMessages(WM_HOTKEY, ZoMessageWnd::PendingCount::One));

    // The system makes up a paint message for as long as a part of the window is invalid, and
    // taking it from the queue does not change that. A loop that removes until none is found would
    // not end.
    m_window->Invalidate();
    EXPECT_TRUE(m_window->RemovePendingMessages(WM_PAINT, ZoMessageWnd::PendingCount::All));
}

TEST_F(ZoMessageWndTest, AnyHandlerMayDestroyOrDeleteItsWindow)
{
    // Makes a cause that sends one message without parameters.
    const auto send = [](UINT message) { return [=](ZoWnd& window) { window.SendMessage(message); }; };
    // Each pair names the event in whose handler the window goes, and the step that brings the
    // event about. Some names occur more than once, because different routes lead to the same
    // handler and each has its own calls on the stack.
    const std::pair<const char*, std::function<void(ZoWnd&)>> cases[] = {
        {"SetFocus", [](ZoWnd& window) { ::SetFocus(window.GetHandle()); }},
        {"KillFocus",
         [&](ZoWnd& window) {
             // The window needs the focus first, or it would have none to lose.
             window.SetFocus();
             ::SetFocus(Host().GetHandle());
         }},
        {"KillFocus",
         [](ZoWnd& window) {
             window.SetFocus();
             // The focus is lost during this destruction, so the action ends the window a second
             // time from inside the first.
             window.Destroy();
         }},
        {"SetFocus", [](ZoWnd& window) { window.BringToForeground(/*force=*/false); }},
        {"Size",
         [](ZoWnd& window) {
             // Differs from the 200 by 100 of Open, because the same size would bring no event.
             window.SetWindowPos({0, 0, 50, 50}, SWP_SHOWWINDOW);
         }},
        {"Layout",
         [](ZoWnd& window) {
             window.SetWindowPos({0, 0, 50, 50}, SWP_SHOWWINDOW);
         }},
        {"Show",
         [](ZoWnd& window) {
             window.SetWindowPos({0, 0, 50, 50}, SWP_HIDEWINDOW);
         }},
        {"FirstShow",
         [](ZoWnd& window) {
             window.SetWindowPos({0, 0, 50, 50}, SWP_SHOWWINDOW);
         }},
        {"Enable", [](ZoWnd& window) { window.Enable(false); }},
        {"VisualState", [](ZoWnd& window) { window.Invalidate(/*updateNow=*/true); }},
        {"Draw", [](ZoWnd& window) { window.Invalidate(/*updateNow=*/true); }},
        {"Draw", [](ZoWnd& window) { window.RedrawAnimated(100); }},
        {"MouseEnter", [](ZoWnd& window) { TestMouse::MoveTo(window); }},
        {"Click", [](ZoWnd& window) { TestMouse::Click(window); }},
        {"Menu",
         [](ZoWnd& window) {
             TestMouse::RightClick(window, {5, 5});
         }},
        {"Cursor", send(WM_SETCURSOR)},
        {"Timer", send(WM_TIMER)},
        {"KeyDown", send(WM_KEYDOWN)},
        {"IMENotify", send(WM_IME_NOTIFY)},
        {"Dpi", send(WM_DPICHANGED)},
        {"Uninitialize", send(WM_CLOSE)},
        {"Uninitialize", [](ZoWnd& window) { ::DestroyWindow(window.GetHandle()); }},
        {"NcDestroy", send(WM_CLOSE)},
    };
    // Destroying ends the native window and leaves the object alive; deleting also removes the
    // object while its own handler is still running.
    for (const bool deleteObject : {false, true})
    {
        for (const auto& [trigger, cause] : cases)
        {
            SCOPED_TRACE(testing::Message() << trigger << (deleteObject ? " deletes" : " destroys"));
            // A pointer left over the window by the last case could bring its mouse events while
            // it opens, before the action is set.
            TestMouse::MoveAway();
            Reopen();
            // Kept aside because m_window may be null once the action has run, so that just the
            // handle can be asked afterwards.
            const HWND handle = m_window->GetHandle();
            bool ran = false;
            m_window->trigger = trigger;
            m_window->action = [&] {
                ran = true;
                // The cast to void gives both branches of the conditional the same type.
                deleteObject ? m_window.reset() : void(m_window->Destroy());
            };

            cause(*m_window);
            EXPECT_TRUE(ran);
            EXPECT_FALSE(::IsWindow(handle));
            // The map must forget the handle, since the system can use it again and the entry
            // would then lead to an object that is gone.
            EXPECT_EQ(GetHostWindowMap().Lookup(handle), nullptr);
        }
    }
}

TEST_F(ZoMessageWndTest, AWindowMayGoWhileItIsBeingMade)
{
    for (const char* trigger : {"Initialize", "Size"})
    {
        SCOPED_TRACE(trigger);
        m_window = std::make_unique<ListeningWnd>();
        m_window->trigger = trigger;
        // Ends the window from within its own creation. Open then reports failure, and the object
        // remains, with the end announced exactly once.
        m_window->action = [&] { m_window->Destroy(); };
        EXPECT_FALSE(m_window->Open(&Host()));
        EXPECT_EQ(m_window->GetState(), ZoWndState::Destroyed);
        EXPECT_THAT(m_window->events, Contains("Uninitialize").Times(1));

        // Opens the same object again and deletes it from the same event. Open has to return
        // without touching the object, which no longer exists by then.
        m_window->action = [&] { m_window.reset(); };
        EXPECT_FALSE(m_window->Open(&Host()));
        // The host has no child left, so the native window went together with the object.
        EXPECT_EQ(::GetWindow(Host().GetHandle(), GW_CHILD), nullptr);
    }
}

TEST_F(ZoMessageWndTest, SubclassesAForeignWindowAndGivesItBack)
{
    const HWND edit =
        ::CreateWindowExW(0, L"EDIT", L"text", WS_CHILD, 0, 0, 50, 20, Host().GetHandle(), nullptr, nullptr, nullptr);
    // Remembered in order to see below that the window gets exactly this procedure back.
    const LONG_PTR ownProcedure = ::GetWindowLongPtrW(edit, GWLP_WNDPROC);

    m_window = std::make_unique<ListeningWnd>();
    ASSERT_TRUE(m_window->SubclassWindow(edit));
    EXPECT_TRUE(m_window->IsSubclassed());
    // A pointer made from the bare handle finds the object that has taken the window over.
    EXPECT_EQ(ZoWndPtr(edit).Get(), m_window.get());
    EXPECT_EQ(m_window->GetText(), L"text"); // answered by the window's own procedure
    ::SendMessageW(edit, WM_CHAR, 'x', 0);
    ::SendMessageW(edit, WM_COMMAND, 1, 0);
    // The character reaches its handler, but the command does not: it is dropped for a window that
    // was taken over and not created.
    EXPECT_THAT(m_window->events, testing::ElementsAre("Char 120"));

    // Deleting the object does not destroy a window that it merely took over. It puts the former
    // procedure back and removes the entry from the map.
    m_window.reset();
    EXPECT_TRUE(::IsWindow(edit));
    EXPECT_EQ(::GetWindowLongPtrW(edit, GWLP_WNDPROC), ownProcedure);
    EXPECT_EQ(GetHostWindowMap().Lookup(edit), nullptr);

    // A second round in the opposite order: here the window goes first and the object stays.
    m_window = std::make_unique<ListeningWnd>();
    ASSERT_TRUE(m_window->SubclassWindow(edit));
    ::DestroyWindow(edit);
    // The object did not create this window, so its end is not announced as Uninitialize, yet the
    // entry in the map still goes.
    EXPECT_THAT(m_window->events, testing::Not(Contains("Uninitialize")));
    EXPECT_EQ(GetHostWindowMap().Lookup(edit), nullptr);
}

} // namespace
