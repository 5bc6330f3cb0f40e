#pragma once

// The user's choice of how translucent menus and other popups may be.

// The mode in which popups are never translucent.
inline constexpr int kPopupTransparencyOff = 2;

// Reads the setting. Its default is 1 on systems without desktop composition and 0 on the others.
[[nodiscard]] int ZoGetPopupTransparencyMode();
