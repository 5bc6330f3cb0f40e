// The tooltip window's layout and rendering: its size, its place beside the cursor and other tooltips, its background.

#include "ui/controls/ZoTooltipWnd.h"

#include "core/ZoBoundary.h"
#include "core/containers/ZoStringArray.h"
#include "core/host/HostServices.h"
#include "core/host/api/IZoFontFactory.h"
#include "core/host/api/IZoImage.h"
#include "core/host/api/IZoSkin.h"
#include "core/host/api/IZoSkinElement.h"
#include "ui/controls/ZoTooltipLayout.h"
#include "ui/window/CLayoutHelper.h"
#include "ui/window/ZoMonitor.h"
#include "ui/window/ZoPlacement.h"
#include "ui/window/ZoWndMessages.h"
#include "ui/window/ZoWndQueries.h"

#include <algorithm>

namespace
{

constexpr int kUnlimitedTextWidth = 1280;
constexpr int kMaxHeightPercent = 80;

constexpr int kCornerRadius = 3;
constexpr int kSheetEdgeWidth = 2;
constexpr int kGradientSpread = 30;
constexpr int kGradientOpacity = 180;

// The image library's flag for drawing a picture at its best.
constexpr int kDrawPicture = 1;

constexpr int kChannelMax = 255;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(kChannelMax, kChannelMax, kChannelMax);

COLORREF Brighten(COLORREF color, int amount)
{
    constexpr COLORREF kAlphaMask = 0xFF000000;
    const auto shift = [amount](int channel) { return std::clamp(channel + amount, 0, kChannelMax); };
    return (color & kAlphaMask) | RGB(shift(GetRValue(color)), shift(GetGValue(color)), shift(GetBValue(color)));
}

bool IsLight(COLORREF color)
{
    constexpr int kMiddle = 0x80;
    return GetRValue(color) > kMiddle && GetGValue(color) > kMiddle && GetBValue(color) > kMiddle;
}

// Splitting and joining drops the line feed that may end the text.
ZoString JoinLines(const ZoString& text)
{
    ZoStringArray lines;
    lines.Split(text, L"\n");
    return lines.Join(L"\n");
}

} // namespace

ZoBoundaryPtr<IZoImage> ZoTooltipWnd::Layout()
{
    const ZoString text = JoinLines(m_fetchedText);
    const ZoSize imageSize = m_fetchedObject ? m_fetchedObject->GetSize() : ZoSize();
    if ((text.IsEmpty() && imageSize.IsEmpty()) || !IsStillWanted())
        return nullptr;

    const ZoRect hotRect = m_source->GetHotRect(m_key, ZoGetCursorClientPos());
    const ZoRect insets = GetFrameInsets();
    const ZoTooltipLayout layout({.monitor = ZoMonitor().GetNearest(hotRect).full.Size(),
                                  .frameInsets = insets,
                                  .image = imageSize,
                                  .stacked = m_options.stacked,
                                  .imageFollowsTextHeight = m_options.imageFollowsTextHeight});
    const ZoSize textSize = GetHostFontFactory().MeasureText(text.c_str(), GetFont().Get(), ZoTextFlags::kNone,
                                                             layout.GetTextWidthLimit(GetWantedTextWidth()));
    m_layoutRect = Place(hotRect, layout.GetWindowSize(textSize), insets);
    return Render(layout, text, textSize, insets);
}

ZoRect ZoTooltipWnd::GetFrameInsets() const
{
    // Only a tooltip that is about to appear gets the decoration.
    if (IsShown() || ((m_source->GetFlags() & ITooltipGetInfo::kFrameFlagsMask) == 0))
        return {};

    const ZoBoundaryPtr<IZoImage> sample = CreateHostImage();
    sample->SetFrameMode(true);
    return sample->GetFrameInsets();
}

int ZoTooltipWnd::GetWantedTextWidth() const
{
    if (m_options.maxWidthInLetters < 1)
        return kUnlimitedTextWidth;
    return m_options.maxWidthInLetters * GetHostFontFactory().MeasureText(L"A").cx;
}

ZoRect ZoTooltipWnd::Place(const ZoRect& hotRect, const ZoSize& size, const ZoRect& insets) const
{
    ZoMonitor monitors;
    ZoRect rect = monitors.FitPopupRect(hotRect, size.cx, size.cy, kMaxHeightPercent);
    m_source->AdjustRect(m_key, rect);
    rect = rect.Shifted(-insets.TopLeft());
    return AvoidOtherTooltip(ZoShiftInto(rect, monitors.GetNearest(rect).full));
}

ZoRect ZoTooltipWnd::AvoidOtherTooltip(const ZoRect& rect) const
{
    const ZoWndPtr other(::FindWindowW(kTooltipWindowClass, L""));
    if (!other || other.GetHandle() == GetHandle())
        return rect;

    // One that only waits for its delay sits at the screen's origin.
    const ZoRect otherRect = other->GetWindowRect();
    if (otherRect.left <= 0 || otherRect.top <= 0 || otherRect == GetWindowRect())
        return rect;
    return ZoTooltipLayout::KeepClearOf(rect, otherRect, ZoMonitor().GetNearest(otherRect).full);
}

ZoBoundaryPtr<IZoImage> ZoTooltipWnd::Render(const ZoTooltipLayout& layout, const ZoString& text,
                                             const ZoSize& textSize, const ZoRect& insets) const
{
    const COLORREF textColor = ZoChooseColor(m_options.textColor, Palette::Text);
    const ZoRect inner = ZoRect(m_layoutRect.Size()).Deflated(insets);
    ZoBoundaryPtr<IZoImage> canvas =
        m_options.selfDrawnBackground ? RenderGradientBackground(inner) : RenderSkinBackground(textColor);
    if (!canvas)
        return nullptr;
    if (!insets.IsZero())
        canvas->SetFrameMode(true);

    const ZoTooltipLayout::Boxes boxes = layout.GetBoxes(inner, textSize);
    if (!boxes.text.IsEmpty())
        canvas->DrawText(text.c_str(), boxes.text, textColor, GetFont().Get(), ZoTextFlags::kNone);
    if (m_fetchedObject && !m_fetchedObject->GetSize().IsEmpty() && !boxes.image.IsEmpty())
    {
        const CLayoutHelper box(boxes.image);
        m_fetchedObject->SetQuality(ZoImageQuality::Smooth);
        m_fetchedObject->DrawTo(*canvas, box.CenterRect(m_fetchedObject->GetSize(), CLayoutHelper::Fit::KeepAspect),
                                kDrawPicture);
    }
    canvas->SetAlpha(kOpaque);
    return canvas;
}

ZoBoundaryPtr<IZoImage> ZoTooltipWnd::RenderGradientBackground(const ZoRect& inner) const
{
    ZoBoundaryPtr<IZoImage> canvas = CreateHostImage();
    const ZoBoundaryPtr<IZoImage> sheet = CreateHostImage(inner.Size());
    if (!sheet || !canvas->CreateShape(m_layoutRect, /*edgeWidth=*/0, kCornerRadius, kOpaque))
        return nullptr;
    canvas->MarkInnerRect(inner, kSheetEdgeWidth, kCornerRadius);

    const COLORREF background = ZoChooseColor(m_options.backgroundColor, Palette::Face);
    const COLORREF frame = ZoChooseColor(m_options.frameColor, Palette::Text);
    sheet->FillGradient(sheet->GetRect(), Brighten(background, kGradientSpread), background, background,
                        Brighten(background, -kGradientSpread));
    sheet->Draw3dRect(sheet->GetRect(), frame, frame);
    sheet->SetOpacity(kGradientOpacity);
    sheet->DrawTo(*canvas, inner);
    return canvas;
}

ZoBoundaryPtr<IZoImage> ZoTooltipWnd::RenderSkinBackground(COLORREF textColor) const
{
    ZoBoundaryPtr<IZoImage> canvas = CreateHostImage(m_layoutRect.Size());
    if (!canvas)
        return nullptr;

    canvas->Fill(IsLight(textColor) ? kBlack : kWhite, kOpaque);
    IZoSkin* skin = GetHostSkin();
    if (IZoSkinElement* element = skin ? skin->GetTooltipElement() : nullptr)
        element->Draw(*canvas, canvas->GetRect(), ZoSkinState::kNormal);
    return canvas;
}
