#pragma once

#include "ui/window/ZoBackgroundInfo.h"
#include "ui/window/ZoDrawWnd.h"

// The native host of windowless controls: it paints its background and then its children.
// Unless told otherwise, a child window shows its parent's background and a top-level one the dialog background.
class ZoControlsWnd : public ZoDrawWnd
{
public:
    ZO_WND_CLASS(ZoControlsWnd, ZoDrawWnd);

    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;

    [[nodiscard]] ZoBackgroundInfo& GetBackground() { return m_background; }

private:
    ZoBackgroundInfo m_background{ZoBackgroundInfo::Kind::Parent};
};
