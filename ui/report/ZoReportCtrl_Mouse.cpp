// The report control's mouse: presses and clicks on items, the middle button's auto-scroll, the context menu and the
// wheel.

#include "ui/report/ZoReportCtrl.h"

#include "ui/controls/CMiddleScrollHelper.h"
#include "ui/report/ZoReportItemProbe.h"
#include "ui/window/ZoKeyboard.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndQueries.h"

#include <utility>

namespace
{
// A press this soon after OnItemsPressed is the one that closed its menu.
constexpr double kPressHookEchoMs = 10;
constexpr UINT kDeferredPressDelayMs = 1;
constexpr int kActivatePointInset = 4;

// Screen points that stand for the selection; a menu request from the keyboard may arrive as either.
constexpr ZoPoint kAtSelection{-1, -1};
constexpr ZoPoint kAtSelectionUnsigned{1, 1};

bool IsScrollable(const ZoScrollbar* bar)
{
    return (bar != nullptr) && bar->IsShown() && !bar->GetClientRect().IsEmpty();
}
} // namespace

void ZoReportCtrl::OnMouseMove(const ZoPoint& point)
{
    if (UpdateLayout() == ZoFate::Gone)
        return;
    // With the button held, the capture keeps the moves coming when the cursor leaves the control.
    if (ZoIsKeyDown(VK_LBUTTON))
        SetCapture();

    const ZoWndDeleteProbe probe(this);
    const ZoReportCtrlItem* left = HitTest(GetLastMousePoint()).item;
    const ZoReportHit hit = HitTest(point);
    const bool hasHotParts = (hit.item != nullptr) && OnMouseOverItem(*hit.item, hit.column, point);
    if (probe.IsGone())
        return;

    // The earlier answer is kept for the repaint below: an item whose hot parts were just left
    // must be drawn once more, though the cursor is still on it.
    const bool hadHotParts = std::exchange(m_itemHasHotParts, hasHotParts);
    if (hit.item != left)
        InvalidateItem(left);
    if (hit.item != left || hasHotParts || hadHotParts)
        InvalidateItem(hit.item);
    ZoReportCtrlDraw::OnMouseMove(point);
}

void ZoReportCtrl::OnMouseLeave()
{
    // While the hook of OnDeferredPress runs, its menu may draw the mouse away. The highlight then
    // stays on the item concerned, and OnDeferredPress clears it.
    if (!m_pressHookRunning)
        ClearHighlight();
    Invalidate();
    ZoReportCtrlDraw::OnMouseLeave();
}

UINT ZoReportCtrl::GetCursorId(const ZoPoint& point)
{
    if (UpdateLayout() == ZoFate::Gone)
        return ZoCursorId::kDefault;

    const ZoReportCtrlItem* item = HitTest(point).item;
    const UINT cursorId = item ? item->GetCursorId(point) : ZoCursorId::kDefault;
    return cursorId != ZoCursorId::kDefault ? cursorId : ZoReportCtrlDraw::GetCursorId(point);
}

void ZoReportCtrl::OnMouseClickBegin(const ZoPoint& point, ZoMouseButton button)
{
    // A pending layout pass would cancel the click that it finds begun.
    if (UpdateLayout() == ZoFate::Gone)
        return;

    ZoReportCtrlDraw::OnMouseClickBegin(point, button);
    const ZoReportHit hit = HitTest(point);
    // What the press hit is remembered for later steps: IsClickContinuation, OnLButtonDblClk and
    // OnContextMenu, among others, work from it. FocusOnPress reads the selection state again.
    m_press = {.item = hit.item, .column = hit.column, .itemWasSelected = IsSelected(hit.item)};
}

void ZoReportCtrl::OnMouseClickCancel()
{
    ZoReportCtrlDraw::OnMouseClickCancel();
    m_press = {};
}

bool ZoReportCtrl::IsClickContinuation(const ZoPoint& point, ZoMouseButton button, bool checkTime)
{
    // A second click must hit the item of the first one. Two clicks on empty space match as well,
    // as both items are null.
    return UpdateLayout() == ZoFate::Alive && ZoReportCtrlDraw::IsClickContinuation(point, button, checkTime) &&
           HitTest(point).item == m_press.item;
}

void ZoReportCtrl::OnMouseClick(const ZoPoint& point, ZoMouseButton button, int count)
{
    // The click may open a menu or a dialog, which needs the mouse.
    const ZoWndDeleteProbe probe(this);
    const bool hadCapture = HasCapture();
    ReleaseCapture();
    ZoReportCtrlDraw::OnMouseClick(point, button, count);
    if (hadCapture && !probe.IsGone())
        SetCapture();
}

ZoFate ZoReportCtrl::FocusOnPress(ZoPoint point)
{
    const ZoWndDeleteProbe probe(this);
    // Set before SetFocus, so that code run by the focus change can tell a press from other
    // causes. EndPress resets it.
    m_focusFromPress = true;
    // The focus is taken only if this control is the window found at the point, not one that
    // covers it.
    if (IsWindow() && IsVisible() && ZoWindowFromPoint(ClientToScreen(point)).Get() == this)
        SetFocus();
    if (probe.IsGone())
        return ZoFate::Gone;

    // The focus change may alter the selection, so the state noted by OnMouseClickBegin is read
    // again.
    m_press.itemWasSelected = IsSelected(m_press.item);
    return ZoFate::Alive;
}

void ZoReportCtrl::EndPress()
{
    ReleaseCapture();
    m_focusFromPress = false;
}

void ZoReportCtrl::OnLButtonDown(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoReportCtrlDraw::OnLButtonDown(point);
    if (probe.IsGone() || ControlFromPoint(point, ZoHitMode::Click, {.useCapture = true}))
        return;

    // The button handler ends with the press.
    if (FocusOnPress(point) == ZoFate::Alive && ValidateItem(m_press.item))
        static_cast<void>(PressItem(*m_press.item, point));
}

ZoFate ZoReportCtrl::PressItem(ZoReportCtrlItem& item, ZoPoint point)
{
    // The clock starts when the hook returns. A press 3 ms later is swallowed, so that it does not
    // act on the item below the closed menu; one after 10 ms or more counts.
    if (m_pressHookClock && m_pressHookClock->GetElapsedMs() < kPressHookEchoMs)
    {
        OnMouseClickCancel();
        return ZoFate::Alive;
    }

    const ZoWndDeleteProbe probe(this);
    const ZoReportItemProbe itemProbe(*this, &item);
    const ZoReportItemParts parts = item.GetPartRects(*this);
    if (parts.expandButton.Contains(point))
    {
        // The click is cancelled before the expansion, as that may destroy the control. The branch
        // opens on the press, not on the click.
        OnMouseClickCancel();
        static_cast<void>(ExpandItem(&item, ReportExpand::Toggle, /*ensureVisible=*/true));
        return probe.Fate();
    }
    // The hook may take the press over or delete the item; in both cases nothing below may use it.
    if (HandlesItemPress(item) || itemProbe.IsItemGone())
        return probe.Fate();

    if (parts.checkBox.Contains(point))
    {
        OnMouseClickCancel();
        if (ToggleCheck(item) == ZoFate::Gone)
            return ZoFate::Gone;
        if (IsWindow())
            SetFocus();
    }
    else if (!ZoIsKeyDown(VK_CONTROL) && !ZoIsKeyDown(VK_SHIFT) && item.IsSelectable())
    {
        // The press only highlights; OnItemClick selects. With Ctrl or Shift the click toggles or
        // extends the selection, so no single item is highlighted.
        static_cast<void>(HighlightOnPress(&item));
    }
    return probe.Fate();
}

void ZoReportCtrl::OnLButtonUp(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoReportCtrlDraw::OnLButtonUp(point);
    if (probe.IsGone())
        return;

    EndPress();
    ClearHighlight();
}

void ZoReportCtrl::OnLButtonClick(const ZoPoint& point)
{
    ZoReportCtrlItem* item = HitTest(point).item;
    // An item that cannot be selected counts as empty space: a click on it clears the selection if
    // the option says so.
    if (item && item->IsSelectable())
    {
        // The press has dealt with the expand button.
        // The click handler ends with the item's click.
        if (!item->GetPartRects(*this).expandButton.Contains(point))
            static_cast<void>(ClickItem(item, point));
    }
    else if (m_clickClearsSelection)
    {
        static_cast<void>(SelectNone());
    }
}

void ZoReportCtrl::OnItemClick(ZoReportCtrlItem* item, ZoPoint point)
{
    const ZoReportItemProbe probe(*this, item);
    // A click on an item that was already selected toggles its branch. This is asked before the
    // selection changes below, or the click that first selects an item would toggle it too.
    if (IsSelected(item))
        static_cast<void>(ExpandItem(item, ReportExpand::Toggle));
    // The expansion may have deleted the item, which the lines below dereference.
    if (probe.IsItemGone())
        return;

    // The order decides: Shift beats Ctrl, which then only makes the range add to the selection
    // instead of replacing it. A deferred click leaves the selection alone for now.
    if (ZoIsKeyDown(VK_SHIFT))
        static_cast<void>(
            SelectRange(item, ZoIsKeyDown(VK_CONTROL) ? ReportOtherItems::Keep : ReportOtherItems::Deselect));
    else if (ClickToggles(*item))
        static_cast<void>(SelectItem(item, {.others = ReportOtherItems::Keep, .state = ReportSelect::Toggle}));
    else if (DefersItemClick(*item))
        ArmDeferredPress(ClientToScreen(point));
    else if (item->IsSelectable())
        static_cast<void>(SelectItem(item));
}

// OnItemClick returns nothing, so this wrapper reports whether the control outlived it.
ZoFate ZoReportCtrl::ClickItem(ZoReportCtrlItem* item, ZoPoint point)
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { OnItemClick(item, point); });
}

// A click with Ctrl does, except that it never takes the last item out of the selection.
bool ZoReportCtrl::ClickToggles(ZoReportCtrlItem& item) const
{
    ZoReportCtrlItem* const request[] = {&item};
    // With one item selected, Ctrl and a click on it yield false, and OnItemClick goes on to its
    // cases without Ctrl.
    return ZoIsKeyDown(VK_CONTROL) && AllowsSelection(request, ReportOtherItems::Keep) &&
           !(item.IsSelected() && GetSelectedItems().GetCount() == 1);
}

void ZoReportCtrl::OnLButtonDblClk(const ZoPoint& point)
{
    ValidateItem(m_press.item);
    static_cast<void>(ActivateItem(m_press.item, point, /*byKeyboard=*/false)); // Nothing follows.
}

void ZoReportCtrl::OnMButtonDown(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoReportCtrlDraw::OnMButtonDown(point);
    if (!probe.IsGone() && FocusOnPress(point) == ZoFate::Alive && m_middleButton == MiddleButton::AutoScroll &&
        !IsFillMode())
        StartAutoScroll();
}

void ZoReportCtrl::StartAutoScroll()
{
    const MiddleScrollMode mode =
        MakeMiddleScrollMode(IsScrollable(m_scrollbars.GetVertical()), IsScrollable(m_scrollbars.GetHorizontal()));
    CMiddleScrollHelper::Start(*this, this, ZoGetCursorClientPos(), mode);
}

void ZoReportCtrl::OnMButtonUp(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoReportCtrlDraw::OnMButtonUp(point);
    if (!probe.IsGone())
        EndPress();
}

void ZoReportCtrl::OnMButtonClick(const ZoPoint& point)
{
    if (ZoReportCtrlItem* item = HitTest(point).item)
        static_cast<void>(MiddleClickItem(item, point)); // Nothing follows.
}

void ZoReportCtrl::OnItemMiddleClick(ZoReportCtrlItem* item, ZoPoint)
{
    if (m_middleButton == MiddleButton::Select)
        static_cast<void>(SelectItem(item, {.mode = kReportSelectByMiddleClick}));
}

ZoFate ZoReportCtrl::MiddleClickItem(ZoReportCtrlItem* item, ZoPoint point)
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { OnItemMiddleClick(item, point); });
}

void ZoReportCtrl::OnRButtonDown(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoReportCtrlDraw::OnRButtonDown(point);
    if (!probe.IsGone() && FocusOnPress(point) == ZoFate::Alive && m_press.item)
        static_cast<void>(HighlightOnPress(
            m_press.item,
            {.others = ZoIsKeyDown(VK_SHIFT) ? ReportOtherItems::Keep : ReportOtherItems::Deselect, .reveal = true}));
}

void ZoReportCtrl::OnRButtonUp(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoReportCtrlDraw::OnRButtonUp(point);
    if (probe.IsGone())
        return;

    EndPress();
    ClearHighlight();
}

bool ZoReportCtrl::OnContextMenu(ZoByValue<ZoWndPtr> windowCopy, const ZoPoint& screen)
{
    const ZoReceivedCopy windowReceived(windowCopy);
    const ZoWndPtr& window = windowReceived.Value();
    // OnContextMenuRequest may settle the request at once. After it, a press without an item is
    // refused unless such menus are wanted, ClaimContextMenu may take the request over, and
    // otherwise a deferred press is armed.
    if (OnContextMenuRequest(window, screen))
        return true;
    if (!m_press.item && !WantsContextMenuWithoutItem())
        return false;

    const ZoSurvived<bool> claimed = ClaimContextMenu();
    if (!claimed.IsGone() && !claimed.Value())
        ArmDeferredPress(screen == kAtSelectionUnsigned ? kAtSelection : screen);
    return true;
}

ZoSurvived<bool> ZoReportCtrl::ClaimContextMenu()
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { return HandlesContextMenu(); });
}

// The hook runs from a timer, so that the menu it opens does not run inside the handling of the click.
void ZoReportCtrl::ArmDeferredPress(ZoPoint screenPoint)
{
    // Finding the selection on the screen may take a layout pass, which may cost the control its life.
    if (screenPoint == kAtSelection && UpdateLayout() == ZoFate::Gone)
        return;
    // Kept in client coordinates, so that it still means the same spot of the control when the
    // timer fires. OnDeferredPress does its hit test with it and converts it back for the hook.
    m_deferredPressPoint = ScreenToClient(screenPoint == kAtSelection ? GetItemActivatePoint() : screenPoint);
    SetTimer(REPORT_TIMER_DEFERRED_PRESS, kDeferredPressDelayMs);
}

ZoFate ZoReportCtrl::OnDeferredPress()
{
    // The items may have moved since ArmDeferredPress, and the hit test needs their current
    // places.
    if (UpdateLayout() == ZoFate::Gone)
        return ZoFate::Gone;
    const ZoPoint screenPoint = ClientToScreen(m_deferredPressPoint);
    ZoReportCtrlItem* item = HitTest(m_deferredPressPoint).item;
    if (!AcceptsDeferredPress(item) && !WantsContextMenuWithoutItem())
        return ZoFate::Alive;

    const ZoWndDeleteProbe probe(this);
    const ZoReportItemProbe itemProbe(*this, item);
    SetFocus();
    if (probe.IsGone())
        return ZoFate::Gone;
    // A null item is allowed here, for when menus without an item are wanted. One that died during
    // the focus change ends the press.
    if (item && itemProbe.IsItemGone())
        return ZoFate::Alive;
    // Highlighted before the hook, because CollectPressedItems reads the highlight.
    if (HighlightOnPress(item, {.reveal = true}) == ZoFate::Gone || probe.IsGone())
        return ZoFate::Gone;
    Invalidate();

    // The hook's menu may destroy the window alone; the flags are the object's, and are reset all the same.
    m_pressHookRunning = true;
    static_cast<void>(PressItems(CollectPressedItems(), screenPoint));
    if (probe.IsDeleted())
        return ZoFate::Gone;

    m_pressHookRunning = false;
    // Restarts the clock by which PressItem knows the press that closed the menu.
    m_pressHookClock.emplace();
    ClearHighlight();
    Invalidate();
    return probe.Fate();
}

ZoReportItemArray ZoReportCtrl::CollectPressedItems() const
{
    ZoReportCtrlItem* highlighted = GetHighlightedItem();
    // With three items selected, a highlight on a fourth yields only the fourth; on one of the
    // three, it yields all three.
    if (highlighted && !highlighted->IsSelected())
        return {highlighted};
    return GetSelectedItems();
}

ZoPoint ZoReportCtrl::GetItemActivatePoint(const ZoReportCtrlItem* item)
{
    const ZoRect rect = GetItemRect(item ? item : GetFirstSelectedItem(), {.scrolled = true, .toClient = true});
    if (rect.IsEmpty())
        return ZoGetCursorClientPos();
    // Four pixels in from the left edge and halfway down: an item whose left edge is at 20 gives x
    // = 24 before the conversion.
    return ClientToScreen(ZoPoint(rect.left + kActivatePointInset, rect.Center().y));
}

void ZoReportCtrl::OnMouseWheel(short delta, const ZoPoint& point)
{
    if (m_wheelBlocked)
        return;
    if (ZoIsKeyDown(VK_CONTROL) && ZoIsKeyDown(VK_SHIFT))
    {
        OnCtrlShiftWheel(delta);
        return;
    }

    const ZoSurvived<bool> scrolled =
        WheelScroll(delta, ZoIsKeyDown(VK_SHIFT) ? ScrollOrientation::Horizontal : ScrollOrientation::Vertical);
    if (scrolled.IsGone())
        return;

    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    // Scrolling moves the items away from under the tooltip, so it goes. With no bar to scroll,
    // the base class gets the wheel.
    if (scrolled.Value())
        DestroyTooltip();
    else
        ZoReportCtrlDraw::OnMouseWheel(delta, point);
}

// Answers whether there is a bar to scroll. Without a vertical one, the wheel turns the horizontal one.
ZoSurvived<bool> ZoReportCtrl::WheelScroll(short delta, ScrollOrientation orientation)
{
    // The layout pass may destroy the window alone, which ends the wheel's handling as surely as a deletion.
    const ZoWndDeleteProbe probe(this);
    if (UpdateLayout() == ZoFate::Gone || probe.IsGone())
        return ZoSurvived<bool>::Gone();
    // Asked for vertical with only a horizontal bar, it turns that one. Asked for horizontal with
    // only a vertical bar, it scrolls nothing and answers false.
    const bool vertical = orientation == ScrollOrientation::Vertical && m_scrollbars.IsVerticalShown();
    if (!vertical && !m_scrollbars.IsHorizontalShown())
        return false;

    (vertical ? m_scrollbars.GetVertical() : m_scrollbars.GetHorizontal())->ScrollByWheel(delta);
    if (probe.IsGone())
        return ZoSurvived<bool>::Gone();
    UpdateScrollbars();
    return true;
}

void ZoReportCtrl::OnMouseHWheel(short delta, const ZoPoint& point)
{
    // Windows reports a tilt to the right as positive, while a positive turn of the vertical wheel
    // scrolls back towards the start. So 120 becomes -120 for the bar, and the base class gets the
    // original value.
    if (WheelScroll(static_cast<short>(-delta), ScrollOrientation::Horizontal).IsGone())
        return;
    ZoReportCtrlDraw::OnMouseHWheel(delta, point);
}
