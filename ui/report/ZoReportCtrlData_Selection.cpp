// Selection: selecting items and ranges, the anchor and caret, auto-expansion, and the highlight of a press.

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
// Compares the two lineages from the top down. Where they part, the two siblings decide; where one ends first, it is
// the other's ancestor and comes first. For Music\Jazz\Take Five against Music\Rock the lineages part below Music, at
// Jazz and Rock, and Take Five comes first when Rock follows Jazz among Music's children. The cost is the depth plus
// the siblings between the two branches.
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
// An item inside a collapsed branch has no row of its own; the range walks rows, so it starts and stops at the row that
// shows it.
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
// Hidden items between the ends stay as they are, since the user could not see them; the ends are taken even when
// hidden, because the user chose them. The walk begins after the row that shows the first end and stops at the one
// that shows the last, so a collapsed row that holds a hidden first end is left out, and one that holds a hidden last
// end is taken.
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
    // A hook that selects in the middle of a run would interleave with it, and the one notification at the end would
    // describe neither request.
    if (m_selecting)
        return false;

    // A copy, since the hooks may change the caller's array.
    std::vector<ZoReportCtrlItem*> request(items.begin(), items.end());
    std::erase_if(request, [this](const ZoReportCtrlItem* item) { return !ContainsItem(item); });

    const ZoReportItemProbe probe(*this);
    SelectionRun run{options};
    m_selecting = true;
    MarkChanged(REPORT_CHANGE_BEGIN);
    // Deselecting can never leave two items selected, so only a request that selects is checked.
    if (options.state == ReportSelect::Deselect || AllowsSelection(request, options.others))
        RunSelection(run, request);
    // The answer means nothing once the control is gone; ApplySelection tells that apart.
    if (probe.IsGone())
        return run.changed;

    // The index lives only for this run: the auto-expansion follows stored paths by text for every item, and with many
    // items it turns each lookup among the children into one step, so that selecting n items costs n steps, not n times
    // the width of the tree.
    m_textIndex.reset();
    m_selecting = false;
    // Nothing follows, and the answer cannot carry the fate: ApplySelection tells the caller.
    if (run.changed)
        static_cast<void>(AnnounceSelection());
    return run.changed;
}

void ZoReportCtrlData::RunSelection(SelectionRun& run, const std::vector<ZoReportCtrlItem*>& request)
{
    if (request.size() > 1)
        m_textIndex.emplace();

    if (run.options.others == ReportOtherItems::Deselect && run.options.state != ReportSelect::Toggle)
    {
        // What the request does not name is deselected first, so that a single-selection control never holds two items,
        // not even while the hooks of the new one run.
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
        // Only a request for exactly one item moves the anchor and the caret: a range must keep its anchor for the next
        // Shift-click.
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
    // An item that may not be selected is deselected instead, so that a selection set behind the control's back is
    // cleared.
    const bool select = wanted && !item->HasFlag(REPORT_ITEM_NOT_SELECTABLE);
    const bool unchanged = select == item->IsSelected();
    // An item already in the wanted state is passed over, unless it counts a repeated selection as a change: it then
    // goes through CanSelect once more, marked kReportSelectAgain, and the owner hears of the selection again.
    if (unchanged && !(select && item->HasFlag(REPORT_ITEM_RESELECTABLE)))
    {
        if (select && setAnchor)
            SetAnchorAndCaret(item);
        return true;
    }

    const ZoReportItemProbe probe(*this, item);
    const ZoSurvived<bool> allowed = AskSelect(*item, select, run.options.mode | (unchanged ? kReportSelectAgain : 0));
    if (allowed.IsGone())
        return false;
    if (!allowed.Value() || probe.IsItemGone())
        return !probe.IsItemGone();

    item->SetFlag(REPORT_ITEM_SELECTED, select);
    run.changed = true;
    MarkChanged(REPORT_CHANGE_SELECTION);
    // Expanding may fill children on demand and so reach the owner; the item may be gone after it.
    if (FollowSelection(*item, probe) == ZoFate::Gone)
        return false;

    if (select && setAnchor && run.options.ensureVisible && !probe.IsItemGone() &&
        Reveal(item, {.withChildren = true}).IsGone())
        return false;
    if (probe.IsItemGone())
        return false;
    if (select && setAnchor)
        SetAnchorAndCaret(item);
    return true;
}

// Opens and closes branches for an item whose selection has just changed.
ZoFate ZoReportCtrlData::FollowSelection(ZoReportCtrlItem& item, const ZoReportItemProbe& probe)
{
    if (LeaveAutoExpandedPaths(item, probe) == ZoFate::Gone)
        return ZoFate::Gone;
    if (!probe.IsItemGone() && item.IsSelected() && m_autoExpand && AutoExpand(item, probe) == ZoFate::Gone)
        return ZoFate::Gone;
    if (!probe.IsItemGone() && item.IsTile())
        return CollapseRowNeighbours(item).Fate();
    return ZoFate::Alive;
}

ZoFate ZoReportCtrlData::LeaveAutoExpandedPaths(const ZoReportCtrlItem& item, const ZoReportItemProbe& probe)
{
    // Branches that the selection opened close again once it has moved out of them; those that still hold the item
    // stay. The paths are texts, so a refill does not lose them, and the walk goes backwards because it removes as it
    // goes.
    for (int index = m_autoExpandedPaths.GetCount() - 1; index >= 0 && !probe.IsItemGone(); --index)
    {
        ZoReportCtrlItem* expanded = FollowPath(*m_autoExpandedPaths[index]);
        if (expanded && item.IsWithin(*expanded))
            continue;

        m_autoExpandedPaths.RemoveAt(index);
        if (m_autoCollapse && ExpandItem(expanded, ReportExpand::Collapse).IsGone())
            return ZoFate::Gone;
    }
    return ZoFate::Alive;
}

ZoFate ZoReportCtrlData::AutoExpand(ZoReportCtrlItem& item, const ZoReportItemProbe& probe)
{
    // While the item is in the tree, so are its ancestors.
    for (ZoReportCtrlItem* step = &item; !step->IsRoot(); step = step->GetParent())
    {
        const ZoSurvived<bool> allowed = AskAutoExpand(*step);
        if (allowed.IsGone())
            return ZoFate::Gone;
        if (probe.IsItemGone())
            return ZoFate::Alive;
        if (!allowed.Value())
            continue;
        // Only a branch that this expansion opened is recorded: one that the user had opened must not close behind them
        // when the selection leaves it.
        const ZoSurvived<bool> expanded = ExpandItem(step, ReportExpand::Expand);
        if (expanded.IsGone())
            return ZoFate::Gone;
        if (probe.IsItemGone())
            return ZoFate::Alive;
        if (expanded.Value())
            m_autoExpandedPaths.Add(std::make_unique<ZoStringArray>(GetPathParts(*step)));
    }
    return ZoFate::Alive;
}

bool ZoReportCtrlData::AllowsSelection(ZoReportItemSpan items, ReportOtherItems others) const
{
    // With single selection, the request together with what it keeps may name one item at most.
    if (!m_singleSelection)
        return true;

    std::unordered_set<const ZoReportCtrlItem*> selection(items.begin(), items.end());
    if (others == ReportOtherItems::Keep)
    {
        const ZoReportItemArray selected = GetSelectedItems();
        selection.insert(selected.begin(), selected.end());
    }
    return selection.size() <= 1;
}

ZoSurvived<bool> ZoReportCtrlData::SelectItem(ZoReportCtrlItem* item, const ZoReportSelectOptions& options)
{
    return ApplySelection({&item, 1}, options);
}

ZoSurvived<bool> ZoReportCtrlData::SelectAll(ReportSelect state, ReportOtherItems others)
{
    if (state == ReportSelect::Deselect)
        return SelectNone();

    std::vector<ZoReportCtrlItem*> items;
    // Collapsed branches included, as Ctrl+A selects what the control holds, not what it shows.
    for (ZoReportCtrlItem& item : GetItems(ReportWalk::WholeTree))
        items.push_back(&item);
    return ApplySelection(items, {.others = others, .state = state});
}

ZoSurvived<bool> ZoReportCtrlData::SelectNone()
{
    return ApplySelection({}, {.state = ReportSelect::Deselect});
}

ZoFate ZoReportCtrlData::SelectRange(ZoReportCtrlItem* item, ReportOtherItems others)
{
    if (!m_anchor || !ContainsItem(item))
        return SelectItem(item).Fate();

    MarkChanged(REPORT_CHANGE_BEGIN);
    // The caret moves to the clicked end before the request: a request for several items leaves the anchor and the
    // caret alone, so the anchor stays where the range began.
    m_caret = item;
    if (ApplySelection(GetRange(m_anchor, item), {.others = others}).IsGone())
        return ZoFate::Gone;
    return Reveal(m_caret, {.withChildren = true}).Fate();
}

bool ZoReportCtrlData::IsSelected(const ZoReportCtrlItem* item, ReportSubtree subtree) const
{
    if (!item)
        return false;
    return item->IsSelected() ||
           (subtree == ReportSubtree::WithDescendants &&
            std::ranges::any_of(ZoReportItemRange(*item, ReportWalk::WholeTree), &ZoReportCtrlItem::IsSelected));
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
    // While the mouse holds an item that is not selected, that item alone looks selected, and the selection is shown
    // again if the press is cancelled. A press on a selected item keeps the whole selection's look, since it may start
    // a drag of all of them.
    if (!m_highlightedItem)
        return item.IsSelected();
    return &item == m_highlightedItem || (m_highlightedItem->IsSelected() && item.IsSelected());
}

ZoFate ZoReportCtrlData::HighlightOnPress(ZoReportCtrlItem* item, const ZoReportPressOptions& options)
{
    // Without press highlighting the press selects at once, but never a selected item: a press on the selection must
    // leave it whole for a drag.
    if (!m_pressHighlight)
    {
        m_highlightedItem = nullptr;
        if (item && !item->IsSelected())
            return SelectItem(item, {.others = options.others}).Fate();
        return ZoFate::Alive;
    }
    if (!item || item == m_highlightedItem)
        return ZoFate::Alive;

    m_highlightedItem = item;
    MarkChanged(REPORT_CHANGE_BEGIN);
    if (options.reveal && Reveal(item).IsGone())
        return ZoFate::Gone;
    MarkChanged(REPORT_CHANGE_SELECTION);
    return ZoFate::Alive;
}

void ZoReportCtrlData::ClearHighlight()
{
    if ((std::exchange(m_highlightedItem, nullptr) != nullptr) && m_pressHighlight)
    {
        MarkChanged(REPORT_CHANGE_BEGIN);
        MarkChanged(REPORT_CHANGE_SELECTION);
    }
}
