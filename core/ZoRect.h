#pragma once

#include "core/Win32.h"
#include "core/ZoPoint.h"
#include "core/ZoSize.h"

#include <algorithm>

class ZoString;

// A rectangle whose right and bottom edges lie outside it. It is a RECT, so it passes straight to Win32, and its
// arithmetic gives the results of Win32's rectangle functions, as values.
struct ZoRect : RECT
{
    constexpr ZoRect() : RECT{0, 0, 0, 0} {}
    constexpr ZoRect(int x1, int y1, int x2, int y2) : RECT{x1, y1, x2, y2} {}
    constexpr ZoRect(ZoPoint origin, ZoSize size) : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}
    constexpr explicit ZoRect(ZoSize size) : RECT{0, 0, size.cx, size.cy} {}
    constexpr ZoRect(const RECT& rect) : RECT(rect) {}

    // Reads left, top, right and bottom. Any other number of parts gives the zero rectangle and false.
    bool FromString(const ZoString& text, const ZoString& delimiter);

    // The members are LONG; these mix with int in std::min and std::max.
    [[nodiscard]] constexpr int Left() const { return left; }
    [[nodiscard]] constexpr int Top() const { return top; }
    [[nodiscard]] constexpr int Right() const { return right; }
    [[nodiscard]] constexpr int Bottom() const { return bottom; }

    [[nodiscard]] constexpr int Width() const { return right - left; }
    [[nodiscard]] constexpr int Height() const { return bottom - top; }
    [[nodiscard]] constexpr ZoSize Size() const { return {Width(), Height()}; }
    [[nodiscard]] constexpr ZoPoint TopLeft() const { return {left, top}; }
    [[nodiscard]] constexpr ZoPoint BottomRight() const { return {right, bottom}; }
    [[nodiscard]] constexpr ZoPoint Center() const { return {(left + right) / 2, (top + bottom) / 2}; }

    [[nodiscard]] constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    [[nodiscard]] constexpr bool IsZero() const { return *this == ZoRect(); }
    [[nodiscard]] constexpr bool Contains(ZoPoint point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    [[nodiscard]] constexpr bool Intersects(const ZoRect& other) const { return !Intersection(other).IsEmpty(); }

    [[nodiscard]] constexpr ZoRect Shifted(int dx, int dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    [[nodiscard]] constexpr ZoRect Shifted(ZoPoint offset) const { return Shifted(offset.x, offset.y); }
    [[nodiscard]] constexpr ZoRect Inflated(int dx, int dy) const
    {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }
    [[nodiscard]] constexpr ZoRect Deflated(int dx, int dy) const { return Inflated(-dx, -dy); }

    // Moves each edge inwards by the member of `insets` with its name.
    [[nodiscard]] constexpr ZoRect Deflated(const ZoRect& insets) const
    {
        return {left + insets.left, top + insets.top, right - insets.right, bottom - insets.bottom};
    }

    // Swaps edges that are the wrong way round.
    [[nodiscard]] constexpr ZoRect Normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }

    // The zero rectangle when the two do not meet.
    [[nodiscard]] constexpr ZoRect Intersection(const ZoRect& other) const
    {
        const ZoRect common(std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                            std::min(bottom, other.bottom));
        return common.IsEmpty() ? ZoRect() : common;
    }

    // The bounds of both. An empty rectangle adds nothing.
    [[nodiscard]] constexpr ZoRect Union(const ZoRect& other) const
    {
        if (other.IsEmpty())
            return IsEmpty() ? ZoRect() : *this;
        if (IsEmpty())
            return other;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const ZoRect& a, const ZoRect& b)
    {
        return a.TopLeft() == b.TopLeft() && a.BottomRight() == b.BottomRight();
    }
};

static_assert(sizeof(ZoRect) == sizeof(RECT));
