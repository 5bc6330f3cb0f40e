// Walking the items: the next and previous, by rows, by typed text, and by path.

#include "ui/report/ZoReportCtrlData.h"

#include "core/host/HostServices.h"
#include "ui/report/ZoReportItemProbe.h"

#include <cstdlib>
#include <utility>

namespace
{
// Chooses among the matches of a type-ahead search, which are offered in the order in which they are found.
class MatchChooser
{
public:
    explicit MatchChooser(int startDepth) : m_startDepth(startDepth) {}

    // True when no later match can be better.
    bool Offer(ZoReportCtrlItem& match)
    {
        const int depth = match.GetDepth();
        const Rank rank = depth == m_startDepth  ? Rank::SameDepth
                          : depth > m_startDepth ? Rank::Deeper
                                                 : Rank::Shallower;
        // Strictly greater, so that the first match of each rank stays. With a start at depth 2
        // and matches at depths 1, 3, 3 and 2, the first is replaced by the earlier one at 3, and
        // that by the one at 2, which ends the search.
        if (rank > m_bestRank)
        {
            m_best = &match;
            m_bestRank = rank;
        }
        return rank == Rank::SameDepth;
    }

    [[nodiscard]] ZoReportCtrlItem* GetBest() const { return m_best; }

private:
    // Ordered from worst to best, as Offer compares the values. None lies below the real ranks, so
    // the first match is taken whatever its depth.
    enum class Rank
    {
        None,
        Shallower,
        Deeper,
        SameDepth,
    };

    int m_startDepth;
    ZoReportCtrlItem* m_best = nullptr;
    Rank m_bestRank = Rank::None;
};

// Only the sign of the direction counts, so callers can pass a whole offset.
ZoReportCtrlItem* StepToSelectable(const ZoReportCtrlData& data, const ZoReportCtrlItem* item, int direction)
{
    return direction > 0 ? data.GetNextItem(item, ReportWalk::Expanded, ReportFilter::Selectable)
                         : data.GetPrevItem(item, ReportWalk::Expanded, ReportFilter::Selectable);
}
} // namespace

ZoReportCtrlItem* ZoReportCtrlData::GetNextItem(const ZoReportCtrlItem* item, ReportWalk walk,
                                                ReportFilter filter) const
{
    ZoReportCtrlItem* next = item ? item->GetNextInWalk(walk) : m_root->GetFirstChild();
    while (next && filter == ReportFilter::Selectable && !IsItemSelectable(*next))
        next = next->GetNextInWalk(walk);
    return next;
}

ZoReportCtrlItem* ZoReportCtrlData::GetPrevItem(const ZoReportCtrlItem* item, ReportWalk walk,
                                                ReportFilter filter) const
{
    ZoReportCtrlItem* previous = item ? item->GetPrevInWalk(walk) : m_root->GetLastDescendant(walk);
    while (previous && filter == ReportFilter::Selectable && !IsItemSelectable(*previous))
        previous = previous->GetPrevInWalk(walk);
    return previous;
}

// Without an item the first step enters the list at its near end: offset 1 gives the first
// selectable item, -1 the last. When the items run out, the one reached so far is returned, but a
// zero offset gives null.
ZoReportCtrlItem* ZoReportCtrlData::GetItemByOffset(ZoReportCtrlItem* item, int offset)
{
    if (offset == 0 || UpdateLayout() == ZoFate::Gone)
        return nullptr;

    for (int remaining = std::abs(offset); remaining > 0; --remaining)
    {
        ZoReportCtrlItem* next = StepToSelectable(*this, item, offset);
        if (!next)
            break;
        item = next;
    }
    return item;
}

// Counts rows, not items: a step counts when it lands in the same column as the last item counted,
// but in another row. In a full grid of three columns, two rows down from the second item of a row
// takes six steps, of which the third and the sixth count. When the items run out, the last one
// counted is returned, which may be the starting item.
ZoReportCtrlItem* ZoReportCtrlData::MoveByRows(ZoReportCtrlItem* item, int rows)
{
    if (!item || rows == 0 || UpdateLayout() == ZoFate::Gone)
        return nullptr;

    ZoReportCtrlItem* reached = item;
    int remaining = std::abs(rows);
    for (ZoReportCtrlItem* next = StepToSelectable(*this, item, rows); next && remaining > 0;
         next = StepToSelectable(*this, next, rows))
    {
        if (next->GetColumn() == reached->GetColumn() && next->GetRow() != reached->GetRow())
        {
            reached = next;
            --remaining;
        }
    }
    return reached;
}

ZoReportCtrlItem* ZoReportCtrlData::FirstSelectableItem(ZoReportCtrlItem* start)
{
    if (UpdateLayout() == ZoFate::Gone)
        return nullptr;

    // The start itself may be the answer, and so may an item inside a collapsed branch.
    ZoReportCtrlItem* item = start ? start : m_root->GetFirstChild();
    while (item && !item->IsSelectable())
        item = item->GetNextInWalk(ReportWalk::WholeTree);
    return item;
}

bool ZoReportCtrlData::ItemMatchesText(const ZoString& pattern, ZoReportCtrlItem& item)
{
    const IZoStringTools* tools = GetHostStringTools();
    return (tools != nullptr) && tools->Matches(item.GetText().c_str(), pattern.c_str());
}

ZoSurvived<ZoReportCtrlItem*> ZoReportCtrlData::TypeAheadFind(const ZoString& pattern, ZoReportCtrlItem* start)
{
    const ReportWalk walk = m_findInCollapsed ? ReportWalk::WholeTree : ReportWalk::Expanded;
    // A single typed character moves on from the start, so that typing it again steps through the
    // matches. A longer pattern tries the start first, so that the search stays put while the text
    // still fits.
    ZoReportCtrlItem* first = start && pattern.GetLength() == 1 ? start->GetNextInWalk(walk) : start;
    if (!first)
        first = m_root->GetFirstChild();

    MatchChooser chooser(start ? start->GetDepth() : 0);
    bool wrapped = false;
    for (ZoReportCtrlItem* item = first; item;)
    {
        if (ItemMatchesText(pattern, *item) && chooser.Offer(*item))
            break;

        // Children on demand may not be there yet, so they are asked for before the walk moves on.
        // The hooks may remove the item, and then there is nothing to go on from.
        if (m_findInCollapsed && !item->IsExpanded())
        {
            const ZoReportItemProbe probe(*this, item);
            if (PrepareExpansion(*item, /*expand=*/true) == ZoFate::Gone)
                return ZoSurvived<ZoReportCtrlItem*>::Gone();
            if (probe.IsItemGone())
                return nullptr;
        }

        item = item->GetNextInWalk(walk);
        // The walk starts again at the top, but only once. A start hidden in a collapsed branch is
        // not met again by a walk over expanded items, and then it is the flag that ends the loop.
        if ((item == nullptr) && !std::exchange(wrapped, true))
            item = m_root->GetFirstChild();
        if (item == first)
            break;
    }

    ZoReportCtrlItem* best = chooser.GetBest();
    // Hooks that ran after this match was noted may have removed it, so the pointer is checked
    // before it is handed out.
    ValidateItem(best);
    return best;
}

ZoStringArray ZoReportCtrlData::GetPathParts(const ZoReportCtrlItem& item) const
{
    ZoStringArray parts;
    // The root adds no part, so the path of a top-level item is just its text.
    for (const ZoReportCtrlItem* step = &item; !step->IsRoot(); step = step->GetParent())
        parts.InsertAt(0, step->GetText());
    return parts;
}

ZoString ZoReportCtrlData::GetItemPath(const ZoReportCtrlItem& item) const
{
    return GetPathParts(item).Join(kPathSeparator);
}

ZoReportCtrlItem* ZoReportCtrlData::FindChildByText(const ZoString& text, const ZoReportCtrlItem* parent,
                                                    ReportTextMatch match)
{
    if (!parent)
        parent = m_root.get();
    const bool caseSensitive = match == ReportTextMatch::Exact;
    // The index serves exact lookups only. One that ignores case goes through the children, where
    // the first of several equal texts is taken.
    if (caseSensitive && m_textIndex)
        return m_textIndex->Find(*parent, text);

    ZoReportCtrlItem* child = parent->GetFirstChild();
    while ((child != nullptr) && !(caseSensitive ? child->GetText() == text : child->GetText().EqualsNoCase(text)))
        child = child->GetNextSibling();
    return child;
}

ZoSurvived<ZoReportCtrlItem*> ZoReportCtrlData::FindItemByPath(const ZoString& path, const ZoString& separator)
{
    ZoStringArray parts;
    parts.Split(path, separator);

    // Null stands for the top level, so the first part is looked for among the root's children. A
    // path without parts gives null as well.
    ZoReportCtrlItem* item = nullptr;
    for (const ZoString& part : parts)
    {
        if (item && !item->IsExpanded())
        {
            const ZoReportItemProbe probe(*this, item);
            if (PrepareExpansion(*item, /*expand=*/true) == ZoFate::Gone)
                return ZoSurvived<ZoReportCtrlItem*>::Gone();
            if (probe.IsItemGone())
                return nullptr;
        }

        item = FindChildByText(part, item, ReportTextMatch::Exact);
        if (!item)
            break;
    }
    return item;
}

// Unlike FindItemByPath, this asks for no children on demand.
ZoReportCtrlItem* ZoReportCtrlData::FollowPath(const ZoStringArray& parts)
{
    // A part without a match gives null, which LeaveAutoExpandedPaths can hand to ExpandItem,
    // where it counts as nothing to do.
    ZoReportCtrlItem* item = nullptr;
    for (const ZoString& part : parts)
    {
        item = FindChildByText(part, item, ReportTextMatch::Exact);
        if (!item)
            break;
    }
    return item;
}
