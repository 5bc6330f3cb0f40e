#pragma once

#include "core/ZoRect.h"
#include "core/host/api/Opacity.h"

class PixelBuffer;

// One stretch of pixels from a buffer to another. All rectangles are in pixels of their buffer.
struct Transfer
{
    const PixelBuffer& source;
    ZoRect sourceRect;
    PixelBuffer& target;
    ZoRect targetRect;
    // Nothing outside it is touched. It lies inside the target.
    ZoRect clip;
    // Lay the source over the target, rather than replace it.
    bool blend = false;
    // Multiplies the source's alpha.
    int opacity = kOpaque;
    // Average the source's pixels, rather than pick the nearest.
    bool smooth = false;
};

// What the source rectangle has outside the source leaves the target as it is.
void RunTransfer(const Transfer& transfer);
