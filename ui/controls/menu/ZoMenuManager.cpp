#include "ui/controls/menu/ZoMenuManager.h"

#include "core/host/HostServices.h"
#include "ui/controls/menu/IZoMenuSource.h"
#include "ui/controls/menu/ZoMenu.h"
#include "ui/controls/menu/ZoMenuWnd.h"
#include "ui/window/ZoWndGlobals.h"
#include "ui/window/ZoWndQueries.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace
{
// In milliseconds.
constexpr UINT kCloseDelay = 1000;
constexpr UINT kOpenDelay = 500;
constexpr UINT kScrollInterval = 75;

// A submenu overlaps its parent by so many pixels.
constexpr int kSubmenuOverlap = 2;

bool IsFocusLost()
{
    const ZoWndPtr focus = ZoGetFocusWnd(ZoFocusDepth::Innermost);
    return !focus || !focus->HasFocus(/*includeDescendants=*/true, /*includeWindowless=*/false);
}
} // namespace

ZoMenuManager::ZoMenuManager() : m_serial(++ZoWndGlobals::Get().menuManagerCount)
{
    ZoWndGlobals::Get().activeMenuManager = this;
    LoadSkin();
}

ZoMenuManager::~ZoMenuManager()
{
    m_closing = true;
    DestroyMenus();

    ZoWndGlobals& globals = ZoWndGlobals::Get();
    globals.activeMenuManager = nullptr;
    --globals.menuManagerCount;
}

IZoMenu* ZoMenuManager::CreateMenu(const ZoWndPtr& owner, IZoMenuCallback* callback)
{
    m_owner = owner ? owner->GetNativeHost(ZoNativeHostSearch::FromSelf) : ZoWndPtr();
    m_callback = callback;
    m_hotItem = nullptr;
    m_pendingItem = nullptr;
    return NewMenu(nullptr);
}

ZoMenu* ZoMenuManager::NewMenu(ZoMenuItem* parentItem)
{
    m_levels.Add(std::make_unique<ZoMenu>(*this, parentItem));
    return m_levels.GetLast();
}

void ZoMenuManager::FillMenu(ZoMenu& level)
{
    if (!m_callback)
        return;

    const ZoDeleteProbe probe(this);
    const bool wasSuppressed = std::exchange(m_suppressClosing, true);
    m_callback->FillMenu(FillInfo(level, level.GetParentItem()));
    if (!probe.IsGone())
        m_suppressClosing = wasSuppressed;
}

ZoMenuInfoEx ZoMenuManager::FillInfo(ZoMenu& level, const ZoMenuItem* item)
{
    ZoMenuInfoEx info;
    info.menu = &level;
    if (!item)
        return info;

    for (const ZoMenuItem* step = item; step; step = step->parentItem)
    {
        info.pathComponents.InsertFirst(step->text);
        info.levelData.InsertFirst(static_cast<std::int64_t>(step->data));
    }
    info.fullPath = info.pathComponents.Join(L"\\");
    info.commandId = item->commandId;
    info.itemText = item->text;
    info.SetText(item->text);
    info.secondText = item->secondText;
    info.index = item->index;
    return info;
}

ZoMenuManager::TrackResult ZoMenuManager::Track(const ZoRect& anchor, FocusLoss focusLoss)
{
    m_closing = false;
    m_hotItem = nullptr;
    m_focusLoss = focusLoss;
    m_result.Reset();
    if (m_levels.IsEmpty() || m_levels[0]->GetItems().IsEmpty())
        return {};

    m_keyTimer.Start();
    const ZoWndPtr focusedControl = ZoGetFocusWnd(ZoFocusDepth::Innermost);
    const ZoWndPtr focusedHost = ZoGetFocusWnd(ZoFocusDepth::NativeWindow);
    if (const ZoSurvived<bool> ended = RunLoop(anchor); ended.IsGone() || !ended.Value())
        return {.choice = {}, .cancelled = true};

    // Whoever gets the focus back may delete the manager.
    TrackResult result{.choice = m_result};
    if (const ZoWndPtr& focus = focusedControl.IsAlive() ? focusedControl : focusedHost; focus.IsAlive())
        focus->SetFocus();
    return result;
}

ZoSurvived<bool> ZoMenuManager::RunLoop(const ZoRect& anchor)
{
    const ZoDeleteProbe probe(this);
    m_levels[0]->ShowWindow(anchor);

    while (!probe.IsGone() && !m_closing)
    {
        MSG message{};
        if (!GetHostMessagePump().PumpMessage(message))
            return probe.IsGone() ? ZoSurvived<bool>::Gone() : ZoSurvived<bool>(false);
        if (!probe.IsGone() && IsClickOutside(message))
            Dismiss();
    }
    if (probe.IsGone())
        return ZoSurvived<bool>::Gone();
    return true;
}

bool ZoMenuManager::IsClickOutside(const MSG& message) const
{
    if ((message.message != WM_LBUTTONDOWN && message.message != WM_RBUTTONDOWN) || !message.hwnd)
        return false;

    const ZoWndPtr window(message.hwnd);
    return !IsMenuWindow(window) && !window->IsKindOf(ZoTooltipWnd::kClassName);
}

void ZoMenuManager::Dismiss()
{
    if (!m_suppressClosing && !std::exchange(m_closing, true))
        DestroyMenus();
}

void ZoMenuManager::DestroyMenus()
{
    m_destroying = true;
    KillTimers();
    m_hotItem = nullptr;
    m_pendingItem = nullptr;

    // Submenus go first, so that no level outlives the item that it hangs from.
    const ZoDeleteProbe probe(this);
    while (!m_levels.IsEmpty())
    {
        std::unique_ptr<ZoMenu> level = m_levels.Detach(m_levels.GetCount() - 1);
        if (ZoMenuItem* parentItem = level->GetParentItem())
            parentItem->submenu = nullptr;
        level.reset();
        if (probe.IsGone())
            return;
    }
    m_destroying = false;
}

void ZoMenuManager::KillTimers()
{
    for (const UINT id : {kCloseTimer, kOpenTimer, kScrollTimer})
        KillTimer(id);
}

void ZoMenuManager::HoverItem(ZoMenuItem* item, const HoverOptions& options)
{
    if (m_closing || IsSourceBusy())
        return;

    const ZoDeleteProbe probe(item ? item->menu : nullptr);
    if (item != m_hotItem)
        ChangeHotItem(item, options);
    if (!item || probe.IsGone() || options.mode == HoverMode::Hover)
        return;

    const bool choose = options.mode == HoverMode::Choose;
    if (!item->submenu || (choose && item->HasFlag(ZO_MENU_SUBMENU_COMMAND)))
        InvokeItem(*item);
    else if (choose)
        EnterSubmenu(*item);
    else
        OpenSubmenu(*item);
}

void ZoMenuManager::ChangeHotItem(ZoMenuItem* item, const HoverOptions& options)
{
    StartHoverTimers(item, options.startOpenTimer);

    if (ZoMenuWnd* window = item ? item->menu->GetWindow() : nullptr)
    {
        const ZoDeleteProbe probe(item->menu);
        if (IsFocusLost())
            window->SetFocus();
        if (probe.IsGone())
            return;
        window->EnsureItemVisible(*item, options.extraRows);
    }

    m_hotItem = item;
    for (const ZoMenu* level : m_levels)
    {
        if (ZoMenuWnd* window = level->GetWindow(); window && window->IsWindow())
            window->Invalidate();
    }
}

void ZoMenuManager::StartHoverTimers(ZoMenuItem* item, bool startOpenTimer)
{
    KillTimers();
    SetTimer(kCloseTimer, kCloseDelay);
    if (!item)
        return;

    if (item->submenu)
    {
        m_pendingItem = item;
        if (startOpenTimer)
            SetTimer(kOpenTimer, kOpenDelay);
    }
    if (item->HasFlag(ZO_MENU_SCROLL))
        SetTimer(kScrollTimer, kScrollInterval);
}

void ZoMenuManager::OpenSubmenu(ZoMenuItem& item)
{
    const ZoMenuWnd* window = item.menu->GetWindow();
    if (!window)
        return;

    const ZoDeleteProbe probe(item.menu);
    item.submenu->ShowWindow(window->GetItemScreenRect(item).Deflated(kSubmenuOverlap, 0));
    if (!probe.IsGone())
        CloseOtherSubmenus(item.submenu);
}

void ZoMenuManager::EnterSubmenu(ZoMenuItem& item)
{
    const ZoDeleteProbe probe(item.menu);
    HoverItem(&item, {.mode = HoverMode::Open});
    if (probe.IsGone() || !item.submenu)
        return;

    if (ZoMenuItem* first = item.submenu->GetItems().GetAt(0))
        HoverItem(first, {});
}

void ZoMenuManager::InvokeItem(ZoMenuItem& item)
{
    if (!item.IsSelectable())
        return;

    ZoMenu& level = *item.menu;
    if (item.HasFlag(ZO_MENU_KEEP_OPEN))
    {
        const ZoDeleteProbe probe(&level);
        if (m_callback)
            m_callback->OnItemInvoked(item);
        if (!probe.IsGone() && level.GetWindow())
            level.GetWindow()->Invalidate(/*updateNow=*/true);
    }
    else if (!std::exchange(m_closing, true))
    {
        m_result = FillInfo(level, &item);
        DestroyMenus();
    }
}

void ZoMenuManager::CloseOtherSubmenus(const ZoMenu* keep)
{
    for (int index = 0; index < m_levels.GetCount(); ++index)
    {
        ZoMenu& level = *m_levels[index];
        if (&level == keep || !level.GetWindow() || !level.GetParentItem() || IsOnHoverChain(level))
            continue;

        const ZoDeleteProbe probe(&level);
        const bool wasVisible = level.GetWindow()->Close();
        if (probe.IsGone())
            return;
        if (wasVisible)
            level.SetDirection(MenuDirection::Right);
    }
}

bool ZoMenuManager::IsOnHoverChain(const ZoMenu& level) const
{
    return level.GetParentItem()->LeadsTo(m_hotItem);
}

bool ZoMenuManager::IsMenuWindow(const ZoWndPtr& window) const
{
    return std::ranges::any_of(m_levels, [&](const ZoMenu* level) {
        const ZoWndPtr menuWindow(level->GetWindow());
        return menuWindow.IsAlive() && ZoIsDescendantWnd(window, menuWindow, ZoParentChain::ThroughOwners);
    });
}

bool ZoMenuManager::IsSourceBusy() const
{
    const auto isBusy = [](const ZoMenuItem* item) {
        IZoMenuSource* source = item->GetSource();
        return source != nullptr && source->IsBusy();
    };
    return std::ranges::any_of(m_levels,
                               [&](const ZoMenu* level) { return std::ranges::any_of(level->GetItems(), isBusy); });
}

// The timers work on the newest menu, which is another one while a menu opened from this one is up.
void ZoMenuManager::OnTimer(UINT id)
{
    ZoMenuManager* active = ZoWndGlobals::Get().activeMenuManager;
    if (!active || active->m_closing)
        return;

    ZoMenuItem* hot = active->m_hotItem;
    switch (id)
    {
    case kCloseTimer:
        KillTimer(id);
        active->CloseOtherSubmenus(nullptr);
        break;
    case kOpenTimer:
        KillTimer(id);
        if (hot && hot == active->m_pendingItem)
            active->HoverItem(hot, {.mode = HoverMode::Open, .startOpenTimer = true});
        break;
    case kScrollTimer:
        // The window's hit test left the step of the band under the cursor in the scroll item's command id.
        if (hot && hot->HasFlag(ZO_MENU_SCROLL) && hot->menu->GetWindow())
            static_cast<void>(hot->menu->GetWindow()->ScrollBy(hot->commandId));
        break;
    default:
        break;
    }
}
