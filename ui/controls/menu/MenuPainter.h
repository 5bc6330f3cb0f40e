#pragma once

#include "core/ZoRect.h"
#include "ui/controls/menu/MenuMetrics.h"
#include "ui/controls/menu/ZoMenuItem.h"
#include "ui/controls/menu/ZoMenuLook.h"

// Draws the parts of one menu level. It lives on the stack for one paint, owns nothing and needs no window.
class MenuPainter
{
public:
    // What changes from one paint of a level to the next.
    struct State
    {
        const ZoMenuItem* hotItem = nullptr;
        bool showMnemonics = false;
        int scrollOffset = 0;
        int shortcutColumn = 0;
    };

    MenuPainter(IZoImage& canvas, const ZoMenuLook& look, const MenuMetrics& metrics, const State& state);

    // The overlay, which may be null, is the edge of a translucent menu.
    void DrawBackground(const ZoRect& client, bool translucent, const IZoImage* overlay) const;

    // Nothing for the scroll item and for a source item, whose control draws itself.
    void DrawItem(const ZoMenuItem& item) const;
    void DrawScrollArrows(const ZoRect& client) const;

private:
    void DrawTitle(const ZoMenuItem& item, const ZoRect& rect, ZoRect textRect) const;
    void DrawHighlight(const ZoRect& rect, bool hot) const;
    void DrawTexts(const ZoMenuItem& item, ZoRect rect, COLORREF color) const;
    void DrawSubmenuArrow(const ZoRect& rect, COLORREF color) const;
    void DrawCheckMark(const ZoRect& rect, COLORREF color) const;
    void DrawRule(int left, const ZoRect& rect) const;
    void DrawLine(ZoPoint from, ZoPoint to, COLORREF color) const;

    IZoImage& m_canvas;
    const ZoMenuLook& m_look;
    MenuMetrics m_metrics;
    State m_state;
};
