/*
 * Tests scroll bars as an owner control uses them: the helper creates the bars, places them during
 * the owner's layout and decides which are visible, and the bars turn mouse input into positions
 * and notify on each change. A notification may delete the bar or recreate the owner, so the tests
 * look the bar up again through the helper instead of keeping it. Wherever steps repeat or sizes
 * change over time, messages are pumped until the result appears.
 */
#include "ui/controls/ZoScrollbar.h"

#include "core/host/HostServices.h"
#include "tests/support/window/WindowFixture.h"
#include "ui/controls/CScrollbarHelper.h"
#include "ui/window/ZoRedraw.h"

namespace
{
// A control that is nothing but its scroll bars.
class Scrolled : public ZoControlWnd
{
public:
    explicit Scrolled(IZoSkin* skin) : bars(skin) {}
    void OnLayout(CLayoutHelper& layout) override { bars.Layout(layout); }

    // The helper places its bars in the owner's layout, so new ranges need a layout pass, and the
    // pump then lets pending messages finish before any input.
    void SetRanges(const CScrollbarHelper::Axis& horizontal, const CScrollbarHelper::Axis& vertical,
                   CScrollbarHelper::VerticalStep step = CScrollbarHelper::VerticalStep::Lines)
    {
        bars.SetScrollInfo(*this, horizontal, vertical, step);
        RecalcLayout();
        TestPump::Drain();
    }

    CScrollbarHelper bars;
};

constexpr ZoRect kOwnerRect(20, 20, 320, 320);
constexpr CScrollbarHelper::Axis kNoBar{.mode = ZoScrollbarMode::Never};
constexpr CScrollbarHelper::Axis kContent{.range = 900, .page = 100, .line = 10};
// With a range of 900 and a page of 100 the positions run from 0 to 901, one past the range.
constexpr int kLastPosition = 901;

class ZoScrollbarTest : public WindowFixture
{
protected:
    // The vertical bar exists only once ranges are set, so recording has to come second.
    ZoScrollbarTest()
    {
        m_owner.SetRanges(kNoBar, kContent);
        Record(Bar(), {ZO_NOTIFY_SCROLL});
    }

    // Looked up on each call because recreating the owner replaces the bar; it must not be called
    // while there is none.
    ZoScrollbar& Bar() const { return *m_owner.bars.GetVertical(); }
    ZoPoint DownArrow() const { return {5, Bar().GetClientRect().bottom - 5}; }

    Scrolled& m_owner = AddControl<Scrolled>(kOwnerRect, GetHostSkin());
};

TEST_F(ZoScrollbarTest, OnlyAChangeNotifies)
{
    // 5000 is limited to the last position, so the following step has nowhere to go: it reports no
    // movement and sends nothing.
    EXPECT_TRUE(Bar().SetPos(5000, ZoRedraw::Invalidate));
    const ZoSurvived<bool> moved = Bar().ScrollBy(1);
    ASSERT_FALSE(moved.IsGone());
    EXPECT_FALSE(moved.Value());
    ASSERT_EQ(GetNotifications().size(), 1U);
    EXPECT_EQ(GetNotifications()[0].data, UINT_PTR{kLastPosition});
}

TEST_F(ZoScrollbarTest, AMoveWhoseNotificationDeletesTheBarAnswersGone)
{
    ZoScrollbar& bar = Bar();
    // The bar is destroyed inside its own ScrollBy. The answer is then all the caller may use, and
    // it has to say so before any value is read.
    ZoCallbackWnd::AddScrollCallback(bar, m_owner, [&bar](Scrolled& owner) { owner.RemoveControl(&bar); });

    EXPECT_TRUE(bar.ScrollBy(10).IsGone());
    EXPECT_FALSE(m_owner.bars.GetVertical());
}

TEST_F(ZoScrollbarTest, TheThumbFollowsADragAndTheFocusReturns)
{
    // The owner has the focus first, so that its return after the drag can be seen.
    m_owner.SetFocus();
    const ZoRect thumb = Bar().GetThumbRect();
    TestMouse::MoveTo(Bar(), thumb.Center());
    TestMouse::Press();
    EXPECT_TRUE(Bar().HasFocus(false, true));
    EXPECT_EQ(Bar().GetPos(), 0);

    // 60 pixels beside the bar the drag goes on, and only the vertical distance counts. The thumb
    // may be a pixel off, as positions are whole numbers.
    TestMouse::MoveTo(Bar(), thumb.Center() + ZoPoint(-60, 100));
    EXPECT_NEAR(Bar().GetThumbRect().Top(), thumb.Top() + 100, 1);
    // While the thumb is held the wheel is refused, or the thumb would leave the cursor.
    EXPECT_FALSE(Bar().ScrollByWheel(WHEEL_DELTA));
    // Far below the bar, which is 300 high, so the position stops at the last one.
    TestMouse::MoveTo(Bar(), {5, 450});
    TestMouse::Release();

    EXPECT_EQ(Bar().GetPos(), kLastPosition);
    EXPECT_TRUE(m_owner.HasFocus(false, true));
    EXPECT_FALSE(Bar().HasCapture());
}

TEST_F(ZoScrollbarTest, ArrowsMoveThreeLinesOrAPageAndRepeat)
{
    TestMouse::MoveTo(Bar(), DownArrow());
    TestMouse::Press();
    ASSERT_TRUE(TestPump::Until([&] { return GetNotifications().size() >= 3; }));
    TestMouse::Release();
    // Three lines of 10 for each step; the third repeat has reached 90.
    EXPECT_EQ(GetNotifications()[0].data, 30U);
    EXPECT_EQ(GetNotifications()[2].data, 90U);

    m_owner.SetRanges(kNoBar, {.range = 900, .position = 500, .page = 100, .line = 10},
                      CScrollbarHelper::VerticalStep::Pages);
    // Drops the earlier steps, so the first entry below belongs to the click on the upper arrow:
    // 500 less one page of 100.
    TakeCodes();
    TestMouse::Click(Bar(), {5, 5});
    ASSERT_FALSE(GetNotifications().empty());
    EXPECT_EQ(GetNotifications()[0].data, 400U);
}

TEST_F(ZoScrollbarTest, PagingStopsAtTheCursorAndShiftJumps)
{
    // A pixel of play for the rounding between position and thumb.
    const auto thumbIsAt = [&](int y) { return std::abs(Bar().GetThumbRect().Center().Y() - y) <= 1; };
    TestMouse::MoveTo(Bar(), {5, 120});
    TestMouse::Press();
    ASSERT_TRUE(TestPump::Until([&] { return thumbIsAt(120); }));
    // The button is still down, so paging that did not stop at the cursor would carry the thumb
    // past it.
    TestPump::For(120);
    TestMouse::Release();
    EXPECT_TRUE(thumbIsAt(120));
    EXPECT_EQ(GetNotifications()[0].data, 100U);

    TakeCodes();
    TestMouse::Click(Bar(), {5, 250}, {.modifiers = Modifiers::Shift});
    EXPECT_TRUE(thumbIsAt(250));
    // A shift click goes straight to the spot, in one change instead of page by page.
    EXPECT_EQ(GetNotifications().size(), 1U);
}

TEST_F(ZoScrollbarTest, TheWheelMovesTheSystemsLinesUnlessTheOwnerIsDisabled)
{
    int lines = 0;
    // The user's own setting, so the expected distance is computed from it: with 3 lines, two
    // notches move 2 * 3 * 10 = 60.
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    TestMouse::Wheel(Bar(), {5, 100}, -2);
    EXPECT_EQ(Bar().GetPos(), 2 * lines * 10);

    m_owner.ModifyStyle(0, WS_DISABLED);
    EXPECT_FALSE(Bar().ScrollByWheel(-WHEEL_DELTA));
}

TEST_F(ZoScrollbarTest, VisibilityFollowsModeRangeAndRoom)
{
    // No layout is run here: the visibility must already be right when SetScrollInfo returns.
    const auto visibleWith = [&](const CScrollbarHelper::Axis& axis) {
        m_owner.bars.SetScrollInfo(m_owner, kNoBar, axis, CScrollbarHelper::VerticalStep::Lines);
        return Bar().IsVisible();
    };
    EXPECT_FALSE(visibleWith({.range = 0, .page = 100}));
    EXPECT_TRUE(visibleWith({.mode = ZoScrollbarMode::Always}));
    EXPECT_FALSE(visibleWith({.mode = ZoScrollbarMode::Never, .range = 900, .page = 100}));
    EXPECT_TRUE(visibleWith(kContent));

    // An owner just twice as wide as the bar has no room for it, even with content to scroll.
    m_owner.SetWindowPos({0, 0, 2 * Bar().GetThickness(), 300}, 0);
    EXPECT_FALSE(visibleWith(kContent));
}

TEST_F(ZoScrollbarTest, TheCornerShowsOnlyBetweenTwoBars)
{
    m_owner.SetRanges(kContent, kContent);
    EXPECT_TRUE(m_owner.bars.GetCorner()->IsVisible());
    m_owner.SetRanges(kContent, kNoBar);
    EXPECT_FALSE(m_owner.bars.GetCorner()->IsVisible());
}

TEST_F(ZoScrollbarTest, GrowsUnderTheMouse)
{
    // Read before the bar may grow, as the measure for both directions.
    const int thickness = Bar().GetThickness();
    Bar().SetEnlargeOnHover(true);
    TestMouse::MoveTo(Bar());
    EXPECT_TRUE(TestPump::Until([&] { return Bar().GetClientRect().Width() == 2 * thickness; }));
    TestMouse::MoveAway();
    EXPECT_TRUE(TestPump::Until([&] { return Bar().GetClientRect().Width() == thickness; }));
}

TEST_F(ZoScrollbarTest, WithoutASkinThePaletteIsUsed)
{
    // Placed to the right of the fixture's owner, which ends at 320, so neither covers the other
    // in the pictures.
    Scrolled& plain = AddControl<Scrolled>({340, 20, 540, 220}, nullptr);
    plain.SetRanges(kContent, kContent);

    const ZoScrollbar& bar = *plain.bars.GetVertical();
    EXPECT_EQ(bar.GetThickness(), 16);
    EXPECT_EQ(TestPicture::Of(bar).At(bar.GetThumbRect().Center()), HostColor(Palette::Face));
    EXPECT_EQ(TestPicture::Of(*plain.bars.GetCorner()).At({5, 5}), HostColor(Palette::Face));
}

TEST_F(ZoScrollbarTest, ARecreatedOwnerGetsNewBars)
{
    // The bars already exist, so a second creation is refused. Recreating the owner drops them.
    EXPECT_FALSE(m_owner.bars.Create(m_owner));
    m_owner.Create(&Host());
    EXPECT_FALSE(m_owner.bars.IsCreated());

    m_owner.SetRanges(kNoBar, kContent);
    EXPECT_TRUE(m_owner.bars.IsVerticalShown());
    // Both bars and the corner, hidden ones included; leftovers of the old set would raise the
    // count.
    EXPECT_EQ(m_owner.GetControlCount(), 3);
}

TEST_F(ZoScrollbarTest, TheNotificationMayDeleteTheBar)
{
    const std::function<void()> gestures[] = {
        [&] { TestMouse::Click(Bar(), DownArrow()); },
        [&] {
            TestMouse::Wheel(Bar(), {5, 100}, -1);
        },
        [&] {
            TestMouse::Drag(Bar(), Bar().GetThumbRect().Center(), {5, 200});
        },
    };
    for (const auto& gesture : gestures)
    {
        // The previous round destroyed the bars, so they are made anew, and the handler below is
        // attached to the new bar.
        m_owner.SetRanges(kNoBar, kContent);
        OnNotification(Bar(), ZO_NOTIFY_SCROLL, [&] { m_owner.Create(&Host()); });
        gesture();
        EXPECT_FALSE(m_owner.bars.IsCreated());
    }
}
} // namespace
