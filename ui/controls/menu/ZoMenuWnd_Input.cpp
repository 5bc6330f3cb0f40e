// A menu window's mouse and keys: the hot item, clicks, the wheel, scrolling to an item and typing to select.

#include "ui/controls/menu/ZoMenuWnd.h"

#include "ui/controls/menu/MenuItemText.h"
#include "ui/controls/menu/ZoMenu.h"
#include "ui/controls/menu/ZoMenuManager.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndGlobals.h"
#include "ui/window/ZoWndQueries.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace
{
using HoverMode = ZoMenuManager::HoverMode;

constexpr int kRowsPerScrollStep = 2;
constexpr int kStepsPerBandClick = 100;
constexpr int kLinesPerNotch = 3;

// So many rows below an item that was found by typing are brought into view with it.
constexpr int kRowsAfterMatch = 4;
constexpr double kTypeAheadPauseMilliseconds = 2000;

// Adds what makes the least turn of the wheel count as a notch.
short RoundUpWheelDelta(short delta)
{
    const int rounded = delta + std::clamp<int>(delta, -1, 1) * (WHEEL_DELTA - 1);
    return static_cast<short>(std::clamp<int>(rounded, SHRT_MIN, SHRT_MAX));
}

int FindNoCase(const ZoString& text, const ZoString& pattern)
{
    const IZoStringTools* strings = GetHostStringTools();
    return strings ? strings->Find(text.c_str(), pattern.c_str(), ZoFindFlags::kIgnoreCase) : -1;
}
} // namespace

ZoMenuItem* ZoMenuWnd::HitTestItem(const ZoPoint& screen)
{
    if (!IsWindow())
        return nullptr;

    const ZoOwnedPtrArray<ZoMenuItem>& items = m_menu.GetItems();
    const ZoPoint point = ScreenToClient(screen);
    const ZoRect area = GetItemArea();
    if (m_hasScrollBands && (point.y < area.top || point.y > area.bottom))
    {
        // The scroll item is never chosen, so its command id serves as the step of the band it was found on: the
        // manager's scroll timer reads it there.
        ZoMenuItem* scrollItem = m_menu.GetScrollItem();
        if (scrollItem)
            scrollItem->commandId =
                (point.y < area.top ? -kRowsPerScrollStep : kRowsPerScrollStep) * items[0]->itemRect.Height();
        return scrollItem;
    }

    const ZoPoint inList = point + ZoPoint(0, m_scrollOffset);
    const auto hit =
        std::ranges::find_if(items, [&](const ZoMenuItem* item) { return item->itemRect.Contains(inList); });
    return hit != items.end() ? *hit : nullptr;
}

void ZoMenuWnd::OnMouseMove(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoDrawWnd::OnMouseMove(point);
    if (!probe.IsGone())
        static_cast<void>(UpdateHotItem(/*force=*/false)); // nothing follows
}

// Unless forced, only a cursor that has really moved takes the selection from the keyboard.
void ZoMenuWnd::SetHotItem(bool force)
{
    const ZoPoint cursor = ZoGetCursorClientPos();
    const bool moved = std::exchange(ZoWndGlobals::Get().menuCursorPoint, cursor) != cursor;

    const ZoWndDeleteProbe probe(this);
    if (moved || force)
        GetManager().HoverItem(HitTestItem(cursor), {.startOpenTimer = true});
    if (!probe.IsGone())
        m_tooltip.OnOwnerMouseMove();
}

ZoFate ZoMenuWnd::UpdateHotItem(bool force)
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { SetHotItem(force); });
}

void ZoMenuWnd::OnItemClick(const ZoPoint& screen)
{
    ZoMenuItem* item = HitTestItem(screen);
    if (item && item->HasFlag(ZO_MENU_SCROLL))
        static_cast<void>(ScrollBy(kStepsPerBandClick * item->commandId));
    else if (item && item->IsSelectable())
        GetManager().HoverItem(item, {.mode = HoverMode::Open, .startOpenTimer = true});
}

void ZoMenuWnd::OnLButtonDblClk(const ZoPoint& point)
{
    ZoMenuItem* item = HitTestItem(ClientToScreen(point));
    if (item && item->submenu && item->HasFlag(ZO_MENU_SUBMENU_COMMAND))
        GetManager().HoverItem(item, {.mode = HoverMode::Choose, .startOpenTimer = true});
}

void ZoMenuWnd::OnMouseWheel(short delta, const ZoPoint& point)
{
    const short rounded = RoundUpWheelDelta(delta);
    if (ScrollBy(-(rounded / WHEEL_DELTA) * kLinesPerNotch * m_lineHeight) == ZoFate::Gone)
        return;
    ZoDrawWnd::OnMouseWheel(rounded, point);
}

ZoFate ZoMenuWnd::ScrollBy(int pixels)
{
    m_scrollOffset = std::clamp(m_scrollOffset + pixels, 0, m_maxScrollOffset);
    Invalidate();
    return UpdateHotItem(/*force=*/true);
}

void ZoMenuWnd::EnsureItemVisible(const ZoMenuItem& item, int extraRows)
{
    if (item.menu != &m_menu || item.HasFlag(ZO_MENU_SCROLL))
        return;

    const ZoRect& rect = item.itemRect;
    const int lowest = rect.Bottom() + extraRows * rect.Height() - (GetClientRect().Height() - m_metrics.scrollBand);
    const int highest = rect.Top() - m_metrics.scrollBand;
    m_scrollOffset = std::clamp(std::min(std::max(m_scrollOffset, lowest), highest), 0, m_maxScrollOffset);
    Invalidate();
}

void ZoMenuWnd::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // A source's control that has the focus keeps these keys for itself.
    if (ZoMenuManager::IsNavigationKey(key) && ZoGetFocusWnd(ZoFocusDepth::Innermost).Get() == this)
    {
        GetManager().OnKeyDown(key);
        return;
    }

    const auto character = static_cast<wchar_t>(::MapVirtualKeyExW(key, MAPVK_VK_TO_CHAR, ::GetKeyboardLayout(0)));
    if (character == L' ' || !ZoStringGlobals::IsPrintable(character) || !SelectByCharacter(character))
        ZoDrawWnd::OnKeyDown(key, repeat, flags);
}

// Goes to the next item that has the mnemonic or, while those are hidden, that starts with what was typed.
// False when there is none.
bool ZoMenuWnd::SelectByCharacter(wchar_t character)
{
    ZoMenuManager& manager = GetManager();
    if (!manager.AreMnemonicsShown())
        ExtendTypeAhead(character);

    const ZoOwnedPtrArray<ZoMenuItem>& items = m_menu.GetItems();
    const int start = FindSearchStart();
    std::vector<ZoMenuItem*> matches;
    for (int step = 0; step < items.GetCount(); ++step)
    {
        if (ZoMenuItem* item = items[(start + step) % items.GetCount()]; MatchesTyping(*item, character))
            matches.push_back(item);
    }
    if (matches.empty())
        return false;

    const bool choose = manager.AreMnemonicsShown() && matches.size() == 1;
    if (ZoMenuItem& first = *matches.front(); first.submenu)
        manager.EnterSubmenu(first);
    else
        manager.HoverItem(&first,
                          {.mode = choose ? HoverMode::Choose : HoverMode::Hover, .extraRows = kRowsAfterMatch});
    return true;
}

void ZoMenuWnd::ExtendTypeAhead(wchar_t character)
{
    if (m_typeAheadStopwatch.GetElapsedMs(ZoTimerRead::AndRestart) > kTypeAheadPauseMilliseconds)
        m_typeAheadText.Empty();
    m_typeAheadText += character;
}

bool ZoMenuWnd::MatchesTyping(const ZoMenuItem& item, wchar_t character) const
{
    if (GetManager().AreMnemonicsShown())
        return FindNoCase(item.displayText, ZoString(L"&") + character) >= 0;
    return FindNoCase(MenuItemText::RemoveMnemonicMarks(item.displayText), m_typeAheadText) == 0;
}

// The index after that of this level's highlighted item.
int ZoMenuWnd::FindSearchStart() const
{
    const ZoOwnedPtrArray<ZoMenuItem>& items = m_menu.GetItems();
    for (int index = 0; index < items.GetCount(); ++index)
    {
        if (items[index]->IsSelectable() && items[index]->LeadsTo(GetManager().GetHotItem()))
            return index + 1;
    }
    return 0;
}

LRESULT ZoMenuWnd::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSKEYDOWN && wParam == VK_MENU && !GetManager().AreMnemonicsShown())
    {
        GetManager().ShowMnemonics();
        const ZoWndDeleteProbe probe(this);
        Invalidate(/*updateNow=*/true);
        if (probe.IsGone())
            return 0;
    }
    return ZoDrawWnd::OnMessage(message, wParam, lParam);
}
