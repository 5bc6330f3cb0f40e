#include "ui/report/InPlaceEditorPlacement.h"

#include "tests/support/Printers.h"

#include <gmock/gmock.h>

namespace
{
TEST(InPlaceEditorPlacement, GrowsTowardsTheIdealSizeWithinTheView)
{
    const ZoRect cell(10, 40, 110, 60);
    const struct
    {
        const char* what;
        ZoSize ideal;
        ZoSize view;
        ZoRect expected;
    } cases[] = {
        {"smaller than the cell", {50, 10}, {400, 300}, {10, 40, 110, 60}},
        {"wider, and a little higher, so centred", {200, 30}, {400, 300}, {10, 35, 210, 65}},
        {"three quarters of the width at most", {900, 20}, {400, 300}, {10, 40, 310, 60}},
        {"about two thirds of the height at most", {100, 500}, {400, 100}, {10, 40, 110, 104}},
        {"never below the cell", {900, 500}, {20, 10}, {10, 40, 110, 60}},
    };
    for (const auto& [what, ideal, view, expected] : cases)
        EXPECT_EQ(PlaceEditorOverCell(cell, ideal, view), expected) << what;
}

TEST(InPlaceEditorPlacement, LiftsAnEditorThatReachesBelowTheViewAndCutsTheRest)
{
    const ZoRect view(0, 20, 300, 220);
    EXPECT_EQ(FitEditorIntoView({10, 100, 110, 200}, view), ZoRect(10, 100, 110, 200));
    EXPECT_EQ(FitEditorIntoView({10, 180, 110, 260}, view), ZoRect(10, 140, 110, 220));
    // It goes no higher than the top of the client area, and keeps to the view.
    EXPECT_EQ(FitEditorIntoView({10, 30, 110, 300}, view), ZoRect(10, 20, 110, 220));
    EXPECT_EQ(FitEditorIntoView({400, 30, 500, 60}, view), ZoRect());
}
} // namespace
