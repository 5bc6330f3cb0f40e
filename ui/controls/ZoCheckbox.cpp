#include "ui/controls/ZoCheckbox.h"

#include "core/host/HostServices.h"
#include "ui/controls/ZoScopedOpacity.h"
#include "ui/window/CGDIBuffer.h"

#include <algorithm>

namespace
{
// In pixels at 96 DPI.
constexpr int kDefaultGlyphSide = 16;
constexpr int kCaptionGap = 4;
constexpr int kVerticalMargin = 2;

constexpr int kImagesPerState = 2;
constexpr int kIndeterminateOpacity = 128;

IZoSkinElement* FindGlyphElement()
{
    return FindSkinElement(L"Frame", L"CheckBox");
}
} // namespace

bool ZoCheckbox::OnDraw(CGDIBuffer& buffer, const ZoRect&, const ZoPoint&)
{
    IZoSkinElement* element = FindGlyphElement();
    if (!element)
        return true;

    ZoRect caption = GetClientRect();
    caption.left += element->GetImageSize().cx + ZoScale(kCaptionGap);
    caption = DrawButtonText(buffer, caption, L"Frame::Checkbox", CaptionAlignment::Left);
    DrawGlyph(buffer.GetCanvas(), *element);

    m_hitArea = GetClientRect();
    m_hitArea.right = caption.right;
    return true;
}

ZoRect ZoCheckbox::GetGlyphRect(ZoSize glyph) const
{
    const int height = GetClientRect().Height();
    const int top = GetLineHeight() < height ? ZoScale(kVerticalMargin) : (height - glyph.Height()) / 2;
    return {ZoPoint(0, top), glyph};
}

void ZoCheckbox::DrawGlyph(IZoImage& canvas, IZoSkinElement& element) const
{
    const ZoRect rect = GetGlyphRect(element.GetImageSize());
    const int unchecked = kImagesPerState * static_cast<int>(GetVisualState());
    const int checked = unchecked + 1;

    element.Draw(canvas, rect, m_check == ZoCheckState::Checked ? checked : unchecked);
    if (m_check == ZoCheckState::Indeterminate)
    {
        const ZoScopedOpacity faint(element.GetImage(), kIndeterminateOpacity);
        element.Draw(canvas, rect, checked);
    }
}

SIZE& ZoCheckbox::GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* request)
{
    const IZoSkinElement* element = FindGlyphElement();
    const ZoSize glyph =
        element ? element->GetImageSize() : ZoSize(ZoScale(kDefaultGlyphSide), ZoScale(kDefaultGlyphSide));
    const int captionLeft = glyph.cx + ZoScale(kCaptionGap);

    const int width = request && request->width > 0 ? request->width : kNoWidthLimit;
    const ZoSize caption =
        GetHostFontFactory().MeasureText(GetText().c_str(), GetFont(), ZoTextFlags::kNone, width - captionLeft);
    return ideal = {captionLeft + caption.cx, std::max(glyph.cy, caption.cy) + ZoScale(2 * kVerticalMargin)};
}

bool ZoCheckbox::HitTest(const ZoPoint& point, ZoHitMode mode) const
{
    return ZoButtonBase::HitTest(point, mode) && m_hitArea.Contains(point);
}

void ZoCheckbox::OnClick()
{
    SetCheck(m_check == ZoCheckState::Checked ? ZoCheckState::Unchecked : ZoCheckState::Checked);
}

void ZoCheckbox::SetCheck(ZoCheckState check)
{
    if (check == m_check)
        return;

    m_check = check;
    if (Fire(ZO_NOTIFY_CLICK) == ZoFate::Alive)
        Invalidate();
}
