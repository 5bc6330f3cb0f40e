#pragma once

#include "core/ZoRect.h"
#include "core/ZoSize.h"

#include <span>

// The arithmetic of keeping popups on the screen. These are functions of rectangles alone; ZoMonitor supplies the
// real ones. A list of monitors is never empty and starts with the primary one.

// Moves the rectangle, without resizing it, into the bounds. Only one edge of each axis is put right, top and left
// first.
[[nodiscard]] ZoRect ZoShiftInto(const ZoRect& rect, const ZoRect& bounds);

// A rectangle of that size on the target's centre, even if it is larger than the target.
[[nodiscard]] ZoRect ZoCenterOn(const ZoSize& size, const ZoRect& target);

// Below the anchor, or above it when it does not fit below and there is more room there; always inside the work area.
// A positive maxHeightPercent limits the height to that share of the work area's.
[[nodiscard]] ZoRect ZoPlaceAtAnchor(const ZoRect& anchor, const ZoSize& size, int maxHeightPercent,
                                     const ZoRect& work);

[[nodiscard]] bool ZoIsCenterOnMonitor(const ZoRect& rect, std::span<const ZoRect> monitors);

// Shifts a rectangle whose centre is on a monitor into the bounds of them all; centres any other on the primary one.
[[nodiscard]] ZoRect ZoFitToMonitors(const ZoRect& rect, std::span<const ZoRect> monitors);
