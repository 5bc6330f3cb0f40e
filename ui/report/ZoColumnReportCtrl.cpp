/*
 * Lays columns over the plain report list, with the header child as the one place that holds their
 * widths, order and frozen state. Column geometry is worked out from it on demand: a column's
 * strip comes from its caption, frozen columns take their part off it, and a row's text room is
 * cut down to what is left for one cell. Hit testing and drawing both build on these strips, so a
 * click finds the column that is seen there. Without a live header that has columns, the geometry
 * falls back on the base list. Hooks and change notices may delete the control, so their outcome
 * is checked before any member is used again.
 */
#include "ui/report/ZoColumnReportCtrl.h"

#include "core/host/HostServices.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <algorithm>
#include <utility>

namespace
{
// Above and below a caption together; follows the DPI.
constexpr int kHeaderPadding = 8;
} // namespace

ZoReportCtrlHeader* ZoColumnReportCtrl::CreateHeader(bool create)
{
    if (create && !m_header && IsWindow())
    {
        auto header = std::make_unique<ZoReportCtrlHeader>(*this);
        header->Create(this);
        m_header = AddOwnedControl(std::move(header));
        // Raising the change may delete the control, so null is answered here without another look
        // at m_header.
        if (RaiseChange(REPORT_CHANGE_LAYOUT) == ZoFate::Gone)
            return nullptr;
    }
    return GetHeader();
}

// The first call makes the header too, so a control that never gets a column stays a plain list.
// Without a window no header can be made, and the call fails.
int ZoColumnReportCtrl::AddColumn(const ZoString& name)
{
    ZoReportCtrlHeader* header = CreateHeader(/*create=*/true);
    if (!header)
        return kNoColumn;

    header->InsertColumn(name);
    return 0;
}

void ZoColumnReportCtrl::EndColumnUpdate()
{
    // The flag has to be down first, so that the recalculation that makes up for the whole update
    // is not itself taken for a part of it.
    m_columnUpdate = false;
    if (GetHeader())
        m_header->RecalcColumns(ZoReportCtrlHeader::ColumnsNotice::NotifyOwner);
}

void ZoColumnReportCtrl::SetSortKeys(std::vector<ZoReportSortKey> keys)
{
    m_sortKeys = std::move(keys);
    if (GetHeader())
        m_header->Invalidate();
}

// The position is the key's distance from the front: with keys for columns 3 and 1, column 1 gets
// 1. A column without a key gets kUnsorted, and one listed twice answers by its first key.
ZoReportSortInfo ZoColumnReportCtrl::GetSortInfo(int column) const
{
    const auto key = std::ranges::find(m_sortKeys, column, &ZoReportSortKey::column);
    if (key == m_sortKeys.end())
        return {};
    return {.position = static_cast<int>(key - m_sortKeys.begin()), .ascending = key->ascending};
}

// May exceed the number of the header's columns, so code that looks up a CColumn by index must go
// by GetHeaderColumnCount.
int ZoColumnReportCtrl::GetColumnCount() const
{
    return std::max(GetHeaderColumnCount(), ZoReportCtrlEx::GetColumnCount());
}

// An index that the header does not know answers 0, the same as the leftmost column.
int ZoColumnReportCtrl::GetColumnPosition(int column) const
{
    const CColumn* found = FindColumn(column);
    return found ? found->displayOrder : 0;
}

int ZoColumnReportCtrl::GetColumnAtPosition(int position) const
{
    const CColumn* found = GetHeader() ? m_header->GetColumnAtOrder(position) : nullptr;
    return found ? found->index : 0;
}

void ZoColumnReportCtrl::OnChange(std::uint32_t flags)
{
    // The editor would be left over another cell than its own.
    if ((flags & REPORT_CHANGE_COLUMNS) != 0 && StopEditing() == ZoFate::Gone)
        return;
    ZoReportCtrlEx::OnChange(flags);
}

// The probe exists before the hook runs, so the answer does not depend on members of a control
// that the hook may have deleted. The three wrappers below work the same way.
ZoFate ZoColumnReportCtrl::ClickColumn(int column)
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { OnColumnClick(column); });
}

ZoFate ZoColumnReportCtrl::RightClickColumn(int column)
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { OnColumnRightClick(column); });
}

ZoFate ZoColumnReportCtrl::ReportColumnMoved(int column)
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { OnColumnPositionChanged(column); });
}

ZoFate ZoColumnReportCtrl::ReportColumnsChanged()
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { OnColumnsChanged(); });
}

// Answers 0 without a live header, so callers can add it unchecked. A text height of 16 with the
// padding scaled to 12 makes 28.
int ZoColumnReportCtrl::GetHeaderHeight() const
{
    return GetHeader() ? GetTextHeight() + ZoScale(kHeaderPadding) : 0;
}

SIZE& ZoColumnReportCtrl::GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* request)
{
    const int headerHeight = GetHeaderHeight();
    ZoSize size = ZoReportCtrlEx::GetIdealSize(ideal, request);
    size.cy += headerHeight;
    return ideal = size;
}

void ZoColumnReportCtrl::PlaceFindToolbar(CLayoutHelper& layout)
{
    ZoReportCtrlEx::PlaceFindToolbar(layout);
    // The header's strip comes off the top of what the base has left over. The clamp keeps that
    // from turning negative: with 15 left and a header of 28, the top moves by 15.
    layout.remaining.top += std::clamp(layout.remaining.Height(), 0, GetHeaderHeight());
}

void ZoColumnReportCtrl::OnLayoutItems()
{
    ZoReportCtrlEx::OnLayoutItems();
    // Even a list without rows scrolls far enough to show every caption.
    if (const std::optional<int> width = GetMinItemWidth())
        RaiseContentWidth(*width);
}

std::optional<int> ZoColumnReportCtrl::GetMinItemWidth() const
{
    // Together with GetContentRight this ties the horizontal scroll range to the columns and not
    // to the length of the texts.
    return GetHeaderColumnCount() > 0 ? m_header->GetTotalWidth() : ZoReportCtrlEx::GetMinItemWidth();
}

int ZoColumnReportCtrl::GetContentRight(const ZoReportCtrlItem& item) const
{
    // A long text is cut off at its column's edge, and so adds nothing.
    return GetHeaderColumnCount() > 0 ? 0 : ZoReportCtrlEx::GetContentRight(item);
}

void ZoColumnReportCtrl::OnLayoutChanged()
{
    // The header reaches over the vertical scroll bar too.
    const ZoRect inner = GetBorderedRect().Deflated(GetInsets());
    // The bottom is the item area's top, which PlaceFindToolbar has pushed down by the header's
    // height.
    if (GetHeader())
        m_header->SetWindowPos({inner.left, inner.top, inner.right, GetItemArea().top}, 0);
    ZoReportCtrlEx::OnLayoutChanged();
}

void ZoColumnReportCtrl::AdjustInvalidRect(ZoRect& rect)
{
    ZoReportCtrlEx::AdjustInvalidRect(rect);
    // Any paint moves a gliding scroll on, and the captions must keep step with their cells.
    if (GetHeader() && IsScrollAnimating() && !rect.IsEmpty())
        rect = rect.Union(m_header->GetRectInParent());
}

// Takes the sides from the caption as the header shows it, which keeps cells and captions in line.
// It uses m_header unchecked, so callers must know that there is a live header.
ZoRect ZoColumnReportCtrl::GetColumnRect(const CColumn& column) const
{
    const ZoRect caption = m_header->ClientToParent(m_header->GetShownRect(column));
    return {caption.left, GetItemArea().top, caption.right, GetItemArea().bottom};
}

// Only frozen columns further left can cover this one. Shown from 50 to 150 with a frozen column
// ending at 80, it keeps 80 to 150. One shown from 10 to 60 comes out with its left at 80, beyond
// its right, and so contains no point.
ZoRect ZoColumnReportCtrl::GetUncoveredRect(const CColumn& column) const
{
    ZoRect rect = GetColumnRect(column);
    for (int index = 0; index < m_header->GetColumnCount(); ++index)
    {
        const CColumn& other = *m_header->GetColumn(index);
        if (other.frozen && other.displayOrder < column.displayOrder)
            rect.left = std::max(rect.left, GetColumnRect(other).right);
    }
    return rect;
}

// The leftmost column's text starts after the row's own parts, the others' at their padded edge.
// If a deep indentation puts that start at 50 in a first column from 0 to 40, the right side of 36
// gives way to 50, and the text gets no width instead of a negative one.
ZoRect ZoColumnReportCtrl::GetTextRectIn(const CColumn& column, const ZoRect& rowTextRect) const
{
    const ZoRect cell = GetColumnRect(column).Deflated(kCellPadding, 0);
    const int left = column.displayOrder == 0 ? rowTextRect.left : cell.left;
    return {left, rowTextRect.top, std::max(cell.Right(), left), rowTextRect.bottom};
}

ZoRect ZoColumnReportCtrl::ItemRectToClient(const ZoRect& itemRect) const
{
    // A row's own parts are placed from its left edge, and stay with a frozen first column.
    ZoRect rect = ZoReportCtrlEx::ItemRectToClient(itemRect);
    const CColumn* first = FindColumn(GetColumnAtPosition(0));
    // Only the left edge gets the scroll offset back: scrolled by 30, a row that the base puts at
    // -30 starts at 0 again, while its right edge stays scrolled.
    if (first && first->frozen && !rect.IsEmpty())
        rect.left += GetDisplayedScroll().x;
    return rect;
}

ZoReportHit ZoColumnReportCtrl::HitTest(ZoPoint point, bool searchAll)
{
    ZoReportHit hit = ZoReportCtrlEx::HitTest(point, searchAll);
    if (!hit.item || GetHeaderColumnCount() == 0)
        return hit;

    // The loop runs down to kNoColumn, which must therefore be the value just below index 0, and
    // leaves it as the answer for a point in no column. The right edge is exclusive, so a shared
    // border belongs to the column on the right.
    for (hit.column = m_header->GetColumnCount() - 1; hit.column != kNoColumn; --hit.column)
    {
        const ZoRect rect = GetUncoveredRect(*m_header->GetColumn(hit.column));
        if (point.x >= rect.left && point.x < rect.right)
            break;
    }
    return hit;
}

ZoRect ZoColumnReportCtrl::GetCellTextRect(const ZoReportCtrlItem& item, int column)
{
    const ZoRect rowTextRect = ZoReportCtrlEx::GetCellTextRect(item, column);
    if (GetHeaderColumnCount() == 0)
        return rowTextRect;

    const CColumn* found = FindColumn(column);
    // An index that the header does not know gets an empty rectangle, while a list without columns
    // ignores the index.
    return found ? GetTextRectIn(*found, rowTextRect) : ZoRect();
}

int ZoColumnReportCtrl::GetCellTextWidth(const ZoReportCtrlItem& item, int column)
{
    if (GetHeaderColumnCount() == 0)
        return ZoReportCtrlEx::GetCellTextWidth(item, column);

    const ZoFontHolder font = item.CreateFont(*this);
    return GetHostFontFactory().MeasureText(item.GetText(column).c_str(), font.Get(), ZoTextFlags::kSingleLine).cx;
}

bool ZoColumnReportCtrl::DrawCells(const ZoReportCtrlItem& item, IZoImage& canvas, const ZoRect& textRect,
                                   const IZoFont* font, COLORREF color) const
{
    // Rows may be drawn on several threads at once, so the canvas's clip is not theirs to change.
    for (int index = 0; index < GetHeaderColumnCount(); ++index)
    {
        const CColumn& column = *m_header->GetColumn(index);
        ZoRect rect = GetTextRectIn(column, textRect);
        // Stands in for a clip: where frozen columns reach to 80 over a column that starts at 50,
        // the text's room starts at 84 instead of 54.
        if (const int edge = GetUncoveredRect(column).left; edge > GetColumnRect(column).left)
            rect.left = std::max(rect.Left(), edge + kCellPadding);

        if (rect.Intersects(GetItemArea()))
        {
            canvas.DrawTextSimple(item.GetText(index).c_str(), rect, color, font,
                                  column.GetTextAlignment() | ZoTextFlags::kEllipsis);
        }
    }
    // Without columns nothing was drawn, and false leaves the text to the row.
    return GetHeaderColumnCount() > 0;
}
