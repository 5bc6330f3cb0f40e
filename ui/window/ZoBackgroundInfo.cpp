#include "ui/window/ZoBackgroundInfo.h"

#include "core/host/HostServices.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/ZoControlWnd.h"
#include "ui/window/ZoSystemWnd.h"
#include "ui/window/ZoWndMessages.h"

#include <utility>

namespace
{
// The canvas would take an all-zero rectangle for the whole of itself.
void FillUnlessEmpty(CGDIBuffer& buffer, const ZoRect& rect, COLORREF color)
{
    if (!rect.IsEmpty())
        buffer.GetCanvas().FillRect(rect, color);
}

bool DrawElement(CGDIBuffer& buffer, const ZoRect& rect, const wchar_t* section, const wchar_t* item, int state)
{
    IZoSkinElement* const element = FindSkinElement(section, item);
    if (element)
        element->Draw(buffer.GetCanvas(), rect, state);
    return element != nullptr;
}

bool PaintParentBack(const ZoWnd& owner, CGDIBuffer& buffer, const ZoRect& full)
{
    // The parent of a windowless control has already drawn underneath it.
    if (!owner.IsKindOf(ZoSystemWnd::kClassName))
        return owner.IsKindOf(ZoControlWnd::kClassName);

    if (!ZoBackgroundInfo::PaintAncestorBack(owner, buffer, full))
        ZoBackgroundInfo::PaintDialogBack(buffer, full);
    return true;
}
} // namespace

void ZoBackgroundInfo::SetColor(COLORREF color)
{
    m_kind = Kind::Color;
    m_color = color;
}

void ZoBackgroundInfo::SetImage(ZoOwnedPtr<IZoImage> image)
{
    m_kind = Kind::Image;
    m_image = std::move(image);
}

void ZoBackgroundInfo::SetSkinElement(const ZoString& section, const ZoString& item, int state)
{
    m_kind = Kind::SkinElement;
    m_section = section;
    m_item = item;
    m_state = state;
}

void ZoBackgroundInfo::Reset()
{
    *this = ZoBackgroundInfo();
}

bool ZoBackgroundInfo::Paint(const ZoWnd& owner, CGDIBuffer& buffer, const ZoRect& full, const ZoRect& update) const
{
    switch (m_kind)
    {
    case Kind::None:
        return true;
    case Kind::Color:
        FillUnlessEmpty(buffer, update.IsEmpty() ? full : update.Intersection(full), m_color);
        return true;
    case Kind::Image:
        if (m_image)
            m_image->DrawTo(buffer.GetCanvas(), full);
        return static_cast<bool>(m_image);
    case Kind::SkinElement:
        return DrawElement(buffer, full, m_section.c_str(), m_item.c_str(), m_state);
    case Kind::Dialog:
        PaintDialogBack(buffer, full);
        return true;
    case Kind::Parent:
        return PaintParentBack(owner, buffer, full);
    }
    return false;
}

void ZoBackgroundInfo::PaintDialogBack(CGDIBuffer& buffer, const ZoRect& full)
{
    if (!DrawElement(buffer, full, L"Frame", L"DialogBack", ZoSkinState::kNormal))
        FillUnlessEmpty(buffer, full, HostColor(Palette::DialogBack));
}

bool ZoBackgroundInfo::PaintAncestorBack(const ZoWnd& owner, CGDIBuffer& buffer, const ZoRect& rect)
{
    if ((owner.GetStyle() & WS_CHILD) == 0)
        return false;

    const ZoRect onScreen = owner.ClientToScreen(rect);
    for (ZoWndPtr ancestor = owner.GetParent(); ancestor; ancestor = ancestor->GetParent())
    {
        ZoDrawRequest request{
            .source = ancestor->ScreenToClient(onScreen), .canvas = &buffer.GetCanvas(), .destination = rect.TopLeft()};
        if (ancestor->SendMessage(WM_ZO_DRAWBACKGROUND, reinterpret_cast<WPARAM>(&request)) != 0)
            return true;
        if (!ancestor)
            break;
    }
    return false;
}
