// Drawing an item: its look, colours and font, its selection, check box and text.

#include "ui/report/ZoReportCtrlItem.h"

#include "core/host/HostServices.h"
#include "ui/report/ZoReportCtrlData.h"
#include "ui/window/CLayoutHelper.h"
#include "ui/window/ZoControlFrame.h"
#include "ui/window/ZoFontDescriptor.h"
#include "ui/window/ZoFontHolder.h"

#include <algorithm>

namespace
{
constexpr int kPercent = 100;
constexpr COLORREF kColorBits = 0x00FFFFFF;

constexpr int kMaxExpandButtonSize = 16;
constexpr int kCollapsedState = 0;
constexpr int kExpandedState = 1;
constexpr int kExpandBoxSize = 9;
constexpr int kExpandSignInset = 2;

// A minus in a box, or a plus while collapsed.
void DrawPlainExpandButton(IZoImage& canvas, ZoPoint center, bool expanded)
{
    const COLORREF color = HostColor(Palette::TreeExpandBox);
    const ZoRect box(center - ZoPoint(kExpandBoxSize / 2, kExpandBoxSize / 2), {kExpandBoxSize, kExpandBoxSize});
    const ZoRect sign = box.Deflated(kExpandSignInset, kExpandSignInset);

    canvas.Draw3dRect(box, color, color);
    canvas.DrawLine(sign.left, center.y, sign.right, center.y, color);
    if (!expanded)
        canvas.DrawLine(center.x, sign.top, center.x, sign.bottom, color);
}

void DrawExpandButton(IZoImage& canvas, const ZoRect& rect, bool expanded)
{
    IZoSkinElement* element = FindSkinElement(L"Tree", L"ExpandButton");
    if (!element)
    {
        DrawPlainExpandButton(canvas, rect.Center(), expanded);
        return;
    }

    const int limit = ZoScale(kMaxExpandButtonSize);
    const ZoSize natural = element->GetSize();
    const ZoSize size(std::min(natural.Width(), limit), std::min(natural.Height(), limit));
    element->Draw(canvas, CLayoutHelper(rect).CenterRect(size, CLayoutHelper::Fit::AllowLarger),
                  expanded ? kExpandedState : kCollapsedState);
}

ZoFontDescriptor Describe(const IZoFont* font)
{
    ZoFontDescriptor descriptor;
    if (!font || !font->GetDescriptor(descriptor))
        GetHostFontFactory().GetDefaultDescriptor(descriptor);
    return descriptor;
}
} // namespace

bool ZoReportCtrlItem::Draw(const IZoReportItemView& view, const ZoReportDrawContext& context, IZoImage& canvas) const
{
    if (context.pass != ReportPass::Content)
        return false;
    const ZoReportItemParts parts = GetPartRects(view);
    if (parts.full.IsEmpty())
        return false;

    const ZoReportItemLook look = GetLook(view, context);
    DrawSelection(view, canvas, parts.selection, look);
    if (!parts.expandButton.IsEmpty())
        DrawExpandButton(canvas, parts.expandButton, IsExpanded());
    DrawCheckBox(view, canvas, parts.checkBox);
    if (!parts.image.IsEmpty())
        view.DrawItemImage(m_image, canvas, parts.image);

    const ZoFontHolder font = CreateFont(view);
    const COLORREF color = GetTextColor(view, look);
    if (!view.DrawCells(*this, canvas, parts.text, font.Get(), color))
        DrawText(view, canvas, parts.text, font.Get(), color);
    return true;
}

ZoReportItemLook ZoReportCtrlItem::GetLook(const IZoReportItemView& view, const ZoReportDrawContext& context) const
{
    return {.selected = m_owner.LooksSelected(*this),
            .focused = context.focused,
            .hot = context.mouseOver && IsSelectable() && view.ItemRectToClient(m_rect).Contains(context.clientCursor),
            .disabled = context.disabled || HasFlag(REPORT_ITEM_DIMMED)};
}

COLORREF ZoReportCtrlItem::GetTextColor(const IZoReportItemView& view, const ZoReportItemLook& look) const
{
    const ZoReportColors& colors = view.GetItemStyle().colors;
    if (look.disabled || HasFlag(REPORT_ITEM_DIMMED))
        return colors.dimmedText & kColorBits;
    if (look.selected)
        return colors.selectedText & kColorBits;
    return (look.hot ? colors.hotText : colors.text) & kColorBits;
}

ZoFontHolder ZoReportCtrlItem::CreateFont(const IZoReportItemView& view) const
{
    ZoFontDescriptor descriptor = Describe(m_owner.GetFont());
    AdjustFont(view, descriptor);

    ZoFontHolder font;
    ZoCreateFont(font, descriptor);
    return font;
}

void ZoReportCtrlItem::AdjustFont(const IZoReportItemView& view, ZoFontDescriptor& descriptor) const
{
    if (!IsTopLevel())
        return;

    const ZoReportStyle& style = view.GetItemStyle();
    descriptor.height *= static_cast<double>(style.topLevelFontSizePercent) / kPercent;
    descriptor.weight = static_cast<std::uint32_t>(
        ::MulDiv(static_cast<int>(descriptor.weight), style.topLevelFontWeightPercent, kPercent));
}

void ZoReportCtrlItem::DrawSelection(const IZoReportItemView& view, IZoImage& canvas, const ZoRect& rect,
                                     const ZoReportItemLook& look) const
{
    const ZoReportStyle& style = view.GetItemStyle();
    const bool shaded = style.alternateRows && m_position % 2 != 0;

    const ZoSkinnedFrameState state{
        .selected = look.selected, .focused = look.focused, .hot = look.hot, .disabled = look.disabled};
    const ZoSkinnedFrameColors colors{.normal = shaded ? style.colors.alternateRow : style.colors.background,
                                      .selected = style.colors.selection,
                                      .hot = style.colors.hotRow,
                                      .disabled = style.colors.disabledRow};
    DrawSkinnedFrame(canvas, rect, state, colors, style.treeLook ? L"Tree" : L"List", L"Selection",
                     style.alternateRows ? ZoFrameFill::NormalFirst : ZoFrameFill::None);
}

void ZoReportCtrlItem::DrawCheckBox(const IZoReportItemView& view, IZoImage& canvas, const ZoRect& rect) const
{
    if (!rect.IsEmpty())
        view.DrawCheckBox(GetCheck(), canvas, rect);
}

void ZoReportCtrlItem::DrawText(const IZoReportItemView&, IZoImage& canvas, const ZoRect& rect, IZoFont* font,
                                COLORREF color) const
{
    const std::uint32_t alignment = HasFlag(REPORT_ITEM_TEXT_MODE) ? ZoTextFlags::kCenter : ZoTextFlags::kNone;
    canvas.DrawTextSimple(GetText().c_str(), rect, color, font, alignment | ZoTextFlags::kVCenter);
}
