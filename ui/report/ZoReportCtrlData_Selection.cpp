#include "ui/report/ZoReportCtrlData.h"

#include "ui/report/ZoReportItemProbe.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace
{
// The item itself first, its top-level ancestor last.
std::vector<ZoReportCtrlItem*> GetLineage(ZoReportCtrlItem& item)
{
    std::vector<ZoReportCtrlItem*> lineage;
    for (ZoReportCtrlItem* step = &item; !step->IsRoot(); step = step->GetParent())
        lineage.push_back(step);
    return lineage;
}

// Positions cannot tell this, since an item that is not selectable has none.
bool PrecedesInTree(ZoReportCtrlItem& a, ZoReportCtrlItem& b)
{
    const std::vector lineageA = GetLineage(a);
    const std::vector lineageB = GetLineage(b);
    const auto [branchA, branchB] =
        std::mismatch(lineageA.rbegin(), lineageA.rend(), lineageB.rbegin(), lineageB.rend());
    if (branchA == lineageA.rend() || branchB == lineageB.rend())
        return lineageA.size() < lineageB.size();

    const ZoReportCtrlItem* sibling = *branchA;
    while (sibling && sibling != *branchB)
        sibling = sibling->GetNextSibling();
    return sibling != nullptr;
}

// The row that stands for the item: its outermost collapsed ancestor, or else its own.
ZoReportCtrlItem* GetDisplayedRow(ZoReportCtrlItem& item)
{
    ZoReportCtrlItem* row = &item;
    for (ZoReportCtrlItem* ancestor = item.GetParent(); ancestor; ancestor = ancestor->GetParent())
    {
        if (!ancestor->IsExpanded())
            row = ancestor;
    }
    return row;
}

// Both ends, wherever they are, and the displayed items between them, in tree order.
std::vector<ZoReportCtrlItem*> GetRange(ZoReportCtrlItem* first, ZoReportCtrlItem* last)
{
    if (PrecedesInTree(*last, *first))
        std::swap(first, last);

    std::vector range{first};
    const ZoReportCtrlItem* lastRow = GetDisplayedRow(*last);
    for (ZoReportCtrlItem* row = GetDisplayedRow(*first); row != lastRow;)
    {
        row = row->GetNextInWalk(ReportWalk::Expanded);
        range.push_back(row);
    }
    if (range.back() != last)
        range.push_back(last);
    return range;
}
} // namespace

struct ZoReportCtrlData::SelectionRun
{
    ZoReportSelectOptions options;
    bool changed = false;
};

bool ZoReportCtrlData::SelectItems(ZoReportItemSpan items, const ZoReportSelectOptions& options)
{
    if (m_selecting)
        return false;

    // A copy, since the hooks may change the caller's array.
    std::vector<ZoReportCtrlItem*> request(items.begin(), items.end());
    std::erase_if(request, [this](const ZoReportCtrlItem* item) { return !ContainsItem(item); });

    const ZoReportItemProbe probe(*this);
    SelectionRun run{options};
    m_selecting = true;
    OnChange(REPORT_CHANGE_BEGIN);
    if (options.state == ReportSelect::Deselect || AllowsSelection(request, options.add))
        RunSelection(run, request);
    if (probe.IsControlGone())
        return run.changed;

    m_textIndex.reset();
    m_selecting = false;
    if (run.changed)
        OnSelectionChanged();
    return run.changed;
}

void ZoReportCtrlData::RunSelection(SelectionRun& run, const std::vector<ZoReportCtrlItem*>& request)
{
    if (request.size() > 1)
        m_textIndex.emplace();

    if (!run.options.add && run.options.state != ReportSelect::Toggle)
    {
        const ZoReportItemArray selected = GetSelectedItems();
        const auto kept = selected.IsEmpty() ? std::unordered_set<ZoReportCtrlItem*>()
                                             : std::unordered_set(request.begin(), request.end());
        for (ZoReportCtrlItem* item : selected)
        {
            if (!kept.contains(item) && !SelectInRun(run, item, ReportSelect::Deselect, /*setAnchor=*/false))
                return;
        }
        if (run.options.state == ReportSelect::Deselect)
            return;
    }

    for (ZoReportCtrlItem* item : request)
    {
        if (!SelectInRun(run, item, run.options.state, /*setAnchor=*/request.size() == 1))
            return;
    }
}

// Selects or deselects one item. False ends the run: a hook has destroyed the item, and perhaps the control.
bool ZoReportCtrlData::SelectInRun(SelectionRun& run, ZoReportCtrlItem* item, ReportSelect state, bool setAnchor)
{
    if (!ContainsItem(item))
        return true;

    const bool wanted = state == ReportSelect::Toggle ? !item->IsSelected() : state == ReportSelect::Select;
    const bool select = wanted && !item->HasFlag(REPORT_ITEM_NOT_SELECTABLE);
    const bool unchanged = select == item->IsSelected();
    if (unchanged && !(select && item->HasFlag(REPORT_ITEM_RESELECTABLE)))
    {
        if (select && setAnchor)
            SetAnchorAndCaret(item);
        return true;
    }

    const ZoReportItemProbe probe(*this, item);
    const bool allowed = CanSelect(*item, select, run.options.mode | (unchanged ? kReportSelectAgain : 0));
    if (!allowed || probe.IsItemGone())
        return !probe.IsItemGone();

    item->SetFlag(REPORT_ITEM_SELECTED, select);
    run.changed = true;
    OnChange(REPORT_CHANGE_SELECTION);
    FollowSelection(*item, probe);

    if (select && setAnchor && run.options.ensureVisible && !probe.IsItemGone())
        RevealItem(item, {.withChildren = true});
    if (probe.IsItemGone())
        return false;
    if (select && setAnchor)
        SetAnchorAndCaret(item);
    return true;
}

// Opens and closes branches for an item whose selection has just changed.
void ZoReportCtrlData::FollowSelection(ZoReportCtrlItem& item, const ZoReportItemProbe& probe)
{
    LeaveAutoExpandedPaths(item, probe);
    if (!probe.IsItemGone() && item.IsSelected() && m_autoExpand)
        AutoExpand(item, probe);
    if (!probe.IsItemGone() && item.IsTile())
        CollapseRowNeighbours(item);
}

void ZoReportCtrlData::LeaveAutoExpandedPaths(const ZoReportCtrlItem& item, const ZoReportItemProbe& probe)
{
    for (int index = m_autoExpandedPaths.GetCount() - 1; index >= 0 && !probe.IsItemGone(); --index)
    {
        ZoReportCtrlItem* expanded = FollowPath(*m_autoExpandedPaths[index]);
        if (expanded && item.IsWithin(*expanded))
            continue;

        m_autoExpandedPaths.RemoveAt(index);
        if (m_autoCollapse)
            ExpandItem(expanded, ReportExpand::Collapse);
    }
}

void ZoReportCtrlData::AutoExpand(ZoReportCtrlItem& item, const ZoReportItemProbe& probe)
{
    // While the item is in the tree, so are its ancestors.
    for (ZoReportCtrlItem* step = &item; !step->IsRoot(); step = step->GetParent())
    {
        const bool expanded = CanAutoExpand(*step) && !probe.IsItemGone() && ExpandItem(step, ReportExpand::Expand);
        if (probe.IsItemGone())
            return;
        if (expanded)
            m_autoExpandedPaths.Add(std::make_unique<ZoStringArray>(GetPathParts(*step)));
    }
}

bool ZoReportCtrlData::AllowsSelection(ZoReportItemSpan items, bool add) const
{
    if (!m_singleSelection)
        return true;

    std::unordered_set<const ZoReportCtrlItem*> selection(items.begin(), items.end());
    if (add)
    {
        const ZoReportItemArray selected = GetSelectedItems();
        selection.insert(selected.begin(), selected.end());
    }
    return selection.size() <= 1;
}

bool ZoReportCtrlData::SelectItem(ZoReportCtrlItem* item, const ZoReportSelectOptions& options)
{
    return SelectItems({&item, 1}, options);
}

bool ZoReportCtrlData::SelectAll(ReportSelect state, bool add)
{
    if (state == ReportSelect::Deselect)
        return SelectNone();

    std::vector<ZoReportCtrlItem*> items;
    for (ZoReportCtrlItem& item : GetItems(ReportWalk::WholeTree))
        items.push_back(&item);
    return SelectItems(items, {.add = add, .state = state});
}

bool ZoReportCtrlData::SelectNone()
{
    return SelectItems({}, {.state = ReportSelect::Deselect});
}

void ZoReportCtrlData::SelectRange(ZoReportCtrlItem* item, bool add)
{
    if (!m_anchor || !ContainsItem(item))
    {
        SelectItem(item);
        return;
    }

    const ZoReportItemProbe probe(*this);
    OnChange(REPORT_CHANGE_BEGIN);
    m_caret = item;
    SelectItems(GetRange(m_anchor, item), {.add = add});
    if (!probe.IsControlGone())
        RevealItem(m_caret, {.withChildren = true});
}

bool ZoReportCtrlData::IsSelected(const ZoReportCtrlItem* item, bool recursive) const
{
    if (!item)
        return false;
    return item->IsSelected() || (recursive && std::ranges::any_of(ZoReportItemRange(*item, ReportWalk::WholeTree),
                                                                   &ZoReportCtrlItem::IsSelected));
}

ZoReportCtrlItem* ZoReportCtrlData::GetFirstSelectedItem(ReportWalk walk) const
{
    const ZoReportItemRange items = GetItems(walk);
    const auto found = std::ranges::find_if(items, &ZoReportCtrlItem::IsSelected);
    return found != items.end() ? &*found : nullptr;
}

ZoReportItemArray ZoReportCtrlData::GetSelectedItems(ReportWalk walk) const
{
    ZoReportItemArray selected;
    for (ZoReportCtrlItem& item : GetItems(walk))
    {
        if (item.IsSelected())
            selected.Add(&item);
    }
    return selected;
}

void ZoReportCtrlData::SetAnchorAndCaret(ZoReportCtrlItem* item)
{
    m_anchor = m_caret = item;
}

bool ZoReportCtrlData::LooksSelected(const ZoReportCtrlItem& item) const
{
    if (!m_highlightedItem)
        return item.IsSelected();
    return &item == m_highlightedItem || (m_highlightedItem->IsSelected() && item.IsSelected());
}

void ZoReportCtrlData::HighlightOnPress(ZoReportCtrlItem* item, bool add, bool reveal)
{
    if (!m_pressHighlight)
    {
        m_highlightedItem = nullptr;
        if (item && !item->IsSelected())
            SelectItem(item, {.add = add});
        return;
    }
    if (!item || item == m_highlightedItem)
        return;

    const ZoReportItemProbe probe(*this);
    m_highlightedItem = item;
    OnChange(REPORT_CHANGE_BEGIN);
    if (reveal)
        RevealItem(item);
    if (!probe.IsControlGone())
        OnChange(REPORT_CHANGE_SELECTION);
}

void ZoReportCtrlData::ClearHighlight()
{
    if (std::exchange(m_highlightedItem, nullptr) && m_pressHighlight)
    {
        OnChange(REPORT_CHANGE_BEGIN);
        OnChange(REPORT_CHANGE_SELECTION);
    }
}
