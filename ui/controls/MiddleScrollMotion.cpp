#include "ui/controls/MiddleScrollMotion.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kDeadZone = 16;
constexpr int kPixelsPerUnit = 5;
static_assert(kDeadZone >= kPixelsPerUnit, "a cursor outside the dead zone must scroll");

int SpeedFor(int offset)
{
    return std::abs(offset) > kDeadZone ? offset / kPixelsPerUnit : 0;
}
} // namespace

MiddleScrollMotion MiddleScrollMotion::FromOffset(ZoPoint offset, MiddleScrollMode mode)
{
    const ZoPoint wanted(SpeedFor(offset.x), SpeedFor(offset.y));
    const ZoPoint allowed(ScrollsHorizontally(mode) ? wanted.x : 0, ScrollsVertically(mode) ? wanted.y : 0);
    return {.speed = allowed, .strayed = allowed != wanted};
}

ZoPoint MiddleScrollMotion::GetDirection() const
{
    return {std::clamp(speed.X(), -1, 1), std::clamp(speed.Y(), -1, 1)};
}
