#pragma once

#include "core/ZoPoint.h"

class IZoImage;

// Shifts a canvas's drawing origin by an offset and puts the previous origin back at the end of the scope.
// Declare it after a ZoScopedClip of the same scope, so that the clip is restored in the coordinates it was saved in.
class ZoScopedOrigin
{
public:
    ZoScopedOrigin(IZoImage& canvas, const ZoPoint& offset);
    ~ZoScopedOrigin();

    ZoScopedOrigin(const ZoScopedOrigin&) = delete;
    ZoScopedOrigin& operator=(const ZoScopedOrigin&) = delete;

private:
    IZoImage& m_canvas;
    ZoPoint m_previous;
};
