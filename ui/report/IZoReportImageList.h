#pragma once

#include "core/ZoRect.h"

class IZoImage;

// The images that a report control's items refer to by index, in place of the host's state images.
// The control holds it in a ZoOwnedPtr, owned or borrowed.
class IZoReportImageList
{
public:
    virtual ~IZoReportImageList() = default;

    // As IZoImage::DrawFrame. An item without an image has the index -1.
    virtual void Draw(IZoImage& canvas, const ZoRect& rect, int index, bool keepSize, bool keepMargins,
                      double opacity) = 0;
};
