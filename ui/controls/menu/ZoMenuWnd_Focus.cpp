// When a menu window closes: its timers, activation, and whether the cursor or the focus keeps it open.

#include "ui/controls/menu/ZoMenuWnd.h"

#include "core/host/ZoBoundaryGuard.h"
#include "ui/controls/menu/ZoMenu.h"
#include "ui/controls/menu/ZoMenuManager.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndQueries.h"

namespace
{
ZoMenuWnd* FindOpenAncestor(const ZoMenu& level)
{
    for (const ZoMenu* parent = level.GetParentMenu(); parent; parent = parent->GetParentMenu())
    {
        if (ZoMenuWnd* window = parent->GetWindow(); window && window->IsVisible())
            return window;
    }
    return nullptr;
}
} // namespace

void ZoMenuWnd::OnTimer(UINT_PTR id)
{
    if (id != kFocusCheckTimer)
        ZoDrawWnd::OnTimer(id);
    else if (IsVisible())
        CheckClose({});
}

void ZoMenuWnd::OnActivate(UINT state, ZoByValue<ZoWndPtr> otherCopy, bool minimized)
{
    const ZoReceivedCopy otherReceived(otherCopy);
    const ZoWndPtr& other = otherReceived.Value();
    const ZoWndDeleteProbe probe(this);
    ZoDrawWnd::OnActivate(state, ZoCopyForCallee(other), minimized);
    if (!probe.IsGone() && state == WA_INACTIVE)
        CheckClose(other);
}

bool ZoMenuWnd::Close()
{
    // The focus is only handed on, never taken from a submenu that has just opened in this one's place.
    const bool wasVisible = IsVisible();
    const bool hadFocus = HasFocus(/*includeDescendants=*/true, /*includeWindowless=*/false);
    const ZoWndPtr heir = hadFocus ? FindOpenAncestor(m_menu) : nullptr;

    Hide();
    if (heir)
        heir->SetFocus();
    return wasVisible;
}

void ZoMenuWnd::OnKillFocus(ZoByValue<ZoWndPtr> next)
{
    const ZoReceivedCopy received(next);
    ZoGuardBoundary(L"ZoMenuWnd::OnKillFocus", [&] { CheckClose(received.Value()); });
}

void ZoMenuWnd::CheckClose(const ZoWndPtr& focus)
{
    if (!IsCreated())
        return;

    if (ShouldStayOpen(focus ? focus : ZoGetFocusWnd(ZoFocusDepth::Innermost)))
        SetTimer(kFocusCheckTimer, kFocusCheckInterval);
    else
        GetManager().Dismiss();
}

bool ZoMenuWnd::ShouldStayOpen(const ZoWndPtr& focus) const
{
    const ZoMenuManager& manager = GetManager();
    if (!IsVisible() || m_placing || manager.IgnoresFocusLoss() || manager.IsSourceBusy())
        return true;
    if (!focus)
        return false;

    // A window that is going will hand the focus on, and the timer looks again.
    if (!focus->IsWindow() || focus->IsKindOf(ZoTooltipWnd::kClassName))
        return true;
    return (manager.KeepsOpenWhileOver() && IsCursorOverMenuOrOwner()) || IsFocusInMenu(focus);
}

bool ZoMenuWnd::IsCursorOverMenuOrOwner() const
{
    const ZoPoint cursor = ZoGetCursorClientPos();
    return GetWindowRect().Contains(cursor) || ZoGetWindowRect(GetParent()).Contains(cursor);
}

// The focus may be in this menu, or in one that was opened from it.
bool ZoMenuWnd::IsFocusInMenu(const ZoWndPtr& focus) const
{
    for (ZoWndPtr window = focus; window; window = window->GetParent())
    {
        // The host's other modules have menus too, whose objects are not ours to look into.
        if (const ZoMenuWnd* menu = ZoWndCast<ZoMenuWnd>(window.Get()))
            return window->IsOwnApp() && menu->GetManager().GetSerial() >= GetManager().GetSerial();
    }
    return m_menu.KeepsOpenForChildFocus() && ZoIsDescendantWnd(focus, GetWeakPtr(), ZoParentChain::ThroughOwners);
}
