#pragma once

#include <cmath>

// A value that CAnimatedPosition moves. The components are doubles: far down a long list, a float is too coarse for
// the last steps of an animation, which then never arrives.
struct ZoVector3
{
    double x = 0;
    double y = 0;
    double z = 0;

    [[nodiscard]] double GetLength() const { return std::hypot(x, y, z); }

    friend constexpr ZoVector3 operator+(ZoVector3 a, ZoVector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr ZoVector3 operator-(ZoVector3 a, ZoVector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr ZoVector3 operator*(ZoVector3 a, double by) { return {a.x * by, a.y * by, a.z * by}; }
    friend constexpr bool operator==(ZoVector3 a, ZoVector3 b) = default;
};
