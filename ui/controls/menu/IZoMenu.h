#pragma once

#include "core/ZoPoint.h"
#include "core/containers/ZoOwnership.h"
#include "core/text/ZoString.h"
#include "ui/controls/menu/ZoMenuFlags.h"

#include <cstdint>

class IZoMenuSource;

// One level of a popup menu, as the code that builds the menu sees it. Its ZoMenuManager owns it until the menu ends.
// In a text, '&' marks the mnemonic and a TAB starts the shortcut column. An item's data and second text come back with
// the choice; its third text is its tooltip.
class IZoMenu
{
public:
    // Answers the new item's index, as AddTitle and InsertItem do.
    virtual int AddItem(int id, const ZoString& text, std::uint32_t flags = 0, std::uint64_t data = 0,
                        const ZoString& secondText = {}) = 0;

    // Adds an item under the submenus that a path with backslashes names, and makes those that are missing; they get
    // the item's id. Nothing is added if the item exists, or if the path leads through an item without a submenu.
    virtual void AddItemByPath(int id, const ZoString& path, std::uint32_t flags = 0, std::uint64_t data = 0,
                               const ZoString& secondText = {}, bool submenusAreCommands = false) = 0;

    // Never adds two in a row; those at either end are dropped when the level is shown.
    virtual void AddSeparator() = 0;
    virtual int AddTitle(const ZoString& text) = 0;

    // Answers the new level, which is never null.
    virtual IZoMenu* AddSubmenu(const ZoString& text, int id = kNoMenuCommand, bool isCommand = false,
                                std::uint64_t data = 0, const ZoString& secondText = {}) = 0;

    // By the texts, in the host's natural order.
    virtual void Sort(bool recursive) = 0;

    // A level that is taller than this scrolls; -1 for no limit.
    [[nodiscard]] virtual int GetMaxHeight() const = 0;
    virtual void SetMaxHeight(int height) = 0;

    // Whether the point lies in the level's window.
    [[nodiscard]] virtual bool HitTest(const ZoPoint& screen) const = 0;

    // Adds an item that shows the source's control. A source that the menu owns is deleted with it.
    virtual void AddSourceItem(IZoMenuSource* source, ZoOwnership ownership) = 0;

    virtual int InsertItem(int position, int id, const ZoString& text, std::uint32_t flags = 0, std::uint64_t data = 0,
                           const ZoString& secondText = {}, const ZoString& thirdText = {}) = 0;

    // From now on the menu stays open while a child of the level's window has the focus.
    virtual void KeepOpenForChildFocus() = 0;

protected:
    ~IZoMenu() = default;
};
