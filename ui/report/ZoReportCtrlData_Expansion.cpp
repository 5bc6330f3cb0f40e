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
    std::vector<ZoReportCtrlItem*> neighbours;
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

bool ZoReportCtrlData::ExpandItem(ZoReportCtrlItem* item, ReportExpand state, bool ensureVisible)
{
    if (!item || !item->IsExpandable())
        return false;
    const bool expand = state == ReportExpand::Toggle ? !item->IsExpanded() : state == ReportExpand::Expand;
    if (expand == item->IsExpanded() || !ContainsItem(item))
        return false;

    const ZoReportItemProbe probe(*this, item);
    const std::optional<ZoSize> sizeBefore = RememberContentSize();
    if (!probe.IsItemGone())
        OnChange(m_changeFlags);
    if (!probe.IsItemGone())
        OnBeforeExpand(*item, expand);

    const bool allowed = !probe.IsItemGone() && CanExpand(*item, expand) && !probe.IsItemGone();
    if (allowed)
        ChangeExpansion(*item, expand, ensureVisible, probe);
    if (!probe.IsGone())
        ReportContentSize(sizeBefore);
    return allowed;
}

void ZoReportCtrlData::ChangeExpansion(ZoReportCtrlItem& item, bool expand, bool ensureVisible,
                                       const ZoReportItemProbe& probe)
{
    // The selection must not vanish into a neighbour that closes to make room.
    if (expand && CollapseRowNeighbours(item) && !probe.IsItemGone() && !item.IsSelected())
        SelectItem(&item);
    if (probe.IsItemGone())
        return;

    item.SetFlag(REPORT_ITEM_EXPANDED, expand);
    if (expand && !item.HasChildren())
        item.SetFlag(REPORT_ITEM_EXPANDED | REPORT_ITEM_CHILDREN_ON_DEMAND, /*on=*/false);

    OnChange(REPORT_CHANGE_EXPANDED);
    OnAfterExpand(item, expand);
    if (expand && ensureVisible && !probe.IsItemGone())
        RevealItem(&item, {.withChildren = true});
}

// Within a series of changes the size is not looked at, which would take a layout pass for each of them.
std::optional<ZoSize> ZoReportCtrlData::RememberContentSize()
{
    if ((m_changeFlags & REPORT_CHANGE_BEGIN) != 0)
        return std::nullopt;
    return GetIdealSize(ReportMargins::With);
}

void ZoReportCtrlData::ReportContentSize(const std::optional<ZoSize>& before)
{
    if (before && *before != GetIdealSize(ReportMargins::With))
        OnContentSizeChanged();
}

bool ZoReportCtrlData::CollapseRowNeighbours(ZoReportCtrlItem& item)
{
    bool hadSelection = false;
    const ZoReportItemProbe probe(*this);
    for (ZoReportCtrlItem* neighbour : GetRowNeighbours(item))
    {
        if (probe.IsGone() || !ContainsItem(neighbour))
            break;
        hadSelection = hadSelection || IsSelected(neighbour, ReportSubtree::WithDescendants);
        ExpandItem(neighbour, ReportExpand::Collapse);
    }
    return hadSelection;
}

bool ZoReportCtrlData::ExpandAll(bool expand)
{
    return ExpandDescendants(*m_root, expand);
}

void ZoReportCtrlData::ExpandSubtree(ZoReportCtrlItem& item)
{
    ExpandDescendants(item, /*expand=*/true);
}

// Children that are supplied on demand join the walk. It ends early when a hook removes the item that it is at.
bool ZoReportCtrlData::ExpandDescendants(ZoReportCtrlItem& top, bool expand)
{
    // Measuring the size may take a layout pass, which may cost the control its life.
    const ZoReportItemProbe control(*this);
    const std::optional<ZoSize> sizeBefore = RememberContentSize();
    if (control.IsGone())
        return false;
    OnChange(REPORT_CHANGE_BEGIN);

    bool anyDiffered = false;
    for (ZoReportCtrlItem* item = top.GetFirstChild(); item && item->IsWithin(top);
         item = item->GetNextInWalk(ReportWalk::WholeTree))
    {
        if (item->IsExpanded() == expand)
            continue;
        anyDiffered = true;
        if (!item->IsExpandable())
            continue;

        const ZoReportItemProbe probe(*this, item);
        ExpandItem(item, ToState(expand));
        if (probe.IsItemGone())
            return true;
    }

    ReportContentSize(sizeBefore);
    return anyDiffered;
}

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

void ZoReportCtrlData::ExpandPaths(const ZoStringArray& paths, int firstIndex, bool expand)
{
    const ZoReportItemProbe probe(*this);
    m_textIndex.emplace();
    for (int index = firstIndex; index < paths.GetCount(); ++index)
    {
        if (ZoReportCtrlItem* item = FindItemByPath(paths[index], kPathSeparator))
            ExpandItem(item, ToState(expand));
        if (probe.IsGone())
            return;
    }
    m_textIndex.reset();
}
