#include "ui/window/ZoSystemWnd.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoWindowMap.h"
#include "core/system/ZoUniqueHandle.h"
#include "tests/support/window/WindowFixture.h"
#include "ui/window/ZoWndGlobals.h"
#include "ui/window/ZoWndQueries.h"

#include <thread>

namespace
{

constexpr wchar_t kClass[] = L"System Test Class";

class CountingWnd : public ZoSystemWnd
{
public:
    std::function<void()> onInitialize;
    bool clipboardViewer = false;
    int uninitializations = 0;
    int postDestroys = 0;
    int firstShows = 0;
    int clipboardChanges = 0;

    bool CreateChild(const ZoWndPtr& parent, DWORD style = 0)
    {
        return Create(0, kClass, L"", WS_CHILD | style, {0, 0, 40, 30}, parent);
    }
    bool CreatePopup(DWORD exStyle = 0) { return Create(exStyle, kClass, L"", WS_POPUP, {0, 0, 40, 30}, nullptr); }

private:
    void OnInitialize() override
    {
        EXPECT_EQ(GetState(), ZoWndState::Creating);
        ZoSystemWnd::OnInitialize();
        if (onInitialize)
            onInitialize();
    }
    void OnUninitialize() override
    {
        EXPECT_EQ(GetState(), ZoWndState::Destroying);
        ++uninitializations;
    }
    void OnPostDestroy() override { ++postDestroys; }
    void OnFirstShow() override { ++firstShows; }
    void OnDrawClipboard() override { ++clipboardChanges; }
    bool WantsClipboardViewer() const override { return clipboardViewer; }
    UINT GetCursorId(const ZoPoint&) override { return ZoCursorId::kHand; }
};

std::optional<ZoRect> GetRegion(const ZoWnd& window)
{
    const ZoGdiObject<HRGN> region(::CreateRectRgn(0, 0, 0, 0));
    ZoRect bounds;
    if (::GetWindowRgn(window.GetHandle(), region.Get()) == ERROR)
        return std::nullopt;
    ::GetRgnBox(region.Get(), &bounds);
    return bounds;
}

class ZoSystemWndTest : public WindowFixture
{
protected:
    CountingWnd m_window;
};

TEST_F(ZoSystemWndTest, RunsThroughItsStatesAndCanBeMadeAgain)
{
    for (int round = 1; round <= 2; ++round)
    {
        ASSERT_TRUE(m_window.CreateChild(&Host()));
        EXPECT_FALSE(m_window.CreateChild(&Host()));
        EXPECT_EQ(m_window.GetState(), ZoWndState::Created);
        EXPECT_EQ(m_window.GetWindowClassName(), kClass);
        EXPECT_TRUE(m_window.IsChild() && m_window.IsOwnThread() && m_window.IsOwnApp());

        EXPECT_TRUE(m_window.Destroy());
        EXPECT_FALSE(m_window.Destroy());
        EXPECT_EQ(m_window.GetState(), ZoWndState::Destroyed);
        EXPECT_EQ(m_window.uninitializations, round);
        EXPECT_EQ(m_window.postDestroys, round);
    }
}

TEST_F(ZoSystemWndTest, LeavesTheWindowMapWhenItsParentTakesItDown)
{
    ASSERT_TRUE(m_window.CreateChild(&Host()));
    const HWND handle = m_window.GetHandle();
    Host().Destroy();
    EXPECT_EQ(m_window.uninitializations, 1);
    EXPECT_EQ(m_window.GetHandle(), nullptr);
    EXPECT_EQ(GetHostWindowMap().Lookup(handle), nullptr);
}

TEST_F(ZoSystemWndTest, NestedAndFailedCreationsLeaveTheLockFree)
{
    CountingWnd child;
    m_window.onInitialize = [&] { EXPECT_TRUE(child.CreateChild(&m_window)); };
    ASSERT_TRUE(m_window.CreatePopup());
    EXPECT_EQ(::GetParent(child.GetHandle()), m_window.GetHandle());
    EXPECT_TRUE(child.IsFrameworkWindow() && m_window.IsFrameworkWindow());

    CountingWnd orphan;
    EXPECT_FALSE(orphan.CreateChild(nullptr));
    EXPECT_EQ(orphan.GetState(), ZoWndState::Constructed);
    EXPECT_EQ(ZoWndGlobals::Get().creationHook, nullptr);

    std::thread([] { EXPECT_TRUE(CountingWnd().CreatePopup()); }).join();
}

TEST_F(ZoSystemWndTest, FallsBackOnTheStaticClassWhenRegisteringFails)
{
    ASSERT_TRUE(m_window.Create(0, /*className=*/L"", L"title", WS_POPUP, {}, nullptr));
    EXPECT_TRUE(m_window.GetWindowClassName().EqualsNoCase(L"STATIC"));
    EXPECT_TRUE(m_window.IsCreated() && m_window.IsFrameworkWindow());
    EXPECT_EQ(m_window.GetText(), L"title");
}

TEST_F(ZoSystemWndTest, ATransparentWindowBecomesLayered)
{
    ASSERT_TRUE(m_window.CreatePopup(WS_EX_TRANSPARENT));
    BYTE alpha = 0;
    EXPECT_TRUE(::GetLayeredWindowAttributes(m_window.GetHandle(), nullptr, &alpha, nullptr));
    EXPECT_EQ(alpha, 254);
    EXPECT_FALSE(Host().GetExStyle() & WS_EX_LAYERED);
}

TEST_F(ZoSystemWndTest, JoinsAndLeavesTheClipboardChain)
{
    CountingWnd later;
    m_window.clipboardViewer = later.clipboardViewer = true;
    ASSERT_TRUE(m_window.CreatePopup() && later.CreatePopup());
    EXPECT_EQ(::GetClipboardViewer(), later.GetHandle());
    EXPECT_TRUE(TestPump::Until([&] { return later.clipboardChanges > 0; }));

    // The later viewer is told that the one behind it has gone, and so hands the chain on to nobody.
    m_window.Destroy();
    TestPump::Drain();
    later.Destroy();
    EXPECT_EQ(::GetClipboardViewer(), nullptr);
}

TEST_F(ZoSystemWndTest, ShowsTheCursorThatTheWindowAsksFor)
{
    ASSERT_TRUE(m_window.CreateChild(&Host(), WS_VISIBLE));
    TestMouse::MoveTo(m_window);
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
    TestMouse::MoveTo(Host());
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(ZoSystemWndTest, IsPlacedAndClippedInsideAWindowlessParent)
{
    auto& panel = AddControl<ZoControlWnd>({100, 50, 300, 150});
    ASSERT_TRUE(m_window.CreateChild(&panel));

    m_window.SetWindowPos({10, 10, 50, 40}, SWP_SHOWWINDOW);
    EXPECT_EQ(Host().ScreenToClient(m_window.GetWindowRect()), ZoRect(110, 60, 150, 90));
    EXPECT_EQ(m_window.GetRectInParent(), ZoRect(10, 10, 50, 40));
    EXPECT_EQ(GetRegion(m_window), std::nullopt);

    m_window.SetWindowPos({-10, 90, 30, 120}, 0);
    EXPECT_EQ(GetRegion(m_window), ZoRect(10, 0, 40, 10));

    // The ignored half of the rectangle has no say in the clip.
    m_window.SetWindowPos({5000, 5000, 5060, 5030}, SWP_NOMOVE);
    EXPECT_EQ(GetRegion(m_window), ZoRect(10, 0, 60, 10));
    m_window.SetWindowPos({20, 20, 5000, 5000}, SWP_NOSIZE);
    EXPECT_EQ(GetRegion(m_window), std::nullopt);
    EXPECT_EQ(m_window.GetMoveCount(), 4);
}

TEST_F(ZoSystemWndTest, StaysHiddenInsideAHiddenControl)
{
    auto& panel = AddControl<ZoControlWnd>({100, 50, 300, 150});
    panel.Hide();
    ASSERT_TRUE(m_window.CreateChild(&panel));
    m_window.Show(SW_SHOW);
    EXPECT_FALSE(m_window.IsVisible() || ::IsWindowVisible(m_window.GetHandle()));
    EXPECT_EQ(m_window.firstShows, 0);

    panel.SetVisible(true);
    m_window.Show(SW_SHOW);
    m_window.Show(SW_SHOW);
    EXPECT_TRUE(::IsWindowVisible(m_window.GetHandle()));
    EXPECT_EQ(m_window.firstShows, 1);
}

TEST_F(ZoSystemWndTest, ChangesZOrderAndStylesOnlyWhenAsked)
{
    ASSERT_TRUE(m_window.CreatePopup());
    const auto isTopMostAfter = [&](UINT flags) {
        m_window.SetWindowPos({0, 0, 40, 30}, flags | SWP_NOACTIVATE);
        return (m_window.GetExStyle() & WS_EX_TOPMOST) != 0;
    };
    EXPECT_TRUE(isTopMostAfter(ZoWndPos::kTopMost | SWP_NOZORDER));
    EXPECT_TRUE(isTopMostAfter(0));
    EXPECT_FALSE(isTopMostAfter(ZoWndPos::kNotTopMost));

    EXPECT_EQ(m_window.GetNonClientInsets(), ZoRect());
    EXPECT_FALSE(m_window.ModifyStyle(WS_BORDER, 0));
    EXPECT_TRUE(m_window.ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED));
    EXPECT_EQ(m_window.GetNonClientInsets(), ZoRect(1, 1, 1, 1));
    EXPECT_EQ(m_window.GetClientRect(), ZoRect(0, 0, 38, 28));
}

TEST_F(ZoSystemWndTest, FollowsItsControlToAnotherHost)
{
    ZoControlsWnd otherHost;
    ASSERT_TRUE(otherHost.Create(0, kClass, L"", WS_POPUP, {0, 0, 90, 90}, nullptr));
    auto& panel = AddControl<ZoControlWnd>({0, 0, 80, 80});
    ASSERT_TRUE(m_window.CreateChild(&panel));
    panel.AddControl(&m_window, /*owned=*/false);

    ASSERT_TRUE(Host().ReparentControl(&panel, otherHost));
    EXPECT_EQ(::GetParent(m_window.GetHandle()), otherHost.GetHandle());
    EXPECT_EQ(m_window.GetParent().Get(), &panel);
}

TEST_F(ZoSystemWndTest, ForcesItsWayToTheForegroundWithoutStayingOnTop)
{
    ASSERT_TRUE(m_window.CreatePopup());
    m_window.BringToForeground(/*force=*/true);
    EXPECT_EQ(::GetForegroundWindow(), Host().GetHandle());

    m_window.Show(SW_SHOWNOACTIVATE);
    m_window.BringToForeground(/*force=*/true);
    EXPECT_EQ(::GetForegroundWindow(), m_window.GetHandle());
    EXPECT_EQ(ZoGetFocusWnd(ZoFocusDepth::Innermost).Get(), &m_window);
    EXPECT_FALSE(m_window.GetExStyle() & WS_EX_TOPMOST);
}

using ZoWndQueriesTest = ZoSystemWndTest;

TEST_F(ZoWndQueriesTest, FindsWindowsUnderThePointAndUpTheChain)
{
    auto& panel = AddControl<ZoControlWnd>({100, 50, 300, 150});
    auto& inner = AddControlTo<ZoControlWnd>(panel, {10, 10, 50, 50});
    const ZoPoint overInner = inner.GetWindowRect().Center();
    EXPECT_EQ(ZoWindowFromPoint(overInner).Get(), &inner);
    EXPECT_EQ(ZoWindowFromPoint(kHostRect.TopLeft()).Get(), &Host());
    EXPECT_EQ(ZoGetNativeWindow(&inner).Get(), &Host());
    EXPECT_TRUE(ZoIsMouseOverWnd(&panel, overInner));
    EXPECT_FALSE(ZoIsMouseOverWnd(&panel));
    EXPECT_EQ(ZoFindWindow(FindWindowFlags::kOwnProcess | FindWindowFlags::kVisible), Host().GetHandle());

    // An owned popup lies on its owner's chain, but while it has the focus the mouse is over nothing of the owner's.
    ASSERT_TRUE(m_window.Create(0, kClass, L"", WS_POPUP | WS_VISIBLE, {0, 0, 40, 30}, &Host()));
    m_window.SetFocus();
    EXPECT_TRUE(ZoIsDescendantWnd(&m_window, &Host(), ZoParentChain::ThroughOwners));
    EXPECT_FALSE(ZoIsDescendantWnd(&m_window, &Host(), ZoParentChain::WithinTopLevel));
    EXPECT_FALSE(ZoIsMouseOverWnd(&panel, overInner));
}

// A window of another module in the process answers to the same class names, but its fields are that module's.
TEST_F(ZoWndQueriesTest, LooksForControlsOnlyInsideItsOwnWindows)
{
    class ForeignWnd final : public CountingWnd
    {
        HINSTANCE GetAppId() const override { return ::GetModuleHandleW(L"kernel32.dll"); }
    };
    ForeignWnd foreign;
    ASSERT_TRUE(foreign.Create(0, kClass, L"", WS_CHILD | WS_VISIBLE, {20, 20, 220, 120}, &Host()));
    auto& control = AddControlTo<ZoControlWnd>(foreign, {10, 10, 90, 50});
    auto& own = AddControl<ZoControlWnd>({300, 20, 400, 120});

    EXPECT_EQ(ZoWindowFromPoint(control.GetWindowRect().Center()).Get(), &foreign);
    EXPECT_EQ(ZoWindowFromPoint(own.GetWindowRect().Center()).Get(), &own);
}

TEST_F(ZoWndQueriesTest, ReadsTheTextOfNativeWindows)
{
    const HWND list = ::CreateWindowExW(0, L"ListBox", L"title", WS_CHILD, 0, 0, 50, 50, Host().GetHandle(), nullptr,
                                        nullptr, nullptr);
    ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"first"));
    EXPECT_EQ(ZoGetWindowText(list), L"");
    ::SendMessageW(list, LB_SETCURSEL, 0, 0);
    EXPECT_EQ(ZoGetWindowText(list), L"first");

    const std::wstring longText(1000, L'a');
    Host().SetText(longText.c_str());
    EXPECT_EQ(Host().GetText(), longText.c_str());
    EXPECT_EQ(ZoGetWindowText(nullptr), L"");
}

} // namespace
