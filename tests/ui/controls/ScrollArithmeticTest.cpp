/*
 * Checks plain scroll arithmetic on values, with no window involved. A range built from system
 * scroll data bounds the positions. Bar geometry turns that range and a rectangle into thumb and
 * arrow rectangles, and a point back into an action or a track fraction. The placement and
 * middle-button cases stand alone. Most numbers sit on a limit, so a change of one in a comparison
 * or a rounding shows up here.
 */
#include "ui/controls/MiddleScrollMotion.h"
#include "ui/controls/ScrollRange.h"
#include "ui/controls/ScrollbarGeometry.h"
#include "ui/controls/ScrollbarPlacement.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
TEST(ScrollRangeTest, ARangeThatCannotScrollIsEmptied)
{
    // An expected page of 0 marks a range that must come back wholly empty, position included.
    // Maximum 50 spans 51 units: page 50 still leaves one step, while page 51 covers everything.
    // UINT_MAX would turn negative if it were converted to int before the comparison.
    const struct
    {
        int maximum;
        UINT page;
        int expectedPage;
    } cases[] = {{100, 0, 0}, {99, 0, 1}, {0, 0, 0}, {50, 50, 50}, {50, 51, 0}, {50, UINT_MAX, 0}};
    for (const auto& test : cases)
    {
        const ScrollRange range = ScrollRange::FromScrollInfo({0, 0, 0, test.maximum, test.page, 7, 0});
        const ScrollRange kept{.maximum = test.maximum, .page = test.expectedPage, .position = 7};
        EXPECT_EQ(range, test.expectedPage ? kept : ScrollRange{}) << test.maximum << ", " << test.page;
    }
}

TEST(ScrollRangeTest, PositionsStayInTheRange)
{
    // The last position is 109 - 20 + 1 = 90, so half way is 10 + 0.5 * 80 = 50. A page is 20, but
    // paging from 50 toward 55 stops at 55 instead of passing it.
    const ScrollRange range{.minimum = 10, .maximum = 109, .page = 20, .position = 50};
    EXPECT_EQ(range.Clamp(-5), 10);
    EXPECT_EQ(range.Clamp(500), 90);
    EXPECT_EQ(range.PositionAt(0.5), 50);
    EXPECT_EQ(range.PageToward(0), 30);
    EXPECT_EQ(range.PageToward(55), 55);
    EXPECT_EQ(range.PageToward(90), 70);

    // The span of this range does not fit in an int, and neither does 30 times the span, so the
    // sum must be done in a wider type and limited before it is converted.
    const ScrollRange widest{.minimum = INT_MIN, .maximum = INT_MAX, .page = 1};
    EXPECT_EQ(widest.PositionAt(30.0), INT_MAX);
    EXPECT_EQ(widest.PositionAt(-30.0), INT_MIN);
}

TEST(ScrollbarGeometryTest, TheThumbShowsPageAndPosition)
{
    // Two arrows of 10 leave a track of 100 for 100 units, so page 25 gives a thumb of 25 pixels.
    // Position 75 is the last one and puts the thumb's end against the arrow at 110.
    const ScrollbarGeometry bar({0, 0, 10, 120}, 10, ScrollOrientation::Vertical);
    EXPECT_EQ(bar.GetThumbRect({.maximum = 99, .page = 25}, 16), ZoRect(0, 10, 10, 35));
    EXPECT_EQ(bar.GetThumbRect({.maximum = 99, .page = 25, .position = 75}, 16), ZoRect(0, 85, 10, 110));
    // In proportion the thumb would be far below one pixel; the minimum of 16 wins.
    EXPECT_EQ(bar.GetThumbRect({.maximum = 9999, .page = 1}, 16).Height(), 16);

    const ScrollbarGeometry across({0, 0, 120, 10}, 10, ScrollOrientation::Horizontal);
    EXPECT_EQ(across.GetThumbRect({.maximum = 99, .page = 25, .position = 75}, 16), ZoRect(85, 0, 110, 10));
    EXPECT_EQ(across.GetForwardArrowRect(), ZoRect(110, 0, 120, 10));
}

TEST(ScrollbarGeometryTest, APressStartsThePartsAction)
{
    using enum ScrollAction;
    const ScrollbarGeometry bar({0, 0, 10, 120}, 10, ScrollOrientation::Vertical);
    const ZoRect thumb(0, 40, 10, 60);
    // The second number of a press is the grab offset within the thumb. On the thumb it is the
    // distance from its start, and both ends, 40 and 60, still count as thumb. On the track it is
    // half the thumb, 10, with or without a jump. Arrows ignore the jump flag.
    const struct
    {
        int y;
        bool jump;
        ScrollPress expected;
    } cases[] = {
        {9, false, {LineBack}},  {10, false, {Page, 10}},    {40, false, {DragThumb, 0}}, {60, false, {DragThumb, 20}},
        {61, false, {Page, 10}}, {110, true, {LineForward}}, {90, true, {DragThumb, 10}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(bar.HitTest({5, test.y}, thumb, test.jump), test.expected) << test.y;

    // The grab offset 10 and the arrow 10 come off 60, which leaves 40 of the 80 pixels the thumb
    // can travel.
    EXPECT_DOUBLE_EQ(bar.GetTrackFraction({5, 60}, thumb, 10), 0.5);
    // This thumb fills the track, so there is no travel to divide by.
    EXPECT_DOUBLE_EQ(bar.GetTrackFraction({5, 60}, {0, 10, 10, 110}, 10), 0.0);
}

TEST(ScrollbarPlacementTest, BarsTakeTheirRoomFromTheContent)
{
    const ScrollbarPlacement both = ScrollbarPlacement::Calculate({0, 0, 100, 80}, 16, 16);
    EXPECT_EQ(both.vertical, ZoRect(84, 1, 98, 63));
    EXPECT_EQ(both.horizontal, ZoRect(0, 63, 84, 79));
    EXPECT_EQ(both.corner, ZoRect(84, 63, 98, 79));
    EXPECT_EQ(both.content, ZoRect(0, 0, 83, 63));

    // A 16 pixel bar needs 40 pixels across it: the width of 40 admits the vertical bar, the
    // height of 39 refuses the horizontal one, and the vertical bar then runs down to 38.
    EXPECT_EQ(ScrollbarPlacement::Calculate({0, 0, 40, 39}, 16, 16).vertical, ZoRect(23, 1, 39, 38));
    EXPECT_EQ(ScrollbarPlacement::Calculate({0, 0, 39, 39}, 16, 16).content, ZoRect(0, 0, 39, 39));
}

TEST(MiddleScrollMotionTest, SpeedGrowsOutsideTheDeadZone)
{
    using enum MiddleScrollMode;
    // An offset up to 16 gives no speed; beyond that the speed is a fifth of the offset, cut
    // toward zero, so 17 gives 3 and -17 gives -3. Straying means leaving the dead zone along an
    // axis that the mode does not scroll.
    const struct
    {
        ZoPoint offset;
        MiddleScrollMode mode;
        ZoPoint speed;
        bool strayed;
    } cases[] = {
        {{16, 16}, Both, {0, 0}, false},   {{0, 17}, Vertical, {0, 3}, false},   {{0, -17}, Vertical, {0, -3}, false},
        {{30, 0}, Vertical, {0, 0}, true}, {{25, 40}, Horizontal, {5, 0}, true}, {{-20, 25}, Both, {-4, 5}, false},
    };
    for (const auto& test : cases)
    {
        const MiddleScrollMotion motion = MiddleScrollMotion::FromOffset(test.offset, test.mode);
        EXPECT_EQ(motion.speed, test.speed);
        EXPECT_EQ(motion.strayed, test.strayed);
    }
}
} // namespace
