#pragma once

#include "core/Win32.h"

// A width and a height. It is a SIZE, so it passes straight to Win32, but starts as zero and compares by value.
struct ZoSize : SIZE
{
    constexpr ZoSize() : SIZE{0, 0} {}
    constexpr ZoSize(int width, int height) : SIZE{width, height} {}
    constexpr ZoSize(const SIZE& size) : SIZE(size) {}

    [[nodiscard]] constexpr int Width() const { return cx; }
    [[nodiscard]] constexpr int Height() const { return cy; }
    [[nodiscard]] constexpr bool IsEmpty() const { return cx <= 0 || cy <= 0; }

    friend constexpr bool operator==(ZoSize a, ZoSize b) { return a.cx == b.cx && a.cy == b.cy; }
};

static_assert(sizeof(ZoSize) == sizeof(SIZE));
