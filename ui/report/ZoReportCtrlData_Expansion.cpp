// Expanding and collapsing items, and keeping the expanded paths.

#include "ui/report/ZoReportCtrlData.h"

#include "ui/report/ZoReportItemProbe.h"

namespace
{
ReportExpand ToState(bool expand)
{
    return expand ? ReportExpand::Expand : ReportExpand::Collapse;
}

// The siblings that share the item's layout row: the previous ones first, each side from the item outwards.
std::vector<ZoReportCtrlItem*> GetRowNeighbours(const ZoReportCtrlItem& item)
{
    // In a row A, B, C, D, the item C gets B, A, D. The list is complete before the caller touches
    // a neighbour, since collapsing one runs hooks that can change the sibling links this walk
    // follows.
    std::vector<ZoReportCtrlItem*> neighbours;
    // Items without a layout row would compare equal to one another and be taken for neighbours.
    if (item.GetRow() == ZoReportCtrlItem::kNone)
        return neighbours;

    for (const auto step : {&ZoReportCtrlItem::GetPrevSibling, &ZoReportCtrlItem::GetNextSibling})
    {
        for (auto* sibling = (item.*step)(); sibling && sibling->GetRow() == item.GetRow();
             sibling = (sibling->*step)())
            neighbours.push_back(sibling);
    }
    return neighbours;
}
} // namespace

// True means that the change was let through; false, that there was nothing to do, or that the
// item was refused or lost before the change; gone, that the control did not survive. Hooks may
// destroy the item at several steps, so the probe is asked before the item is touched again. The
// size report at the end runs even without the item, since the control still stands.
ZoSurvived<bool> ZoReportCtrlData::ExpandItem(ZoReportCtrlItem* item, ReportExpand state, bool ensureVisible)
{
    if (!item || !item->IsExpandable())
        return false;
    const bool expand = state == ReportExpand::Toggle ? !item->IsExpanded() : state == ReportExpand::Expand;
    if (expand == item->IsExpanded() || !ContainsItem(item))
        return false;

    const ZoReportItemProbe probe(*this, item);
    const ZoSurvived<std::optional<ZoSize>> sizeBefore = RememberContentSize();
    if (sizeBefore.IsGone())
        return ZoSurvived<bool>::Gone();
    // Changes marked earlier are raised first, while the item still has its old state.
    if (!probe.IsItemGone() && RaiseChange(m_changeFlags) == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();
    if (!probe.IsItemGone() && PrepareExpansion(*item, expand) == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();

    bool allowed = false;
    if (!probe.IsItemGone())
    {
        const ZoSurvived<bool> asked = AskExpand(*item, expand);
        if (asked.IsGone())
            return ZoSurvived<bool>::Gone();
        allowed = asked.Value() && !probe.IsItemGone();
    }
    if (allowed && ChangeExpansion(*item, expand, ensureVisible, probe) == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();
    if (ReportContentSize(sizeBefore.Value()) == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();
    return allowed;
}

// Carries out what ExpandItem has prepared and had allowed. Alive is also the answer when the item
// is lost on the way; only the loss of the control is passed up.
ZoFate ZoReportCtrlData::ChangeExpansion(ZoReportCtrlItem& item, bool expand, bool ensureVisible,
                                         const ZoReportItemProbe& probe)
{
    // The selection must not vanish into a neighbour that closes to make room.
    if (expand)
    {
        // Closing a neighbour does not lead to a further round of neighbours, since this step is
        // taken only when expanding.
        const ZoSurvived<bool> hadSelection = CollapseRowNeighbours(item);
        if (hadSelection.IsGone() ||
            (hadSelection.Value() && !probe.IsItemGone() && !item.IsSelected() && SelectItem(&item).IsGone()))
            return ZoFate::Gone;
    }
    if (probe.IsItemGone())
        return ZoFate::Alive;

    item.SetFlag(REPORT_ITEM_EXPANDED, expand);
    // If the preparation left the item without children, the expanded flag just set is taken off
    // again, together with the on-demand mark, so that an item with nothing below it does not stay
    // open.
    if (expand && !item.HasChildren())
        item.SetFlag(REPORT_ITEM_EXPANDED | REPORT_ITEM_CHILDREN_ON_DEMAND, /*on=*/false);

    MarkChanged(REPORT_CHANGE_EXPANDED);
    if (FinishExpansion(item, expand) == ZoFate::Gone)
        return ZoFate::Gone;
    if (expand && ensureVisible && !probe.IsItemGone())
        return Reveal(&item, {.withChildren = true}).Fate();
    return ZoFate::Alive;
}

// Within a series of changes the size is not looked at, which would take a layout pass for each of them.
ZoSurvived<std::optional<ZoSize>> ZoReportCtrlData::RememberContentSize()
{
    if ((m_changeFlags & REPORT_CHANGE_BEGIN) != 0)
        return std::optional<ZoSize>();
    // Measuring takes a layout pass, which may cost the control its life.
    if (UpdateLayout() == ZoFate::Gone)
        return ZoSurvived<std::optional<ZoSize>>::Gone();
    return std::optional<ZoSize>(GetIdealSize(ReportMargins::With));
}

ZoFate ZoReportCtrlData::ReportContentSize(const std::optional<ZoSize>& before)
{
    // Without an earlier size there is nothing to compare, and no layout pass is spent.
    if (!before)
        return ZoFate::Alive;
    // Measuring takes a layout pass, which may cost the control its life.
    if (UpdateLayout() == ZoFate::Gone)
        return ZoFate::Gone;
    return *before != GetIdealSize(ReportMargins::With) ? AnnounceContentSize() : ZoFate::Alive;
}

ZoSurvived<bool> ZoReportCtrlData::CollapseRowNeighbours(ZoReportCtrlItem& item)
{
    bool hadSelection = false;
    for (ZoReportCtrlItem* neighbour : GetRowNeighbours(item))
    {
        // A hook run for an earlier neighbour has taken this one out, so the rest of the list is
        // no longer relied on.
        if (!ContainsItem(neighbour))
            break;
        // A selection anywhere in the neighbour's branch counts, because closing the branch hides
        // it.
        hadSelection = hadSelection || IsSelected(neighbour, ReportSubtree::WithDescendants);
        if (ExpandItem(neighbour, ReportExpand::Collapse).IsGone())
            return ZoSurvived<bool>::Gone();
    }
    return hadSelection;
}

ZoSurvived<bool> ZoReportCtrlData::ExpandAll(bool expand)
{
    return ExpandDescendants(*m_root, expand);
}

ZoFate ZoReportCtrlData::ExpandSubtree(ZoReportCtrlItem& item)
{
    return ExpandDescendants(item, /*expand=*/true).Fate();
}

// Children that are supplied on demand join the walk. It ends early when a hook removes the item that it is at.
ZoSurvived<bool> ZoReportCtrlData::ExpandDescendants(ZoReportCtrlItem& top, bool expand)
{
    // Measured before the series is marked below: with that flag set, RememberContentSize gives no
    // size, and the comparison at the end would be dropped.
    const ZoSurvived<std::optional<ZoSize>> sizeBefore = RememberContentSize();
    if (sizeBefore.IsGone())
        return ZoSurvived<bool>::Gone();
    MarkChanged(REPORT_CHANGE_BEGIN);

    bool anyDiffered = false;
    for (ZoReportCtrlItem* item = top.GetFirstChild(); item && item->IsWithin(top);
         item = item->GetNextInWalk(ReportWalk::WholeTree))
    {
        if (item->IsExpanded() == expand)
            continue;
        // The answer says that some item was not in the wanted state, even if it cannot expand or
        // its change was refused.
        anyDiffered = true;
        if (!item->IsExpandable())
            continue;

        const ZoReportItemProbe probe(*this, item);
        if (ExpandItem(item, ToState(expand)).IsGone())
            return ZoSurvived<bool>::Gone();
        if (probe.IsItemGone())
            return true;
    }

    if (ReportContentSize(sizeBefore.Value()) == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();
    return anyDiffered;
}

// Parents are listed before the items inside them, so that ExpandPaths meets them in that order.
void ZoReportCtrlData::CollectExpandedPaths(ZoStringArray& paths, bool expanded) const
{
    for (const ZoReportCtrlItem* item = m_root->GetFirstChild(); item;)
    {
        if (item->IsExpandable() && item->IsExpanded() == expanded)
        {
            paths.Add(GetItemPath(*item));
            item = item->GetNextInWalk(ReportWalk::WholeTree);
        }
        else
        {
            item = item->GetNextAfterSubtree();
        }
    }
}

ZoFate ZoReportCtrlData::ExpandPaths(const ZoStringArray& paths, int firstIndex, bool expand)
{
    // The index serves the exact text lookups that FindItemByPath makes for every part of every
    // path.
    m_textIndex.emplace();
    for (int index = firstIndex; index < paths.GetCount(); ++index)
    {
        const ZoSurvived<ZoReportCtrlItem*> found = FindItemByPath(paths[index], kPathSeparator);
        // A path that no longer leads to an item is passed over, and the rest still apply. The
        // early return leaves the index alone, as it went with the control.
        if (found.IsGone() || (found.Value() != nullptr && ExpandItem(found.Value(), ToState(expand)).IsGone()))
            return ZoFate::Gone;
    }
    m_textIndex.reset();
    return ZoFate::Alive;
}
