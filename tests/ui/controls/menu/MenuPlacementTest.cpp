/*
 * Checks where a menu of 100 pixels width opens on a monitor of 1000 by 800, for root menus and
 * submenus, and which direction it passes on.
 */
#include "ui/controls/menu/MenuPlacement.h"

#include <gtest/gtest.h>

namespace
{
TEST(MenuPlacementTest, OpensWhereThereIsRoom)
{
    using enum MenuDirection;
    // A root menu goes below its anchor, else above, else it is shifted: 300 + 550 passes 800, so
    // it starts at 250. The height is cut to three quarters, 600, or to maxHeight unless that is
    // -1. A submenu starts topMargin above its row, 50 - 3 = 47, or ends as much below it, 720 + 3
    // = 723. An inherited Left is kept at 600 but not at 300, although 100 pixels would fit there
    // too.
    const struct
    {
        const char* name;
        ZoRect anchor;
        bool isSubmenu;
        MenuDirection inherited;
        int height;
        int maxHeight;
        ZoRect expected;
        MenuDirection direction;
    } cases[] = {
        {"below", {10, 10, 90, 30}, false, Right, 200, -1, {10, 30, 110, 230}, Right},
        {"above", {10, 700, 90, 720}, false, Right, 200, -1, {10, 500, 110, 700}, Right},
        {"shifted up", {10, 300, 10, 300}, false, Right, 550, -1, {10, 250, 110, 800}, Right},
        {"to the left", {950, 10, 980, 30}, false, Right, 200, -1, {880, 30, 980, 230}, Left},
        {"off the monitor", {-50, -50, -50, -50}, false, Right, 200, -1, {0, 0, 100, 200}, Right},
        {"three quarters", {0, 0, 0, 0}, false, Right, 5000, -1, {0, 0, 100, 600}, Right},
        {"own limit", {0, 0, 0, 0}, false, Right, 5000, 100, {0, 0, 100, 100}, Right},
        {"submenu", {200, 50, 300, 70}, true, Right, 200, -1, {300, 47, 400, 247}, Right},
        {"submenu upwards", {200, 700, 300, 720}, true, Right, 200, -1, {300, 523, 400, 723}, Right},
        {"submenu at the edge", {850, 50, 950, 70}, true, Right, 200, -1, {750, 47, 850, 247}, Left},
        {"keeps going left", {600, 50, 700, 70}, true, Left, 200, -1, {500, 47, 600, 247}, Left},
        {"turns right again", {300, 50, 400, 70}, true, Left, 200, -1, {400, 47, 500, 247}, Right},
    };
    for (const auto& test : cases)
    {
        const MenuPlacement placement = MenuPlacement::Calculate({
            .anchor = test.anchor,
            .isSubmenu = test.isSubmenu,
            .contentSize = {100, test.height},
            .maxHeight = test.maxHeight,
            .topMargin = 3,
            .direction = test.inherited,
            .monitor = {0, 0, 1000, 800},
        });
        EXPECT_EQ(placement.rect, test.expected) << test.name;
        EXPECT_EQ(placement.direction, test.direction) << test.name;
    }
}
} // namespace
