#pragma once

#include "core/Win32.h"

// The few colours from which the palette, the skin and the stand-in's own windows are made.
namespace Theme
{
inline constexpr COLORREF kText = RGB(0x1B, 0x1F, 0x27);
inline constexpr COLORREF kSecondaryText = RGB(0x56, 0x5E, 0x6C);
inline constexpr COLORREF kHintText = RGB(0x7B, 0x83, 0x91);
inline constexpr COLORREF kDisabledText = RGB(0x9E, 0xA5, 0xB1);

inline constexpr COLORREF kSurface = RGB(0xFF, 0xFF, 0xFF);
inline constexpr COLORREF kStripe = RGB(0xF8, 0xF9, 0xFB);
inline constexpr COLORREF kDialog = RGB(0xF3, 0xF5, 0xF8);
inline constexpr COLORREF kDisabledSurface = RGB(0xEE, 0xF0, 0xF3);
inline constexpr COLORREF kFace = RGB(0xBE, 0xC2, 0xC8);

inline constexpr COLORREF kDivider = RGB(0xDF, 0xE3, 0xE9);
inline constexpr COLORREF kBorder = RGB(0xC3, 0xC9, 0xD3);
inline constexpr COLORREF kStrongBorder = RGB(0x8B, 0x93, 0xA1);

inline constexpr COLORREF kAccent = RGB(0x25, 0x63, 0xEB);
inline constexpr COLORREF kAccentHot = RGB(0x3B, 0x78, 0xF3);
inline constexpr COLORREF kAccentPressed = RGB(0x1D, 0x4E, 0xC4);
inline constexpr COLORREF kAccentWash = RGB(0xEE, 0xF4, 0xFE);
inline constexpr COLORREF kAccentTint = RGB(0xCF, 0xE0, 0xFC);
} // namespace Theme
