#pragma once

#include "core/containers/ZoArray.h"
#include "core/containers/ZoOwnedPtrArray.h"
#include "ui/window/ZoControlWnd.h"

#include <cstdint>
#include <limits>

class ZoColumnReportCtrl;

// The alignment of a column, in its flags. Both bits together count as left.
inline constexpr std::uint32_t REPORT_COLUMN_LEFT = 0;
inline constexpr std::uint32_t REPORT_COLUMN_RIGHT = 1;
inline constexpr std::uint32_t REPORT_COLUMN_CENTER = 2;
inline constexpr std::uint32_t REPORT_COLUMN_ALIGN_MASK = 3;

// The bar of captions above a report control's columns. It owns the columns, lets the user resize, move and click
// them, and tells the control, whose child it is and with whose items it scrolls.
// Columns are named by index throughout; their order on the screen is separate. Whatever changes a column reaches the
// control's hooks, which may delete both.
class ZoReportCtrlHeader : public ZoControlWnd
{
public:
    ZO_WND_CLASS(ZoReportCtrlHeader, ZoControlWnd);

    static constexpr int kNoColumn = -1;

    struct CColumn
    {
        static constexpr int kDefaultWidth = 100;

        // The ZoTextFlags that place the caption and the cells' texts.
        [[nodiscard]] std::uint32_t GetTextAlignment() const;

        ZoString name;
        std::uint32_t flags = REPORT_COLUMN_LEFT;
        int width = kDefaultWidth;
        int index = 0;
        // A new column sorts behind all others until the orders are renumbered.
        int displayOrder = std::numeric_limits<int>::max();
        // Before scrolling.
        ZoRect rect;
        // Of the caption as it was last drawn.
        ZoRect textRect;
        bool truncated = false;
        // Stays in place while the items scroll sideways.
        bool frozen = false;
    };

    enum class HitMode
    {
        Cell,
        // As Cell, at any height.
        Band,
        // The right edge of a column that may be resized.
        Divider,
        // The column whose place the dragged one would take.
        Drop,
    };

    explicit ZoReportCtrlHeader(ZoColumnReportCtrl& owner) : m_owner(owner) {}

    using ZoControlWnd::HitTest;

    int GetColumnCount() const { return m_columns.GetCount(); }
    // Both are null when there is no such column.
    const CColumn* GetColumn(int column) const { return m_columns.GetAt(column); }
    const CColumn* GetColumnAtOrder(int displayOrder) const;
    // In display order.
    ZoPointerArray<CColumn> GetColumns() const;
    int GetTotalWidth() const;
    // Where the column is shown now, in client coordinates.
    ZoRect GetShownRect(const CColumn& column) const;
    int HitTest(ZoPoint point, HitMode mode) const;

    // The new column has index 0, and is the last on the screen.
    void InsertColumn(const ZoString& name);
    void RemoveAllColumns();
    // These answer whether anything changed. Widths and orders are clamped to what is possible.
    bool SetColumnWidth(int column, int width);
    bool MoveColumn(int column, int displayOrder);
    // These are false when there is no such column.
    bool SetColumnFlags(int column, std::uint32_t flags);
    bool SetColumnFrozen(int column, bool frozen);
    // Whether a change of the columns is reported to the owner, which then lays itself out again. A layout pass of the
    // header itself stays silent, since the owner's layout is what started it.
    enum class ColumnsNotice
    {
        Silent,
        NotifyOwner,
    };

    // Renumbers the columns and gives them their rectangles.
    void RecalcColumns(ColumnsNotice notice);

    // The state is a ZoSkinState. With `remember`, the column notes where its caption went and whether it fitted.
    void DrawColumn(IZoImage& canvas, int column, const ZoRect& rect, int state, const IZoFont* numberFont,
                    bool remember);

    // ZoControlWnd
    void OnInitialize() override;
    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;
    void OnLayout(CLayoutHelper& layout) override;
    void OnMouseMove(const ZoPoint& point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(const ZoPoint& point) override;
    void OnLButtonUp(const ZoPoint& point) override;
    void OnRButtonUp(const ZoPoint& point) override;
    void OnLButtonClick(const ZoPoint& point) override;
    void OnLButtonDblClk(const ZoPoint& point) override;
    UINT GetCursorId(const ZoPoint& point) override;
    ZoString GetTooltipText(const ZoPoint& point) override;

private:
    // From a press of the left button to its release.
    struct Drag
    {
        int pressColumn = kNoColumn;
        ZoPoint pressPoint;
        int resizeColumn = kNoColumn;
        bool resized = false;
        // From the cursor to the divider that it holds.
        int grabOffset = 0;
        int dragColumn = kNoColumn;
    };

    bool IsResizing() const { return m_drag.resizeColumn != kNoColumn; }
    bool IsMoving() const { return m_drag.dragColumn != kNoColumn; }
    // Neither a drag nor a call to the owner is under way.
    bool IsIdle() const;

    bool IsHit(const CColumn& column, ZoPoint point, HitMode mode) const;
    int FindDropColumn(ZoPoint point) const;

    void FollowDivider(ZoPoint point);
    // Answers whether the columns changed.
    // Whether a drag changed the columns.
    ZoSurvived<bool> FinishDrag(ZoPoint point);
    // Focuses the owner and calls one of its click hooks.
    // The fate is the owner's, and so the header's too.
    ZoFate NotifyClick(ZoFate (ZoColumnReportCtrl::*tell)(int), int column);

    int GetHoverColumn(ZoPoint cursor) const;
    int GetColumnState(int column, int hoverColumn) const;
    void DrawCaptions(IZoImage& canvas, ZoPoint cursor, const IZoFont* numberFont);
    void DrawDragGhost(IZoImage& canvas, ZoPoint cursor, const IZoFont* numberFont);

    ZoColumnReportCtrl& m_owner;
    // By index.
    ZoOwnedPtrArray<CColumn> m_columns;
    Drag m_drag;
};
