#include "ui/report/ZoReportCtrlHeader.h"

#include "core/containers/ZoQSort.h"
#include "core/host/api/ZoTextFlags.h"
#include "ui/report/ZoColumnReportCtrl.h"
#include "ui/report/ZoColumnWidths.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr UINT kTooltipDelayMs = 50;
// Neither follows the DPI.
constexpr int kDividerReach = 6;
constexpr double kMoveThreshold = 16.0;
} // namespace

std::uint32_t ZoReportCtrlHeader::CColumn::GetTextAlignment() const
{
    switch (flags & REPORT_COLUMN_ALIGN_MASK)
    {
    case REPORT_COLUMN_RIGHT:
        return ZoTextFlags::kVCenter | ZoTextFlags::kRight;
    case REPORT_COLUMN_CENTER:
        return ZoTextFlags::kVCenter | ZoTextFlags::kCenter;
    default:
        return ZoTextFlags::kVCenter;
    }
}

void ZoReportCtrlHeader::OnInitialize()
{
    ZoControlWnd::OnInitialize();
    SetTooltipDelay(kTooltipDelayMs);
}

void ZoReportCtrlHeader::OnLayout(CLayoutHelper& layout)
{
    ZoControlWnd::OnLayout(layout);
    RecalcColumns(ColumnsNotice::Silent);
}

const ZoReportCtrlHeader::CColumn* ZoReportCtrlHeader::GetColumnAtOrder(int displayOrder) const
{
    const auto found = std::ranges::find(m_columns, displayOrder, &CColumn::displayOrder);
    return found != m_columns.end() ? *found : nullptr;
}

ZoPointerArray<ZoReportCtrlHeader::CColumn> ZoReportCtrlHeader::GetColumns() const
{
    struct CCompare final : IZoQSortCompare<CColumn*>
    {
        [[nodiscard]] int Compare(CColumn* const& a, CColumn* const& b) const override
        {
            const int byOrder = CompareInts(&a->displayOrder, &b->displayOrder);
            return byOrder != 0 ? byOrder : CompareInts(&a->index, &b->index);
        }
    };

    ZoPointerArray<CColumn> sorted;
    for (CColumn* column : m_columns)
        sorted.Add(column);
    ZoQSort<CColumn*>(CCompare()).Sort(sorted);
    return sorted;
}

int ZoReportCtrlHeader::GetTotalWidth() const
{
    const CColumn* last = GetColumnAtOrder(GetColumnCount() - 1);
    return last ? last->rect.Right() : 0;
}

ZoRect ZoReportCtrlHeader::GetShownRect(const CColumn& column) const
{
    const int areaLeft = ParentToClient(m_owner.GetItemArea()).left;
    return column.rect.Shifted(areaLeft - (column.frozen ? 0 : m_owner.GetDisplayedScroll().X()), 0);
}

int ZoReportCtrlHeader::HitTest(ZoPoint point, HitMode mode) const
{
    if (mode == HitMode::Drop)
        return FindDropColumn(point);

    const auto hit =
        std::ranges::find_if(m_columns, [&](const CColumn* column) { return IsHit(*column, point, mode); });
    return hit != m_columns.end() ? (*hit)->index : kNoColumn;
}

bool ZoReportCtrlHeader::IsHit(const CColumn& column, ZoPoint point, HitMode mode) const
{
    const ZoRect rect = GetShownRect(column);
    if (mode == HitMode::Cell)
        return rect.Contains(point);
    if (mode == HitMode::Band)
        return point.x >= rect.left && point.x < rect.right;

    const ZoRect divider(rect.right - kDividerReach, rect.top, rect.right + kDividerReach, rect.bottom);
    return divider.Contains(point) && m_owner.CanResizeColumn(column.index);
}

int ZoReportCtrlHeader::FindDropColumn(ZoPoint point) const
{
    const int lastOrder = GetColumnCount() - 1;
    int order = point.x < GetClientRect().left ? 0 : lastOrder;

    if (const CColumn* hit = GetColumn(HitTest(point, HitMode::Band)))
    {
        const CColumn* dragged = GetColumn(m_drag.dragColumn);
        if (hit == dragged)
            return hit->index;

        // The column goes into the gap on the nearer side. Coming from the left, it leaves a place free behind it.
        const int gap = hit->displayOrder + (point.x > GetShownRect(*hit).Center().x ? 1 : 0);
        const bool fromLeft = (dragged != nullptr) && dragged->displayOrder < hit->displayOrder;
        order = std::min(fromLeft ? gap - 1 : gap, lastOrder);
    }

    const CColumn* target = GetColumnAtOrder(order);
    return target ? target->index : kNoColumn;
}

void ZoReportCtrlHeader::InsertColumn(const ZoString& name)
{
    auto column = std::make_unique<CColumn>();
    column->name = name;
    m_columns.InsertAt(0, std::move(column));

    // A drag would go on with whichever column has its index now.
    m_drag = {};
    RecalcColumns(ColumnsNotice::NotifyOwner);
}

void ZoReportCtrlHeader::RemoveAllColumns()
{
    m_columns.RemoveAll();
    m_drag = {};
    RecalcColumns(ColumnsNotice::NotifyOwner);
}

bool ZoReportCtrlHeader::SetColumnWidth(int column, int width)
{
    CColumn* resized = m_columns.GetAt(column);
    width = ClampColumnWidth(width);
    if (!resized || resized->width == width)
        return false;

    resized->width = width;
    RecalcColumns(ColumnsNotice::NotifyOwner);
    return true;
}

bool ZoReportCtrlHeader::MoveColumn(int column, int displayOrder)
{
    CColumn* moved = m_columns.GetAt(column);
    if (!moved)
        return false;
    const int target = std::clamp(displayOrder, 0, GetColumnCount() - 1);
    if (target == moved->displayOrder)
        return false;

    ZoPointerArray<CColumn> sorted = GetColumns();
    sorted.RemoveAt(moved->displayOrder);
    sorted.InsertAt(target, moved);
    for (int order = 0; order < sorted.GetCount(); ++order)
        sorted[order]->displayOrder = order;

    // The owner may remove the header alone, so the loop watches the header itself.
    const ZoWndDeleteProbe probe(this);
    for (int index = column; !probe.IsDeleted() && index < GetColumnCount(); ++index)
        static_cast<void>(m_owner.ReportColumnMoved(index));
    if (!probe.IsDeleted())
        RecalcColumns(ColumnsNotice::NotifyOwner);
    return true;
}

bool ZoReportCtrlHeader::SetColumnFlags(int column, std::uint32_t flags)
{
    if (!GetColumn(column))
        return false;

    m_columns[column]->flags = flags;
    RecalcColumns(ColumnsNotice::NotifyOwner);
    return true;
}

bool ZoReportCtrlHeader::SetColumnFrozen(int column, bool frozen)
{
    if (!GetColumn(column))
        return false;

    m_columns[column]->frozen = frozen;
    RecalcColumns(ColumnsNotice::NotifyOwner);
    return true;
}

void ZoReportCtrlHeader::RecalcColumns(ColumnsNotice notice)
{
    for (int index = 0; index < GetColumnCount(); ++index)
        m_columns[index]->index = index;

    const ZoRect client = GetClientRect();
    int order = 0;
    int x = 0;
    for (CColumn* column : GetColumns())
    {
        column->displayOrder = order++;
        column->rect = {x, client.top, x + column->width, client.bottom};
        x += column->width;
    }

    Invalidate();
    if (notice == ColumnsNotice::NotifyOwner && !m_owner.IsInColumnUpdate())
    {
        // The owner's answer may delete it, and this header with it.
        if (m_owner.RaiseChange(REPORT_CHANGE_BEGIN) == ZoFate::Alive)
            static_cast<void>(m_owner.RaiseChange(REPORT_CHANGE_COLUMNS));
    }
}

bool ZoReportCtrlHeader::IsIdle() const
{
    return !IsResizing() && !IsMoving() && !m_owner.IsInHeaderCall();
}

void ZoReportCtrlHeader::OnLButtonDown(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoControlWnd::OnLButtonDown(point);
    if (probe.IsGone())
        return;

    m_drag = {.pressColumn = HitTest(point, HitMode::Cell),
              .pressPoint = point,
              .resizeColumn = HitTest(point, HitMode::Divider)};
    if (const CColumn* column = GetColumn(m_drag.resizeColumn))
    {
        m_drag.grabOffset = GetShownRect(*column).right - point.x;
        // The columns may now outgrow the view, and the user must be able to reach them all.
        if (m_owner.GetHorzScrollbarMode() == ZoScrollbarMode::Never)
            m_owner.SetHorzScrollbarMode(ZoScrollbarMode::Automatic);
    }
    SetCapture();
    Invalidate();
}

void ZoReportCtrlHeader::OnMouseMove(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoControlWnd::OnMouseMove(point);
    if (probe.IsGone())
        return;

    Invalidate();
    const ZoPoint moved = point - m_drag.pressPoint;
    if (IsResizing())
        FollowDivider(point);
    else if (IsIdle() && std::hypot(moved.X(), moved.Y()) > kMoveThreshold)
        m_drag.dragColumn = m_drag.pressColumn;
}

void ZoReportCtrlHeader::FollowDivider(ZoPoint point)
{
    const CColumn& column = *m_columns[m_drag.resizeColumn];
    const int delta = m_drag.grabOffset + point.x - GetShownRect(column).right;
    if (delta == 0)
        return;

    m_drag.resized = true;
    SetColumnWidth(column.index, column.width + delta);
}

void ZoReportCtrlHeader::OnMouseLeave()
{
    ZoControlWnd::OnMouseLeave();
    Invalidate();
}

void ZoReportCtrlHeader::OnLButtonUp(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ReleaseCapture();
    ZoControlWnd::OnLButtonUp(point);
    if (probe.IsGone())
        return;
    const ZoSurvived<bool> changed = FinishDrag(point);
    if (changed.IsGone())
        return;
    if (changed.Value())
        static_cast<void>(m_owner.ReportColumnsChanged());
    if (probe.IsGone())
        return;

    m_drag = {};
    Invalidate();
}

ZoSurvived<bool> ZoReportCtrlHeader::FinishDrag(ZoPoint point)
{
    const ZoWndDeleteProbe probe(this);
    if (IsResizing())
    {
        OnMouseMove(point);
        if (probe.IsGone())
            return ZoSurvived<bool>::Gone();
        return m_drag.resized;
    }

    const CColumn* target = IsMoving() ? GetColumn(HitTest(point, HitMode::Drop)) : nullptr;
    if (!target)
        return false;
    const bool moved = MoveColumn(m_drag.dragColumn, target->displayOrder);
    if (probe.IsGone())
        return ZoSurvived<bool>::Gone();
    return moved;
}

void ZoReportCtrlHeader::OnLButtonClick(const ZoPoint&)
{
    if (IsIdle())
        static_cast<void>(NotifyClick(&ZoColumnReportCtrl::ClickColumn, m_drag.pressColumn)); // Nothing follows.
}

void ZoReportCtrlHeader::OnRButtonUp(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoControlWnd::OnRButtonUp(point);
    if (!probe.IsGone() && !m_owner.IsInHeaderCall())
        static_cast<void>(NotifyClick(&ZoColumnReportCtrl::RightClickColumn, HitTest(point, HitMode::Cell)));
}

ZoFate ZoReportCtrlHeader::NotifyClick(ZoFate (ZoColumnReportCtrl::*tell)(int), int column)
{
    ZoColumnReportCtrl& owner = m_owner;
    const ZoWndDeleteProbe probe(&owner);
    owner.SetFocus();
    if (probe.IsGone())
        return ZoFate::Gone;

    // The flag is the owner's, and is cleared also when only its window was destroyed.
    owner.SetInHeaderCall(true);
    static_cast<void>((owner.*tell)(column));
    if (probe.IsDeleted())
        return ZoFate::Gone;
    owner.SetInHeaderCall(false);
    return probe.Fate();
}

void ZoReportCtrlHeader::OnLButtonDblClk(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    m_owner.SetFocus();
    const int column = !probe.IsGone() ? HitTest(point, HitMode::Divider) : kNoColumn;
    if (column == kNoColumn)
        return;

    // Or the release would drag the divider back under the cursor.
    m_drag.resizeColumn = kNoColumn;
    static_cast<void>(m_owner.SizeColumns(column, column, ReportColumnSizing::Content));
    if (!probe.IsGone())
        static_cast<void>(m_owner.ReportColumnsChanged()); // Nothing follows.
}

UINT ZoReportCtrlHeader::GetCursorId(const ZoPoint& point)
{
    return HitTest(point, HitMode::Divider) != kNoColumn ? ZoCursorId::kSizeWestEast : ZoControlWnd::GetCursorId(point);
}

ZoString ZoReportCtrlHeader::GetTooltipText(const ZoPoint& point)
{
    const CColumn* column = IsIdle() ? GetColumn(HitTest(point, HitMode::Cell)) : nullptr;
    if (!column || !column->truncated)
        return {};

    SetTooltipPosition(ClientToScreen(column->textRect.TopLeft()));
    return column->name;
}
