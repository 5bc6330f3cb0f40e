#pragma once

#include "ui/report/ZoReportCtrlEx.h"
#include "ui/report/ZoReportCtrlHeader.h"

#include <optional>
#include <vector>

// How AutoSizeColumns chooses the widths. Fill and Shrink only measure unless they are given all the columns.
enum class ReportColumnSizing
{
    None = -1,
    // Each as wide as its content.
    Content,
    // From there, widened or narrowed to fill the available width.
    Fill,
    // From there, narrowed if they do not fit.
    Shrink,
    Equal,
    // Left to FitColumnsCustom.
    Custom,
};

struct ZoReportSortKey
{
    int column = 0;
    bool ascending = true;
};

struct ZoReportSortInfo
{
    static constexpr int kUnsorted = -1;

    // The column's place among the sort keys; the primary one is 0.
    int position = kUnsorted;
    bool ascending = true;
};

// The level that shows the items' texts in columns, under a header that is its child and holds them. A column's index
// is also that of its texts in the items, wherever the user moves it. A row's indentation, expand button, check box and
// image stay in the leftmost column. Without columns the control is a plain list.
// A change to the columns ends an edit, whose write-back may refill or delete the control.
class ZoColumnReportCtrl : public ZoReportCtrlEx
{
public:
    // As the end of a range of columns.
    static constexpr int kLastColumn = -1;
    // As a width: what the item area has room for.
    static constexpr int kItemAreaWidth = -1;

    struct DesiredWidths
    {
        // The indexes of the measured columns, and the width that each wants.
        ZoNumberArray<int> columns;
        ZoNumberArray<int> widths;
        // The room that there is for them.
        int available = 0;
    };

    using ZoReportCtrlEx::ZoReportCtrlEx;

    using ZoReportCtrlEx::GetIdealSize;
    using ZoReportCtrlEx::HitTest;

    // Null unless there is a live header, or `create` can make one.
    ZoReportCtrlHeader* CreateHeader(bool create);
    ZoReportCtrlHeader* GetHeader() const { return m_header.IsAlive() ? m_header.Get() : nullptr; }

    // The new column is the last on the screen, but takes index 0 and moves the others up, so add all columns before
    // any texts. Answers that index, or kNoColumn on failure.
    int AddColumn(const ZoString& name);
    // Between these, changes to the columns do not lay the control out again.
    void BeginColumnUpdate() { m_columnUpdate = true; }
    void EndColumnUpdate();
    bool IsInColumnUpdate() const { return m_columnUpdate; }

    // Answers whether the width changed. Any negative one stands for the item area's.
    bool SetColumnWidth(int column, int width);
    // Sets the width and answers whether it changed, if the control survived the edit that the change ends.
    ZoSurvived<bool> ResizeColumn(int column, int width);
    // Measures the captions and a sample of the rows. Nothing without columns, or without room for a mode that needs
    // it.
    std::optional<DesiredWidths> GetDesiredColumnWidths(int first, int last, ReportColumnSizing mode,
                                                        int available = kItemAreaWidth);
    bool AutoSizeColumns(int first, int last, ReportColumnSizing mode, int available = kItemAreaWidth);
    // Sizes the columns and answers whether any width was set, if the control survived.
    ZoSurvived<bool> SizeColumns(int first, int last, ReportColumnSizing mode, int available = kItemAreaWidth);

    // The keys, primary first, that the header shows. Putting the items in that order is the owner's job.
    void SetSortKeys(std::vector<ZoReportSortKey> keys);
    virtual ZoReportSortInfo GetSortInfo(int column) const;

    // What the header asks and tells. A click beside the captions comes with kNoColumn.
    virtual bool CanResizeColumn(int /*column*/) const { return true; }
    // The hooks are the owner's, and may refill or delete the control; each wrapper answers whether it survived.
    virtual void OnColumnClick(int /*column*/) {}
    // Tells of a click on the column.
    ZoFate ClickColumn(int column);
    virtual void OnColumnRightClick(int /*column*/) {}
    // Tells of a right click on the column.
    ZoFate RightClickColumn(int column);
    // After a move, for the moved column and every one with a higher index.
    virtual void OnColumnPositionChanged(int /*column*/) {}
    // Tells that the column has moved.
    ZoFate ReportColumnMoved(int column);
    // The user has resized or moved a column, or AutoSizeColumns has run.
    virtual void OnColumnsChanged() {}
    // Tells that the columns have changed.
    ZoFate ReportColumnsChanged();
    // While a click hook runs, the header starts no drag, shows no tooltip and calls no other.
    bool IsInHeaderCall() const { return m_headerCall; }
    void SetInHeaderCall(bool inCall) { m_headerCall = inCall; }

    // ZoReportCtrlEx
    int GetColumnCount() const override;
    int GetColumnPosition(int column) const override;
    int GetColumnAtPosition(int position) const override;
    // To the right of the last column, the hit's column is kNoColumn.
    ZoReportHit HitTest(ZoPoint point, bool searchAll = false) override;
    ZoRect GetCellTextRect(const ZoReportCtrlItem& item, int column) override;
    SIZE& GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* request = nullptr) override;
    void AdjustInvalidRect(ZoRect& rect) override;
    void OnChange(std::uint32_t flags) override;
    ZoRect ItemRectToClient(const ZoRect& itemRect) const override;
    bool DrawCells(const ZoReportCtrlItem& item, IZoImage& canvas, const ZoRect& textRect, const IZoFont* font,
                   COLORREF color) const override;

protected:
    // What the sizing asks.
    virtual bool HasColumns() const { return GetHeaderColumnCount() > 0; }
    virtual int MeasureCellWidth(int column, const ZoReportCtrlItem& item, const IZoFont* font);
    // A width above 0 is taken without measuring.
    virtual int GetFixedColumnWidth(int /*column*/) const { return 0; }
    // Is added to the measured or fixed width.
    virtual int GetColumnExtraWidth(int /*column*/) const { return 0; }
    // Keeps the column at the width it wants while the others are fitted.
    virtual bool IsColumnWidthLocked(int /*column*/) const { return false; }
    // Lets a few very long cells be cut off rather than widen their column.
    virtual bool UsePercentileWidths() const { return false; }
    // About how many rows are measured.
    virtual int GetWidthSampleCount() const { return kDefaultWidthSampleCount; }
    virtual std::uint32_t GetItemFontWeight() const;
    virtual bool FitColumnsCustom(int /*available*/) { return false; }

    // ZoReportCtrlEx
    int GetCellTextWidth(const ZoReportCtrlItem& item, int column) override;
    void PlaceFindToolbar(CLayoutHelper& layout) override;
    void OnLayoutItems() override;
    std::optional<int> GetMinItemWidth() const override;
    int GetContentRight(const ZoReportCtrlItem& item) const override;
    void OnLayoutChanged() override;

private:
    using CColumn = ZoReportCtrlHeader::CColumn;

    static constexpr int kDefaultWidthSampleCount = 100;
    // On either side of a cell's text.
    static constexpr int kCellPadding = 4;

    struct ColumnSamples;

    int GetHeaderColumnCount() const { return GetHeader() ? m_header->GetColumnCount() : 0; }
    const CColumn* FindColumn(int column) const { return GetHeader() ? m_header->GetColumn(column) : nullptr; }
    int GetHeaderHeight() const;

    // In client coordinates, and as high as the item area. The second leaves out what frozen columns cover.
    ZoRect GetColumnRect(const CColumn& column) const;
    ZoRect GetUncoveredRect(const CColumn& column) const;
    // The column's share of the room that a row has for text.
    ZoRect GetTextRectIn(const CColumn& column, const ZoRect& rowTextRect) const;

    int GetWidthForColumns();
    std::vector<ColumnSamples> MeasureCaptions(int first, int last) const;
    void MeasureCells(std::vector<ColumnSamples>& measured, ReportColumnSizing mode);
    ZoSurvived<bool> ApplyDesiredWidths(int first, int last, ReportColumnSizing mode, int available);

    ZoTypedWndPtr<ZoReportCtrlHeader> m_header;
    std::vector<ZoReportSortKey> m_sortKeys;
    bool m_columnUpdate = false;
    bool m_headerCall = false;
};
