#pragma once

#include "core/host/HostServices.h"

// The distances that a menu's layout, painting and hit tests have in common, at the DPI of the moment it is made.
// A plain value.
struct MenuMetrics
{
    // The wider distances at 96 DPI, in pixels.
    static constexpr int kCheckColumn = 14; // the check mark before the text
    static constexpr int kArrowColumn = 16; // the submenu arrow after it
    static constexpr int kScrollBand = 15;  // at either end of a menu taller than its room

    int sideMargin = ZoScale(2);
    int checkColumn = ZoScale(kCheckColumn);
    int arrowColumn = ZoScale(kArrowColumn);
    int endMargin = ZoScale(3); // above the first item and below the last
    int scrollBand = ZoScale(kScrollBand);
};
