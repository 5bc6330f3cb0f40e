#pragma once

#include "core/ZoPoint.h"

// The directions in which middle-button scrolling may move the content.
enum class MiddleScrollMode
{
    None = 0,
    Vertical = 1,
    Horizontal = 2,
    Both = 3,
};

constexpr MiddleScrollMode MakeMiddleScrollMode(bool vertical, bool horizontal)
{
    if (vertical)
        return horizontal ? MiddleScrollMode::Both : MiddleScrollMode::Vertical;
    return horizontal ? MiddleScrollMode::Horizontal : MiddleScrollMode::None;
}

constexpr bool ScrollsVertically(MiddleScrollMode mode)
{
    return mode == MiddleScrollMode::Vertical || mode == MiddleScrollMode::Both;
}

constexpr bool ScrollsHorizontally(MiddleScrollMode mode)
{
    return mode == MiddleScrollMode::Horizontal || mode == MiddleScrollMode::Both;
}

// What the cursor's distance from the marker means. A plain value.
struct MiddleScrollMotion
{
    static MiddleScrollMotion FromOffset(ZoPoint offset, MiddleScrollMode mode);

    // -1, 0 or 1 on each axis.
    [[nodiscard]] ZoPoint GetDirection() const;

    // Units per tick.
    ZoPoint speed;
    // The cursor has left the dead zone along an axis that does not scroll.
    bool strayed = false;
};
