#pragma once

#include "ui/window/ZoControlWnd.h"

class IZoSkin;

// The square in the corner where a vertical and a horizontal scroll bar meet. CScrollbarHelper makes it, and the
// scrolled control owns it.
class ZoScrollbarStumpWnd : public ZoControlWnd
{
public:
    // The skin is not owned, and may be null.
    explicit ZoScrollbarStumpWnd(IZoSkin* skin) : m_skin(skin) {}

    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;

private:
    IZoSkin* m_skin;
};
