#include "ui/window/CLayoutHelper.h"

#include <algorithm>
#include <cmath>

namespace
{
ZoSize ShrinkKeepingAspect(ZoSize size, ZoSize room)
{
    if (size.cx <= room.cx && size.cy <= room.cy)
        return size;
    if (size.IsEmpty() || room.IsEmpty())
        return room;

    const double scale = std::min(static_cast<double>(room.cx) / size.cx, static_cast<double>(room.cy) / size.cy);
    return {static_cast<int>(std::lround(size.cx * scale)), static_cast<int>(std::lround(size.cy * scale))};
}
} // namespace

ZoRect CLayoutHelper::CenterRect(ZoSize size, Fit fit) const
{
    const ZoSize room = remaining.Size();
    if (size.cx < 0)
        size.cx = room.cx;
    if (size.cy < 0)
        size.cy = room.cy;

    if (fit == Fit::KeepAspect)
        size = ShrinkKeepingAspect(size, room);
    else if (fit == Fit::Clamp)
        size = {std::min(size.cx, room.cx), std::min(size.cy, room.cy)};

    return {remaining.Center() - ZoPoint(size.cx / 2, size.cy / 2), size};
}
