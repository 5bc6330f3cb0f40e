#pragma once

// The ends of the scale on which the host takes opacities and alpha values.
inline constexpr int kTransparent = 0;
inline constexpr int kOpaque = 255;
