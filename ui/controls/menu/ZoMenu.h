#pragma once

#include "core/containers/ZoOwnedPtrArray.h"
#include "core/containers/ZoOwnership.h"
#include "ui/controls/menu/IZoMenu.h"
#include "ui/controls/menu/MenuPlacement.h"
#include "ui/controls/menu/ZoMenuItem.h"
#include "ui/window/ZoDeleteProbe.h"

#include <algorithm>
#include <memory>

class ZoMenuManager;
class ZoMenuWnd;

// One level of a popup menu. It owns its items and, from its first showing, its window.
// The manager deletes all levels together, so a ZoDeleteProbe on any of them tells whether the menu is still there.
class ZoMenu final : public IZoMenu, public ZoDeleteProbeHost
{
public:
    // The root level has no parent item.
    ZoMenu(ZoMenuManager& manager, ZoMenuItem* parentItem);
    ~ZoMenu();

    // IZoMenu
    int AddItem(int id, const ZoString& text, std::uint32_t flags = 0, std::uint64_t data = 0,
                const ZoString& secondText = {}) override;
    void AddItemByPath(int id, const ZoString& path, std::uint32_t flags = 0, std::uint64_t data = 0,
                       const ZoString& secondText = {}, bool submenusAreCommands = false) override;
    void AddSeparator() override;
    int AddTitle(const ZoString& text) override;
    IZoMenu* AddSubmenu(const ZoString& text, int id = kNoMenuCommand, bool isCommand = false, std::uint64_t data = 0,
                        const ZoString& secondText = {}) override;
    void Sort(bool recursive) override;
    [[nodiscard]] int GetMaxHeight() const override { return m_maxHeight; }
    void SetMaxHeight(int height) override { m_maxHeight = height; }
    [[nodiscard]] bool HitTest(const ZoPoint& screen) const override;
    void AddSourceItem(IZoMenuSource* source, ZoOwnership ownership) override;
    int InsertItem(int position, int id, const ZoString& text, std::uint32_t flags = 0, std::uint64_t data = 0,
                   const ZoString& secondText = {}, const ZoString& thirdText = {}) override;
    void KeepOpenForChildFocus() override { m_keepOpenForChildFocus = true; }

    // Shows the level at a rectangle of the screen. That may end the menu.
    void ShowWindow(const ZoRect& anchor);

    // Gives each item that has no mnemonic the first of its characters that no other item uses.
    void AssignMnemonics();

    // The index of the first '&' that no blank follows, or -1.
    static int FindMnemonicMark(const ZoString& text);

    // Puts the items in the order that `less` gives.
    template <class Less>
    void SortItems(Less less)
    {
        std::ranges::stable_sort(m_items, less);
    }

    // Null unless the level is showing scroll bands.
    [[nodiscard]] ZoMenuItem* GetScrollItem() const;
    void RemoveScrollItem();

    [[nodiscard]] const ZoOwnedPtrArray<ZoMenuItem>& GetItems() const { return m_items; }
    [[nodiscard]] ZoMenuManager& GetManager() const { return m_manager; }
    [[nodiscard]] ZoMenuItem* GetParentItem() const { return m_parentItem; }
    [[nodiscard]] ZoMenu* GetParentMenu() const { return m_parentItem ? m_parentItem->menu : nullptr; }

    // Null until the level is first shown.
    [[nodiscard]] ZoMenuWnd* GetWindow() const { return m_window.get(); }

    [[nodiscard]] MenuDirection GetDirection() const { return m_direction; }
    void SetDirection(MenuDirection direction) { m_direction = direction; }
    [[nodiscard]] bool IsTranslucent() const { return m_translucent; }
    [[nodiscard]] bool KeepsOpenForChildFocus() const { return m_keepOpenForChildFocus; }

private:
    [[nodiscard]] ZoMenuItem* FindItem(const ZoString& text) const;
    void CreateMenuWindow();
    void TrimSeparators();

    ZoOwnedPtrArray<ZoMenuItem> m_items;
    ZoMenuItem* m_parentItem;
    ZoMenuManager& m_manager;
    std::unique_ptr<ZoMenuWnd> m_window;
    bool m_filled = false; // the callback has been asked for its items
    MenuDirection m_direction = MenuDirection::Right;
    int m_maxHeight = -1;
    bool m_translucent;
    bool m_keepOpenForChildFocus = false;
};
