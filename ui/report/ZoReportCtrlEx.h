#pragma once

#include "ui/report/ZoInPlaceEditReportCtrl.h"
#include "ui/report/ZoReportWeakItems.h"

#include <optional>

inline constexpr UINT_PTR REPORT_TIMER_LASSO_SCROLL = 3000;

// The complete report control, and the one to derive from. This level turns a drag into a lasso, which selects the
// items that it touches and scrolls the list at its edges, or into a drag of the selected items, whose picture it
// draws.
class ZoReportCtrlEx : public ZoInPlaceEditReportCtrl
{
public:
    using ZoInPlaceEditReportCtrl::ZoInPlaceEditReportCtrl;

    // Options.
    // A drag with the right button draws a lasso.
    void SetLassoEnabled(bool on) { m_lassoEnabled = on; }
    // So does one with the left button, unless it starts on a selected item.
    void SetLeftButtonLasso(bool on) { m_leftButtonLasso = on; }

    // ZoReportCtrl
    void OnUninitialize() override;
    void OnTimer(UINT_PTR id) override;
    void OnMouseMove(const ZoPoint& point) override;
    void OnMouseClickBegin(const ZoPoint& point, ZoMouseButton button) override;
    void OnLButtonUp(const ZoPoint& point) override;
    void OnRButtonDown(const ZoPoint& point) override;
    void OnRButtonUp(const ZoPoint& point) override;
    // The dragged rows where they are now, on a clear sheet of the control's size. Without any, there is no image.
    bool GetDragImage(ZoOwnedPtr<IZoImage>& image, ZoPoint& hotspot) override;
    bool IsLassoActive() const override { return m_lasso.has_value(); }
    // Looks at the column of the cell that was last clicked or edited.
    bool ItemMatchesText(const ZoString& pattern, ZoReportCtrlItem& item) override;

protected:
    // The place to start a drag-and-drop operation. Points are in client coordinates.
    virtual void BeginDragItems(ZoReportItemSpan /*items*/, ZoPoint /*point*/) {}
    virtual bool ShouldStartLasso(ZoPoint pressPoint);
    virtual void OnLassoEnd();
    // Runs the hook and answers whether the control survived it.
    ZoFate ReportLassoEnd();

    // ZoReportCtrlDraw
    void DrawOverlay(CGDIBuffer& buffer, const ZoRect& itemArea, const ZoRect& clip) override;

private:
    // In content coordinates, so that the anchor scrolls with the items.
    struct Lasso
    {
        [[nodiscard]] ZoRect GetRect() const { return ZoRect(anchor.x, anchor.y, corner.x, corner.y).Normalized(); }

        ZoPoint anchor;
        ZoPoint corner;
        // What happens to the selected items outside it.
        ReportOtherItems others = ReportOtherItems::Deselect;
    };

    bool IsDragStart(ZoPoint point);
    void StartItemDrag(ZoPoint point);
    void StartLasso();
    ZoFate UpdateLasso(ZoPoint point);
    // False when the control did not survive it.
    ZoFate EndLasso();

    bool m_lassoEnabled = false;
    bool m_leftButtonLasso = false;

    ZoPoint m_pressPoint;
    std::optional<Lasso> m_lasso;
    ZoReportWeakItems m_dragItems;
};
