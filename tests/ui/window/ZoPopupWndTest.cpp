#include "ui/window/ZoPopupWnd.h"

#include "core/ZoApp.h"
#include "core/host/HostServices.h"
#include "core/host/HostSettings.h"
#include "core/host/api/IZoTools.h"
#include "core/host/api/ZoPopupWindowList.h"
#include "core/system/ZoProcessInfo.h"
#include "core/system/ZoScopedValue.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"
#include "ui/window/ZoControlsWndFixedSizeLayout.h"
#include "ui/window/ZoMonitor.h"
#include "ui/window/ZoPlacement.h"
#include "ui/window/ZoSavedPlacement.h"
#include "ui/window/ZoTimerId.h"
#include "ui/window/ZoWndMessages.h"
#include "ui/window/ZoWndQueries.h"

#include <thread>

namespace
{

constexpr ZoSize kSize{300, 200};
constexpr wchar_t kPlacementKey[] = L"Test Placement";

class TestPopup : public ZoPopupWnd
{
public:
    ZoSizingMode mode = ZoSizingMode::Fixed;
    ZoString placementKey;

    bool Open(const ZoSize& size = kSize) { return Create(nullptr, size, Ownership::Owned, Placement::PlaceAndShow); }

    ZoSizingMode GetSizingMode() const override { return mode; }
    ZoString GetPlacementKey() const override { return placementKey; }
    ZoString GetTitle() const override { return L"A popup"; }
};

class KeyHungryControl : public ZoControlWnd
{
    bool WantsKey(UINT) const override { return true; }
};

int CountHostPopups()
{
    return GetLoadedZoTools()->GetPopupWindowList().count;
}

bool TakeQuitMessage(int exitCode)
{
    MSG message;
    return ::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) && std::cmp_equal(message.wParam, exitCode);
}

class ZoPopupWndTest : public WindowFixture
{
protected:
    void StorePlacement(const ZoRect& rect, int size = sizeof(ZoSavedPlacement))
    {
        ZoSavedPlacement records[2];
        records[0].length = sizeof(ZoSavedPlacement);
        records[0].normalPosition = rect;
        OpenHostSettings(kHostPropertiesKey)->WriteBinary(kPlacementKey, records, size);
        m_popup.placementKey = kPlacementKey;
    }

    TestPopup m_popup;
};

TEST_F(ZoPopupWndTest, RunsModallyOverTheFocusedWindowAndGivesItsFocusBack)
{
    auto& focused = AddControl<ZoControlWnd>({10, 10, 50, 30});
    focused.SetFocus();

    ModalScript script;
    script.Then([&] {
        EXPECT_FALSE(Host().IsEnabled());
        EXPECT_EQ(::GetForegroundWindow(), m_popup.GetHandle());
        EXPECT_EQ(m_popup.GetParent().Get(), &Host());
        EXPECT_EQ(m_popup.GetWindowRect(), ZoCenterOn(kSize, kHostRect));
        EXPECT_EQ(m_popup.GetText(), L"A popup");
        EXPECT_EQ(m_popup.GetLayoutCount(), 1);
        EXPECT_EQ(CountHostPopups(), 1);
        TestPicture::OfScreen(kHostRect.Inflated(20, 20)).SaveScreenshot(L"Popup");
        TestMouse::Click(Host(), {5, 5});
    });
    script.Then([&] {
        EXPECT_EQ(::GetForegroundWindow(), m_popup.GetHandle());
        TestKeyboard::Press(VK_RETURN);
    });
    EXPECT_EQ(m_popup.DoModal({}, kSize), ZoPopupResult::kOk);

    EXPECT_TRUE(Host().IsEnabled());
    EXPECT_EQ(::GetForegroundWindow(), Host().GetHandle());
    EXPECT_EQ(ZoGetFocusWnd(ZoFocusDepth::Innermost).Get(), &focused);
    EXPECT_EQ(CountHostPopups(), 0);
}

TEST_F(ZoPopupWndTest, EveryWayOfEndingRestoresTheOwner)
{
    std::jthread sender;
    const std::pair<std::function<void()>, int> endings[] = {
        {[] { TestKeyboard::Press(VK_ESCAPE); }, ZoPopupResult::kClosed},
        {[&] { m_popup.PostMessage(WM_SYSCOMMAND, SC_CLOSE); }, ZoPopupResult::kClosed},
        {[&] { m_popup.PostMessage(WM_ZO_ENDPOPUP, 77); }, 77},
        {[&] { sender = std::jthread(::SendMessageW, m_popup.GetHandle(), WM_ZO_ENDPOPUP, 78, 0); }, 78},
        {[&] { ::DestroyWindow(m_popup.GetHandle()); }, ZoPopupResult::kClosed},
    };
    for (ZoApp* application : {g_pApp, static_cast<ZoApp*>(nullptr)})
    {
        const ZoScopedValue withApplication(g_pApp, application);
        for (const auto& [end, result] : endings)
        {
            ModalScript script;
            script.Then(end);
            EXPECT_EQ(m_popup.DoModal(&Host()), result);
            EXPECT_FALSE(m_popup.IsWindow());
            EXPECT_TRUE(Host().IsEnabled());
            EXPECT_EQ(CountHostPopups(), 0);
        }
    }
}

TEST_F(ZoPopupWndTest, AQuitEndsThePopupAndIsLeftForTheOuterLoop)
{
    for (ZoApp* application : {g_pApp, static_cast<ZoApp*>(nullptr)})
    {
        const ZoScopedValue withApplication(g_pApp, application);
        for (const bool endFirst : {false, true})
        {
            ModalScript script;
            script.Then([&] {
                if (endFirst)
                    m_popup.OnOK();
                ::PostQuitMessage(5);
            });
            EXPECT_EQ(m_popup.DoModal(), endFirst ? ZoPopupResult::kOk : ZoPopupResult::kClosed);
            EXPECT_FALSE(m_popup.IsWindow());
            EXPECT_TRUE(Host().IsEnabled());
            EXPECT_TRUE(TakeQuitMessage(5));
        }
    }
}

TEST_F(ZoPopupWndTest, SurvivesBeingDeletedInsideItsLoop)
{
    auto popup = std::make_unique<TestPopup>();
    ModalScript script;
    script.Then([&] { popup.reset(); });
    EXPECT_EQ(popup->DoModal(), ZoPopupResult::kClosed);
    EXPECT_TRUE(Host().IsEnabled());
    EXPECT_EQ(CountHostPopups(), 0);
}

TEST_F(ZoPopupWndTest, ASecondPopupBelongsToTheFirstAndEnablesOnlyThat)
{
    TestPopup inner;
    ModalScript script;
    script.Then([&] {
        // No user is this fast: the first popup's late activation would take the keyboard from the second.
        m_popup.KillTimer(POPUP_TIMER_ACTIVATE);
        EXPECT_EQ(inner.DoModal(&Host()), ZoPopupResult::kOk);
    });
    script.Then([&] {
        EXPECT_EQ(inner.GetParent().Get(), &m_popup);
        EXPECT_FALSE(m_popup.IsEnabled());
        m_popup.SendMessage(WM_TIMER, POPUP_TIMER_ACTIVATE);
        EXPECT_EQ(::GetFocus(), inner.GetHandle());
        TestKeyboard::Press(VK_RETURN);
    });
    script.When([&] { return !inner.IsWindow(); },
                [&] {
                    EXPECT_TRUE(m_popup.IsEnabled());
                    EXPECT_FALSE(Host().IsEnabled());
                    m_popup.OnOK();
                });
    EXPECT_EQ(m_popup.DoModal(), ZoPopupResult::kOk);
}

TEST_F(ZoPopupWndTest, LeavesAnOwnerDisabledThatItDidNotDisable)
{
    Host().Enable(false);
    ModalScript script;
    script.Then([&] { m_popup.OnOK(); });
    m_popup.DoModal(&Host());
    EXPECT_FALSE(Host().IsEnabled());
}

TEST_F(ZoPopupWndTest, LeavesEnterAndEscToAControlOrAMenuThatWantsThem)
{
    ASSERT_TRUE(m_popup.Open());
    const auto survivesBothKeys = [&] {
        TestKeyboard::Press(VK_RETURN);
        TestKeyboard::Press(VK_ESCAPE);
        return m_popup.IsWindow();
    };
    AddControlTo<KeyHungryControl>(m_popup, {0, 0, 20, 20}).SetFocus();
    ASSERT_TRUE(survivesBothKeys());

    AddControlTo<ZoControlWnd>(m_popup, {20, 0, 40, 20}).SetFocus();
    ZoSystemWnd menu;
    ASSERT_TRUE(menu.Create(0, kMenuWindowClass, L"", WS_POPUP, {}, nullptr));
    ASSERT_TRUE(survivesBothKeys());

    menu.Destroy();
    EXPECT_FALSE(survivesBothKeys());
}

TEST_F(ZoPopupWndTest, TheSizingModeDecidesTheFrameAndTheLimits)
{
    constexpr DWORD kFrameBits = WS_BORDER | WS_THICKFRAME | WS_MAXIMIZEBOX;
    constexpr int kFree = 9999;
    const struct
    {
        ZoSizingMode mode;
        DWORD style;
        ZoPoint maxTrack;
        const wchar_t* cornerCursor;
    } cases[] = {
        {ZoSizingMode::Fixed, WS_BORDER, {kFree, kFree}, IDC_SIZENWSE},
        {ZoSizingMode::Resizable, kFrameBits, {kFree, kFree}, IDC_SIZENWSE},
        {ZoSizingMode::HeightOnly, kFrameBits, {kSize.cx, kFree}, IDC_SIZENS},
        {ZoSizingMode::WidthOnly, kFrameBits, {kFree, kSize.cy}, IDC_SIZEWE},
        {ZoSizingMode::NoFrame, WS_MAXIMIZEBOX, {kFree, kFree}, IDC_SIZENWSE},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(static_cast<int>(test.mode));
        m_popup.mode = test.mode;
        ASSERT_TRUE(m_popup.Open());
        EXPECT_EQ(m_popup.GetStyle() & kFrameBits, test.style);

        MINMAXINFO limits{};
        limits.ptMaxTrackSize = {kFree, kFree};
        m_popup.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        EXPECT_EQ(ZoPoint(limits.ptMaxTrackSize), test.maxTrack);
        m_popup.SendMessage(WM_SETCURSOR, 0, MAKELPARAM(HTBOTTOMRIGHT, WM_MOUSEMOVE));
        EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, test.cornerCursor));

        // The limits are for the user, not for the program.
        m_popup.SetWindowPos({0, 0, 400, 300}, 0);
        EXPECT_EQ(m_popup.GetWindowRect().Size(), ZoSize(400, 300));
        m_popup.Close();
    }
}

TEST_F(ZoPopupWndTest, AnUnownedPopupIsAToolWindowOnTheWorkArea)
{
    TestHost::SetScale(2.0);
    ASSERT_TRUE(m_popup.Create(&Host(), {-1, -1}, ZoPopupWnd::Ownership::Unowned, ZoPopupWnd::Placement::PlaceAndShow));
    EXPECT_FALSE(m_popup.GetParent());
    EXPECT_TRUE(m_popup.GetExStyle() & WS_EX_TOOLWINDOW);
    EXPECT_EQ(m_popup.GetWindowRect(), ZoCenterOn({640, 360}, ZoMonitor().GetPrimary().work));
}

TEST_F(ZoPopupWndTest, EachOfItsWindowsCarriesTheApplicationsIcon)
{
    // One icon of one red pixel: the directory, then a bitmap of double height for the colours and the mask.
    std::string icon("\0\0\1\0\1\0\1\1\0\0\1\0\x20\0\x30\0\0\0\x16\0\0\0", 22);
    const BITMAPINFOHEADER header{sizeof(header), 1, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    icon.append(reinterpret_cast<const char*>(&header), sizeof(header)).append("\0\0\xFF\xFF\0\0\0\0", 8);
    const TempFolder installation;
    installation.Write(L"Data\\Default Art\\Application.ico", icon);
    ZoProcessInfo::Get().SetInstallPath(installation.GetPath(), {});

    for (int round = 0; round < 2; ++round)
    {
        ASSERT_TRUE(m_popup.Open());
        EXPECT_NE(m_popup.SendMessage(WM_GETICON, ICON_BIG), 0);
        m_popup.Close();
    }
}

TEST_F(ZoPopupWndTest, TheOwnerMayNameAnotherWindowToCentreOn)
{
    ZoSystemWnd reference;
    ASSERT_TRUE(reference.Create(0, L"Reference", L"", WS_POPUP, {0, 600, 100, 700}, nullptr));
    ZoCallbackWnd::AddMessageCallback(
        Host(), reference, WM_ZO_GETPLACEMENTWND,
        [](ZoSystemWnd& window, WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(window.GetHandle()); });
    ASSERT_TRUE(m_popup.Open());
    EXPECT_EQ(m_popup.GetWindowRect(), ZoRect({0, 550}, kSize));
}

TEST_F(ZoPopupWndTest, ComesBackWhereItWasClosed)
{
    constexpr ZoRect kMoved{500, 400, 950, 720};
    m_popup.placementKey = kPlacementKey;
    for (const ZoSizingMode mode : {ZoSizingMode::Resizable, ZoSizingMode::HeightOnly, ZoSizingMode::Fixed})
    {
        m_popup.mode = mode;
        ASSERT_TRUE(m_popup.Open());
        m_popup.SetWindowPos(kMoved, 0);
        m_popup.Close();

        ASSERT_TRUE(m_popup.Open());
        EXPECT_EQ(m_popup.GetWindowRect(), mode == ZoSizingMode::Fixed ? ZoRect(kMoved.TopLeft(), kSize) : kMoved);
        EXPECT_TRUE(m_popup.IsVisible() && ::IsWindowVisible(m_popup.GetHandle()));
        m_popup.Close();
    }
}

TEST_F(ZoPopupWndTest, ALostOrUnreadablePlacementIsReplacedByTheDefault)
{
    const std::pair<ZoRect, int> records[] = {{{-9000, -9000, -8700, -8800}, sizeof(ZoSavedPlacement)},
                                              {{500, 400, 800, 600}, sizeof(ZoSavedPlacement) + 1}};
    for (const auto& [rect, size] : records)
    {
        StorePlacement(rect, size);
        ASSERT_TRUE(m_popup.Open());
        EXPECT_EQ(m_popup.GetWindowRect(), ZoCenterOn(kSize, kHostRect));
        m_popup.Close();
    }
}

TEST_F(ZoPopupWndTest, AResizablePopupThatSticksOutIsMaximizedUnlessSwitchedOff)
{
    m_popup.mode = ZoSizingMode::Resizable;
    StorePlacement({-50, 100, 450, 400});
    ASSERT_TRUE(m_popup.Open());
    EXPECT_TRUE(TestPump::Until([&] { return m_popup.IsZoomed(); }));
    m_popup.Close();

    OpenHostSettings(kHostPropertiesKey)->WriteInt(L"Maximize Offscreen Windows", 0);
    StorePlacement({-50, 100, 450, 400});
    ASSERT_TRUE(m_popup.Open());
    TestPump::For(100);
    EXPECT_FALSE(m_popup.IsZoomed());
}

TEST_F(ZoPopupWndTest, AFixedSizeLayoutAddsTheHeightItUsedToTheIdealSize)
{
    ASSERT_TRUE(m_popup.Create(nullptr, {}, ZoPopupWnd::Ownership::Owned, ZoPopupWnd::Placement::Unplaced));
    const ZoSize empty = m_popup.GetIdealSize();
    {
        ZoControlsWndFixedSizeLayout layout(m_popup, 400);
        layout.remaining.top += 50 + ZoLayoutWnd::GetStandardGap();
        layout.remaining.bottom -= 20;
    }
    EXPECT_EQ(m_popup.InitPlacement({}), ZoSize(empty.cx + 400, empty.cy + 70));
    EXPECT_EQ(m_popup.GetClientRect().Size(), ZoSize(400 + 16, 70 + 16));
}

} // namespace
