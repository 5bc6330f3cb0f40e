// The menu manager's keys: moving between items and menus, opening and leaving submenus, and Enter.

#include "ui/controls/menu/ZoMenuManager.h"

#include "ui/controls/menu/ZoMenu.h"
#include "ui/controls/menu/ZoMenuWnd.h"
#include "ui/window/ZoWndQueries.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace
{
constexpr int kItemsPerPage = 10;

// Right chooses an item only after a pause this long, so that a key that is held down cannot.
constexpr double kChoosePauseMilliseconds = 500;

// Empty for no level and for one that was never shown. A closed one keeps its last rectangle.
ZoRect GetLevelRect(const ZoMenu* level)
{
    return level ? ZoGetWindowRect(level->GetWindow()) : ZoRect();
}

template <class Predicate>
std::vector<ZoMenuItem*> CollectItems(const ZoMenu& level, Predicate predicate)
{
    std::vector<ZoMenuItem*> items;
    std::ranges::copy_if(level.GetItems(), std::back_inserter(items), predicate);
    return items;
}
} // namespace

bool ZoMenuManager::IsNavigationKey(UINT key)
{
    return key == VK_RETURN || key == VK_ESCAPE || (key >= VK_PRIOR && key <= VK_DOWN);
}

void ZoMenuManager::OnKeyDown(UINT key)
{
    KillTimer(kOpenTimer);
    const ZoMenu* level = m_hotItem ? m_hotItem->menu : m_levels.GetAt(0);
    if (!level)
        return;

    switch (MirrorKey(key))
    {
    case VK_RETURN:
        return OnEnterKey();
    case VK_ESCAPE:
    case VK_LEFT:
        return OnBackKey();
    case VK_RIGHT:
        return OnForwardKey();
    case VK_UP:
        return StepHotItem(*level, -1);
    case VK_DOWN:
        return StepHotItem(*level, 1);
    case VK_PRIOR:
        return StepHotItem(*level, -kItemsPerPage);
    case VK_NEXT:
        return StepHotItem(*level, kItemsPerPage);
    case VK_HOME:
        return HoverEdgeItem(*level, /*first=*/true);
    case VK_END:
        return HoverEdgeItem(*level, /*first=*/false);
    default:
        return;
    }
}

// Where submenus open to the left, the arrows follow what is on the screen. A submenu that has not been shown yet may
// open on either side, so both arrows lead into it.
UINT ZoMenuManager::MirrorKey(UINT key) const
{
    if (!m_hotItem || !m_hotItem->menu->GetWindow())
        return key;

    const int left = GetLevelRect(m_hotItem->menu).left;
    if (m_hotItem->submenu)
    {
        const ZoRect submenu = GetLevelRect(m_hotItem->submenu);
        return key == VK_LEFT && (submenu.IsEmpty() || submenu.left < left) ? VK_RIGHT : key;
    }

    const ZoRect parent = GetLevelRect(m_hotItem->menu->GetParentMenu());
    return key == VK_RIGHT && !parent.IsEmpty() && parent.left > left ? VK_LEFT : key;
}

void ZoMenuManager::OnEnterKey()
{
    if (m_hotItem)
        HoverItem(m_hotItem, {.mode = HoverMode::Choose});
    else
        Dismiss();
}

void ZoMenuManager::OnBackKey()
{
    if (!m_hotItem || !m_hotItem->parentItem || !m_hotItem->menu->GetWindow())
    {
        Dismiss();
        return;
    }

    ZoMenu& level = *m_hotItem->menu;
    const ZoDeleteProbe probe(&level);
    HoverItem(level.GetParentItem(), {});
    if (!probe.IsGone())
        level.GetWindow()->Close();
    if (!probe.IsGone())
        CloseOtherSubmenus(nullptr);
}

void ZoMenuManager::OnForwardKey()
{
    if (!m_hotItem)
        return;

    if (m_hotItem->submenu)
        EnterSubmenu(*m_hotItem);
    else if (m_keyTimer.GetElapsedMs() > kChoosePauseMilliseconds)
        HoverItem(m_hotItem, {.mode = HoverMode::Choose});
    else
        m_keyTimer.Start();
}

// Single steps wrap around; pages stop at the ends.
void ZoMenuManager::StepHotItem(const ZoMenu& level, int step)
{
    const std::vector<ZoMenuItem*> items = CollectItems(level, &ZoMenuItem::IsSelectable);
    const int count = static_cast<int>(items.size());
    if (count == 0)
        return;

    int position = step > 0 ? -1 : 0;
    if (const auto hot = std::ranges::find(items, m_hotItem); hot != items.end())
        position = static_cast<int>(hot - items.begin());

    position = std::abs(step) == 1 ? (position + step + count) % count : std::clamp(position + step, 0, count - 1);
    HoverItem(items[position], {.startOpenTimer = true});
}

void ZoMenuManager::HoverEdgeItem(const ZoMenu& level, bool first)
{
    const std::vector<ZoMenuItem*> items =
        CollectItems(level, [](const ZoMenuItem* item) { return !item->HasFlag(ZO_MENU_SCROLL); });
    if (!items.empty())
        HoverItem(first ? items.front() : items.back(), {});
}
