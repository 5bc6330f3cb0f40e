#include "ui/window/ZoControlsWnd.h"

#include "ui/window/ZoWndDeleteProbe.h"

bool ZoControlsWnd::OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor)
{
    // The background may be the parent's, which is drawn by the parent's own handlers.
    const ZoWndDeleteProbe probe(this);
    m_background.Paint(*this, buffer, GetClientRect(), update);
    if (!probe.IsGone())
        DrawControls(buffer, update, cursor);
    return true;
}
