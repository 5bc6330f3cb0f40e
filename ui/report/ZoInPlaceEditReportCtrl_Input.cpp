// The clicks and keys that begin an in-place edit, and moving the edit from cell to cell.

#include "ui/report/ZoInPlaceEditReportCtrl.h"

#include "ui/report/ZoReportItemProbe.h"
#include "ui/window/ZoKeyboard.h"
#include "ui/window/ZoWndQueries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// A second click is a slow one when it is near the first, and neither hasty nor an afterthought.
constexpr double kSlowClickRadius = 20;
constexpr double kSlowClickMinMs = 750;
constexpr double kSlowClickMaxMs = 3500;
// Long enough for it to turn out to be the first half of a double click.
constexpr UINT kSlowClickDelayMs = 250;

bool IsOnCell(const ZoReportHit& hit)
{
    return (hit.item != nullptr) && hit.column >= 0;
}
} // namespace

void ZoInPlaceEditReportCtrl::RememberClickCell(ZoPoint point)
{
    const ZoReportHit hit = HitTest(point);
    m_cellItem = IsOnCell(hit) ? hit.item : nullptr;
    if (m_cellItem)
        m_cellColumn = hit.column;
}

void ZoInPlaceEditReportCtrl::OnItemClick(ZoReportCtrlItem* item, ZoPoint point)
{
    KillTimer(REPORT_TIMER_INPLACE_EDIT);
    const ZoReportHit hit = HitTest(point);
    const bool onCell = (item != nullptr) && IsOnCell(hit);
    const bool onSameCell = onCell && item == m_cellItem && hit.column == m_cellColumn;
    RememberClickCell(point);

    // The slot ends with the edit or the check, so the fate is its wrapper's to tell.
    if (m_editOnClick && onCell && IsEditingEnabled({&item, 1}, hit.column))
    {
        static_cast<void>(EditItem(item, hit.column));
        return;
    }
    if (m_checkOnClick && item)
    {
        if (const ReportCheck state = GetCheckState(*item); state != ReportCheck::Locked)
            static_cast<void>(
                CheckItem(item, state == ReportCheck::Unchecked ? ReportCheck::Checked : ReportCheck::Unchecked));
        return;
    }

    if (onSameCell && IsSlowSecondClick(point))
        SetTimer(REPORT_TIMER_INPLACE_EDIT, kSlowClickDelayMs);
    ZoInPlaceFindReportCtrl::OnItemClick(item, point);
}

bool ZoInPlaceEditReportCtrl::IsSlowSecondClick(ZoPoint point) const
{
    const ZoPoint moved = point - GetLastClickPoint();
    const double pause = GetClickStopwatch().GetElapsedMs();
    return std::hypot(moved.X(), moved.Y()) <= kSlowClickRadius && pause > kSlowClickMinMs && pause < kSlowClickMaxMs;
}

void ZoInPlaceEditReportCtrl::OnTimer(UINT_PTR id)
{
    if (id == REPORT_TIMER_INPLACE_EDIT)
        static_cast<void>(OnSlowClickTimer()); // Nothing follows.
    else
        ZoInPlaceFindReportCtrl::OnTimer(id);
}

ZoFate ZoInPlaceEditReportCtrl::OnSlowClickTimer()
{
    KillTimer(REPORT_TIMER_INPLACE_EDIT);
    if (!m_editingEnabled || !m_editOnSlowClick)
        return ZoFate::Alive;

    // On a branch, the second click has expanded or collapsed it.
    const ZoReportItemArray selected = GetSelectedItems();
    if (selected.GetCount() == 1 && selected[0] == GetPress().item && !selected[0]->IsExpandable())
        return EditItem(selected[0], kNoColumn).Fate();
    return ZoFate::Alive;
}

void ZoInPlaceEditReportCtrl::OnLButtonDblClk(const ZoPoint& point)
{
    KillTimer(REPORT_TIMER_INPLACE_EDIT);
    m_cellItem = nullptr;
    ZoInPlaceFindReportCtrl::OnLButtonDblClk(point);
}

// Asking for the menu while the left button is held edits the cell under the cursor instead.
bool ZoInPlaceEditReportCtrl::HandlesContextMenu()
{
    if (!ZoIsKeyDown(VK_LBUTTON) || GetSecondExtraFlag())
        return false;

    const ZoReportHit hit = HitTest(ZoGetCursorClientPos(this));
    if (!IsOnCell(hit))
        return false;

    OnMouseClickCancel();
    static_cast<void>(EditItem(hit.item->IsSelected() ? nullptr : hit.item, hit.column)); // Claimed all the same.
    return true;
}

void ZoInPlaceEditReportCtrl::NotifyFocusLost()
{
    m_cellItem = nullptr;
    ZoInPlaceFindReportCtrl::NotifyFocusLost();
}

bool ZoInPlaceEditReportCtrl::OnKeyDown(UINT key, KeyInput input)
{
    return !m_editor && ZoInPlaceFindReportCtrl::OnKeyDown(key, input);
}

bool ZoInPlaceEditReportCtrl::MoveToNextEditableCell(UINT key)
{
    if (!m_moveWithKeys)
        return false;

    const std::optional<Cell> target = UpdateLayout() == ZoFate::Alive ? FindCellForKey(key) : std::nullopt;
    if (!target)
        return true;

    // The edited item may be merely highlighted, and the selection somewhere else. The slot ends with the move, so
    // the fate is its wrapper's to tell.
    ZoReportCtrlItem* const edited = m_editItems.GetFirst();
    if (target->item)
        static_cast<void>(EditItem(target->item, target->column));
    else if (edited)
        static_cast<void>(EditItem(edited->IsSelected() ? nullptr : edited, target->column));
    else
        static_cast<void>(StopEditing()); // nothing follows
    return true;
}

ZoSurvived<bool> ZoInPlaceEditReportCtrl::MoveEditWithKey(UINT key)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { return MoveToNextEditableCell(key); });
}

std::optional<ZoInPlaceEditReportCtrl::Cell> ZoInPlaceEditReportCtrl::FindCellForKey(UINT key)
{
    const int row = GetItemIndex(m_editItems.GetFirst());
    const int lastRow = GetRowCount() - 1;
    const ZoReportVisibleRows visible = GetVisibleRows();
    const int page = std::max(visible.lastRow - visible.firstRow, 1);
    const auto inRow = [this](int target) { return Cell{GetItemAtPosition(target), m_editColumn}; };

    switch (key)
    {
    case VK_TAB:
        return FindEditableCell(row, ZoIsKeyDown(VK_SHIFT) ? -1 : 1);
    case VK_LEFT:
        return FindEditableCell(row, -1);
    case VK_RIGHT:
        return FindEditableCell(row, 1);
    case VK_RETURN:
    case VK_DOWN:
        return inRow(row + 1);
    case VK_UP:
        return row > 0 ? std::optional(inRow(row - 1)) : std::nullopt;
    case VK_PRIOR:
        return inRow(std::max(row - page, 0));
    case VK_NEXT:
        return inRow(std::min(row + page, lastRow));
    case VK_HOME:
        return inRow(0);
    case VK_END:
        return inRow(lastRow);
    default:
        return std::nullopt;
    }
}

// Goes once round all the cells, which are numbered in reading order.
ZoInPlaceEditReportCtrl::Cell ZoInPlaceEditReportCtrl::FindEditableCell(int startRow, int step)
{
    const std::int64_t columnCount = GetColumnCount();
    const std::int64_t cellCount = GetRowCount() * columnCount;

    // When the edited row is gone, the search comes in from outside the list.
    const bool hasStart = startRow != ZoReportCtrlItem::kNone;
    const std::int64_t outside = step > 0 ? -1 : cellCount;
    std::int64_t cell = hasStart ? startRow * columnCount + GetColumnPosition(m_editColumn) : outside;

    for (std::int64_t visited = hasStart ? 1 : 0; visited < cellCount; ++visited)
    {
        cell = (cell + step + cellCount) % cellCount;
        const auto row = static_cast<int>(cell / columnCount);
        const int column = GetColumnAtPosition(static_cast<int>(cell % columnCount));
        ZoReportCtrlItem* const item = GetItemAtPosition(row);
        if (item && IsEditingEnabled({&item, 1}, column))
            return {row == startRow ? nullptr : item, column};
    }
    return {nullptr, m_editColumn};
}
