#include "ui/window/ZoSavedPlacement.h"

#include <cmath>

namespace
{

int RoundScaleFactor(double scaleFactor)
{
    return scaleFactor > 1.0 ? static_cast<int>(std::lround(scaleFactor)) : 1;
}

// Done in 64 bits, since a damaged record may hold any number.
ZoPoint Rescale(const ZoPoint& point, std::int64_t multiplier, int divisor)
{
    return {static_cast<int>(point.x * multiplier / divisor), static_cast<int>(point.y * multiplier / divisor)};
}

ZoRect Rescale(const ZoRect& rect, int multiplier, int divisor)
{
    const ZoPoint topLeft = Rescale(rect.TopLeft(), multiplier, divisor);
    const ZoPoint bottomRight = Rescale(rect.BottomRight(), multiplier, divisor);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

} // namespace

ZoSavedPlacement ZoSavedPlacement::FromWindowPlacement(const WINDOWPLACEMENT& placement, double scaleFactor)
{
    const int divisor = RoundScaleFactor(scaleFactor);
    return {.length = sizeof(ZoSavedPlacement),
            .flags = placement.flags | kUnscaledFlag,
            .showCommand = placement.showCmd,
            .minPosition = Rescale(ZoPoint(placement.ptMinPosition), 1, divisor),
            .maxPosition = Rescale(ZoPoint(placement.ptMaxPosition), 1, divisor),
            .normalPosition = Rescale(ZoRect(placement.rcNormalPosition), 1, divisor)};
}

WINDOWPLACEMENT ZoSavedPlacement::ToWindowPlacement(double scaleFactor) const
{
    const int multiplier = (flags & kUnscaledFlag) != 0 ? RoundScaleFactor(scaleFactor) : 1;
    return {.length = sizeof(WINDOWPLACEMENT),
            .flags = flags & ~kUnscaledFlag,
            .showCmd = showCommand,
            .ptMinPosition = Rescale(minPosition, multiplier, 1),
            .ptMaxPosition = Rescale(maxPosition, multiplier, 1),
            .rcNormalPosition = Rescale(normalPosition, multiplier, 1)};
}
