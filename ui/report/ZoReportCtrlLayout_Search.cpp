// Finding laid-out items: the conversions between client and content, rectangles, visible rows, and hit tests.

#include "ui/report/ZoReportCtrlLayout.h"

#include <algorithm>
#include <limits>

namespace
{
enum class Probe
{
    // What is sought lies at this child or after it.
    Reached,
    // This child tells nothing.
    PassOver,
    Overshot,
};

// The position search: finds the last child that is reached, or else the first child, by probing in ever finer steps.
// `probe` is given a child and the last one reached so far.
// Not a binary search, because some children tell nothing (a hidden one has no place, a number of them may share one
// row) and a midpoint may land on one of those. Each round probes forward from the last child reached, a quarter of
// the previous step at a time, until it overshoots. Among 1000 children with the sought one at 600, the first round
// probes 250 and 500 (reached) and 750 (overshot); the next, in steps of 62, probes 562 (reached) and 624 (overshot);
// then steps of 15, 3 and 1 end at 600 after fourteen probes in all, and a few more for each child that passes over.
template <typename ProbeFunction>
ZoReportCtrlItem* SearchChildren(ZoReportCtrlItem& parent, ProbeFunction probe)
{
    constexpr int kProbesPerRound = 4;

    const ZoReportItemArray& children = *parent.GetChildArray();
    int reached = 0;
    int step = children.GetCount();
    do
    {
        step = std::max(step / kProbesPerRound, 1);
        for (int index = reached + step; index < children.GetCount(); index += step)
        {
            const Probe result = probe(*children[index], *children[reached]);
            if (result == Probe::Overshot)
                break;
            if (result == Probe::Reached)
                reached = index;
        }
    } while (step > 1);
    return children[reached];
}

// The first child that is not known to lie, with its whole subtree, above `top`.
ZoReportCtrlItem* FindChildAtTop(ZoReportCtrlItem& parent, int top)
{
    ZoReportCtrlItem* child =
        SearchChildren(parent, [top](const ZoReportCtrlItem& at, const ZoReportCtrlItem& reached) {
            if (at.GetRect().top > top)
                return Probe::Overshot;
            return at.GetRect().top > reached.GetRect().top ? Probe::Reached : Probe::PassOver;
        });

    // A coarse step may have landed in the middle of a row.
    while (child->GetPrevSibling() && child->GetColumn() > 0)
        child = child->GetPrevSibling();
    return child;
}

// The child that has the position, or holds the item that has it.
ZoReportCtrlItem* FindChildAtPosition(ZoReportCtrlItem& parent, int position)
{
    return SearchChildren(parent, [position](const ZoReportCtrlItem& at, const ZoReportCtrlItem&) {
        const ZoReportCtrlItem* numbered = &at;
        // An item that may not be selected has no position; the next numbered item in tree order, perhaps one of its
        // own children, stands in for it.
        while (numbered && numbered->HasFlag(REPORT_ITEM_NOT_SELECTABLE))
            numbered = numbered->GetNextInWalk(ReportWalk::WholeTree);
        return numbered && numbered->GetPosition() <= position ? Probe::Reached : Probe::Overshot;
    });
}
} // namespace

ZoRect ZoReportCtrlLayout::ClientToContent(const ZoRect& rect) const
{
    return rect.IsZero() ? rect : rect.Shifted(-GetContentOrigin());
}

ZoRect ZoReportCtrlLayout::ContentToClient(const ZoRect& rect) const
{
    return rect.IsZero() ? rect : rect.Shifted(GetContentOrigin());
}

ZoRect ZoReportCtrlLayout::WidenToContent(ZoRect itemRect) const
{
    if (m_fullWidthRows && !itemRect.IsEmpty())
        itemRect.right = itemRect.left + std::max(itemRect.Width(), GetContentWidth());
    return itemRect;
}

ZoRect ZoReportCtrlLayout::ItemRectToClient(const ZoRect& itemRect) const
{
    return itemRect.IsEmpty() ? itemRect : ContentToClient(WidenToContent(itemRect));
}

ZoRect ZoReportCtrlLayout::GetItemRect(const ZoReportCtrlItem* item, const ZoReportItemRectOptions& options)
{
    if (!item || UpdateLayout() == ZoFate::Gone)
        return {};

    ZoRect rect = WidenToContent(item->GetRect());
    if (rect.IsEmpty())
        return rect;

    const ZoPoint scroll = GetDisplayedScroll();
    if (options.extended)
    {
        const ZoReportCtrlItem* next = NextVisibleItem(item);
        rect.bottom = std::max(rect.bottom, next ? next->GetRect().top : scroll.y + m_itemArea.Height());
    }
    if (options.scrolled)
        rect = rect.Shifted(-scroll);
    return options.toClient ? rect.Shifted(m_itemArea.TopLeft()) : rect;
}

ReportRectPlace ZoReportCtrlLayout::ClassifyRect(const ZoRect& contentRect)
{
    if (contentRect.IsEmpty() || UpdateLayout() == ZoFate::Gone)
        return ReportRectPlace::Empty;

    const int viewTop = GetDisplayedScroll().y;
    if (contentRect.bottom <= viewTop)
        return ReportRectPlace::Above;
    return contentRect.top < viewTop + m_itemArea.Height() ? ReportRectPlace::Visible : ReportRectPlace::Below;
}

ZoReportCtrlItem* ZoReportCtrlLayout::NextVisibleItem(const ZoReportCtrlItem* item)
{
    if (UpdateLayout() == ZoFate::Gone)
        return nullptr;

    // The walk leaps over what lies above the view and stops at the first item below it, so it costs what is in view
    // and the depth, not the whole list, and a paint of a long list stays cheap.
    ZoReportCtrlItem* next = StepTowardsView(item ? *item : GetRoot());
    while (next)
    {
        const ReportRectPlace place = ClassifyRect(next->GetRect());
        if (place == ReportRectPlace::Visible)
            break;
        next = place == ReportRectPlace::Below ? FindRowNeighbourOfAncestor(*next) : StepTowardsView(*next);
    }
    return next;
}

// One step in display order, which leaps over the children that lie above the view.
ZoReportCtrlItem* ZoReportCtrlLayout::StepTowardsView(const ZoReportCtrlItem& item) const
{
    if (!item.HasChildren() || !item.IsExpanded() || item.HasFlag(REPORT_ITEM_HIDDEN))
        return item.GetNextAfterSubtree();
    return FindChildAtTop(*item.GetFirstChild()->GetParent(), GetDisplayedScroll().y);
}

// Where items share a row, the children of one come between it and the next in display order. So the view does not
// end at an item below it while an ancestor has such a neighbour left.
ZoReportCtrlItem* ZoReportCtrlLayout::FindRowNeighbourOfAncestor(const ZoReportCtrlItem& item)
{
    for (const ZoReportCtrlItem* ancestor = item.GetParent(); ancestor; ancestor = ancestor->GetParent())
    {
        ZoReportCtrlItem* neighbour = ancestor->GetNextSibling();
        if (neighbour && neighbour->GetRow() == ancestor->GetRow() &&
            ClassifyRect(neighbour->GetRect()) != ReportRectPlace::Below)
        {
            return neighbour;
        }
    }
    return nullptr;
}

ZoReportVisibleRows ZoReportCtrlLayout::GetVisibleRows()
{
    ZoReportVisibleRows rows{.firstRow = std::numeric_limits<int>::max()};
    for (const ZoReportCtrlItem* item = NextVisibleItem(nullptr); item; item = NextVisibleItem(item))
    {
        ++rows.itemCount;
        rows.firstRow = std::min(rows.firstRow, item->GetRow());
        rows.lastRow = std::max(rows.lastRow, item->GetRow());
    }
    return rows;
}

std::optional<ZoReportVisibleRange> ZoReportCtrlLayout::GetVisibleRange()
{
    // The layout comes first, so that the walks below cannot run a pass of their own, which might delete the control
    // between them.
    if (GetItemCount() <= GetNotSelectableCount() || UpdateLayout() == ZoFate::Gone)
        return std::nullopt;

    ZoReportVisibleRange range;
    int firstColumn = std::numeric_limits<int>::max();
    int lastColumn = 0;
    for (const ZoReportCtrlItem* item = NextVisibleItem(nullptr); item; item = NextVisibleItem(item))
    {
        firstColumn = std::min(firstColumn, item->GetColumn());
        lastColumn = std::max(lastColumn, item->GetColumn());
        if (item->HasFlag(REPORT_ITEM_NOT_SELECTABLE))
            continue;
        if (range.firstPosition == ZoReportCtrlItem::kNone)
            range.firstPosition = item->GetPosition();
        range.lastPosition = item->GetPosition();
    }

    const ZoReportVisibleRows rows = GetVisibleRows();
    // At least 1, since the draw item cache sizes itself by the spans and must never come out empty.
    range.columnSpan = std::max(lastColumn - firstColumn, 1);
    range.rowSpan = std::max(rows.lastRow - rows.firstRow, 1);
    return range;
}

ZoReportHit ZoReportCtrlLayout::HitTest(ZoPoint point, bool searchAll)
{
    if (UpdateLayout() == ZoFate::Gone)
        return {};
    const bool inView = m_itemArea.Contains(point);
    if (!inView && !searchAll)
        return {};

    const auto step = [&](const ZoReportCtrlItem* item) {
        return inView ? NextVisibleItem(item) : GetNextItem(item, ReportWalk::WholeTree, ReportFilter::All);
    };

    ZoReportCtrlItem* hit = nullptr;
    // The first hit ends the search, except on an item that covers its children: those lie inside it and win, the
    // deepest one first.
    for (ZoReportCtrlItem* item = step(nullptr); item && (!hit || hit->CoversChildren()); item = step(item))
    {
        if (item->HitTest(*this, point) && (!hit || item->GetDepth() > hit->GetDepth()))
            hit = item;
    }
    return {.item = hit};
}

int ZoReportCtrlLayout::GetItemIndex(const ZoReportCtrlItem* item)
{
    if (UpdateLayout() == ZoFate::Gone || !item)
        return ZoReportCtrlItem::kNone;
    return item->GetPosition();
}

ZoReportCtrlItem* ZoReportCtrlLayout::GetItemAtPosition(int position)
{
    if (UpdateLayout() == ZoFate::Gone || position < 0 || position >= GetItemCount())
        return nullptr;

    for (ZoReportCtrlItem* item = &GetRoot(); item->HasChildren();)
    {
        // One search per level: the child whose subtree holds the position, until it is the item itself.
        item = FindChildAtPosition(*item, position);
        if (item->GetPosition() == position)
            return item;
    }
    return nullptr;
}

ZoFate ZoReportCtrlLayout::SelectItemsInRect(const ZoRect& contentRect, ReportOtherItems others, ReportSelect state)
{
    if (UpdateLayout() == ZoFate::Gone)
        return ZoFate::Gone;

    const ZoRect area = contentRect.Normalized();
    std::vector<ZoReportCtrlItem*> overlapped;
    for (ZoReportCtrlItem& item : GetItems(ReportWalk::Expanded))
    {
        // Every displayed item is tested, not just those in view: the lasso's rectangle may reach beyond the view while
        // it scrolls.
        if (WidenToContent(item.GetRect()).Intersects(area))
            overlapped.push_back(&item);
    }
    return ApplySelection(overlapped, {.others = others, .state = state}).Fate();
}
