#include "ui/controls/menu/MenuLayout.h"

#include "ui/controls/menu/IZoMenuSource.h"
#include "ui/controls/menu/MenuItemText.h"

#include <algorithm>

namespace
{
// In pixels at 96 DPI.
constexpr int kTextPadding = 16;
constexpr int kShortestTitleRule = 16;
constexpr int kShortcutGap = 12;
constexpr int kWrapWidth = 320;
constexpr int kWrappedTextPadding = 12;
constexpr int kSeparatorHeight = 6;

constexpr int kTitleHeightPercent = 150;

ZoSize GetSourceSize(const ZoMenuItem& item)
{
    IZoMenuSource* source = item.GetSource();
    return source ? source->GetSize() : ZoSize();
}
} // namespace

MenuLayout::MenuLayout(const ZoOwnedPtrArray<ZoMenuItem>& items, const ZoMenuLook& look, const MenuMetrics& metrics)
    : m_items(items), m_look(look), m_metrics(metrics), m_indent(Measure(L"    ", ZoTextFlags::kSingleLine).Width())
{
    MeasureItems();
}

ZoSize MenuLayout::Measure(const ZoString& text, std::uint32_t flags, int widthLimit) const
{
    return GetHostFontFactory().MeasureText(text.c_str(), m_look.font.Get(), flags, widthLimit);
}

void MenuLayout::MeasureItems()
{
    const ZoSize smallest = Measure(L"Wy", ZoTextFlags::kSingleLine);
    m_contentWidth = smallest.Width();
    m_lineHeight = smallest.Height();

    bool afterTitle = false;
    bool hasText = false;
    for (const ZoMenuItem* item : m_items)
    {
        const bool isSource = item->HasFlag(ZO_MENU_SOURCE);
        const ZoSize size = isSource ? GetSourceSize(*item) : MeasureLabel(*item, afterTitle);
        m_contentWidth = std::max(m_contentWidth, size.Width());
        if (!item->HasFlag(ZO_MENU_SOURCE | ZO_MENU_MULTILINE))
            m_lineHeight = std::max(m_lineHeight, size.Height());

        afterTitle = afterTitle || item->HasFlag(ZO_MENU_TITLE);
        hasText = hasText || !isSource;
    }

    MeasureShortcuts();
    if (hasText)
        m_contentWidth += ZoScale(kTextPadding);
}

ZoSize MenuLayout::MeasureLabel(const ZoMenuItem& item, bool indented) const
{
    const ZoString label = MenuItemText::Split(item.displayText).label;
    if (item.HasFlag(ZO_MENU_TITLE))
    {
        const ZoFontHolder bold = m_look.CreateTitleFont();
        const ZoSize size = GetHostFontFactory().MeasureText(label.c_str(), bold.Get(), ZoTextFlags::kSingleLine);
        return {size.Width() + ZoScale(kShortestTitleRule), size.Height()};
    }

    const int limit = item.HasFlag(ZO_MENU_MULTILINE) ? std::max(ZoScale(kWrapWidth), m_contentWidth) : kNoWidthLimit;
    const ZoSize size = Measure(label, ZoTextFlags::kNone, limit);
    return {size.Width() + (indented ? m_indent : 0), size.Height()};
}

void MenuLayout::MeasureShortcuts()
{
    const int column = m_contentWidth + ZoScale(kShortcutGap);
    for (const ZoMenuItem* item : m_items)
    {
        if (const std::optional<ZoString> shortcut = MenuItemText::Split(item->displayText).shortcut)
        {
            const ZoSize size = Measure(*shortcut, ZoTextFlags::kSingleLine);
            m_shortcutColumn = column;
            m_contentWidth = std::max(m_contentWidth, column + size.Width());
            m_lineHeight = std::max(m_lineHeight, size.Height());
        }
    }
}

ZoSize MenuLayout::CalcSize(MenuScrollBands bands, int minimumWidth) const
{
    if (m_items.IsEmpty())
        return {0, m_metrics.endMargin};

    const int margins = 2 * m_metrics.sideMargin + m_metrics.checkColumn + m_metrics.arrowColumn;
    const int width = std::max(m_contentWidth + margins, minimumWidth);
    const int top = m_metrics.endMargin + (bands == MenuScrollBands::With ? m_metrics.scrollBand : 0);
    return {width, LayoutItems(top, width) + m_metrics.endMargin};
}

int MenuLayout::LayoutItems(int top, int width) const
{
    const int textLeft = m_metrics.sideMargin + m_metrics.checkColumn;
    const int textRight = width - m_metrics.sideMargin - m_metrics.arrowColumn;

    int indent = 0;
    for (ZoMenuItem* item : m_items)
    {
        const bool isTitle = item->HasFlag(ZO_MENU_TITLE);
        const int leftInset = isTitle ? 0 : indent;
        const int rightInset = item->HasFlag(ZO_MENU_SEPARATOR | ZO_MENU_SOURCE) ? indent : 0;
        const int bottom = top + GetItemHeight(*item, textRight - textLeft);
        item->itemRect = {leftInset, top, width - rightInset, bottom};
        item->textRect = {textLeft + leftInset, top, textRight - rightInset, bottom};

        top = bottom;
        if (isTitle)
            indent = m_indent;
    }
    return top;
}

int MenuLayout::GetItemHeight(const ZoMenuItem& item, int textWidth) const
{
    constexpr int kSpacing = 2 * ZoMenuLook::kItemSpacing;
    if (item.HasFlag(ZO_MENU_SEPARATOR))
        return ZoScale(kSeparatorHeight) + kSpacing;
    if (item.HasFlag(ZO_MENU_SOURCE))
        return GetSourceSize(item).Height() + kSpacing;
    if (item.HasFlag(ZO_MENU_MULTILINE))
        return Measure(item.displayText, ZoTextFlags::kNone, textWidth).Height() + ZoScale(kWrappedTextPadding);

    const int row = m_lineHeight + kSpacing;
    return item.HasFlag(ZO_MENU_TITLE) ? ::MulDiv(row, kTitleHeightPercent, 100) : row;
}
