#pragma once

#include "core/containers/IZoQSortCompare.h"
#include "core/containers/ZoOwnedPtrArray.h"
#include "core/containers/ZoStringArray.h"
#include "core/host/api/IZoStringTools.h"
// Every level above speaks in these change flags, so they come with the data.
#include "ui/report/ZoReportChange.h" // IWYU pragma: export
#include "ui/report/ZoReportCtrlItem.h"
#include "ui/report/ZoReportInsertPlace.h"
#include "ui/report/ZoReportItemRange.h"
#include "ui/report/ZoReportTextIndex.h"
#include "ui/report/ZoReportTextStore.h"
#include "ui/window/ZoFate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class ZoReportItemProbe;
class ZoWnd;

enum class ReportSelect
{
    Deselect,
    Select,
    Toggle,
};

// What a request that selects does with the selected items that it does not name.
enum class ReportOtherItems
{
    Deselect,
    Keep,
};

// Whether a question about an item also counts its descendants, expanded or not.
enum class ReportSubtree
{
    ItemOnly,
    WithDescendants,
};

enum class ReportExpand
{
    Collapse,
    Expand,
    Toggle,
};

enum class ReportSortDirection
{
    Ascending,
    Descending,
};

// Whether the report's ideal size holds only its rows, or also the room above and below the item area.
enum class ReportMargins
{
    Without,
    With,
};

// How an item's text is matched against the one looked for.
enum class ReportTextMatch
{
    IgnoreCase,
    Exact,
};

// Which items a step through the tree stops at.
enum class ReportFilter
{
    Selectable,
    All,
};

// Where in the view something is brought.
enum class ReportReveal
{
    // By the shortest way. What is too large stays where it is if any of it is in view, and is centred otherwise.
    Nearest,
    Center,
    TopLeft,
    // By the shortest way. Of what is too large, the beginning is shown.
    NearestOrStart,
    CenterVertically,
};

// The bits of a selection request's mode, which only ZoReportCtrlData::CanSelect reads.
inline constexpr std::uint32_t kReportSelectByMiddleClick = 1;
inline constexpr std::uint32_t kReportSelectAgain = 2;

// The defaults select the given items alone and bring a single one into view.
struct ZoReportSelectOptions
{
    // Toggling always keeps them.
    ReportOtherItems others = ReportOtherItems::Deselect;
    ReportSelect state = ReportSelect::Select;
    bool ensureVisible = true;
    std::uint32_t mode = 0;
};

// What a mouse press on an item does besides highlighting it. The defaults leave the view where it is.
struct ZoReportPressOptions
{
    // Where presses select instead of highlighting, what happens to the other selected items.
    ReportOtherItems others = ReportOtherItems::Deselect;
    // Brings the highlighted item into view.
    bool reveal = false;
};

// How the view gets to a new scroll position: at once, or gliding there over the next frames.
enum class ReportScroll
{
    Jump,
    Animate,
};

struct ZoReportRevealOptions
{
    // Shows as much of the item's subtree as fits.
    bool withChildren = false;
    ReportReveal mode = ReportReveal::Nearest;
    ReportScroll scroll = ReportScroll::Animate;
};

struct ZoReportVisibleRows
{
    int itemCount = 0;
    int firstRow = 0;
    int lastRow = 0;
};

// The lowest level of the report control: it owns the item tree, and keeps the selection, the expansion, the check
// states and the pending changes. It knows no window; the levels above react through its virtual operations.
// Whatever selects, expands, scrolls or removes may reach the control's owner, and so answers whether the control
// survived; a ZoReportItemProbe tells besides whether one item left the tree.
class ZoReportCtrlData : public IZoQSortCompare<ZoReportCtrlItem*>
{
public:
    static constexpr std::uint64_t kNoSerial = 0;

    explicit ZoReportCtrlData(ReportTextStorage textStorage = ReportTextStorage::ColumnMap);
    ZoReportCtrlData(const ZoReportCtrlData&) = delete;
    ZoReportCtrlData& operator=(const ZoReportCtrlData&) = delete;
    virtual ~ZoReportCtrlData();

    // Options.
    // A request that would leave two items selected is refused.
    bool GetSingleSelection() const { return m_singleSelection; }
    void SetSingleSelection(bool on) { m_singleSelection = on; }
    // What AutoExpand opened closes again when the selection leaves it.
    bool GetAutoCollapse() const { return m_autoCollapse; }
    void SetAutoCollapse(bool on) { m_autoCollapse = on; }
    // Selecting an item expands it and its ancestors.
    bool GetAutoExpand() const { return m_autoExpand; }
    void SetAutoExpand(bool on) { m_autoExpand = on; }
    // Left and Right move between items instead of collapsing and expanding.
    bool GetCellNavigation() const { return m_cellNavigation; }
    void SetCellNavigation(bool on) { m_cellNavigation = on; }
    bool GetCheckBoxes() const { return m_checkBoxes; }
    void SetCheckBoxes(bool on) { m_checkBoxes = on; }
    // A parent's check state is set on its descendants, and derived from them at the next paint.
    bool GetTriStateChecks() const { return m_triStateChecks; }
    void SetTriStateChecks(bool on) { m_triStateChecks = on; }
    bool GetSelectNeighbourOnRemove() const { return m_selectNeighbourOnRemove; }
    void SetSelectNeighbourOnRemove(bool on) { m_selectNeighbourOnRemove = on; }
    // A mouse press only highlights an item, and the click selects it.
    bool GetPressHighlight() const { return m_pressHighlight; }
    void SetPressHighlight(bool on) { m_pressHighlight = on; }
    // Type-ahead also searches inside collapsed items.
    bool GetFindInCollapsed() const { return m_findInCollapsed; }
    void SetFindInCollapsed(bool on) { m_findInCollapsed = on; }
    virtual bool SelectsOnCheck() const { return m_selectOnCheck; }
    void SetSelectOnCheck(bool on) { m_selectOnCheck = on; }

    // Changes. Each level reacts to the flags and passes them on; a scroll or a change of the columns ends an edit,
    // which may reach the owner.
    virtual void OnChange(std::uint32_t flags) { m_changeFlags |= flags; }
    // Raises the flags through every level, and answers whether the control survived their reactions.
    ZoFate RaiseChange(std::uint32_t flags);
    std::uint32_t GetChangeFlags() const { return m_changeFlags; }

    // Items. The root is replaced when all items are removed.
    ZoReportCtrlItem& GetRoot() const { return *m_root; }
    ZoReportItemRange GetItems(ReportWalk walk) const { return {*m_root, walk}; }
    // Neither count drops for the descendants of a removed item, so they are upper bounds: size nothing by them.
    int GetItemCount() const { return m_itemCount; }
    int GetNotSelectableCount() const { return m_notSelectableCount; }
    virtual std::unique_ptr<ZoReportCtrlItem> CreateItem();
    // A null parent means the root.
    ZoReportCtrlItem* InsertItem(std::unique_ptr<ZoReportCtrlItem> item, ZoReportCtrlItem* parent = nullptr,
                                 ZoReportInsertPlace place = REPORT_INSERT_LAST);
    // These answer whether there was an item. Removing the selected item selects a neighbour, and removing the
    // highlighted one may move the focus: both may reach the owner.
    virtual bool RemoveItem(ZoReportCtrlItem* item);
    // Removes the item, and answers whether the control survived it and, if so, whether the item was in the tree.
    ZoSurvived<bool> Remove(ZoReportCtrlItem* item);
    virtual bool RemoveChildren(ZoReportCtrlItem* item);
    // Removes the item's children, and answers whether the control survived it and, if so, whether there was an item.
    ZoSurvived<bool> RemoveChildrenOf(ZoReportCtrlItem* item);
    virtual void RemoveAllItems();
    // Removes every item, and answers whether the control survived it.
    ZoFate ClearItems();
    // Called by every item's destructor, when only the item's base class is left and it is out of the tree.
    virtual void OnItemDestroyed(ZoReportCtrlItem& item);

    // These only compare the pointer, which may therefore be stale. The root does not count as an item.
    bool ContainsItem(const ZoReportCtrlItem* item) const { return m_serials.contains(item); }
    // Clears a pointer that is not to an item of the tree.
    bool ValidateItem(ZoReportCtrlItem*& item) const;
    void RemoveStaleItems(ZoReportItemArray& items) const;
    // A number that no other item of this control has had; kNoSerial for what is not in the tree.
    std::uint64_t GetItemSerial(const ZoReportCtrlItem* item) const;

    // Texts.
    ZoString GetItemText(const ZoReportCtrlItem* item, int column = 0) const;
    void SetItemText(ZoReportCtrlItem& item, const ZoString& text, int column = 0);
    // Orders by the text of the sort column, and then by position.
    int Compare(ZoReportCtrlItem* const& a, ZoReportCtrlItem* const& b) const override;

    // Moving about. From null, a step leads to the first or the last item.
    ZoReportCtrlItem* GetNextItem(const ZoReportCtrlItem* item, ReportWalk walk, ReportFilter filter) const;
    ZoReportCtrlItem* GetPrevItem(const ZoReportCtrlItem* item, ReportWalk walk, ReportFilter filter) const;
    // Both move through the selectable items as far as they can, and answer null for no distance. MoveByRows keeps to
    // the item's layout column.
    ZoReportCtrlItem* GetItemByOffset(ZoReportCtrlItem* item, int offset);
    ZoReportCtrlItem* MoveByRows(ZoReportCtrlItem* item, int rows);
    ZoReportCtrlItem* FirstSelectableItem(ZoReportCtrlItem* start = nullptr);
    // Prefers a match at the depth of `start`, then a deeper one. One letter moves on from `start`; more may stay.
    // Looking into a collapsed item asks the owner for its children, so the search may cost the control its life.
    ZoSurvived<ZoReportCtrlItem*> TypeAheadFind(const ZoString& pattern, ZoReportCtrlItem* start);
    virtual bool ItemMatchesText(const ZoString& pattern, ZoReportCtrlItem& item);

    // Paths are the column-0 texts from the top level down, joined with backslashes and not escaped.
    ZoString GetItemPath(const ZoReportCtrlItem& item) const;
    ZoReportCtrlItem* FindChildByText(const ZoString& text, const ZoReportCtrlItem* parent, ReportTextMatch match);
    // Has children on demand supplied on the way, but expands nothing.
    ZoSurvived<ZoReportCtrlItem*> FindItemByPath(const ZoString& path, const ZoString& separator);

    // Expansion. The owner's hooks may fill children, refill the control or delete it, so each answers whether the
    // control survived. ExpandItem answers whether the change was made.
    ZoSurvived<bool> ExpandItem(ZoReportCtrlItem* item, ReportExpand state, bool ensureVisible = false);
    // Answers whether any item, leaves included, was in the other state.
    ZoSurvived<bool> ExpandAll(bool expand);
    // Expands every descendant, but not the item itself.
    ZoFate ExpandSubtree(ZoReportCtrlItem& item);
    // Collapses the siblings in the item's layout row, and answers whether they held any of the selection.
    ZoSurvived<bool> CollapseRowNeighbours(ZoReportCtrlItem& item);
    // Appends the paths of the expandable items that are in the given state, as all their ancestors are.
    void CollectExpandedPaths(ZoStringArray& paths, bool expanded) const;

    // Selection. These answer whether any item changed. A request for exactly one item also makes it the anchor and
    // the caret; a request made from within another is refused. Null and stale items are passed over.
    // The owner hears of the change, and may refill or delete the control.
    virtual bool SelectItems(ZoReportItemSpan items, const ZoReportSelectOptions& options = {});
    // Selects as SelectItems does, and answers whether the control survived it and, if so, whether any item changed.
    ZoSurvived<bool> ApplySelection(ZoReportItemSpan items, const ZoReportSelectOptions& options = {});
    ZoSurvived<bool> SelectItem(ZoReportCtrlItem* item, const ZoReportSelectOptions& options = {});
    // Includes the items in collapsed branches.
    ZoSurvived<bool> SelectAll(ReportSelect state, ReportOtherItems others = ReportOtherItems::Deselect);
    ZoSurvived<bool> SelectNone();
    // Selects from the anchor to the item, which becomes the caret.
    ZoFate SelectRange(ZoReportCtrlItem* item, ReportOtherItems others);
    bool IsSelected(const ZoReportCtrlItem* item, ReportSubtree subtree = ReportSubtree::ItemOnly) const;
    ZoReportCtrlItem* GetFirstSelectedItem(ReportWalk walk = ReportWalk::WholeTree) const;
    ZoReportItemArray GetSelectedItems(ReportWalk walk = ReportWalk::WholeTree) const;
    ZoReportCtrlItem* GetAnchor() const { return m_anchor; }
    ZoReportCtrlItem* GetCaret() const { return m_caret; }
    virtual bool IsItemSelectable(const ZoReportCtrlItem& item) const { return item.IsSelectable(); }

    // The highlighted item is the one under a mouse press. While it is not selected, it is drawn instead of the
    // selection.
    ZoReportCtrlItem* GetHighlightedItem() const { return m_highlightedItem; }
    bool LooksSelected(const ZoReportCtrlItem& item) const;

    // Check states. CheckItem is the user's action, and notifies; SetCheckState only stores. CheckItem answers
    // whether there was an item.
    ZoSurvived<bool> CheckItem(ZoReportCtrlItem* item, ReportCheck state);
    virtual void SetCheckState(ZoReportCtrlItem& item, ReportCheck state);
    virtual ReportCheck GetCheckState(const ZoReportCtrlItem& item) const { return item.GetCheck(); }

    // What the layout level answers. EnsureLayout is false only when its pass has cost the control its life: then the
    // caller must touch nothing of it. Without a layout level there is no pass, and so nothing to lose.
    [[nodiscard]] virtual bool EnsureLayout(bool /*force*/ = false) { return true; }
    // Runs the layout pass when one is due, and answers whether the control survived it.
    ZoFate UpdateLayout(bool force = false) { return EnsureLayout(force) ? ZoFate::Alive : ZoFate::Gone; }
    virtual ZoReportVisibleRows GetVisibleRows() { return {}; }
    virtual ZoSize GetIdealSize(ReportMargins /*margins*/) { return {}; }
    // Answers whether the view moved to show the item.
    virtual bool RevealItem(ZoReportCtrlItem* /*item*/, const ZoReportRevealOptions& /*options*/ = {}) { return true; }
    // Brings the item into view, and answers whether the control survived it and, if so, whether the view moved.
    ZoSurvived<bool> Reveal(ZoReportCtrlItem* item, const ZoReportRevealOptions& options = {});
    virtual ZoReportCtrlItem* GetItemAtPosition(int /*position*/) { return nullptr; }
    virtual int GetItemIndex(const ZoReportCtrlItem* /*item*/) { return ZoReportCtrlItem::kNone; }

    // What the drawing level answers.
    virtual int GetRowHeight() const;
    virtual IZoFont* GetFont() const { return nullptr; }
    virtual int GetTextHeight() const { return kDefaultTextHeight; }
    virtual int GetCharWidth() const { return kDefaultCharWidth; }
    virtual ZoWnd* GetWnd() { return nullptr; }

protected:
    static constexpr int kDefaultTextHeight = 16;
    static constexpr int kDefaultCharWidth = 10;
    static constexpr wchar_t kPathSeparator[] = L"\\";

    // The hooks below reach the owner's class or the window, and may refill the control or delete it. The library
    // calls each through the wrapper declared after it, which answers whether the control survived.
    // The place to supply children on demand. Searches call it too, before they look into a collapsed item.
    virtual void OnBeforeExpand(ZoReportCtrlItem& /*item*/, bool /*expand*/) {}
    // Lets the owner prepare the item for the change, and answers whether the control survived it.
    ZoFate PrepareExpansion(ZoReportCtrlItem& item, bool expand);
    virtual bool CanExpand(ZoReportCtrlItem& /*item*/, bool /*expand*/) { return true; }
    // Asks whether the item may change, and answers whether the control survived the question and, if so, the answer.
    ZoSurvived<bool> AskExpand(ZoReportCtrlItem& item, bool expand);
    virtual void OnAfterExpand(ZoReportCtrlItem& /*item*/, bool /*expand*/) {}
    // Tells the owner of the change, and answers whether the control survived it.
    ZoFate FinishExpansion(ZoReportCtrlItem& item, bool expand);
    virtual bool CanAutoExpand(ZoReportCtrlItem& /*item*/) { return true; }
    // Asks whether the selection may open the item, and answers whether the control survived it and, if so, the answer.
    ZoSurvived<bool> AskAutoExpand(ZoReportCtrlItem& item);
    // Only for an expansion that begins a series of changes, that is, the first since the last paint.
    virtual void OnContentSizeChanged() {}
    // Tells the owner that the content has a new size, and answers whether the control survived it.
    ZoFate AnnounceContentSize();
    virtual bool CanSelect(ZoReportCtrlItem& /*item*/, bool /*select*/, std::uint32_t /*mode*/) { return true; }
    // Asks whether the item may change, and answers whether the control survived the question and, if so, the answer.
    ZoSurvived<bool> AskSelect(ZoReportCtrlItem& item, bool select, std::uint32_t mode);
    virtual bool AllowsSelection(ZoReportItemSpan items, ReportOtherItems others) const;
    virtual void OnSelectionChanged() {}
    // Tells the owner that the selection changed, and answers whether the control survived it.
    ZoFate AnnounceSelection();
    virtual void OnCheckChanged(ZoReportCtrlItem& /*item*/) {}
    // Tells the owner that the item's check state changed, and answers whether the control survived it.
    ZoFate AnnounceCheck(ZoReportCtrlItem& item);
    // The place to show a context menu for the items.
    virtual void OnItemsPressed(ZoReportItemSpan /*items*/, ZoPoint /*screenPoint*/) {}
    // Hands the pressed items to the owner, and answers whether the control survived it.
    ZoFate PressItems(ZoReportItemSpan items, ZoPoint screenPoint);
    // The item is null when all items are removed.
    virtual void OnHighlightedItemRemoved(ZoReportCtrlItem* /*item*/) {}
    // Tells the window that the highlighted item is going, and answers whether the control survived it.
    ZoFate ForgetHighlightedItem(ZoReportCtrlItem* item);
    // Ends an edit in place; called before all items are removed.
    virtual void CancelEdit() {}
    // Ends an edit in place, and answers whether the control survived it.
    ZoFate StopEditing();
    // Paints now what is waiting to be painted.
    virtual void UpdateNow() {}
    // Called before a paint when changes are pending.
    virtual void ProcessChanges() {}

    void ClearChangeFlags() { m_changeFlags = 0; }
    // For flags to which no level answers by reaching the owner (all but a scroll and a change of the columns).
    void MarkChanged(std::uint32_t flags);
    void SetSortOrder(int column, std::uint32_t compareFlags, ReportSortDirection direction);
    // Leaves the selection as it is.
    void SetAnchorAndCaret(ZoReportCtrlItem* item);
    // What a mouse press does: highlights the item or, without PressHighlight, selects it.
    ZoFate HighlightOnPress(ZoReportCtrlItem* item, const ZoReportPressOptions& options = {});
    void ClearHighlight();
    // Derives the tri-state checks of the item's subtree, and folds the item's state into that of its siblings.
    void AggregateCheck(ZoReportCtrlItem& item, std::optional<ReportCheck>& combined);
    // Brings the items at the paths from `firstIndex` on into the given state, passing over those that are gone.
    ZoFate ExpandPaths(const ZoStringArray& paths, int firstIndex, bool expand);

private:
    ZoReportCtrlItem* FindInsertionPoint(const ZoReportCtrlItem& item, const ZoReportCtrlItem& parent,
                                         ZoReportInsertPlace place) const;
    void CountItem(const ZoReportCtrlItem& item, int change);
    ZoFate ReleaseHighlightWithin(const ZoReportCtrlItem& item);
    void ForgetIndexedChildren(const ZoReportCtrlItem* parent);
    ZoStringArray GetPathParts(const ZoReportCtrlItem& item) const;

    ZoFate ChangeExpansion(ZoReportCtrlItem& item, bool expand, bool ensureVisible, const ZoReportItemProbe& probe);
    ZoSurvived<bool> ExpandDescendants(ZoReportCtrlItem& top, bool expand);
    ZoSurvived<std::optional<ZoSize>> RememberContentSize();
    ZoFate ReportContentSize(const std::optional<ZoSize>& before);

    struct SelectionRun;
    void RunSelection(SelectionRun& run, const std::vector<ZoReportCtrlItem*>& request);
    bool SelectInRun(SelectionRun& run, ZoReportCtrlItem* item, ReportSelect state, bool setAnchor);
    ZoFate FollowSelection(ZoReportCtrlItem& item, const ZoReportItemProbe& probe);
    ZoFate LeaveAutoExpandedPaths(const ZoReportCtrlItem& item, const ZoReportItemProbe& probe);
    ZoFate AutoExpand(ZoReportCtrlItem& item, const ZoReportItemProbe& probe);
    ZoReportCtrlItem* FollowPath(const ZoStringArray& parts);

    ZoReportTextStore m_textStore;
    std::unique_ptr<ZoReportCtrlItem> m_root;
    // Every item of the tree.
    std::unordered_map<const ZoReportCtrlItem*, std::uint64_t> m_serials;
    std::uint64_t m_lastSerial = kNoSerial;
    // Present while an operation follows many paths.
    std::optional<ZoReportTextIndex> m_textIndex;
    int m_itemCount = 0;
    int m_notSelectableCount = 0;
    std::uint32_t m_changeFlags = 0;

    ZoReportCtrlItem* m_highlightedItem = nullptr;
    ZoReportCtrlItem* m_anchor = nullptr;
    ZoReportCtrlItem* m_caret = nullptr;
    // By text, so that they outlive a refill.
    ZoOwnedPtrArray<ZoStringArray> m_autoExpandedPaths;
    bool m_selecting = false;
    bool m_removingAll = false;

    bool m_singleSelection = false;
    bool m_autoCollapse = true;
    bool m_autoExpand = true;
    bool m_cellNavigation = false;
    bool m_checkBoxes = false;
    bool m_triStateChecks = false;
    bool m_selectNeighbourOnRemove = true;
    bool m_pressHighlight = true;
    bool m_findInCollapsed = false;
    bool m_selectOnCheck = false;

    int m_sortColumn = -1;
    std::uint32_t m_sortFlags = ZoCompareFlags::kDefault;
    ReportSortDirection m_sortDirection = ReportSortDirection::Ascending;
};
