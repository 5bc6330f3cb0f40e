#pragma once

#include "core/ZoRect.h"

// Where a pair of scroll bars and their corner piece lie in their owner, and what they leave for its content.
// A plain value; a part that is not shown has an empty rectangle.
struct ScrollbarPlacement
{
    // A thickness of 0 leaves that bar out, and so does an area too small for it.
    static ScrollbarPlacement Calculate(const ZoRect& area, int verticalThickness, int horizontalThickness);

    ZoRect vertical;
    ZoRect horizontal;
    ZoRect corner;
    ZoRect content;
};
