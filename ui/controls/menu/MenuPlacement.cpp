#include "ui/controls/menu/MenuPlacement.h"

#include <algorithm>

namespace
{
constexpr int kMaxPercentOfMonitorHeight = 75;

int LimitHeight(const MenuPlacementRequest& request)
{
    const int height =
        std::min(request.contentSize.Height(), request.monitor.Height() * kMaxPercentOfMonitorHeight / 100);
    return request.maxHeight > 0 ? std::min(height, request.maxHeight) : height;
}

int FindTop(const ZoRect& anchor, const ZoRect& monitor, int height, int rise)
{
    const int roomBelow = monitor.bottom - anchor.bottom;
    if (height <= roomBelow)
        return anchor.bottom - rise;
    if (roomBelow >= anchor.bottom - monitor.top)
        return monitor.bottom - height - rise;
    return anchor.top - height + rise;
}

MenuDirection FindDirection(const ZoRect& anchor, const ZoRect& monitor, int width, MenuDirection inherited)
{
    const int roomRight = monitor.right - anchor.left;
    const int roomLeft = anchor.right - monitor.left;
    const bool wantsLeft = inherited == MenuDirection::Left || width > roomRight;
    return wantsLeft && roomLeft > roomRight ? MenuDirection::Left : MenuDirection::Right;
}
} // namespace

MenuPlacement MenuPlacement::Calculate(const MenuPlacementRequest& request)
{
    // Turned inside out, an item's rectangle makes the rules for dropping down put the submenu beside the item.
    const ZoRect& given = request.anchor;
    const ZoRect anchor = request.isSubmenu ? ZoRect(given.right, given.bottom, given.left, given.top) : given;
    const ZoRect& monitor = request.monitor;

    const int heightLimit = LimitHeight(request);
    const int rise = request.isSubmenu ? request.topMargin : 0;
    const int top = std::max(FindTop(anchor, monitor, heightLimit, rise), monitor.Top());
    const int height = std::min(heightLimit, monitor.Bottom() - top);

    const int width = std::min(request.contentSize.Width(), monitor.Width());
    const MenuDirection direction = FindDirection(anchor, monitor, width, request.direction);
    const int wantedLeft = direction == MenuDirection::Left ? anchor.right - width : anchor.left;
    const int left = std::clamp(wantedLeft, monitor.Left(), monitor.Right() - width);

    return {.rect = ZoRect({left, top}, {width, height}), .direction = direction};
}
