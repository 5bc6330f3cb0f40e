#pragma once

#include "core/host/HostServices.h"

// The distances that a menu's layout, painting and hit tests have in common, at the DPI of the moment it is made.
// A plain value.
struct MenuMetrics
{
    int sideMargin = ZoScale(2);
    int checkColumn = ZoScale(14);
    int arrowColumn = ZoScale(16);
    int endMargin = ZoScale(3); // above the first item and below the last
    int scrollBand = ZoScale(15);
};
