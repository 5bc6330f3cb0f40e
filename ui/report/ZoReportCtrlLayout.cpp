#include "ui/report/ZoReportCtrlLayout.h"

#include "ui/report/ZoReportItemProbe.h"
#include "ui/window/CLayoutHelper.h"
#include "ui/window/ZoWnd.h"

#include <algorithm>
#include <utility>

namespace
{
// Selection, checks and scrolling are missing on purpose: they move no item and change no size, so a click or a scroll
// never pays for a pass.
constexpr std::uint32_t kChangesNeedingLayout = REPORT_CHANGE_INSERTED | REPORT_CHANGE_REMOVED | REPORT_CHANGE_LAYOUT |
                                                REPORT_CHANGE_EXPANDED | REPORT_CHANGE_COLUMNS | REPORT_CHANGE_SIZE;
constexpr int kBorderWidth = 1;
// A client area that is narrower or lower than this has no room for the bar along that side.
constexpr int kMinExtentForScrollbar = 40;
} // namespace

void ZoReportCtrlLayout::OnChange(std::uint32_t flags)
{
    if ((flags & kChangesNeedingLayout) != 0)
        m_needsLayout = true;
    // What sits above the items (the header of the column level) scrolls sideways with them.
    if ((flags & REPORT_CHANGE_SCROLL_X) != 0)
        m_needsToolbarPlacement = true;
    if ((flags & REPORT_CHANGE_SCROLL) != 0)
        m_needsScrollbarUpdate = true;
    ZoReportCtrlData::OnChange(flags);
}

bool ZoReportCtrlLayout::EnsureLayout(bool force)
{
    // The pass's own queries read what it has found so far. A change made meanwhile keeps its marker for the next.
    if (m_inLayout)
        return true;
    if ((force || m_needsLayout) && RunLayoutPass() == ZoFate::Gone)
        return false;

    if (std::exchange(m_needsToolbarPlacement, false))
    {
        CLayoutHelper layout(m_borderedRect);
        PlaceFindToolbar(layout);
    }
    if (m_needsScrollbarUpdate)
    {
        m_needsScrollbarUpdate = false;
        UpdateScrollbars();
    }
    return true;
}

// Clamping the scroll position may cost the control its life: it ends an edit, and in fill mode it selects.
ZoFate ZoReportCtrlLayout::RunLayoutPass()
{
    // The markers are cleared first, so that a change made by a hook during the pass is kept for the next one.
    m_needsLayout = false;
    m_needsScrollbarUpdate = false;
    m_needsToolbarPlacement = false;
    m_inLayout = true;
    if (PrepareLayout() == ZoFate::Gone)
        return ZoFate::Gone;

    const bool hadScrollAnchor = HasScrollAnchor();
    m_clientRect = GetLayoutClientRect();

    // Both bars are assumed at first, and dropped as the content turns out to fit.
    ZoReportScrollbarThickness bars = GetUsableScrollbarThickness();
    // Dropping one bar gives room to the other direction, which may make the other bar needless as well, and the items
    // are walked again after each drop, so a pass walks them three times at most. With a client of 300 x 200, bars 16
    // pixels thick and content of 250 x 190: the first walk sees 284 x 184, the content is narrow enough and the
    // horizontal bar goes; the second sees 284 x 200, the content is low enough and the vertical bar goes; the third
    // sees 300 x 200 and drops nothing.
    ZoReportScrollbarRects barRects;
    do
    {
        barRects = DivideClientRect(bars);
        LayoutItems();
        // The new content may be shorter than the old, so the target is clamped to the new ranges.
        if (ScrollTo(m_scrollTarget.x, m_scrollTarget.y, ReportScroll::Animate).IsGone())
            return ZoFate::Gone;
        UpdateScrollbars();
    } while (DropNeedlessScrollbar(bars, barRects));
    PlaceScrollbars(barRects);

    // Rows that were in view have moved, so gliding on from where they were would only confuse.
    if (hadScrollAnchor)
        FollowScrollTarget(ReportScroll::Jump);

    OnLayoutChanged();
    ++m_layoutPassCount;
    m_inLayout = false;
    return ZoFate::Alive;
}

ZoFate ZoReportCtrlLayout::PrepareLayout()
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { OnBeforeLayout(); });
}

// Whether the previous pass left an item in view that the user may have had an eye on.
bool ZoReportCtrlLayout::HasScrollAnchor()
{
    if (m_itemArea.IsEmpty())
        return false;

    for (const ZoReportCtrlItem* item = NextVisibleItem(nullptr); item; item = NextVisibleItem(item))
    {
        if (!item->HasFlag(REPORT_ITEM_NOT_SELECTABLE))
            return true;
    }
    return HitTest(m_itemArea.Center()).item != nullptr;
}

ZoRect ZoReportCtrlLayout::GetLayoutClientRect()
{
    const ZoWnd* window = GetWnd();
    return window ? window->GetClientRect() : ZoRect();
}

ZoReportScrollbarThickness ZoReportCtrlLayout::GetUsableScrollbarThickness()
{
    ZoReportScrollbarThickness bars = GetScrollbarThickness();
    if (!AllowsHorizontalScroll() || m_clientRect.Height() < kMinExtentForScrollbar)
        bars.horizontalHeight = 0;
    if (!AllowsVerticalScroll() || m_clientRect.Width() < kMinExtentForScrollbar)
        bars.verticalWidth = 0;
    return bars;
}

// Sets the bordered rectangle and the item area, and answers the places of the bars.
ZoReportScrollbarRects ZoReportCtrlLayout::DivideClientRect(ZoReportScrollbarThickness bars)
{
    m_borderedRect = m_border ? m_clientRect.Deflated(kBorderWidth, kBorderWidth) : m_clientRect;
    CLayoutHelper layout(m_borderedRect.Deflated(m_insets));
    PlaceFindToolbar(layout);
    const ZoRect content = layout.remaining;

    m_itemArea = content;
    // A bar never takes more than there is, so a tiny control keeps an item area of zero width, not a negative one.
    m_itemArea.right -= std::min(bars.verticalWidth, std::max(content.Width(), 0));
    m_itemArea.bottom -= std::min(bars.horizontalHeight, std::max(content.Height(), 0));

    const auto orNone = [](const ZoRect& rect) { return rect.IsEmpty() ? ZoRect() : rect; };
    return {.vertical = orNone({m_itemArea.right, content.top, content.right, m_itemArea.bottom}),
            .horizontal = orNone({content.left, m_itemArea.bottom, m_itemArea.right, content.bottom}),
            // The square between the two bars, which the scroll bars of the window level cover with a corner piece.
            .corner = orNone({m_itemArea.right, m_itemArea.bottom, content.right, content.bottom})};
}

bool ZoReportCtrlLayout::DropNeedlessScrollbar(ZoReportScrollbarThickness& bars, const ZoReportScrollbarRects& rects)
{
    if (bars.horizontalHeight > 0 && !NeedsHScrollbar(m_itemArea))
    {
        // The horizontal bar goes first: the vertical question below is then asked of the taller area in the next
        // round.
        m_itemArea.bottom += rects.horizontal.Height();
        UpdateScrollbars();
        bars.horizontalHeight = 0;
        return true;
    }
    if (bars.verticalWidth > 0 && !NeedsVScrollbar(m_itemArea))
    {
        bars.verticalWidth = 0;
        return true;
    }
    return false;
}

void ZoReportCtrlLayout::LayoutItems()
{
    m_contentSize = {-1, -1};
    m_largestColumn = 0;
    OnLayoutItems();

    // Positions count the selectable items in tree order, collapsed branches included, so that a position names the
    // same item whether or not its branch is open. Resetting also takes the row from every item; those left without one
    // are in collapsed branches.
    int nextPosition = 0;
    for (ZoReportCtrlItem& item : GetItems(ReportWalk::WholeTree))
        item.ResetPlacement(item.HasFlag(REPORT_ITEM_NOT_SELECTABLE) ? ZoReportCtrlItem::kNone : nextPosition++);

    Pen pen;
    for (ZoReportCtrlItem* item = GetRoot().GetFirstChild(); item; item = item->GetNextSibling())
        LayoutItem(*item, pen);
    m_contentSize.cy = std::max(m_contentSize.Height(), pen.y);
}

void ZoReportCtrlLayout::LayoutItem(ZoReportCtrlItem& item, Pen& pen)
{
    // An item that shares its row was placed with the row's first item.
    if (item.GetColumn() == ZoReportCtrlItem::kNone)
        PlaceRow(item, pen);
    if (item.HasFlag(REPORT_ITEM_HIDDEN))
        return;

    if (item.IsExpanded())
    {
        const int indent = item.GetChildIndent(*this);
        pen.x += indent;
        pen.y += item.GetSpaceBeforeChildren();
        for (ZoReportCtrlItem* child = item.GetFirstChild(); child; child = child->GetNextSibling())
            LayoutItem(*child, pen);
        pen.y += item.GetSpaceAfterChildren();
        pen.x -= indent;
    }

    if (item.CoversChildren())
    {
        ZoRect rect = item.GetRect();
        rect.bottom = pen.y;
        item.SetPlacement(item.GetRow(), item.GetColumn(), rect);
    }
    pen.y += item.GetSpaceAfterItem();
    m_contentSize.cy = std::max(m_contentSize.Height(), pen.y);
}

void ZoReportCtrlLayout::PlaceRow(ZoReportCtrlItem& first, Pen& pen)
{
    int itemCount = 1;
    int columnCount = 1;
    // Siblings share a row up to the number per row, and tiles without limit. The columns stay as many as the number
    // per row even in a shorter last row, so that its items line up with those above: with three per row, five siblings
    // make a row of three and a row of two, each a third of the width. Five tiles make one row of five.
    if (!first.IsFullRow() && (m_itemsPerRow > 1 || first.IsTile()))
    {
        for (const ZoReportCtrlItem* next = first.GetNextSibling();
             next && !next->IsFullRow() && (itemCount < m_itemsPerRow || next->IsTile()); next = next->GetNextSibling())
        {
            ++itemCount;
        }
        columnCount = std::max(m_itemsPerRow, itemCount);
    }

    ZoReportCtrlItem* item = &first;
    for (int column = 0; column < itemCount; ++column, item = item->GetNextSibling())
        PlaceItem(*item, pen, column, columnCount);

    pen.y += first.GetRect().Height();
    ++pen.row;
}

void ZoReportCtrlLayout::PlaceItem(ZoReportCtrlItem& item, const Pen& pen, int column, int columnCount)
{
    int left = pen.x;
    int width = m_itemArea.Width() - left;
    if (columnCount > 1)
    {
        const int gap = item.GetColumnGap();
        // The gaps come out first, then the rest is divided. With 386 pixels from an indent of 14 to the right edge at
        // 400, three columns and gaps of 8: each column is (386 - 16) / 3 = 123 wide, at 14, 145 and 276, and the last
        // one takes what the division left over and ends at 400 exactly.
        const int columnWidth = (width - (columnCount - 1) * gap) / columnCount;
        left += (columnWidth + gap) * column;
        width = column == columnCount - 1 ? m_itemArea.Width() - left : columnWidth;
    }

    // The column level asks for the width of all its columns, which may exceed the item area; the content then widens
    // with it so that a horizontal scroll reaches the last column.
    const int minWidth = GetMinItemWidth().value_or(0);
    if (minWidth > 0)
    {
        width = std::max(width, minWidth);
        RaiseContentWidth(minWidth);
    }

    // In fill mode each selectable item is a page as large as the item area; headers and hidden items keep their rows.
    const bool fillsArea = m_fillMode && !item.HasFlag(REPORT_ITEM_NOT_SELECTABLE | REPORT_ITEM_HIDDEN);
    const ZoSize size = fillsArea ? m_itemArea.Size() : ZoSize(width, item.GetRowHeight());
    item.SetPlacement(pen.row, column, ZoRect({left, pen.y}, size));

    m_largestColumn = std::max(m_largestColumn, column);
    RaiseContentWidth(GetContentRight(item));
}

int ZoReportCtrlLayout::GetContentRight(const ZoReportCtrlItem& item) const
{
    // Without measuring, since a pass asks it of every item: an item answers what it knows, and a negative answer,
    // none, counts as nothing.
    return item.GetRect().left + std::max(item.GetIdealWidth({}), 0);
}

void ZoReportCtrlLayout::RaiseContentWidth(int width)
{
    m_contentSize.cx = std::max(m_contentSize.Width(), width);
}

ZoSize ZoReportCtrlLayout::GetIdealSize(ReportMargins margins)
{
    if (UpdateLayout() == ZoFate::Gone)
        return {};

    // The children of a hidden item come last in display order, but have no place.
    const ZoReportCtrlItem* last = GetRoot().GetLastDescendant(ReportWalk::Expanded);
    while (last && last->GetRow() == ZoReportCtrlItem::kNone)
        last = last->GetParent();

    const int around = margins == ReportMargins::With ? m_clientRect.Height() - m_itemArea.Height() : 0;
    return {m_contentSize.cx, (last ? last->GetRect().Bottom() : 0) + around};
}

int ZoReportCtrlLayout::GetWidthPercentile(int samples, double fraction)
{
    if (UpdateLayout() == ZoFate::Gone)
        return 0;

    // Every stride-th item is measured, never more than `samples` of them: of 1000 items with 100 samples asked, every
    // 11th, 91 in all. For a fraction of 0.9 the answer is then the 82nd smallest width (index 81), so that the widest
    // tenth may be cut off rather than widen the column. nth_element finds it without sorting all of them.
    const int stride = GetItemCount() / std::max(samples, 1) + 1;
    std::vector<int> widths;
    int index = 0;
    for (const ZoReportCtrlItem& item : GetItems(ReportWalk::WholeTree))
    {
        if (index++ % stride == 0)
            widths.push_back(item.GetRect().left + item.GetIdealWidth({.measure = true}));
    }
    if (widths.empty())
        return 0;

    const auto count = static_cast<double>(widths.size());
    const auto chosen = widths.begin() + static_cast<int>(std::clamp(count * fraction, 0.0, count - 1));
    std::ranges::nth_element(widths, chosen);
    return *chosen;
}
