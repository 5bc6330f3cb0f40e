#include "ui/report/ZoReportCtrlData.h"

#include "core/host/HostServices.h"
#include "core/system/ZoScopedValue.h"
#include "ui/report/ZoReportCtrlInternalRootItem.h"
#include "ui/report/ZoReportItemProbe.h"
#include "ui/report/ZoTreeReportCtrlItem.h"

#include <cassert>
#include <utility>

namespace
{
constexpr int kRowPadding = 3;

int CompareTexts(const ZoString& a, const ZoString& b, std::uint32_t flags)
{
    const IZoStringTools* tools = GetHostStringTools();
    return tools ? tools->CompareEx(a.c_str(), b.c_str(), flags) : 0;
}

// The item that takes over the selection from one that is removed.
ZoReportCtrlItem* GetNeighbour(const ZoReportCtrlItem& item)
{
    if (item.GetNextSibling())
        return item.GetNextSibling();
    if (item.GetPrevSibling())
        return item.GetPrevSibling();
    return item.IsTopLevel() ? nullptr : item.GetParent();
}
} // namespace

ZoReportCtrlData::ZoReportCtrlData(ReportTextStorage textStorage)
    : m_textStore(textStorage), m_root(std::make_unique<ZoReportCtrlInternalRootItem>(*this))
{
}

ZoReportCtrlData::~ZoReportCtrlData()
{
    // The items report their destruction here, so they go before any other member.
    m_removingAll = true;
    m_root.reset();
}

int ZoReportCtrlData::GetRowHeight() const
{
    return GetTextHeight() + ZoScale(kRowPadding);
}

std::unique_ptr<ZoReportCtrlItem> ZoReportCtrlData::CreateItem()
{
    return std::make_unique<ZoTreeReportCtrlItem>(*this);
}

ZoReportCtrlItem* ZoReportCtrlData::InsertItem(std::unique_ptr<ZoReportCtrlItem> item, ZoReportCtrlItem* parent,
                                               ZoReportInsertPlace place)
{
    if (!item)
        return nullptr;
    if (!parent)
        parent = m_root.get();

    MarkChanged(REPORT_CHANGE_BEGIN);
    ZoReportCtrlItem* before = FindInsertionPoint(*item, *parent, place);
    ZoReportCtrlItem& inserted = parent->AddChild(std::move(item), before);
    ForgetIndexedChildren(parent);

    // A branch may be built first and inserted whole; only then do its items belong to the tree.
    if (parent == m_root.get() || ContainsItem(parent))
    {
        m_serials.emplace(&inserted, ++m_lastSerial);
        for (const ZoReportCtrlItem& descendant : ZoReportItemRange(inserted, ReportWalk::WholeTree))
            m_serials.emplace(&descendant, ++m_lastSerial);
    }

    MarkChanged(REPORT_CHANGE_INSERTED);
    CountItem(inserted, +1);
    return &inserted;
}

// The child that the item goes before; null for the last place.
ZoReportCtrlItem* ZoReportCtrlData::FindInsertionPoint(const ZoReportCtrlItem& item, const ZoReportCtrlItem& parent,
                                                       ZoReportInsertPlace place) const
{
    switch (place.kind)
    {
    case ZoReportInsertPlace::Kind::First:
        return parent.GetFirstChild();

    case ZoReportInsertPlace::Kind::After:
        return place.sibling && place.sibling->GetParent() == &parent ? place.sibling->GetNextSibling() : nullptr;

    case ZoReportInsertPlace::Kind::Sorted:
    {
        const ZoString text = item.GetText();
        ZoReportCtrlItem* child = parent.GetFirstChild();
        while ((child != nullptr) && CompareTexts(text, child->GetText(), ZoCompareFlags::kDefault) >= 0)
            child = child->GetNextSibling();
        return child;
    }

    case ZoReportInsertPlace::Kind::Last:
        break;
    }
    return nullptr;
}

void ZoReportCtrlData::CountItem(const ZoReportCtrlItem& item, int change)
{
    m_itemCount += change;
    if (item.HasFlag(REPORT_ITEM_NOT_SELECTABLE))
        m_notSelectableCount += change;
}

bool ZoReportCtrlData::RemoveItem(ZoReportCtrlItem* item)
{
    if (!ContainsItem(item))
        return false;

    const ZoReportItemProbe probe(*this, item);
    // The answer means nothing once the control is gone; Remove tells that apart.
    if (ReleaseHighlightWithin(*item) == ZoFate::Gone)
        return true;
    if (!probe.IsItemGone() && item->IsSelected() && m_selectNeighbourOnRemove &&
        SelectItem(GetNeighbour(*item)).IsGone())
        return true;

    if (!probe.IsItemGone())
    {
        CountItem(*item, -1);
        item->Delete();
        MarkChanged(REPORT_CHANGE_REMOVED);
    }
    MarkChanged(REPORT_CHANGE_BEGIN);
    return true;
}

bool ZoReportCtrlData::RemoveChildren(ZoReportCtrlItem* item)
{
    if (!item)
        return false;

    MarkChanged(REPORT_CHANGE_BEGIN);
    if (m_highlightedItem && m_highlightedItem != item && m_highlightedItem->IsWithin(*item))
    {
        const ZoReportItemProbe probe(*this, item);
        // The answer means nothing once the control is gone; RemoveChildrenOf tells that apart.
        if (ReleaseHighlightWithin(*item) == ZoFate::Gone || (item != m_root.get() && probe.IsItemGone()))
            return true;
    }
    if (!item->HasChildren())
        return true;

    for (const ZoReportCtrlItem* child = item->GetFirstChild(); child; child = child->GetNextSibling())
        CountItem(*child, -1);
    item->RemoveAllChildren();
    MarkChanged(REPORT_CHANGE_REMOVED);
    return true;
}

// The hook may move the focus and so reach the owner. It is called before the deletion, while the tree is whole.
ZoFate ZoReportCtrlData::ReleaseHighlightWithin(const ZoReportCtrlItem& item)
{
    if (m_highlightedItem && m_highlightedItem->IsWithin(item))
        return ForgetHighlightedItem(std::exchange(m_highlightedItem, nullptr));
    return ZoFate::Alive;
}

void ZoReportCtrlData::RemoveAllItems()
{
    if (!m_root->HasChildren())
        return;

    ClearHighlight();
    if (ForgetHighlightedItem(nullptr) == ZoFate::Gone || StopEditing() == ZoFate::Gone)
        return;

    m_serials.clear();
    m_highlightedItem = m_anchor = m_caret = nullptr;
    m_itemCount = m_notSelectableCount = 0;
    if (m_textIndex)
        m_textIndex->ForgetAll();
    {
        const ZoScopedValue removingAll(m_removingAll, true);
        m_root = std::make_unique<ZoReportCtrlInternalRootItem>(*this);
    }
    m_textStore.ClearPool();
    MarkChanged(REPORT_CHANGE_REMOVED);
}

void ZoReportCtrlData::OnItemDestroyed(ZoReportCtrlItem& item)
{
    if (m_removingAll)
        return;

    m_serials.erase(&item);
    if (m_textIndex)
        m_textIndex->ForgetAll();
    if (m_anchor == &item)
        m_anchor = nullptr;
    if (m_caret == &item)
        m_caret = nullptr;
    // Nothing follows, and a destructor could not pass the fate on.
    static_cast<void>(ReleaseHighlightWithin(item));
}

bool ZoReportCtrlData::ValidateItem(ZoReportCtrlItem*& item) const
{
    if (!ContainsItem(item))
        item = nullptr;
    return item != nullptr;
}

void ZoReportCtrlData::RemoveStaleItems(ZoReportItemArray& items) const
{
    ZoReportItemArray kept;
    for (ZoReportCtrlItem* item : items)
    {
        if (ContainsItem(item))
            kept.Add(item);
    }
    items = std::move(kept);
}

std::uint64_t ZoReportCtrlData::GetItemSerial(const ZoReportCtrlItem* item) const
{
    const auto found = m_serials.find(item);
    return found != m_serials.end() ? found->second : kNoSerial;
}

ZoString ZoReportCtrlData::GetItemText(const ZoReportCtrlItem* item, int column) const
{
    return item ? m_textStore.Get(item->GetTextCell(), column) : ZoString();
}

void ZoReportCtrlData::SetItemText(ZoReportCtrlItem& item, const ZoString& text, int column)
{
    m_textStore.Set(item.GetTextCell(), text, column);
    ForgetIndexedChildren(item.GetParent());
}

void ZoReportCtrlData::ForgetIndexedChildren(const ZoReportCtrlItem* parent)
{
    if (m_textIndex)
        m_textIndex->Forget(parent);
}

void ZoReportCtrlData::SetSortOrder(int column, std::uint32_t compareFlags, ReportSortDirection direction)
{
    m_sortColumn = column;
    m_sortFlags = compareFlags;
    m_sortDirection = direction;
}

int ZoReportCtrlData::Compare(ZoReportCtrlItem* const& a, ZoReportCtrlItem* const& b) const
{
    const int order = CompareTexts(a->GetText(m_sortColumn), b->GetText(m_sortColumn), m_sortFlags);
    if (order == 0)
        return a->GetPosition() - b->GetPosition();
    return m_sortDirection == ReportSortDirection::Ascending ? order : -order;
}

ZoSurvived<bool> ZoReportCtrlData::CheckItem(ZoReportCtrlItem* item, ReportCheck state)
{
    if (!item)
        return false;

    SetCheckState(*item, state);

    const ZoReportItemProbe probe(*this, item);
    MarkChanged(REPORT_CHANGE_BEGIN);
    if (SelectsOnCheck() && SelectItem(item).IsGone())
        return ZoSurvived<bool>::Gone();

    MarkChanged(REPORT_CHANGE_CHECKED);
    if (!probe.IsItemGone() && AnnounceCheck(*item) == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();
    return true;
}

void ZoReportCtrlData::SetCheckState(ZoReportCtrlItem& item, ReportCheck state)
{
    if (!m_triStateChecks || !item.HasChildren())
    {
        item.SetCheck(state);
        return;
    }

    for (ZoReportCtrlItem* child = item.GetFirstChild(); child; child = child->GetNextSibling())
        SetCheckState(*child, state);
}

void ZoReportCtrlData::AggregateCheck(ZoReportCtrlItem& item, std::optional<ReportCheck>& combined)
{
    std::optional<ReportCheck> ofChildren;
    for (ZoReportCtrlItem* child = item.GetFirstChild(); child; child = child->GetNextSibling())
        AggregateCheck(*child, ofChildren);
    if (m_triStateChecks && ofChildren)
        item.SetCheck(*ofChildren);

    const ReportCheck state = GetCheckState(item);
    combined = combined.value_or(state) == state ? state : ReportCheck::Mixed;
}

// The wrappers of the hooks that may cost the control its life. Each is the only caller of its hook in the library.

ZoFate ZoReportCtrlData::RaiseChange(std::uint32_t flags)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { OnChange(flags); });
}

void ZoReportCtrlData::MarkChanged(std::uint32_t flags)
{
    assert((flags & (REPORT_CHANGE_SCROLL | REPORT_CHANGE_COLUMNS)) == 0);
    [[maybe_unused]] const ZoFate fate = RaiseChange(flags);
    assert(fate == ZoFate::Alive);
}

ZoSurvived<bool> ZoReportCtrlData::Remove(ZoReportCtrlItem* item)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { return RemoveItem(item); });
}

ZoSurvived<bool> ZoReportCtrlData::RemoveChildrenOf(ZoReportCtrlItem* item)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { return RemoveChildren(item); });
}

ZoFate ZoReportCtrlData::ClearItems()
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { RemoveAllItems(); });
}

ZoSurvived<bool> ZoReportCtrlData::ApplySelection(ZoReportItemSpan items, const ZoReportSelectOptions& options)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { return SelectItems(items, options); });
}

ZoSurvived<bool> ZoReportCtrlData::Reveal(ZoReportCtrlItem* item, const ZoReportRevealOptions& options)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { return RevealItem(item, options); });
}

ZoFate ZoReportCtrlData::PrepareExpansion(ZoReportCtrlItem& item, bool expand)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { OnBeforeExpand(item, expand); });
}

ZoSurvived<bool> ZoReportCtrlData::AskExpand(ZoReportCtrlItem& item, bool expand)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { return CanExpand(item, expand); });
}

ZoFate ZoReportCtrlData::FinishExpansion(ZoReportCtrlItem& item, bool expand)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { OnAfterExpand(item, expand); });
}

ZoSurvived<bool> ZoReportCtrlData::AskAutoExpand(ZoReportCtrlItem& item)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { return CanAutoExpand(item); });
}

ZoFate ZoReportCtrlData::AnnounceContentSize()
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { OnContentSizeChanged(); });
}

ZoSurvived<bool> ZoReportCtrlData::AskSelect(ZoReportCtrlItem& item, bool select, std::uint32_t mode)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { return CanSelect(item, select, mode); });
}

ZoFate ZoReportCtrlData::AnnounceSelection()
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { OnSelectionChanged(); });
}

ZoFate ZoReportCtrlData::AnnounceCheck(ZoReportCtrlItem& item)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { OnCheckChanged(item); });
}

ZoFate ZoReportCtrlData::PressItems(ZoReportItemSpan items, ZoPoint screenPoint)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { OnItemsPressed(items, screenPoint); });
}

ZoFate ZoReportCtrlData::ForgetHighlightedItem(ZoReportCtrlItem* item)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { OnHighlightedItemRemoved(item); });
}

ZoFate ZoReportCtrlData::StopEditing()
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { CancelEdit(); });
}
