#include "ui/controls/ScrollbarPlacement.h"

#include <algorithm>

namespace
{
constexpr int kSmallestAreaWithBar = 40;
// Keeps a bar off its owner's frame.
constexpr int kBorder = 1;
} // namespace

ScrollbarPlacement ScrollbarPlacement::Calculate(const ZoRect& area, int verticalThickness, int horizontalThickness)
{
    ZoRect content = area;
    ZoRect vertical;
    if (verticalThickness > 0 && area.Width() >= kSmallestAreaWithBar)
    {
        content.right -= kBorder;
        const int width = std::min(verticalThickness, content.Width());
        vertical = {content.right - width, content.top + kBorder, content.right, content.bottom - kBorder};
        content.right -= width;
    }

    ZoRect horizontal;
    if (horizontalThickness > 0 && area.Height() >= kSmallestAreaWithBar)
    {
        content.bottom -= kBorder;
        const int height = std::min(horizontalThickness, content.Height());
        horizontal = {content.left, content.bottom - height, content.right, content.bottom};
        content.bottom -= height;
        if (!vertical.IsEmpty())
            vertical = vertical.Deflated(kBorder, 0);
    }

    ZoRect corner;
    if (!vertical.IsEmpty() && !horizontal.IsEmpty())
    {
        corner = {vertical.left, horizontal.top, vertical.right, horizontal.bottom};
        vertical.bottom = corner.top;
        horizontal.right = corner.left;
    }
    return {.vertical = vertical, .horizontal = horizontal, .corner = corner, .content = content};
}
