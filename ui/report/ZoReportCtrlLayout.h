#pragma once

#include "core/system/ZoTimer.h"
#include "ui/report/CAnimatedPosition.h"
#include "ui/report/IZoReportItemView.h"
#include "ui/report/ZoReportCtrlData.h"

#include <atomic>
#include <optional>

struct CLayoutHelper;

struct ZoReportHit
{
    ZoReportCtrlItem* item = nullptr;
    int column = 0;
};

// Where a rectangle lies, judged by its top and bottom alone.
enum class ReportRectPlace
{
    Empty,
    Above,
    Below,
    Visible,
};

struct ZoReportItemRectOptions
{
    // Less the displayed scroll position.
    bool scrolled = false;
    // Plus the item area's origin.
    bool toClient = false;
    // Down to the next visible item, or to the end of the view when there is none.
    bool extended = false;
};

struct ZoReportVisibleRange
{
    // The difference between the last and the first, but at least 1.
    int columnSpan = 1;
    int rowSpan = 1;
    // Of the first and last selectable item in view.
    int firstPosition = ZoReportCtrlItem::kNone;
    int lastPosition = ZoReportCtrlItem::kNone;
};

struct ZoReportRestoreOptions
{
    // As given to SaveViewState.
    bool expanded = true;
    bool applyPaths = true;
    bool applyScroll = true;
};

struct ZoReportScrollbarThickness
{
    int verticalWidth = 0;
    int horizontalHeight = 0;
};

// In client coordinates; empty for what is not shown.
struct ZoReportScrollbarRects
{
    ZoRect vertical;
    ZoRect horizontal;
    ZoRect corner;
};

// The geometry level of the report control: it places the items, owns the scroll position and finds what is in view.
// Changes only leave markers; the one layout pass runs when a query needs it, and the const accessors tell what the
// last pass found. Content coordinates start at the top left of the first row, before scrolling.
class ZoReportCtrlLayout : public ZoReportCtrlData, public IZoReportItemView
{
public:
    // As a coordinate of ScrollTo: leave this axis alone.
    static constexpr int kKeepScroll = -1;

    using ZoReportCtrlData::ZoReportCtrlData;

    // Options.
    // Keeps one pixel free on every side, in which the drawing level draws a frame.
    bool HasBorder() const { return m_border; }
    void SetBorder(bool on) { SetLayoutOption(m_border, on); }
    // Room left free inside the border.
    const ZoRect& GetInsets() const { return m_insets; }
    void SetInsets(const ZoRect& insets) { SetLayoutOption(m_insets, insets); }
    // How many siblings share a layout row.
    void SetItemsPerRow(int count) { SetLayoutOption(m_itemsPerRow, count); }
    // Items count as at least as wide as the content.
    void SetFullWidthRows(bool on) { SetLayoutOption(m_fullWidthRows, on); }
    // Every selectable item fills the item area, and scrolling snaps to the one in the middle and selects it.
    bool IsFillMode() const { return m_fillMode; }
    void SetFillMode(bool on) { SetLayoutOption(m_fillMode, on); }
    const ZoReportPartOptions& GetPartOptions() const override { return m_partOptions; }
    void SetPartOptions(const ZoReportPartOptions& options) { SetLayoutOption(m_partOptions, options); }
    std::optional<int> GetIndentOverride() const override { return std::nullopt; }

    // The layout.
    void OnChange(std::uint32_t flags) override;
    [[nodiscard]] bool EnsureLayout(bool force = false) override;
    int GetLayoutPassCount() const { return m_layoutPassCount; }
    ZoRect GetItemArea() const override { return m_itemArea; }
    // The client rectangle less the border.
    const ZoRect& GetBorderedRect() const { return m_borderedRect; }
    // -1 while no item is placed.
    int GetContentWidth() const { return m_contentSize.cx; }
    int GetLargestColumn() const { return m_largestColumn; }
    ZoSize GetIdealSize(ReportMargins margins) override;
    // The width that holds the given fraction of about `samples` evenly spread items, indentation included.
    virtual int GetWidthPercentile(int samples, double fraction);

    // Coordinates. An all-zero rectangle stands for none, and is answered as it is.
    ZoPoint ClientToContent(ZoPoint point) const { return point - GetContentOrigin(); }
    ZoRect ClientToContent(const ZoRect& rect) const;
    ZoRect ContentToClient(const ZoRect& rect) const;
    ZoRect ItemRectToClient(const ZoRect& itemRect) const override;
    ZoRect GetItemRect(const ZoReportCtrlItem* item, const ZoReportItemRectOptions& options = {});

    // Finding items.
    // The point is in client coordinates. Outside the item area nothing is hit, unless `searchAll`.
    virtual ZoReportHit HitTest(ZoPoint point, bool searchAll = false);
    int GetItemIndex(const ZoReportCtrlItem* item) override;
    ZoReportCtrlItem* GetItemAtPosition(int position) override;
    ReportRectPlace ClassifyRect(const ZoRect& contentRect);
    // The next item in display order that is in view; from null, the first.
    ZoReportCtrlItem* NextVisibleItem(const ZoReportCtrlItem* item);
    ZoReportVisibleRows GetVisibleRows() override;
    // Nothing when the control has no selectable item.
    virtual std::optional<ZoReportVisibleRange> GetVisibleRange();
    // Applies the state to the displayed items that the rectangle overlaps. Its corners may come in any order.
    // Selecting reaches the owner, and so may cost the control its life.
    ZoFate SelectItemsInRect(const ZoRect& contentRect, ReportOtherItems others, ReportSelect state);

    // Scrolling. The displayed position trails the target while an animation runs.
    ZoPoint GetScrollTarget() const { return m_scrollTarget; }
    ZoPoint GetDisplayedScroll() const;
    bool IsScrollAnimating() const { return m_animating; }
    virtual int GetHorzScrollRange();
    virtual int GetVertScrollRange();
    // A scroll may end an edit, and in fill mode it selects, so these may cost the control its life. ScrollTo answers
    // whether the control survived and, if so, whether the target moved.
    ZoSurvived<bool> ScrollTo(int x, int y, ReportScroll scroll);
    // Answers whether the target moved; once the control is gone, the answer means nothing.
    virtual bool EnsureRectVisible(const ZoRect& contentRect, ReportReveal mode, int margin, ReportScroll scroll);
    // Scrolls the rectangle into view, and answers whether the control survived it and, if so, whether the target
    // moved.
    ZoSurvived<bool> ScrollRectIntoView(const ZoRect& contentRect, ReportReveal mode, int margin, ReportScroll scroll);
    // Also expands the item's ancestors.
    bool RevealItem(ZoReportCtrlItem* item, const ZoReportRevealOptions& options = {}) override;
    // Advances the animation by the time since its last step, and answers whether the control survived the changes
    // that it raised and, if so, whether the displayed position moved.
    ZoSurvived<bool> StepScrollAnimation();

    // The view state: the displayed x and y as decimal texts, then the paths of the items that are `expanded`.
    virtual ZoStringArray SaveViewState(bool expanded = true);
    // Expanding and scrolling may reach the owner.
    virtual void RestoreViewState(const ZoStringArray& state, const ZoReportRestoreOptions& options = {});
    // Restores the view state, and answers whether the control survived it.
    ZoFate RestoreView(const ZoStringArray& state, const ZoReportRestoreOptions& options = {});

protected:
    // The hooks of a layout pass, in the order in which it calls them. From PlaceFindToolbar to the two questions
    // about the scroll bars they are called again whenever a bar turns out not to be needed.
    virtual void OnBeforeLayout() {}
    // Lets a derived control prepare the pass, and answers whether the control survived it.
    ZoFate PrepareLayout();
    virtual ZoRect GetLayoutClientRect();
    virtual ZoReportScrollbarThickness GetScrollbarThickness() { return {}; }
    // Takes the room for bars and headers out of the layout. Also called after a horizontal scroll.
    virtual void PlaceFindToolbar(CLayoutHelper& /*layout*/) {}
    // The item area is set, and no item is placed yet.
    virtual void OnLayoutItems() {}
    virtual std::optional<int> GetMinItemWidth() const { return std::nullopt; }
    // How far to the right the content of an item reaches that has just been placed.
    virtual int GetContentRight(const ZoReportCtrlItem& item) const;
    virtual void UpdateScrollbars() {}
    virtual bool NeedsHScrollbar(const ZoRect& /*itemArea*/) { return false; }
    virtual bool NeedsVScrollbar(const ZoRect& /*itemArea*/) { return false; }
    virtual void PlaceScrollbars(const ZoReportScrollbarRects& /*rects*/) {}
    virtual void OnLayoutChanged() {}

    virtual bool AllowsHorizontalScroll() const { return true; }
    virtual bool AllowsVerticalScroll() const { return true; }
    // Between these two, StepScrollAnimation wants to be called for every frame.
    virtual void OnScrollAnimationStarted() {}
    virtual void OnScrollAnimationEnded() {}

    template <typename Value>
    void SetLayoutOption(Value& option, const Value& value)
    {
        if (option == value)
            return;
        option = value;
        MarkChanged(REPORT_CHANGE_LAYOUT);
    }

    // Jumps to the scroll target and ends the animation now.
    void StopScrollAnimation();
    // For OnLayoutItems: makes the content at least this wide, whatever the items need.
    void RaiseContentWidth(int width);

private:
    // Where the item walk will put the next row.
    struct Pen
    {
        int x = 0;
        int y = 0;
        int row = 0;
    };

    ZoFate RunLayoutPass();
    bool HasScrollAnchor();
    ZoReportScrollbarThickness GetUsableScrollbarThickness();
    ZoReportScrollbarRects DivideClientRect(ZoReportScrollbarThickness bars);
    bool DropNeedlessScrollbar(ZoReportScrollbarThickness& bars, const ZoReportScrollbarRects& rects);
    void LayoutItems();
    void LayoutItem(ZoReportCtrlItem& item, Pen& pen);
    void PlaceRow(ZoReportCtrlItem& first, Pen& pen);
    void PlaceItem(ZoReportCtrlItem& item, const Pen& pen, int column, int columnCount);

    // Where the content's origin is shown, in client coordinates.
    ZoPoint GetContentOrigin() const { return m_itemArea.TopLeft() - GetDisplayedScroll(); }
    ZoRect WidenToContent(ZoRect itemRect) const;
    ZoReportCtrlItem* StepTowardsView(const ZoReportCtrlItem& item) const;
    ZoReportCtrlItem* FindRowNeighbourOfAncestor(const ZoReportCtrlItem& item);

    ZoFate SnapToMiddleItem();
    void FollowScrollTarget(ReportScroll scroll);

    bool m_border = false;
    ZoRect m_insets;
    int m_itemsPerRow = 1;
    bool m_fullWidthRows = false;
    bool m_fillMode = false;
    ZoReportPartOptions m_partOptions;

    ZoRect m_clientRect;
    ZoRect m_borderedRect;
    ZoRect m_itemArea;
    ZoSize m_contentSize{-1, -1};
    int m_largestColumn = 0;
    int m_layoutPassCount = 0;

    std::atomic<bool> m_needsLayout = false;
    std::atomic<bool> m_needsScrollbarUpdate = false;
    bool m_needsToolbarPlacement = false;
    bool m_inLayout = false;

    ZoPoint m_scrollTarget;
    CAnimatedPosition m_displayedScroll;
    ZoTimer m_frameClock;
    bool m_animating = false;
    // While a fill-mode scroll adjusts itself, the target counts as displayed.
    bool m_snapping = false;
};
