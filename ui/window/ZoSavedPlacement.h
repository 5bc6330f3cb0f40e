#pragma once

#include "core/Win32.h"
#include "core/ZoPoint.h"
#include "core/ZoRect.h"

#include <cstdint>

// A popup's position as it is kept in the settings: a WINDOWPLACEMENT without its device rectangle.
// Coordinates are stored divided by the rounded scale factor. That loses a little, but stored records rely on it.
struct ZoSavedPlacement
{
    // Not one of Win32's flags: marks a record whose coordinates have been divided.
    static constexpr std::uint32_t kUnscaledFlag = 0x100;

    [[nodiscard]] static ZoSavedPlacement FromWindowPlacement(const WINDOWPLACEMENT& placement, double scaleFactor);
    [[nodiscard]] WINDOWPLACEMENT ToWindowPlacement(double scaleFactor) const;

    std::uint32_t length = 0;
    std::uint32_t flags = 0;
    std::uint32_t showCommand = 0;
    ZoPoint minPosition;
    ZoPoint maxPosition;
    ZoRect normalPosition;
};

static_assert(sizeof(ZoSavedPlacement) == 44); // NOLINT(readability-magic-numbers): the size of the stored record
