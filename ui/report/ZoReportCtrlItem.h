#pragma once

#include "core/ZoRect.h"
#include "core/containers/ZoArray.h"
#include "core/text/ZoString.h"
#include "ui/report/IZoReportItemView.h"
#include "ui/report/ZoReportTextStore.h"

#include <cstdint>
#include <memory>
#include <span>

class IZoFont;
class ZoFontHolder;
class ZoReportCtrlData;
class ZoReportCtrlItem;
struct ZoFontDescriptor;

inline constexpr std::uint32_t REPORT_ITEM_EXPANDED = 0x001;
inline constexpr std::uint32_t REPORT_ITEM_SELECTED = 0x002;
// The item can be expanded before it has children; ZoReportCtrlData::OnBeforeExpand supplies them.
inline constexpr std::uint32_t REPORT_ITEM_CHILDREN_ON_DEMAND = 0x004;
inline constexpr std::uint32_t REPORT_ITEM_CHECK_MASK = 0x018;
// The text starts where the image would be.
inline constexpr std::uint32_t REPORT_ITEM_NO_IMAGE = 0x020;
// The text is centred.
inline constexpr std::uint32_t REPORT_ITEM_TEXT_MODE = 0x040;
// Selecting the item while it is selected counts as a change.
inline constexpr std::uint32_t REPORT_ITEM_RESELECTABLE = 0x080;
// Set this before the item is inserted, which is when it is counted.
inline constexpr std::uint32_t REPORT_ITEM_NOT_SELECTABLE = 0x100;
inline constexpr std::uint32_t REPORT_ITEM_DIMMED = 0x200;
// The row has no height, and its children are not laid out.
inline constexpr std::uint32_t REPORT_ITEM_HIDDEN = 0x400;

enum class ReportCheck
{
    Unchecked,
    Checked,
    Mixed,
    // Shown as unchecked; neither the mouse nor the keyboard changes it.
    Locked,
};

// Which children a walk through the items enters.
enum class ReportWalk
{
    // Display order.
    Expanded,
    // Tree order.
    WholeTree,
};

// Where an item's parts are, in client coordinates. A part that the item does not have is empty.
struct ZoReportItemParts
{
    ZoRect full;
    ZoRect selection;
    ZoRect expandButton;
    ZoRect checkBox;
    ZoRect icons;
    ZoRect image;
    ZoRect text;
};

// The state that an item is drawn in.
struct ZoReportItemLook
{
    bool selected = false;
    bool focused = false;
    bool hot = false;
    bool disabled = false;
};

// How the layout asks for an item's ideal width.
struct ZoReportWidthOptions
{
    // Measures the text in the owner's font; otherwise the width is estimated from the text's length.
    bool measure = false;
    // Leaves out the fixed room that the item keeps beside its text.
    bool noExtras = false;
};

using ZoReportItemArray = ZoPointerArray<ZoReportCtrlItem>;
using ZoReportItemSpan = std::span<ZoReportCtrlItem* const>;

// One row of a report control and one node of its tree. An item owns its children and its texts, and places and draws
// its own parts. Change the tree, the selection and the expansion through the owner, which keeps the control in step.
// Drawing may run on worker threads, and so uses the const operations only.
class ZoReportCtrlItem
{
public:
    // As a row, column, position or image.
    static constexpr int kNone = -1;

    explicit ZoReportCtrlItem(ZoReportCtrlData& owner) : m_owner(owner) {}
    ZoReportCtrlItem(const ZoReportCtrlItem&) = delete;
    ZoReportCtrlItem& operator=(const ZoReportCtrlItem&) = delete;
    virtual ~ZoReportCtrlItem();

    // Takes the item out of its parent and then deletes it with its subtree, so that the owner never sees a tree that
    // holds a half-destroyed item.
    void Delete();

    [[nodiscard]] ZoReportCtrlData& GetOwner() const { return m_owner; }

    // The tree. The parent of a top-level item is the invisible root.
    [[nodiscard]] ZoReportCtrlItem* GetParent() const { return m_parent; }
    [[nodiscard]] ZoReportCtrlItem* GetNextSibling() const { return m_next; }
    [[nodiscard]] ZoReportCtrlItem* GetPrevSibling() const { return m_previous; }
    [[nodiscard]] ZoReportCtrlItem* GetFirstChild() const { return m_children ? m_children->first : nullptr; }
    [[nodiscard]] ZoReportCtrlItem* GetLastChild() const { return m_children ? m_children->last : nullptr; }
    [[nodiscard]] int GetChildCount() const { return m_children ? m_children->count : 0; }
    [[nodiscard]] bool HasChildren() const { return GetChildCount() > 0; }
    [[nodiscard]] bool IsRoot() const { return m_parent == nullptr; }
    [[nodiscard]] bool IsTopLevel() const { return (m_parent != nullptr) && m_parent->IsRoot(); }
    // 0 for a top-level item.
    [[nodiscard]] int GetDepth() const;
    // Whether the item is `ancestor` or lies below it.
    [[nodiscard]] bool IsWithin(const ZoReportCtrlItem& ancestor) const;

    // Null when out of range.
    ZoReportCtrlItem* GetChild(int index);
    // The children by index, valid until they change. Without children it is null, unless `create` makes the list.
    const ZoReportItemArray* GetChildArray(bool create = false, int reserve = 0);
    // Links an item in before one of the children, or last.
    ZoReportCtrlItem& AddChild(std::unique_ptr<ZoReportCtrlItem> child, ZoReportCtrlItem* before);
    bool RemoveChild(int index);
    void RemoveAllChildren();

    // The steps of a walk; null at its end. The step back from the first item leads to the root.
    [[nodiscard]] ZoReportCtrlItem* GetNextInWalk(ReportWalk walk) const;
    [[nodiscard]] ZoReportCtrlItem* GetPrevInWalk(ReportWalk walk) const;
    [[nodiscard]] ZoReportCtrlItem* GetNextAfterSubtree() const;
    // The last item that the walk meets below this one; null when it meets none.
    [[nodiscard]] ZoReportCtrlItem* GetLastDescendant(ReportWalk walk) const;

    // The content.
    [[nodiscard]] virtual ZoString GetText(int column = 0) const;
    virtual void SetText(const ZoString& text, int column = 0);
    ZoReportTextStore::Cell& GetTextCell() { return m_texts; }
    [[nodiscard]] const ZoReportTextStore::Cell& GetTextCell() const { return m_texts; }
    [[nodiscard]] int GetImage() const { return m_image; }
    void SetImage(int image) { m_image = image; }
    // The image indexes of a row of small icons. The item only makes room for them.
    [[nodiscard]] const ZoNumberArray<int>& GetIcons() const { return m_icons; }
    void AddIcon(int image) { m_icons.Add(image); }
    // Whatever the control's user attaches to the row; it is neither read nor freed.
    [[nodiscard]] void* GetData() const { return m_data; }
    void SetData(void* data) { m_data = data; }

    // The state.
    [[nodiscard]] bool HasFlag(std::uint32_t anyOf) const { return (m_flags & anyOf) != 0; }
    void SetFlag(std::uint32_t flags, bool on = true) { m_flags = on ? m_flags | flags : m_flags & ~flags; }
    [[nodiscard]] bool IsExpanded() const { return HasFlag(REPORT_ITEM_EXPANDED); }
    [[nodiscard]] bool IsSelected() const { return HasFlag(REPORT_ITEM_SELECTED); }
    [[nodiscard]] bool IsExpandable() const { return HasChildren() || HasFlag(REPORT_ITEM_CHILDREN_ON_DEMAND); }
    // Neither flagged as not selectable nor hidden, and laid out.
    [[nodiscard]] bool IsSelectable() const;
    [[nodiscard]] ReportCheck GetCheck() const;
    void SetCheck(ReportCheck state);

    // What the last layout pass assigned. The rectangle is in content coordinates and empty for an item that was not
    // placed. The position numbers the whole tree, without the items flagged as not selectable.
    [[nodiscard]] int GetRow() const { return m_row; }
    [[nodiscard]] int GetColumn() const { return m_column; }
    [[nodiscard]] int GetPosition() const { return m_position; }
    [[nodiscard]] const ZoRect& GetRect() const { return m_rect; }
    void ResetPlacement(int position);
    void SetPlacement(int row, int column, const ZoRect& rect);

    // What the layout asks.
    [[nodiscard]] virtual int GetIdealWidth(const ZoReportWidthOptions& /*options*/) const { return 0; }
    // Tiles share a row with any number of other tiles, and show their image above their text.
    [[nodiscard]] virtual bool IsTile() const { return false; }
    // Takes a row of its own although the layout puts several items in one.
    [[nodiscard]] virtual bool IsFullRow() const { return false; }
    [[nodiscard]] virtual int GetRowHeight() const;
    [[nodiscard]] virtual int GetSpaceBeforeChildren() const { return 0; }
    [[nodiscard]] virtual int GetSpaceAfterChildren() const { return 0; }
    [[nodiscard]] virtual int GetSpaceAfterItem() const { return 0; }
    [[nodiscard]] virtual int GetColumnGap() const { return 0; }
    [[nodiscard]] virtual int GetChildIndent(const IZoReportItemView& view) const;
    // The rectangle reaches down to the end of the children, which still win a hit test.
    [[nodiscard]] virtual bool CoversChildren() const { return false; }
    // Widens `rect` to hold `other`.
    virtual void UnionRect(ZoRect& rect, const ZoRect& other) const;

    // The parts. Points are in client coordinates.
    [[nodiscard]] virtual bool HitTest(const IZoReportItemView& view, ZoPoint point) const;
    // 0 leaves the cursor to the control.
    [[nodiscard]] virtual UINT GetCursorId(ZoPoint /*point*/) const { return 0; }
    [[nodiscard]] virtual ZoReportItemParts GetPartRects(const IZoReportItemView& view) const;

    // The drawing.
    [[nodiscard]] virtual bool CanDrawInParallel() const { return true; }
    // Answers whether anything was drawn.
    virtual bool Draw(const IZoReportItemView& view, const ZoReportDrawContext& context, IZoImage& canvas) const;
    [[nodiscard]] ZoReportItemLook GetLook(const IZoReportItemView& view, const ZoReportDrawContext& context) const;
    [[nodiscard]] virtual COLORREF GetTextColor(const IZoReportItemView& view, const ZoReportItemLook& look) const;
    // The control's font as AdjustFont changes it for this item.
    [[nodiscard]] ZoFontHolder CreateFont(const IZoReportItemView& view) const;
    virtual void AdjustFont(const IZoReportItemView& view, ZoFontDescriptor& descriptor) const;

protected:
    [[nodiscard]] virtual int GetImageGap() const;
    [[nodiscard]] virtual int GetExpandButtonGap() const;
    // Each takes its part, with the gap after it, out of the `space` that is left in the row.
    virtual ZoRect GetCheckBoxRect(ZoRect& space) const;
    virtual ZoRect GetIconsRect(ZoRect& space) const;
    virtual void GetImageAndTextRects(const IZoReportItemView& view, ZoRect& space, ZoReportItemParts& parts) const;

    virtual void DrawSelection(const IZoReportItemView& view, IZoImage& canvas, const ZoRect& rect,
                               const ZoReportItemLook& look) const;
    virtual void DrawCheckBox(const IZoReportItemView& view, IZoImage& canvas, const ZoRect& rect) const;
    virtual void DrawText(const IZoReportItemView& view, IZoImage& canvas, const ZoRect& rect, IZoFont* font,
                          COLORREF color) const;

private:
    // The sibling links are the truth, so a child is added or removed in constant time wherever it is. The array
    // serves look-ups by index, and is brought up to date when one is made.
    struct ChildList
    {
        ZoReportCtrlItem* first = nullptr;
        ZoReportCtrlItem* last = nullptr;
        int count = 0;
        ZoReportItemArray byIndex;
    };

    [[nodiscard]] bool IsEnteredBy(ReportWalk walk) const;
    void Unlink(ZoReportCtrlItem& child);
    [[nodiscard]] bool HasExpanderAtRight(const IZoReportItemView& view) const;
    ZoRect GetExpandButtonRect(const IZoReportItemView& view, ZoRect& space) const;

    ZoReportCtrlItem* m_parent = nullptr;
    ZoReportCtrlItem* m_next = nullptr;
    ZoReportCtrlItem* m_previous = nullptr;
    ZoReportCtrlData& m_owner;
    std::unique_ptr<ChildList> m_children;
    ZoReportTextStore::Cell m_texts;
    ZoNumberArray<int> m_icons;
    void* m_data = nullptr;
    int m_image = kNone;
    std::uint32_t m_flags = 0;
    int m_row = kNone;
    int m_column = kNone;
    int m_position = kNone;
    ZoRect m_rect;
};
