#pragma once

#include <algorithm>
#include <cmath>

// Anti-aliased shapes are drawn from their signed distance: negative inside, positive outside, in pixels.

// The share of a pixel that a shape covers, when the pixel's centre is at this distance from it.
inline double CoverageAt(double distance)
{
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

struct RoundedRect
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double radius = 0;

    // The shape that lies `inset` further in on every side.
    [[nodiscard]] RoundedRect Deflated(double inset) const
    {
        return {left + inset, top + inset, right - inset, bottom - inset, std::max(radius - inset, 0.0)};
    }

    [[nodiscard]] double DistanceTo(double x, double y) const
    {
        const double corner = std::min({radius, (right - left) / 2, (bottom - top) / 2});
        const double dx = std::max(left - x, x - right) + corner;
        const double dy = std::max(top - y, y - bottom) + corner;
        return (dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy)) - corner;
    }
};
