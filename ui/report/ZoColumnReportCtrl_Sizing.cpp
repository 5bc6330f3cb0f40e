// Column widths: measuring captions and cells, and sizing columns to their contents.

#include "ui/report/ZoColumnReportCtrl.h"

#include "core/host/HostServices.h"
#include "ui/report/ZoColumnWidths.h"
#include "ui/window/ZoFontDescriptor.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace
{
constexpr int kCaptionPadding = 12;
// When columns compete for the room, no cell counts for more than this, scaled.
constexpr int kMaxCompetingCellWidth = 350;

// Equal needs an available width as well, but is tested for on its own, because the cap on long
// cells is not meant for it.
bool FitsColumns(ReportColumnSizing mode)
{
    return mode == ReportColumnSizing::Fill || mode == ReportColumnSizing::Shrink;
}

// A font like the model, in another weight if one is given.
ZoFontHolder CopyFont(const IZoFont& model, std::optional<std::uint32_t> weight = std::nullopt)
{
    ZoFontDescriptor descriptor;
    model.GetDescriptor(descriptor);
    descriptor.weight = weight.value_or(descriptor.weight);

    ZoFontHolder font;
    ZoCreateFont(font, descriptor);
    return font;
}
} // namespace

// What is gathered about one column until its width is chosen: MeasureCaptions fills in the
// caption and the fixed width, MeasureCells adds the cells. With a fixed width the list of cells
// stays empty.
struct ZoColumnReportCtrl::ColumnSamples
{
    [[nodiscard]] bool IsFixed() const { return fixedWidth > 0; }

    int column = 0;
    int captionWidth = 0;
    int fixedWidth = 0;
    ZoNumberArray<int> cellWidths = {};
};

bool ZoColumnReportCtrl::SetColumnWidth(int column, int width)
{
    // Only a negative width needs an up-to-date item area. Bringing the layout up to date may cost
    // the control or its header, so the header is looked up again afterwards.
    if (!GetHeader() || (width < 0 && UpdateLayout() == ZoFate::Gone))
        return false;
    return (GetHeader() != nullptr) && m_header->SetColumnWidth(column, width < 0 ? GetItemArea().Width() : width);
}

// The plain false of SetColumnWidth can mean an unchanged width or a deleted control; the probe
// tells the two apart.
ZoSurvived<bool> ZoColumnReportCtrl::ResizeColumn(int column, int width)
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { return SetColumnWidth(column, width); });
}

// Cells are measured in this weight. Override it where rows are drawn bolder than the control's
// font, or the columns come out too narrow.
std::uint32_t ZoColumnReportCtrl::GetItemFontWeight() const
{
    ZoFontDescriptor descriptor;
    GetFont()->GetDescriptor(descriptor);
    return descriptor.weight;
}

int ZoColumnReportCtrl::MeasureCellWidth(int column, const ZoReportCtrlItem& item, const IZoFont* font)
{
    int indent = kCellPadding;
    if (GetColumnPosition(column) == 0)
    {
        const ZoReportItemParts parts = item.GetPartRects(*this);
        // Subtracting the left of the full row leaves an offset that does not depend on where the
        // parts are placed. With the item at 16, its text 40 further in and 100 wide, the cell
        // wants 56 + 100 + 4 = 160; in any other column it would be 108.
        indent = item.GetRect().left + parts.text.left - parts.full.left;
    }
    const ZoSize text = GetHostFontFactory().MeasureText(item.GetText(column).c_str(), font, ZoTextFlags::kSingleLine);
    return indent + text.cx + kCellPadding;
}

// Leaves room for the vertical scroll bar, so that the columns still fit when rows are added.
int ZoColumnReportCtrl::GetWidthForColumns()
{
    const ZoRect area = GetItemArea();
    // With no bar needed, an area 400 wide and a bar 17 thick give 383. With one needed, the
    // area's width is taken as it is.
    return area.Width() - (NeedsVScrollbar(area) ? 0 : GetScrollbarThickness().verticalWidth);
}

std::optional<ZoColumnReportCtrl::DesiredWidths> ZoColumnReportCtrl::GetDesiredColumnWidths(int first, int last,
                                                                                            ReportColumnSizing mode,
                                                                                            int available)
{
    // The layout comes before any measuring, because the item rectangles and the item area feed
    // into the widths. It may delete the control, and then nothing is answered either.
    if (!HasColumns() || first < 0 || UpdateLayout() == ZoFate::Gone)
        return std::nullopt;

    DesiredWidths desired;
    desired.available = available == kItemAreaWidth ? GetWidthForColumns() : available;
    // Content does not depend on the room, so it is measured even where there is none.
    if (desired.available < 1 && (FitsColumns(mode) || mode == ReportColumnSizing::Equal))
        return std::nullopt;

    std::vector<ColumnSamples> measured = MeasureCaptions(first, last);
    MeasureCells(measured, mode);

    const bool usePercentile = UsePercentileWidths();
    for (ColumnSamples& samples : measured)
    {
        // A fixed width skips the choice but still gets the extra width. The clamp comes last, so
        // that it covers the sum.
        const int width = samples.IsFixed()
                              ? samples.fixedWidth
                              : ChooseColumnWidth(samples.captionWidth, std::move(samples.cellWidths), usePercentile);
        desired.columns.Add(samples.column);
        desired.widths.Add(ClampColumnWidth(width + GetColumnExtraWidth(samples.column)));
    }
    return desired;
}

std::vector<ZoColumnReportCtrl::ColumnSamples> ZoColumnReportCtrl::MeasureCaptions(int first, int last) const
{
    const ZoFontHolder font = CopyFont(*GetFont());
    // GetColumnCount can answer more than the header has, and FindColumn would then give null,
    // which is dereferenced below. The smaller count rules that out, and also cuts off a `last`
    // beyond the end.
    const int count = std::min(GetHeaderColumnCount(), GetColumnCount());

    std::vector<ColumnSamples> measured;
    for (int column = first; column < count && (last == kLastColumn || column <= last); ++column)
    {
        const ZoSize caption = GetHostFontFactory().MeasureText(FindColumn(column)->name.c_str(), font.Get());
        measured.push_back({.column = column,
                            .captionWidth = caption.Width() + kCaptionPadding,
                            .fixedWidth = GetFixedColumnWidth(column)});
    }
    return measured;
}

void ZoColumnReportCtrl::MeasureCells(std::vector<ColumnSamples>& measured, ReportColumnSizing mode)
{
    const ZoFontHolder font = CopyFont(*GetFont(), GetItemFontWeight());
    // With 1000 selectable rows and a sample count of 100, every 10th is measured. With 150 the
    // step is 1 and all are, so the sample can be nearly twice the count. The inner maximum
    // prevents a division by zero, the outer one a remainder by zero.
    const int step = std::max((GetItemCount() - GetNotSelectableCount()) / std::max(GetWidthSampleCount(), 1), 1);
    // A column measured alone competes with no other, so its cells count in full.
    const int limit = measured.size() > 1 && FitsColumns(mode)
                          ? GetHostScaling().Scale(kMaxCompetingCellWidth, ZoScaleMode::Content)
                          : std::numeric_limits<int>::max();

    int row = 0;
    for (const ZoReportCtrlItem& item : GetItems(ReportWalk::WholeTree))
    {
        // Rows that cannot be selected are passed over before `row` goes up, since the step was
        // worked out without them.
        if (item.HasFlag(REPORT_ITEM_NOT_SELECTABLE) || row++ % step != 0)
            continue;

        for (ColumnSamples& samples : measured)
        {
            // A width of 0 is no sample, so an override of MeasureCellWidth can leave a cell out
            // that way.
            const int width = samples.IsFixed() ? 0 : MeasureCellWidth(samples.column, item, font.Get());
            if (width > 0)
                samples.cellWidths.Add(std::min(width, limit));
        }
    }
}

bool ZoColumnReportCtrl::AutoSizeColumns(int first, int last, ReportColumnSizing mode, int available)
{
    if (!HasColumns() || mode == ReportColumnSizing::None || !GetHeader())
        return false;

    // FitColumnsCustom answers a plain bool, which cannot say that the control is gone, so the
    // probe is asked as well.
    const ZoWndDeleteProbe probe(this);
    if (RaiseChange(REPORT_CHANGE_BEGIN) == ZoFate::Gone)
        return false;
    const ZoSurvived<bool> sized = mode == ReportColumnSizing::Custom
                                       ? FitColumnsCustom(available)
                                       : ApplyDesiredWidths(first, last, mode, available);
    // Widths that were set count as set also when the control did not survive; SizeColumns tells the two apart.
    if (sized.IsGone() || probe.IsGone())
        return sized.IsGone() || sized.Value();

    if (GetHeader())
        m_header->Invalidate();
    static_cast<void>(ReportColumnsChanged()); // Nothing follows.
    return sized.Value();
}

ZoSurvived<bool> ZoColumnReportCtrl::SizeColumns(int first, int last, ReportColumnSizing mode, int available)
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { return AutoSizeColumns(first, last, mode, available); });
}

ZoSurvived<bool> ZoColumnReportCtrl::ApplyDesiredWidths(int first, int last, ReportColumnSizing mode, int available)
{
    // Fitting a part of the columns to the whole width would use up the room of the others, so a
    // partial range keeps its measured widths.
    const bool allColumns = first == 0 && (last == kLastColumn || last == GetHeaderColumnCount() - 1);
    std::optional<DesiredWidths> desired = GetDesiredColumnWidths(first, last, mode, available);
    if (!desired)
        return false;

    if (mode == ReportColumnSizing::Equal)
    {
        ShareWidthEqually(desired->widths, desired->available);
    }
    else if (FitsColumns(mode) && allColumns)
    {
        // Runs parallel to the widths, one entry for each measured column in the same order.
        std::vector<bool> locked;
        for (const int column : desired->columns)
            locked.push_back(IsColumnWidthLocked(column));
        // One pixel is held back: of 400 available, 399 are shared out.
        FitColumnWidths(desired->widths, locked, desired->available - 1, /*grow=*/mode == ReportColumnSizing::Fill);
    }

    for (int index = 0; index < desired->columns.GetCount(); ++index)
    {
        // Each new width may end an edit and with it the control, so the loop stops at the first
        // loss. The widths are held in a local, which outlives the control.
        if (ResizeColumn(desired->columns[index], desired->widths[index]).IsGone())
            return ZoSurvived<bool>::Gone();
    }
    // Says that widths were applied, even if each column already had the one it wanted.
    return true;
}
