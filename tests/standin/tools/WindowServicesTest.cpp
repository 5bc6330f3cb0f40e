#include "core/host/HostServices.h"
#include "ui/window/ZoControlWnd.h"
#include "ui/window/ZoSystemWnd.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;

namespace
{
// Writes "+name" when it gains the focus and "-name" when it loses it.
template <typename Base>
class Spy final : public Base
{
public:
    Spy(std::string name, std::vector<std::string>& events) : m_name(std::move(name)), m_events(events) {}

    void OnSetFocus(ZoByValue<ZoWndPtr> previous) override
    {
        const ZoReceivedCopy received(previous);
        m_events.push_back("+" + m_name);
    }

    void OnKillFocus(ZoByValue<ZoWndPtr> next) override
    {
        const ZoReceivedCopy received(next);
        m_events.push_back("-" + m_name);
        if (const auto action = std::exchange(m_onKillFocus, nullptr))
            action();
    }

    bool PreTranslateMessage(MSG* message) override
    {
        if (message->message == WM_APP)
            m_events.push_back("offered " + m_name);
        return false;
    }

    void WhenLosingFocus(std::function<void()> action) { m_onKillFocus = std::move(action); }

private:
    std::string m_name;
    std::vector<std::string>& m_events;
    std::function<void()> m_onKillFocus;
};

class WindowServices : public testing::Test
{
protected:
    WindowServices()
    {
        host.Create(0, L"Test Host", L"", WS_POPUP, {0, 0, 100, 100}, nullptr);
        child.Create(0, L"Test Host", L"", WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, &host);
        for (ZoControlWnd* control : {a.get(), b.get(), c.get()})
            control->Create(&host);
        a->SetFocus();
        events.clear();
    }

    ~WindowServices() override
    {
        child.Destroy();
        host.Destroy();
    }

    IZoFocusTracker& tracker = *GetHostFocusTracker();
    std::vector<std::string> events;
    Spy<ZoSystemWnd> host{"host", events};
    Spy<ZoSystemWnd> child{"child", events};
    std::unique_ptr<Spy<ZoControlWnd>> a = std::make_unique<Spy<ZoControlWnd>>("a", events);
    std::unique_ptr<Spy<ZoControlWnd>> b = std::make_unique<Spy<ZoControlWnd>>("b", events);
    std::unique_ptr<Spy<ZoControlWnd>> c = std::make_unique<Spy<ZoControlWnd>>("c", events);
};
} // namespace

TEST_F(WindowServices, TheNewFocusIsRecordedBeforeTheOldWindowIsTold)
{
    a->WhenLosingFocus([&] { EXPECT_TRUE(b->HasFocus(false, true)); });
    b->SetFocus();
    b->SetFocus();
    EXPECT_THAT(events, ElementsAre("-a", "+b"));
    EXPECT_EQ(::GetFocus(), host.GetHandle());
    EXPECT_EQ(tracker.GetFocusedChild(&host, true).Get(), b.get());
    EXPECT_FALSE(tracker.GetFocusedChild(b.get(), true));
    EXPECT_TRUE(host.HasFocus(true, true));
    EXPECT_FALSE(host.HasFocus(false, true));
}

TEST_F(WindowServices, AHandlerMayMoveTheFocusOn)
{
    a->WhenLosingFocus([&] { c->SetFocus(); });
    b->SetFocus();
    EXPECT_THAT(events, ElementsAre("-a", "+c"));
}

TEST_F(WindowServices, AHandlerMayDeleteBothWindows)
{
    a->WhenLosingFocus([&] {
        a.reset();
        b.reset();
    });
    tracker.SetFocus(b.get());
    EXPECT_THAT(events, ElementsAre("-a"));
    EXPECT_EQ(tracker.GetFocus(true).Get(), &host);
}

TEST_F(WindowServices, ANativeWindowGivesTheFocusBackToItsLastControl)
{
    ::SetFocus(child.GetHandle());
    ::SetFocus(nullptr);
    EXPECT_FALSE(tracker.GetFocus(true));
    ::SetFocus(host.GetHandle());
    EXPECT_THAT(events, ElementsAre("-a", "+child", "-child", "+a"));
}

TEST_F(WindowServices, AMessageIsOfferedToItsWindowAndThenToTheParents)
{
    ::PostMessageW(child.GetHandle(), WM_APP, 0, 0);
    for (MSG message{}; message.message != WM_APP;)
        ASSERT_TRUE(GetHostMessagePump().PumpMessage(message));
    EXPECT_THAT(events, ElementsAre("offered child", "offered host"));
}

TEST_F(WindowServices, ALoopEndsWhenASentMessageDestroysItsWindow)
{
    const std::jthread sender([handle = child.GetHandle()] { ::SendMessageW(handle, WM_CLOSE, 0, 0); });
    for (MSG message; child.IsWindow();)
        ASSERT_TRUE(GetHostMessagePump().PumpMessage(message));
}

TEST_F(WindowServices, AQuitEndsTheOuterLoopToo)
{
    ::PostQuitMessage(3);
    for (int loop = 0; loop < 2; ++loop)
    {
        MSG message;
        while (GetHostMessagePump().PumpMessage(message))
            continue;
        EXPECT_EQ(message.wParam, 3u);
    }
}
