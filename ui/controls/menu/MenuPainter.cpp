#include "ui/controls/menu/MenuPainter.h"

#include "ui/controls/menu/MenuItemText.h"
#include "ui/window/CLayoutHelper.h"

#include <algorithm>
#include <array>

namespace
{
constexpr std::uint32_t kLabelFlags = ZoTextFlags::kCaption | ZoTextFlags::kMnemonics | ZoTextFlags::kVCenter;

// In pixels at 96 DPI.
constexpr int kRuleInset = 4;
constexpr int kTitleRuleGap = 8;
constexpr ZoSize kHighlightInset(3, 2);
constexpr int kArrowDepth = 4;
constexpr int kSubmenuArrowWidth = 5;
constexpr int kSubmenuArrowShift = 2;
constexpr int kCheckIndent = 6;
constexpr int kCheckSide = 8;

struct Stroke
{
    ZoPoint from;
    ZoPoint to;
};

// Two lines for each arm, around the mark's centre.
constexpr std::array kCheckStrokes{Stroke{{-4, 0}, {-1, 3}}, Stroke{{-4, 1}, {-1, 4}}, Stroke{{-1, 2}, {3, -2}},
                                   Stroke{{-1, 1}, {3, -3}}};

// Alike on both sides of zero, however the host rounds.
ZoPoint ScaleOffset(ZoPoint offset)
{
    const auto scale = [](int length) { return length < 0 ? -ZoScale(-length) : ZoScale(length); };
    return {scale(offset.x), scale(offset.y)};
}
} // namespace

MenuPainter::MenuPainter(IZoImage& canvas, const ZoMenuLook& look, const MenuMetrics& metrics, const State& state)
    : m_canvas(canvas), m_look(look), m_metrics(metrics), m_state(state)
{
}

void MenuPainter::DrawBackground(const ZoRect& client, bool translucent, const IZoImage* overlay) const
{
    const IZoImage* back = m_look.backImage.get();
    const bool layered = translucent && back != nullptr;
    if (layered)
        m_canvas.FillRect(client, 0, kTransparent);
    else
        m_canvas.FillRect(client, m_look.colors.background);

    if (back)
        back->DrawFrame(m_canvas, client, ZoSkinState::kNormal);
    else
        m_canvas.Draw3dRect(client, m_look.colors.frame, m_look.colors.frame);

    if (layered && overlay)
        overlay->DrawTo(m_canvas, client);
    m_canvas.SetAlpha(kOpaque);
}

void MenuPainter::DrawItem(const ZoMenuItem& item) const
{
    if (item.HasFlag(ZO_MENU_SCROLL | ZO_MENU_SOURCE))
        return;

    const ZoRect rect = item.itemRect.Shifted(0, -m_state.scrollOffset);
    const ZoRect textRect = item.textRect.Shifted(0, -m_state.scrollOffset);
    const ZoMenuLook::Colors& colors = m_look.colors;

    // The way to an open submenu stays highlighted.
    const bool hot = item.IsSelectable() && item.LeadsTo(m_state.hotItem);
    const COLORREF enabledColor = hot ? colors.highlightedText : colors.text;
    const COLORREF color = item.HasFlag(ZO_MENU_DISABLED) ? colors.disabledText : enabledColor;

    if (item.HasFlag(ZO_MENU_SEPARATOR))
    {
        DrawRule(rect.left + ZoScale(kRuleInset), rect);
    }
    else if (item.HasFlag(ZO_MENU_TITLE))
    {
        DrawTitle(item, rect, textRect);
    }
    else
    {
        DrawHighlight(rect, hot);
        DrawTexts(item, textRect, color);
    }

    if (item.submenu)
        DrawSubmenuArrow(rect, enabledColor);
    if (item.HasFlag(ZO_MENU_CHECKED))
        DrawCheckMark(rect, color);
}

void MenuPainter::DrawTitle(const ZoMenuItem& item, const ZoRect& rect, ZoRect textRect) const
{
    const ZoString label = MenuItemText::ForDrawing(item.displayText, m_state.showMnemonics).label;
    const ZoFontHolder bold = m_look.CreateTitleFont();
    m_canvas.DrawTextInRect(label.c_str(), textRect, m_look.colors.text, bold.Get(), kLabelFlags);
    DrawRule(textRect.right + ZoScale(kTitleRuleGap), rect);
}

void MenuPainter::DrawHighlight(const ZoRect& rect, bool hot) const
{
    const ZoRect area =
        rect.Deflated(ZoScale(kHighlightInset.cx), std::max(0, ZoMenuLook::kItemSpacing - ZoScale(kHighlightInset.cy)));
    if (const IZoImage* image = hot ? m_look.hotItemImage.get() : m_look.itemImage.get())
        image->DrawFrame(m_canvas, area, hot ? m_look.hotItemFrame : m_look.itemFrame);
    else if (hot)
        m_canvas.FillRect(area, m_look.colors.highlight);
}

void MenuPainter::DrawTexts(const ZoMenuItem& item, ZoRect rect, COLORREF color) const
{
    const MenuItemText text = MenuItemText::ForDrawing(item.displayText, m_state.showMnemonics);
    if (text.shortcut && !text.shortcut->IsEmpty())
    {
        ZoRect shortcutRect = rect.Shifted(m_state.shortcutColumn, 0);
        rect.right = shortcutRect.left;
        m_canvas.DrawTextInRect(text.shortcut->c_str(), shortcutRect, color, m_look.font.Get(), ZoTextFlags::kVCenter);
    }

    const std::uint32_t flags = kLabelFlags | (item.HasFlag(ZO_MENU_MULTILINE) ? 0 : ZoTextFlags::kSingleLine);
    m_canvas.DrawText(text.label.c_str(), rect, color, m_look.font.Get(), flags);
}

void MenuPainter::DrawSubmenuArrow(const ZoRect& rect, COLORREF color) const
{
    const int depth = ZoScale(kArrowDepth);
    const int left =
        (2 * rect.right - m_metrics.arrowColumn - ZoScale(kSubmenuArrowWidth)) / 2 - ZoScale(kSubmenuArrowShift);
    const int middle = rect.Center().y;
    for (int step = 0; step < depth; ++step)
        DrawLine({left + step, middle - depth + step}, {left + step, middle + depth - 1 - step}, color);
}

void MenuPainter::DrawCheckMark(const ZoRect& rect, COLORREF color) const
{
    const int lineHeight = GetHostFontFactory().MeasureText(L"", m_look.font.Get()).Height();
    ZoRect box(rect.TopLeft(), {std::min(m_metrics.checkColumn, rect.Width()), std::min(lineHeight, rect.Height())});
    box.left += ZoScale(kCheckIndent);

    const int side = ZoScale(kCheckSide);
    const ZoPoint center = CLayoutHelper(box).CenterRect({side, side}, CLayoutHelper::Fit::AllowLarger).Center();
    for (const Stroke& stroke : kCheckStrokes)
        DrawLine(center + ScaleOffset(stroke.from), center + ScaleOffset(stroke.to), color);
}

void MenuPainter::DrawScrollArrows(const ZoRect& client) const
{
    const int depth = ZoScale(kArrowDepth);
    const int tip = ZoScale(1);
    const int middle = client.Center().x;
    for (int step = 0; step < depth; ++step)
    {
        const int left = middle - (tip + 2 * step) / 2;
        const int right = middle + tip + step;
        const int upper = m_metrics.scrollBand / 2 - depth / 2 + step;
        const int lower = client.Height() - (m_metrics.scrollBand - depth) / 2 - step;
        DrawLine({left, upper}, {right, upper}, m_look.colors.text);
        DrawLine({left, lower}, {right, lower}, m_look.colors.text);
    }
}

// From `left` to near the right edge, at half the rectangle's height.
void MenuPainter::DrawRule(int left, const ZoRect& rect) const
{
    const int middle = rect.Center().y;
    DrawLine({left, middle}, {rect.right - ZoScale(kRuleInset), middle}, m_look.colors.lines);
}

void MenuPainter::DrawLine(ZoPoint from, ZoPoint to, COLORREF color) const
{
    if (m_canvas.IsValid())
        m_canvas.DrawLine(from.x, from.y, to.x, to.y, color);
}
