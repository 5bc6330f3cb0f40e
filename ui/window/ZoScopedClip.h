#pragma once

#include "core/ZoRect.h"

class IZoImage;

// Narrows a canvas's clip to a rectangle and puts the previous clip back at the end of the scope.
// The rectangle is relative to the canvas's current origin, which must be the same again when the scope ends.
class ZoScopedClip
{
public:
    ZoScopedClip(IZoImage& canvas, const ZoRect& rect);
    ~ZoScopedClip();

    ZoScopedClip(const ZoScopedClip&) = delete;
    ZoScopedClip& operator=(const ZoScopedClip&) = delete;

    // True when the clip lets nothing through, so that drawing can be skipped.
    [[nodiscard]] bool IsEmpty() const { return m_isEmpty; }

private:
    IZoImage& m_canvas;
    ZoRect m_previous;
    bool m_isEmpty = false;
};
