/*
 * Keeps the report's items as a tree of linked siblings and walks it in both directions. AddChild
 * takes ownership of an item and links it in; Delete unlinks it before destroying it and its
 * subtree. The links alone carry the walks, while an array for look-ups by index is filled on
 * demand and emptied when a change could make it wrong. Texts and the default row height come from
 * the owner, which also hears of each destroyed item.
 */
#include "ui/report/ZoReportCtrlItem.h"

#include "ui/report/ZoReportCtrlData.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace
{
// The mask 0x018 has its lowest bit at 3, so Checked is stored as 0x008 and Mixed as 0x010.
constexpr int kCheckShift = std::countr_zero(REPORT_ITEM_CHECK_MASK);
}

// The children go first, so the owner hears of them before their parent. A derived class's part is
// already gone when the owner is told.
ZoReportCtrlItem::~ZoReportCtrlItem()
{
    assert(!m_parent);
    RemoveAllChildren();
    m_owner.OnItemDestroyed(*this);
}

// The item must come from new, and nothing may touch it after this call.
void ZoReportCtrlItem::Delete()
{
    if (m_parent)
        m_parent->Unlink(*this);
    delete this;
}

int ZoReportCtrlItem::GetDepth() const
{
    int depth = 0;
    for (const ZoReportCtrlItem* ancestor = m_parent; ancestor && !ancestor->IsRoot(); ancestor = ancestor->m_parent)
        ++depth;
    return depth;
}

bool ZoReportCtrlItem::IsWithin(const ZoReportCtrlItem& ancestor) const
{
    const ZoReportCtrlItem* item = this;
    while (item && item != &ancestor)
        item = item->m_parent;
    return item != nullptr;
}

ZoReportCtrlItem* ZoReportCtrlItem::GetChild(int index)
{
    if (index < 0 || index >= GetChildCount())
        return nullptr;

    // Emptying a list from either end must not rebuild the array for every child.
    if (index == 0)
        return m_children->first;
    if (index == m_children->count - 1)
        return m_children->last;
    return (*GetChildArray())[index];
}

const ZoReportItemArray* ZoReportCtrlItem::GetChildArray(bool create, int reserve)
{
    if (!m_children && !create)
        return nullptr;
    if (!m_children)
        m_children = std::make_unique<ChildList>();

    ZoReportItemArray& byIndex = m_children->byIndex;
    byIndex.SetCapacity(std::max(reserve, m_children->count));
    // The array is either empty or a true beginning of the list, so only the tail can be missing.
    ZoReportCtrlItem* child = byIndex.IsEmpty() ? m_children->first : byIndex.GetLast()->m_next;
    for (; child; child = child->m_next)
        byIndex.Add(child);
    return &byIndex;
}

ZoReportCtrlItem& ZoReportCtrlItem::AddChild(std::unique_ptr<ZoReportCtrlItem> child, ZoReportCtrlItem* before)
{
    assert(child && &child->m_owner == &m_owner && (!before || before->m_parent == this));
    if (!m_children)
        m_children = std::make_unique<ChildList>();
    if (before)
        m_children->byIndex.RemoveAll();

    // The list already exists here, so a failed allocation above would still leave the child with
    // its unique_ptr.
    ZoReportCtrlItem& added = *child.release();
    added.m_parent = this;
    added.m_next = before;
    added.m_previous = before ? before->m_previous : m_children->last;
    (added.m_previous ? added.m_previous->m_next : m_children->first) = &added;
    (added.m_next ? added.m_next->m_previous : m_children->last) = &added;
    ++m_children->count;
    return added;
}

void ZoReportCtrlItem::Unlink(ZoReportCtrlItem& child)
{
    (child.m_previous ? child.m_previous->m_next : m_children->first) = child.m_next;
    (child.m_next ? child.m_next->m_previous : m_children->last) = child.m_previous;
    child.m_parent = child.m_next = child.m_previous = nullptr;

    // Later children have moved down by one, so the array is no longer a beginning of the list.
    m_children->byIndex.RemoveAll();
    if (--m_children->count == 0)
        m_children.reset();
}

bool ZoReportCtrlItem::RemoveChild(int index)
{
    ZoReportCtrlItem* child = GetChild(index);
    if (!child)
        return false;

    child->Delete();
    return true;
}

void ZoReportCtrlItem::RemoveAllChildren()
{
    while (ZoReportCtrlItem* child = GetFirstChild())
        child->Delete();
    // Unlinking the last child has already freed the list; this covers one that GetChildArray
    // created and that never had a child.
    m_children.reset();
}

bool ZoReportCtrlItem::IsEnteredBy(ReportWalk walk) const
{
    return HasChildren() && (walk == ReportWalk::WholeTree || IsExpanded());
}

ZoReportCtrlItem* ZoReportCtrlItem::GetNextInWalk(ReportWalk walk) const
{
    return IsEnteredBy(walk) ? GetFirstChild() : GetNextAfterSubtree();
}

// The reverse of GetNextInWalk: a first child leads to its parent, others to the end of the
// previous sibling's subtree. If that sibling is collapsed, an Expanded walk stops at the sibling
// itself.
ZoReportCtrlItem* ZoReportCtrlItem::GetPrevInWalk(ReportWalk walk) const
{
    if (!m_previous)
        return m_parent;
    return m_previous->IsEnteredBy(walk) ? m_previous->GetLastDescendant(walk) : m_previous;
}

ZoReportCtrlItem* ZoReportCtrlItem::GetNextAfterSubtree() const
{
    const ZoReportCtrlItem* item = this;
    while (item && !item->m_next)
        item = item->m_parent;
    return item ? item->m_next : nullptr;
}

ZoReportCtrlItem* ZoReportCtrlItem::GetLastDescendant(ReportWalk walk) const
{
    ZoReportCtrlItem* last = nullptr;
    for (const ZoReportCtrlItem* item = this; item->IsEnteredBy(walk); item = last)
        last = item->GetLastChild();
    return last;
}

ZoString ZoReportCtrlItem::GetText(int column) const
{
    return m_owner.GetItemText(this, column);
}

void ZoReportCtrlItem::SetText(const ZoString& text, int column)
{
    m_owner.SetItemText(*this, text, column);
}

bool ZoReportCtrlItem::IsSelectable() const
{
    return !HasFlag(REPORT_ITEM_NOT_SELECTABLE | REPORT_ITEM_HIDDEN) && !m_rect.IsEmpty();
}

ReportCheck ZoReportCtrlItem::GetCheck() const
{
    return static_cast<ReportCheck>((m_flags & REPORT_ITEM_CHECK_MASK) >> kCheckShift);
}

void ZoReportCtrlItem::SetCheck(ReportCheck state)
{
    // SetFlag only adds bits, so the old state must go first: Checked 0x008 joined with Mixed
    // 0x010 would read as Locked.
    SetFlag(REPORT_ITEM_CHECK_MASK, /*on=*/false);
    SetFlag((static_cast<std::uint32_t>(state) << kCheckShift) & REPORT_ITEM_CHECK_MASK);
}

void ZoReportCtrlItem::ResetPlacement(int position)
{
    SetPlacement(kNone, kNone, ZoRect());
    m_position = position;
}

// Leaves the position alone, so the number given by ResetPlacement survives the placing.
void ZoReportCtrlItem::SetPlacement(int row, int column, const ZoRect& rect)
{
    m_row = row;
    m_column = column;
    m_rect = rect;
}

int ZoReportCtrlItem::GetRowHeight() const
{
    return HasFlag(REPORT_ITEM_HIDDEN) ? 0 : m_owner.GetRowHeight();
}
