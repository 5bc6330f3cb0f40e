#include "ui/window/ZoPlacement.h"

#include "core/ZoPoint.h"

#include <algorithm>
#include <cassert>

namespace
{

int GetShiftInto(int start, int end, int boundsStart, int boundsEnd)
{
    if (start < boundsStart)
        return boundsStart - start;
    return end > boundsEnd ? boundsEnd - end : 0;
}

int GetTopAtAnchor(const ZoRect& anchor, int height, const ZoRect& work)
{
    const int roomAbove = anchor.bottom - work.top;
    const int roomBelow = work.bottom - anchor.bottom;
    const int overflow = std::max(height - roomBelow, 0);
    const bool above = overflow > 0 && roomAbove > roomBelow;
    return std::max(above ? anchor.Top() - height : anchor.Bottom() - overflow, work.Top());
}

int GetLeftAtAnchor(const ZoRect& anchor, int width, const ZoRect& work)
{
    const bool alignRight = anchor.left + width > work.right && work.right - anchor.left < anchor.right - work.left;
    const int left = alignRight ? anchor.Right() - width : anchor.Left();
    return std::max(std::min(left, work.Right() - width), work.Left());
}

} // namespace

ZoRect ZoShiftInto(const ZoRect& rect, const ZoRect& bounds)
{
    return rect.Shifted(GetShiftInto(rect.left, rect.right, bounds.left, bounds.right),
                        GetShiftInto(rect.top, rect.bottom, bounds.top, bounds.bottom));
}

ZoRect ZoCenterOn(const ZoSize& size, const ZoRect& target)
{
    return {target.Center() - ZoPoint(size.cx / 2, size.cy / 2), size};
}

ZoRect ZoPlaceAtAnchor(const ZoRect& anchor, const ZoSize& size, int maxHeightPercent, const ZoRect& work)
{
    int height = size.Height();
    if (maxHeightPercent > 0)
        height = std::min(height, work.Height() * maxHeightPercent / 100);
    const int top = GetTopAtAnchor(anchor, height, work);
    const int width = std::min(size.Width(), work.Width());
    return {ZoPoint(GetLeftAtAnchor(anchor, width, work), top), ZoSize(width, std::min(height, work.Bottom() - top))};
}

bool ZoIsCenterOnMonitor(const ZoRect& rect, std::span<const ZoRect> monitors)
{
    return std::ranges::any_of(monitors, [&](const ZoRect& monitor) { return monitor.Contains(rect.Center()); });
}

ZoRect ZoFitToMonitors(const ZoRect& rect, std::span<const ZoRect> monitors)
{
    assert(!monitors.empty());
    if (!ZoIsCenterOnMonitor(rect, monitors))
        return ZoCenterOn(rect.Size(), monitors.front());

    ZoRect bounds;
    for (const ZoRect& monitor : monitors)
        bounds = bounds.Union(monitor);
    return ZoShiftInto(rect, bounds);
}
