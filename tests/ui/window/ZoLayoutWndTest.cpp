/*
 * Checks how a parent arranges its controls, mostly by calling the layout steps directly. A
 * CLayoutHelper starts with a full rectangle, and each step at one side cuts a strip and a gap
 * from what remains, so the order of the calls decides the result. An ideal width or height of -1
 * means that the control has no wish. The other tests deal with attached labels and with the
 * conditions under which a layout pass runs.
 */
#include "ui/window/ZoLayoutWnd.h"

#include "tests/support/TestHost.h"
#include "tests/ui/window/SpyWnd.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
using Placement = ZoCompositeWnd::LabelPlacement;
using VerticalMode = ZoLayoutWnd::VerticalMode;

class ZoLayoutWndTest : public testing::Test
{
protected:
    SpyControl& AddSized(int width, int height)
    {
        SpyControl& control = AddSpy(m_root);
        control.SetIdealSize({width, height});
        return control;
    }

    // The label is 10 high whatever its width, and the vertical positions expected below depend on
    // that.
    SpyControl& AddLabelTo(SpyControl& control, int width, Placement placement = Placement::LeftAligned)
    {
        SpyControl& label = AddSized(width, 10);
        m_root.AttachLabel(&control, &label, placement);
        return label;
    }

    RootControl m_root;
    // The 5 is the gap that kMarginGap picks; a step that names no gap uses 8 at scale 1.
    CLayoutHelper m_layout{{0, 0, 200, 100}, 5};
};
} // namespace

TEST(CLayoutHelper, CentresABox)
{
    using enum CLayoutHelper::Fit;
    // The box is 100 by 100 around (60, 60). An odd height leaves its spare pixel below the
    // centre: 60 - 11 / 2 = 55, down to 66. With KeepAspect, 200 by 101 is halved to 100 by 50.5
    // and rounded up to 51, while a height of 0 gives no ratio and fills the box, as a width of -1
    // fills its direction.
    const struct
    {
        ZoSize size;
        CLayoutHelper::Fit fit;
        ZoRect expected;
    } cases[] = {
        {{20, 11}, KeepAspect, {50, 55, 70, 66}},   {{-1, 10}, Clamp, {10, 55, 110, 65}},
        {{200, 50}, Clamp, {10, 35, 110, 85}},      {{200, 101}, KeepAspect, {10, 35, 110, 86}},
        {{200, 0}, KeepAspect, {10, 10, 110, 110}}, {{200, 50}, AllowLarger, {-40, 35, 160, 85}},
    };

    const CLayoutHelper layout({10, 10, 110, 110});
    for (const auto& [size, fit, expected] : cases)
        EXPECT_EQ(layout.CenterRect(size, fit), expected);
}

TEST_F(ZoLayoutWndTest, EachSideTakesItsRoomAndGap)
{
    SpyControl& top = AddSized(-1, 10);
    SpyControl& bottom = AddSized(-1, 20);
    SpyControl& left = AddSized(30, -1);
    SpyControl& right = AddSized(40, -1);
    SpyControl& rest = AddSized(1, 1);
    // Hidden beforehand, so that the last check shows that placing a control makes it visible.
    rest.Hide();

    // The top takes 0 to 10 and a gap of 8, so the rest starts at 18. The bottom takes 80 to 100
    // and its gap of 2, which leaves 78. The left takes 30 and the margin gap of 5, and the right
    // takes 40 without a gap, which leaves 35 to 160.
    m_root.LayoutTop(&top, m_layout);
    m_root.LayoutBottom(&bottom, m_layout, 2);
    m_root.LayoutLeft(&left, m_layout, ZoLayoutWnd::kMarginGap);
    m_root.LayoutRight(&right, m_layout, 0);
    // Fill ignores the ideal size of 1 by 1 and does not reduce what remains.
    m_root.LayoutFill(&rest, m_layout);

    EXPECT_EQ(top.GetRectInParent(), ZoRect(0, 0, 200, 10));
    EXPECT_EQ(bottom.GetRectInParent(), ZoRect(0, 80, 200, 100));
    EXPECT_EQ(left.GetRectInParent(), ZoRect(0, 18, 30, 78));
    EXPECT_EQ(right.GetRectInParent(), ZoRect(160, 18, 200, 78));
    EXPECT_EQ(rest.GetRectInParent(), ZoRect(35, 18, 160, 78));
    EXPECT_EQ(m_layout.remaining, rest.GetRectInParent());
    EXPECT_TRUE(rest.IsVisible());
}

TEST_F(ZoLayoutWndTest, LayoutLeftFitsTheControlIntoTheRow)
{
    // In a row 31 high, centring a height of 20 puts the top at 15 - 10 = 5. A wish larger than
    // the row is cut to it, a width of -1 takes all there is, and Stretch overrides the wished
    // height.
    const struct
    {
        ZoSize ideal;
        VerticalMode mode;
        ZoRect expected;
    } cases[] = {
        {{30, 20}, VerticalMode::Top, {0, 0, 30, 20}},
        {{30, 20}, VerticalMode::Center, {0, 5, 30, 25}},
        {{500, 50}, VerticalMode::Center, {0, 0, 100, 31}},
        {{-1, 20}, VerticalMode::Stretch, {0, 0, 100, 31}},
    };

    for (const auto& [ideal, mode, expected] : cases)
    {
        SpyControl& control = AddSized(ideal.cx, ideal.cy);
        CLayoutHelper row({0, 0, 100, 31});
        m_root.LayoutLeft(&control, row, ZoLayoutWnd::kDefaultGap, mode);
        EXPECT_EQ(control.GetRectInParent(), expected);
        // The gap is added even when the control fills the row, so what remains can start past its
        // own right edge, at 100 + 8 = 108.
        EXPECT_EQ(row.remaining.left, expected.right + 8);
    }
}

TEST_F(ZoLayoutWndTest, NoHeightTakesNoRoomAndNoWishMeansAButtons)
{
    SpyControl& flat = AddSized(10, 0);
    // Given a real rectangle first, so that the empty one below can come just from the layout.
    flat.SetWindowPos({1, 1, 5, 5}, 0);
    m_root.LayoutTop(&flat, m_layout);

    EXPECT_EQ(flat.GetRectInParent(), ZoRect());
    // Without a height the control costs no gap either.
    EXPECT_EQ(m_layout.remaining, m_layout.full);
    EXPECT_EQ(m_root.GetControlIdealHeight(&AddSized(10, -1), 100), ZoLayoutWnd::GetButtonHeight());
}

TEST_F(ZoLayoutWndTest, MeasuresInScaledPixels)
{
    TestHost::UseFixedWidthFont();
    TestHost::SetScale(2);

    using enum ZoLayoutWnd::Margins;
    using enum ZoLayoutWnd::ContentSize;
    // Content and margins are both scaled: 100 * 2 + 2 * 16 = 232 and 50 * 2 + 2 * 16 = 132. A
    // size that is scaled already passes unchanged when no margins are asked for.
    EXPECT_EQ(m_root.CalcIdealSize({100, 50}, With, Unscaled), ZoSize(232, 132));
    EXPECT_EQ(m_root.CalcIdealSize({100, 50}, Without, Scaled), ZoSize(100, 50));
    EXPECT_EQ(ZoLayoutWnd::GetTextLinesHeight(3), 3 * 2 * TestHost::kFixedLineHeight);

    // The 300 is used as it stands, without scaling, between margins of 16, which makes 16 + 300 +
    // 16 = 332 for the ideal width.
    m_root.InitLayoutHelper(m_layout, 300);
    EXPECT_EQ(m_layout.remaining, ZoRect(16, 16, 316, 16 + 0x10000));
    EXPECT_EQ(m_root.GetIdealSize(), ZoSize(332, -1));
}

TEST_F(ZoLayoutWndTest, OnlyTheFirstPassWaitsForAnArea)
{
    SpyControl& control = AddSpy(m_root);
    control.RecalcLayout();
    EXPECT_EQ(control.GetLayoutCount(), 0);

    // Until the first pass has run, a control without an area is not laid out. After it, even the
    // empty rectangle on the next line brings a pass, which makes two.
    control.SetWindowPos({0, 0, 1, 1}, 0);
    control.SetWindowPos({}, 0);
    EXPECT_EQ(control.GetLayoutCount(), 2);
}

TEST_F(ZoLayoutWndTest, AnUnchangedRectangleLaysOutOnlyWhenAChildNeedsIt)
{
    SpyControl& child = AddSpy(m_root, {0, 0, 10, 10});
    const int moves = m_root.GetMoveCount();

    m_root.SetWindowPos(m_root.GetRectInParent(), 0);
    EXPECT_THAT(m_root.TakeEvents(), IsEmpty());

    // The rectangle stays the same, but a child that asks for layout makes the parent run its
    // pass.
    child.SetNeedsLayout();
    m_root.SetWindowPos(m_root.GetRectInParent(), 0);
    EXPECT_THAT(m_root.TakeEvents(), ElementsAre("layout"));
    // Both calls raise the move count, although just the second one laid anything out.
    EXPECT_EQ(m_root.GetMoveCount(), moves + 2);
}

TEST_F(ZoLayoutWndTest, HidesWhatAPassDidNotPlaceWhenAsked)
{
    SpyControl& placed = AddSpy(m_root, {0, 0, 10, 10});
    SpyControl& forgotten = AddSpy(m_root, {0, 0, 10, 10});
    m_root.RecalcLayout();
    EXPECT_TRUE(forgotten.IsVisible());

    m_root.SetHideUnplaced(true);
    // The pass places one of the two controls, so the other has no place when it ends and gets
    // hidden.
    m_root.When("layout",
                [&] { m_root.PlaceControl(&placed, placed.GetRectInParent(), ZoLayoutWnd::AttachedLabels::Leave); });
    m_root.RecalcLayout();
    EXPECT_TRUE(placed.IsVisible());
    EXPECT_FALSE(forgotten.IsVisible());
}

TEST_F(ZoLayoutWndTest, AlignedLabelsShareTheWidestOfTheirGroup)
{
    // The first group has widths of 40, 70 and 50, so its controls start at 70 + 8 = 78. The 90 is
    // merely Left: it stands alone at 98 and does not break the group around it. LeftNewGroup
    // begins a second group, whose widest label of 30 gives 38.
    const std::pair<int, Placement> labels[] = {{40, Placement::LeftAligned},  {70, Placement::LeftAligned},
                                                {90, Placement::Left},         {50, Placement::LeftAligned},
                                                {20, Placement::LeftNewGroup}, {30, Placement::LeftAligned}};
    std::vector<SpyControl*> controls;
    for (const auto& [width, placement] : labels)
    {
        controls.push_back(&AddSized(10, 20));
        AddLabelTo(*controls.back(), width, placement);
    }

    std::vector<int> starts;
    for (SpyControl* control : controls)
    {
        m_root.LayoutTop(control, m_layout);
        starts.push_back(control->GetRectInParent().left);
    }
    EXPECT_THAT(starts, ElementsAre(78, 78, 98, 78, 38, 38));
}

TEST_F(ZoLayoutWndTest, LabelsAddToTheIdealSizeAndSurroundTheControl)
{
    SpyControl& control = AddSized(50, 20);
    SpyControl& above = AddLabelTo(control, 500, Placement::Above);
    SpyControl& left = AddLabelTo(control, 30);
    SpyControl& right = AddLabelTo(control, 15, Placement::Right);

    // Each label at the side adds its width and a gap of 8, 30 + 8 and 15 + 8. The one above adds
    // nothing, wide as it is.
    EXPECT_EQ(m_root.GetControlIdealWidth(&control), 50 + 38 + 23);
    // The label above takes 0 to 10, and 3 pixels below it the control starts at 13. The left
    // label, 10 high, is centred beside the control's 20 at 13 + 5 = 18.
    m_root.LayoutTop(&control, m_layout);

    EXPECT_EQ(above.GetRectInParent(), ZoRect(0, 0, 200, 10));
    EXPECT_EQ(left.GetRectInParent(), ZoRect(0, 18, 30, 28));
    EXPECT_EQ(right.GetRectInParent(), ZoRect(185, 13, 200, 33));
    EXPECT_EQ(control.GetRectInParent(), ZoRect(38, 13, 177, 33));

    m_root.PlaceControl(&control, {0, 0, 200, 100});
    // In a tall rectangle the left label is no longer centred but reaches from 13 down to the
    // bottom.
    EXPECT_EQ(left.GetRectInParent(), ZoRect(0, 13, 30, 100));
}

TEST_F(ZoLayoutWndTest, LabelsGiveNoWidthToAControlWithoutOne)
{
    SpyControl& control = AddSized(-1, 20);
    AddLabelTo(control, 30);
    // Adding the label to the -1 would give 37, which would look like a real width.
    EXPECT_EQ(m_root.GetControlIdealWidth(&control), kNoIdealSize);
}

TEST_F(ZoLayoutWndTest, RemovingAControlRemovesItsLabelsAndNothingElse)
{
    // These pointers turn empty when their controls are deleted, so they can be asked after the
    // removal.
    const ZoWndPtr label = &AddSized(30, 10);
    const ZoWndPtr control = &AddSized(50, 20);
    const ZoWndPtr neighbour = &AddSized(50, 20);
    m_root.AttachLabel(control, label);

    EXPECT_TRUE(m_root.RemoveControl(control));

    EXPECT_FALSE(control);
    EXPECT_FALSE(label);
    EXPECT_EQ(m_root.GetControlCount(), 1);
    // The neighbour was added last and has moved up to index 0.
    EXPECT_EQ(m_root.FindControl(neighbour), 0);
}
