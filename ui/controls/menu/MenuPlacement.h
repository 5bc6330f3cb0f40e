#pragma once

#include "core/ZoRect.h"

// The side of its anchor to which a menu opens.
enum class MenuDirection
{
    Left = -1,
    Right = 1,
};

// All that decides where a menu window goes, in screen coordinates.
struct MenuPlacementRequest
{
    // What the menu drops down from; for a submenu, its parent item.
    ZoRect anchor;
    bool isSubmenu = false;
    // Of the whole item list, without scroll bands.
    ZoSize contentSize;
    // No limit when it is below 1.
    int maxHeight = -1;
    // The space above the first item; a submenu rises by it, to bring that item level with its parent.
    int topMargin = 0;
    // The way in which the parent level opened.
    MenuDirection direction = MenuDirection::Right;
    ZoRect monitor;
};

// Where a menu window goes: below or beside its anchor, and flipped when there is more room on the other side.
// A plain value that needs no window.
struct MenuPlacement
{
    static MenuPlacement Calculate(const MenuPlacementRequest& request);

    // Lower than the content when the menu has to scroll.
    ZoRect rect;
    MenuDirection direction = MenuDirection::Right;
};
