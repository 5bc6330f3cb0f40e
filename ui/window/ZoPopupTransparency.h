#pragma once

// The user's choice of how translucent menus and other popups may be.

// The mode in which popups are never translucent.
inline constexpr int kPopupTransparencyOff = 2;

// Reads the setting, or else the default for this system.
[[nodiscard]] int ZoGetPopupTransparencyMode();

// The default for a system version code: 1 where there is no desktop composition (before Vista, and codes that are
// not Windows), else 0.
[[nodiscard]] int ZoGetDefaultPopupTransparencyMode(int osVersion);
