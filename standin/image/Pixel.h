#pragma once

#include "core/Win32.h"
#include "core/host/api/Opacity.h"

#include <algorithm>
#include <cstdint>

// A pixel is 0xAARRGGBB, not premultiplied, which is also the order of a 32-bit DIB. Shares run from 0 to 255.
using Pixel = std::uint32_t;

inline constexpr int kChannelBits = 8;
inline constexpr int kGreenShift = kChannelBits;
inline constexpr int kRedShift = 2 * kChannelBits;
inline constexpr int kAlphaShift = 3 * kChannelBits;
inline constexpr Pixel kColorMask = 0x00FFFFFF;

constexpr int ClampShare(int share)
{
    return std::clamp(share, kTransparent, kOpaque);
}

constexpr int AlphaOf(Pixel pixel)
{
    return static_cast<int>(pixel >> kAlphaShift);
}

constexpr int RedOf(Pixel pixel)
{
    return static_cast<BYTE>(pixel >> kRedShift);
}

constexpr int GreenOf(Pixel pixel)
{
    return static_cast<BYTE>(pixel >> kGreenShift);
}

constexpr int BlueOf(Pixel pixel)
{
    return static_cast<BYTE>(pixel);
}

constexpr Pixel WithAlpha(Pixel pixel, int alpha)
{
    return (pixel & kColorMask) | static_cast<Pixel>(alpha) << kAlphaShift;
}

constexpr Pixel ToPixel(COLORREF color, int alpha = kOpaque)
{
    return WithAlpha(Pixel{GetRValue(color)} << kRedShift | Pixel{GetGValue(color)} << kGreenShift | GetBValue(color),
                     ClampShare(alpha));
}

constexpr int MultiplyShares(int a, int b)
{
    return (a * b + kOpaque / 2) / kOpaque;
}

// Moves all four channels from one pixel towards the other, two channels at a time.
constexpr Pixel Mix(Pixel from, Pixel to, int share)
{
    constexpr Pixel kLanes = 0x00FF00FF;
    constexpr Pixel kRounding = 0x00800080;
    const auto mixLanes = [toShare = static_cast<Pixel>(share)](Pixel a, Pixel b) {
        const Pixel sum = (a & kLanes) * (kOpaque - toShare) + (b & kLanes) * toShare + kRounding;
        return (sum + (sum >> kChannelBits & kLanes)) >> kChannelBits & kLanes;
    };
    return mixLanes(from, to) | mixLanes(from >> kChannelBits, to >> kChannelBits) << kChannelBits;
}

// Lays the colour of `over` on `under`, with the given alpha in place of its own.
constexpr Pixel Over(Pixel under, Pixel over, int alpha)
{
    if (alpha == kTransparent)
        return under;
    if (alpha == kOpaque || AlphaOf(under) == kOpaque)
        return Mix(under, WithAlpha(over, kOpaque), alpha);
    const int total = alpha + MultiplyShares(AlphaOf(under), kOpaque - alpha);
    return WithAlpha(Mix(under, over, alpha * kOpaque / total), total);
}
