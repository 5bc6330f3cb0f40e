#pragma once

#include "core/Win32.h"

#include <cstdint>
#include <string>

// What a font was asked to be, kept as given so that descriptors come back unchanged.
struct FontStyle
{
    // The height of the default font's em square, in pixels at 96 DPI.
    static constexpr double kDefaultHeight = 12.0;

    // Multiplies the height.
    double scale = 1.0;
    std::uint32_t weight = FW_NORMAL;
    bool italic = false;
    bool strikeout = false;
    // Empty for the default face.
    std::wstring faceName;
    std::uint32_t intraLineTrim = 0;
    std::uint32_t flags = 0;
    // 0 stands for the default.
    double height = kDefaultHeight;
};
