#pragma once

#include "core/Win32.h"

// A position or an offset. It is a POINT, so it passes straight to Win32, but starts as zero and compares by value.
struct ZoPoint : POINT
{
    constexpr ZoPoint() : POINT{0, 0} {}
    constexpr ZoPoint(int atX, int atY) : POINT{atX, atY} {}
    constexpr ZoPoint(const POINT& point) : POINT(point) {}

    // The members are LONG; these mix with int in std::min and std::max.
    [[nodiscard]] constexpr int X() const { return x; }
    [[nodiscard]] constexpr int Y() const { return y; }

    constexpr ZoPoint& operator+=(ZoPoint offset) { return *this = *this + offset; }
    constexpr ZoPoint& operator-=(ZoPoint offset) { return *this = *this - offset; }

    friend constexpr ZoPoint operator+(ZoPoint a, ZoPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr ZoPoint operator-(ZoPoint a, ZoPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr ZoPoint operator-(ZoPoint point) { return {-point.x, -point.y}; }
    friend constexpr bool operator==(ZoPoint a, ZoPoint b) { return a.x == b.x && a.y == b.y; }
};

static_assert(sizeof(ZoPoint) == sizeof(POINT));
