#pragma once

#include "core/ZoRect.h"
#include "core/text/ZoString.h"
#include "ui/controls/menu/ZoMenuFlags.h"
#include "ui/window/ZoWndPtr.h"

#include <cstdint>

class IZoMenuSource;
class ZoMenu;

// One item of a menu. Its level owns it; the levels that it points at, its submenu too, are the manager's.
struct ZoMenuItem
{
    [[nodiscard]] bool HasFlag(std::uint32_t flag) const { return (flags & flag) != 0; }
    [[nodiscard]] bool IsSelectable() const { return !HasFlag(ZO_MENU_UNSELECTABLE); }

    // Whether `other` is this item or lies in its submenu, at any depth.
    bool LeadsTo(const ZoMenuItem* other) const;

    // Null for any other kind of item, and once the source has been released.
    [[nodiscard]] IZoMenuSource* GetSource() const;

    // Forgets the source, and deletes it if the menu owns it.
    void ReleaseSource();

    ZoString text;
    int commandId = kNoMenuCommand;
    std::uint32_t flags = 0;
    std::uint64_t data = 0;
    ZoString secondText; // for a source item, the source's address
    ZoString thirdText;  // the tooltip
    ZoMenuItem* parentItem = nullptr;
    ZoMenu* menu = nullptr;
    ZoMenu* submenu = nullptr;
    int index = -1;
    ZoWndPtr control;
    ZoString displayText; // with the mnemonic that it was assigned
    // In the client coordinates of the level's window, before scrolling.
    ZoRect itemRect;
    ZoRect textRect;
};
