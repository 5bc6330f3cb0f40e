// Painting the scroll bar from the skin: its track, thumb and arrows in their states.

#include "ui/controls/ZoScrollbar.h"

#include "core/host/HostServices.h"
#include "ui/controls/ScrollbarSkin.h"
#include "ui/window/CGDIBuffer.h"

#include <algorithm>

namespace
{
COLORREF GetPlainTrackColor()
{
    constexpr int kLighter = 0x3C;
    constexpr int kBrightest = 0xFF;
    const auto lighten = [&](int channel) { return std::min(channel + kLighter, int{kBrightest}); };

    const COLORREF face = HostColor(Palette::Face);
    return RGB(lighten(GetRValue(face)), lighten(GetGValue(face)), lighten(GetBValue(face)));
}
} // namespace

bool ZoScrollbar::OnDraw(CGDIBuffer& buffer, const ZoRect&, const ZoPoint& cursor)
{
    IZoImage& canvas = buffer.GetCanvas();
    canvas.FillRect(GetClientRect(), 0, kTransparent);
    DrawTrack(canvas, cursor);
    if (IsActive())
        DrawThumb(buffer, cursor);
    DrawArrow(canvas, ScrollAction::LineBack, cursor);
    DrawArrow(canvas, ScrollAction::LineForward, cursor);
    return true;
}

IZoSkinElement* ZoScrollbar::FindElement(const wchar_t* part) const
{
    return FindScrollbarElement(m_skin, (ZoString(IsHorizontal() ? L"Horizontal" : L"Vertical") + part).c_str());
}

int ZoScrollbar::GetPartState(ScrollAction action, const ZoRect& rect, const ZoPoint& cursor) const
{
    if (!IsActive())
        return ZoSkinState::kDisabled;
    if (m_pressed && m_action == action)
        return ZoSkinState::kPressed;
    return rect.Contains(cursor) ? ZoSkinState::kHot : ZoSkinState::kNormal;
}

// Lays the part over the track; false when the skin lacks it.
bool ZoScrollbar::DrawElement(IZoImage& canvas, const wchar_t* part, const ZoRect& rect, int state) const
{
    IZoSkinElement* element = FindElement(part);
    if (!element)
        return false;

    if (IZoImage* image = element->GetImage())
        image->SetDrawMode(ZoDrawMode::Blend);
    element->Draw(canvas, rect, state);
    return true;
}

void ZoScrollbar::DrawTrack(IZoImage& canvas, const ZoPoint& cursor) const
{
    const ZoRect rect = GetClientRect();
    if (IZoSkinElement* element = FindElement(L"Background"))
    {
        const int lastState = std::max(element->GetStateCount() - 1, 0);
        element->Draw(canvas, rect, std::min(GetPartState(ScrollAction::Page, rect, cursor), lastState));
    }
    else
    {
        canvas.FillRect(rect, GetPlainTrackColor());
    }
}

void ZoScrollbar::DrawThumb(CGDIBuffer& buffer, const ZoPoint& cursor) const
{
    const ZoRect rect = GetThumbRect();
    const int state = GetPartState(ScrollAction::DragThumb, rect, cursor);
    if (DrawElement(buffer.GetCanvas(), L"Handle", rect, state))
        return;

    const COLORREF light = HostColor(Palette::LightEdge);
    const COLORREF dark = HostColor(Palette::DarkEdge);
    const bool sunken = state == ZoSkinState::kPressed;
    buffer.GetCanvas().FillRect(rect, HostColor(Palette::Face));
    buffer.Draw3dRect(rect, sunken ? dark : light, sunken ? light : dark);
}

void ZoScrollbar::DrawArrow(IZoImage& canvas, ScrollAction action, const ZoPoint& cursor) const
{
    const bool back = action == ScrollAction::LineBack;
    const ZoRect rect = back ? GetGeometry().GetBackArrowRect() : GetGeometry().GetForwardArrowRect();
    const int state = GetPartState(action, rect, cursor);

    const ZoString way = IsHorizontal() ? (back ? L"Left" : L"Right") : (back ? L"Up" : L"Down");
    DrawElement(canvas, (way + L"Arrow").c_str(), rect, state);
    DrawElement(canvas, (way + L"ArrowGlyph").c_str(), rect, state);
}
