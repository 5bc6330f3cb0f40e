#pragma once

#include "core/ZoSize.h"
#include "core/containers/ZoOwnedPtrArray.h"
#include "ui/controls/menu/MenuMetrics.h"
#include "ui/controls/menu/ZoMenuItem.h"
#include "ui/controls/menu/ZoMenuLook.h"

// Whether a menu level's items start below the band that scrolls it up, which a level too tall for its room shows.
enum class MenuScrollBands
{
    Without,
    With,
};

// Measures the items of one menu level and gives them their rectangles. It lives on the stack for one placement, owns
// nothing and needs no window.
class MenuLayout
{
public:
    // Measures the items.
    MenuLayout(const ZoOwnedPtrArray<ZoMenuItem>& items, const ZoMenuLook& look, const MenuMetrics& metrics);

    // Lays the items out, below the upper scroll band if there is one, and answers the size that holds them.
    [[nodiscard]] ZoSize CalcSize(MenuScrollBands bands, int minimumWidth) const;

    [[nodiscard]] int GetLineHeight() const { return m_lineHeight; }

    // From the left of an item's text to that of its shortcut; 0 when no item has one.
    [[nodiscard]] int GetShortcutColumn() const { return m_shortcutColumn; }

private:
    void MeasureItems();
    [[nodiscard]] ZoSize MeasureLabel(const ZoMenuItem& item, bool indented) const;
    void MeasureShortcuts();
    [[nodiscard]] ZoSize Measure(const ZoString& text, std::uint32_t flags, int widthLimit = kNoWidthLimit) const;

    // Answers the bottom of the last item.
    [[nodiscard]] int LayoutItems(int top, int width) const;
    [[nodiscard]] int GetItemHeight(const ZoMenuItem& item, int textWidth) const;

    const ZoOwnedPtrArray<ZoMenuItem>& m_items;
    const ZoMenuLook& m_look;
    MenuMetrics m_metrics;
    int m_indent; // of the items after a title
    int m_contentWidth = 0;
    int m_lineHeight = 0;
    int m_shortcutColumn = 0;
};
