#pragma once

#include "core/ZoBoundary.h"
#include "core/containers/ZoOwnedPtrArray.h"
#include "core/containers/ZoOwnership.h"
#include "core/system/ZoTimer.h"
#include "ui/controls/menu/IZoMenu.h"
#include "ui/controls/menu/IZoMenuCallback.h"
#include "ui/controls/menu/ZoMenuInfo.h"
#include "ui/controls/menu/ZoMenuLook.h"
#include "ui/window/ZoCmdTarget.h"
#include "ui/window/ZoFate.h"
#include "ui/window/ZoWndPtr.h"

#include <memory>
#include <utility>

class ZoMenu;

// Runs one popup menu from start to end, and owns its levels meanwhile:
//
//     ZoMenuManager manager;
//     manager.CreateMenu(this)->AddItem(kCopy, L"&Copy\tCtrl+C");
//     const int command = manager.Track(point).choice.commandId;
class ZoMenuManager final : public ZoCmdTarget
{
public:
    enum class HoverMode
    {
        Hover,
        Open,   // opens the item's submenu, or else chooses the item
        Choose, // the same, but prefers the item's own command and enters the submenu
    };

    struct HoverOptions
    {
        HoverMode mode = HoverMode::Hover;
        // The item's submenu opens by itself after a pause.
        bool startOpenTimer = false;
        // How many more rows to scroll into view below the item.
        int extraRows = 0;
    };

    // What losing the focus does to a running menu. A menu that stays open while the cursor is over it or its owner
    // lets the user move to it from a window that keeps the focus.
    enum class FocusLoss
    {
        Closes,
        KeepsOpenWhileOver,
    };

    struct TrackResult
    {
        // Empty when nothing was chosen.
        ZoMenuInfoEx choice;
        // The application quit or the manager was deleted while the menu was up.
        bool cancelled = false;
    };

    ZoMenuManager();
    ~ZoMenuManager() override;

    // Answers the root level, never null, for the caller to fill. The callback is not owned.
    IZoMenu* CreateMenu(const ZoWndPtr& owner, IZoMenuCallback* callback = nullptr);

    // Shows the menu below a rectangle of the screen and pumps messages until it ends, so any window, and the manager
    // itself, may be gone afterwards.
    TrackResult Track(const ZoRect& anchor, FocusLoss focusLoss = FocusLoss::Closes);
    TrackResult Track(const ZoPoint& point) { return Track(ZoRect(point, ZoSize())); }

    // Ends the menu without a choice, unless a level is being filled.
    void Dismiss();

    // The host's default font and menu colours, and copies of its skin's pictures while a skin is loaded.
    void LoadSkin();

    // A null font stands for the default one.
    void SetFont(IZoFont* font, ZoOwnership ownership) { m_look.font.Reset(font, ownership); }
    void LoadColors();

    // Without pictures the menu is drawn in its colours alone.
    void SetBackImage(ZoBoundaryPtr<IZoImage> image) { m_look.backImage = std::move(image); }
    void SetItemImages(ZoBoundaryPtr<IZoImage> normal, int normalFrame, ZoBoundaryPtr<IZoImage> hot, int hotFrame);

    // The rest is for the levels and their windows. Whatever opens, closes or chooses something may end the menu, which
    // deletes every level, item and window.

    ZoMenu* NewMenu(ZoMenuItem* parentItem);

    // Has the callback, if there is one, add the level's items.
    void FillMenu(ZoMenu& level);

    // Describes an item of the level, or with no item only names the level.
    static ZoMenuInfoEx FillInfo(ZoMenu& level, const ZoMenuItem* item);

    // Makes the item, or none, the hot one, and then does what the mode asks.
    void HoverItem(ZoMenuItem* item, const HoverOptions& options);

    // Opens the item's submenu and makes the first item of that hot.
    void EnterSubmenu(ZoMenuItem& item);
    void InvokeItem(ZoMenuItem& item);

    // Closes every submenu but `keep` and those on the way to the hot item.
    void CloseOtherSubmenus(const ZoMenu* keep);
    void DestroyMenus();

    // Orders the level's items by the texts that they show, and with `recursive` each submenu's items first.
    void SortMenu(ZoMenu& level, bool recursive) const;

    // Below, at or above zero as the first item goes before, level with or after the second: a2 comes before a10.
    static int CompareItems(const ZoMenuItem& first, const ZoMenuItem& second);

    // Enter, Esc and the keys that move.
    static bool IsNavigationKey(UINT key);
    void OnKeyDown(UINT key);

    // Whether the window is one of this menu's, or lies inside one.
    [[nodiscard]] bool IsMenuWindow(const ZoWndPtr& window) const;
    [[nodiscard]] bool IsSourceBusy() const;

    // While a level is being filled or the levels are being deleted, the focus may go anywhere.
    [[nodiscard]] bool IgnoresFocusLoss() const { return m_suppressClosing || m_destroying; }

    [[nodiscard]] ZoMenuItem* GetHotItem() const { return m_hotItem; }
    [[nodiscard]] const ZoWndPtr& GetOwner() const { return m_owner; }
    [[nodiscard]] const ZoMenuLook& GetLook() const { return m_look; }
    [[nodiscard]] bool KeepsOpenWhileOver() const { return m_focusLoss == FocusLoss::KeepsOpenWhileOver; }

    // Higher for a manager that was made while this one lived.
    [[nodiscard]] int GetSerial() const { return m_serial; }

    [[nodiscard]] bool AreMnemonicsShown() const { return m_mnemonicsShown; }
    void ShowMnemonics() { m_mnemonicsShown = true; }

    void OnTimer(UINT id) override;

private:
    enum Timer : UINT
    {
        kCloseTimer = 1,
        kOpenTimer = 2,
        kScrollTimer = 3,
    };

    // Whether the manager survived the loop and, if so, whether the loop ended with the menu rather than because the
    // application quits.
    ZoSurvived<bool> RunLoop(const ZoRect& anchor);
    [[nodiscard]] bool IsClickOutside(const MSG& message) const;
    void KillTimers();
    void ChangeHotItem(ZoMenuItem* item, const HoverOptions& options);
    void StartHoverTimers(ZoMenuItem* item, bool startOpenTimer);
    void OpenSubmenu(ZoMenuItem& item);
    [[nodiscard]] bool IsOnHoverChain(const ZoMenu& level) const;

    // Keys.
    [[nodiscard]] UINT MirrorKey(UINT key) const;
    void OnEnterKey();
    void OnBackKey();
    void OnForwardKey();
    void StepHotItem(const ZoMenu& level, int step);
    void HoverEdgeItem(const ZoMenu& level, bool first);

    ZoOwnedPtrArray<ZoMenu> m_levels; // the root first; each comes after its parent
    bool m_closing = false;
    ZoMenuItem* m_hotItem = nullptr;
    ZoMenuItem* m_pendingItem = nullptr; // whose submenu the open timer is to open
    ZoMenuInfoEx m_result;
    int m_serial;
    ZoTimer m_keyTimer; // since the menu opened, or since Right was last ignored
    FocusLoss m_focusLoss = FocusLoss::Closes;
    IZoMenuCallback* m_callback = nullptr;
    ZoWndPtr m_owner;
    bool m_suppressClosing = false;
    bool m_destroying = false;
    bool m_mnemonicsShown = false;
    ZoMenuLook m_look;
};
