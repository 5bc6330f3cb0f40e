#include "ui/window/ZoControlWnd.h"

#include "core/host/HostServices.h"
#include "tests/support/window/WindowFixture.h"
#include "tests/ui/window/SpyWnd.h"
#include "ui/window/CGDIBuffer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Paints far beyond its own edges, so that only the clip keeps it in.
class Patch : public ZoControlWnd
{
public:
    explicit Patch(COLORREF color) : m_color(color) {}

    void SetColor(COLORREF color) { m_color = color; }
    int GetDrawCount() const { return m_drawCount; }

    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override
    {
        ++m_drawCount;
        buffer.GetCanvas().FillRect(update.Inflated(1000, 1000), m_color);
        return ZoControlWnd::OnDraw(buffer, update, cursor);
    }

private:
    COLORREF m_color;
    int m_drawCount = 0;
};

// Notes the rectangles that its children ask it to repaint or to fade.
class RepaintHost : public RootControl
{
public:
    std::vector<ZoRect> TakeRects() { return std::exchange(m_rects, {}); }

    void Invalidate(bool, const ZoRect* rect, bool) override
    {
        if (rect)
            m_rects.push_back(*rect);
    }

    bool RedrawAnimated(UINT, const ZoRect* rect) override
    {
        m_rects.push_back(*rect);
        return true;
    }

private:
    std::vector<ZoRect> m_rects;
};

class ZoControlWndTest : public WindowFixture
{
};
} // namespace

TEST_F(ZoControlWndTest, IsDrawnInOrderAndClippedToItselfAndItsParent)
{
    auto& below = AddControl<Patch>({10, 10, 60, 60}, kRed);
    AddControlTo<Patch>(below, {-5, -5, 10, 10}, kBlue);
    AddControl<Patch>({50, 50, 70, 70}, kGreen);
    AddControl<Patch>({0, 0, 100, 100}, kGreen).Hide();

    const TestPicture picture = TestPicture::Of(Host());

    EXPECT_EQ(picture.Count(kBlue), 10 * 10);
    EXPECT_EQ(picture.Count(kBlue, {10, 10, 20, 20}), 10 * 10);
    EXPECT_EQ(picture.Count(kGreen), 20 * 20);
    EXPECT_EQ(picture.Count(kRed), 50 * 50 - 2 * 10 * 10);
}

TEST_F(ZoControlWndTest, ARepaintTouchesOnlyItsOwnRectangleAndKeepsTheCanvas)
{
    auto& changed = AddControl<Patch>({10, 10, 60, 60}, kRed);
    auto& bystander = AddControl<Patch>({60, 10, 110, 60}, kRed);
    const TestPicture before = TestPicture::Of(Host());
    const int bystanderDraws = bystander.GetDrawCount();

    // Only a new canvas could lose a pixel that lies outside the repaint.
    constexpr std::uint32_t kMark = 0xFF123456;
    Host().GetBuffer().GetCanvas().SetPixel(300, 300, kMark);

    changed.SetColor(kGreen);
    changed.Invalidate(/*updateNow=*/true);

    EXPECT_EQ(Host().GetBuffer().GetCanvas().GetPixel(300, 300), kMark);
    EXPECT_EQ(TestPicture::Of(Host()).GetDifference(before), changed.GetRectInParent());
    EXPECT_EQ(bystander.GetDrawCount(), bystanderDraws);
}

TEST(ZoControlWnd, PassesOnOnlyWhatIsVisibleOfARepaint)
{
    RepaintHost host;
    SpyControl& control = AddSpy(AddSpy(host, {100, 0, 200, 100}), {10, 10, 30, 30});
    host.TakeRects();

    control.InvalidateRect({15, 15, 500, 500});
    control.InvalidateRect({20, 0, 30, 10});
    control.Enable(true);
    control.Enable(false);
    EXPECT_TRUE(control.RedrawAnimated(100));
    EXPECT_THAT(host.TakeRects(),
                ElementsAre(ZoRect(125, 25, 130, 30), ZoRect(110, 10, 130, 30), ZoRect(110, 10, 130, 30)));

    control.Hide();
    control.Invalidate();
    EXPECT_THAT(host.TakeRects(), IsEmpty());
}

TEST(ZoControlWnd, KnowsThreeShowCommands)
{
    RootControl control;
    for (const int command : {SW_MINIMIZE, SW_SHOW, SW_HIDE, SW_HIDE, SW_SHOWNORMAL})
        control.Show(command);
    EXPECT_FALSE(control.IsVisible());

    control.Show(SW_SHOWNOACTIVATE);
    EXPECT_THAT(control.TakeEvents(), ElementsAre("hide", "show"));
}

TEST(ZoControlWnd, LaysItselfOutOnlyWhenMovedOrAskedButAlwaysCountsTheMove)
{
    RootControl control({0, 0, 200, 100});
    control.Watch({"layout", "hide", "show"});
    const int moves = control.GetMoveCount();

    control.SetWindowPos({0, 0, 200, 100}, SWP_HIDEWINDOW);
    control.SetWindowPos({0, 0, 200, 100}, SWP_SHOWWINDOW);
    EXPECT_THAT(control.TakeEvents(), ElementsAre("hide", "show"));

    control.SetNeedsLayout();
    control.SetWindowPos({0, 0, 200, 100}, 0);
    control.SetWindowPos({0, 0, 200, 100}, 0);
    control.SetWindowPos({0, 0, 210, 100}, 0);
    EXPECT_THAT(control.TakeEvents(), ElementsAre("layout", "layout"));
    EXPECT_EQ(control.GetMoveCount(), moves + 5);
}

TEST(ZoControlWnd, CreatingItAgainDestroysItFirst)
{
    RootControl control;
    const ZoWndPtr child(&AddSpy(control));

    EXPECT_TRUE(control.Create({}));

    EXPECT_FALSE(child);
    EXPECT_TRUE(control.IsCreated());
    EXPECT_TRUE(control.IsOwnThread());
    EXPECT_TRUE(control.IsOwnApp());
}

TEST_F(ZoControlWndTest, ShowsAndHidesTheNativeWindowsInsideIt)
{
    SpyControl& outer = AddSpy(Host(), {0, 0, 100, 100});
    SpyControl& inner = AddSpy(outer, {0, 0, 50, 50});
    ZoControlsWnd native;
    ASSERT_TRUE(native.Create(0, L"Test Window", L"", WS_CHILD | WS_VISIBLE, {0, 0, 20, 20}, &inner));
    inner.AddControl(&native, /*owned=*/false);

    outer.Hide();
    EXPECT_FALSE(::IsWindowVisible(native.GetHandle()));
    EXPECT_TRUE(inner.IsVisible());

    outer.SetVisible(true);
    EXPECT_TRUE(::IsWindowVisible(native.GetHandle()));
}

TEST_F(ZoControlWndTest, HasATooltipWindowOnlyWhileTheMouseIsOnSomethingToShow)
{
    auto& control = AddControl<SpyControl>({10, 10, 60, 60});
    TestMouse::MoveTo(control, {5, 5});
    EXPECT_EQ(control.GetTooltip().GetTooltipWnd(), nullptr);

    control.SetTooltipText(L"Tip");
    TestMouse::MoveTo(control, {6, 5});
    EXPECT_NE(control.GetTooltip().GetTooltipWnd(), nullptr);

    TestMouse::MoveAway();
    EXPECT_TRUE(TestPump::Until([&] { return !control.GetTooltip().GetTooltipWnd(); }));
}
