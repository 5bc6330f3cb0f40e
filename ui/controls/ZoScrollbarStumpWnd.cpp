#include "ui/controls/ZoScrollbarStumpWnd.h"

#include "core/host/HostServices.h"
#include "ui/controls/ScrollbarSkin.h"
#include "ui/window/CGDIBuffer.h"

bool ZoScrollbarStumpWnd::OnDraw(CGDIBuffer& buffer, const ZoRect&, const ZoPoint&)
{
    IZoImage& canvas = buffer.GetCanvas();
    const ZoRect rect = GetClientRect();
    canvas.FillRect(rect, 0, kTransparent);

    if (IZoSkinElement* element = FindScrollbarElement(m_skin, L"Stump"))
        element->Draw(canvas, rect, ZoSkinState::kNormal);
    else
        canvas.FillRect(rect, HostColor(Palette::Face));
    return true;
}
