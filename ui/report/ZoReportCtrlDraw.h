#pragma once

#include "core/containers/ZoOwnedPtr.h"
#include "ui/controls/ZoScrollbar.h"
#include "ui/report/IZoReportImageList.h"
#include "ui/report/ZoReportCtrlLayout.h"
#include "ui/report/ZoReportDrawItemCache.h"
#include "ui/window/ZoControlWnd.h"
#include "ui/window/ZoFontHolder.h"

#include <memory>
#include <optional>

class ZoRedrawThread;

// Steps the animations of the draw items. A level that has draw items arms it.
inline constexpr UINT_PTR REPORT_TIMER_DRAW_ANIMATION = 3002;

// The level at which the report control becomes a window and its items become pixels. It owns the font, the colours,
// the draw items and the thread that keeps frames coming while a scroll glides, and turns changes into repaints.
class ZoReportCtrlDraw : public ZoControlWnd, public ZoReportCtrlLayout
{
public:
    using CDrawContext = ZoReportDrawContext;

    explicit ZoReportCtrlDraw(ReportTextStorage textStorage = ReportTextStorage::ColumnMap);
    ~ZoReportCtrlDraw() override;

    // The window and the layout each have an operation of these names.
    using ZoControlWnd::GetIdealSize;
    using ZoControlWnd::HitTest;
    using ZoControlWnd::SetFont;
    using ZoReportCtrlLayout::GetIdealSize;
    using ZoReportCtrlLayout::HitTest;

    // Options.
    void SetAlternateRows(bool on);
    // Takes effect in full with the next ReloadSkin, so set it before Create.
    void SetTreeLook(bool on) { m_style.treeLook = on; }
    void SetTopLevelFont(int sizePercent, int weightPercent);
    ZoScrollbarMode GetHorzScrollbarMode() const { return m_horzScrollbarMode; }
    void SetHorzScrollbarMode(ZoScrollbarMode mode) { SetLayoutOption(m_horzScrollbarMode, mode); }
    ZoScrollbarMode GetVertScrollbarMode() const { return m_vertScrollbarMode; }
    void SetVertScrollbarMode(ZoScrollbarMode mode) { SetLayoutOption(m_vertScrollbarMode, mode); }
    void SetImageList(ZoOwnedPtr<IZoReportImageList> imageList);
    // With a provider, its draw items paint the rows instead of the items.
    void SetDrawItemProvider(ZoOwnedPtr<IZoReportDrawItemProvider> provider);

    // Uses a copy of the font; null stands for the default font.
    void SetFont(const IZoFont* model);
    // Reads the font and the colours from the host again. Raising every change flag ends an edit, which may reach the
    // owner.
    virtual void ReloadSkin();
    // Reloads the skin, and answers whether the control survived it.
    ZoFate RefreshSkin();
    // Repaints the item's row, with the gap below it and its indentation.
    void InvalidateItem(const ZoReportCtrlItem* item);
    // Whether the selection is drawn in the focused colours. This level takes no input, so never; the window level
    // answers its focus.
    virtual bool IsFocusedForDrawing() const { return false; }

    // ZoControlWnd
    void OnInitialize() override;
    void OnUninitialize() override;
    void OnTimer(UINT_PTR id) override;
    void UpdateVisualState(const ZoPoint& cursor) override;
    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;
    void OnMouseMove(const ZoPoint& point) override;
    UINT GetCursorId(const ZoPoint& point) override;
    void AdjustInvalidRect(ZoRect& rect) override;
    // Never null.
    IZoFont* GetFont() const override;

    // ZoReportCtrlLayout
    void OnChange(std::uint32_t flags) override;
    void RemoveAllItems() override;
    void OnItemDestroyed(ZoReportCtrlItem& item) override;
    int GetTextHeight() const override { return m_textHeight; }
    int GetCharWidth() const override { return m_charWidth; }
    ZoWnd* GetWnd() override { return this; }
    const ZoReportStyle& GetItemStyle() const override { return m_style; }
    void DrawCheckBox(ReportCheck state, IZoImage& canvas, const ZoRect& rect) const override;
    void DrawItemImage(int image, IZoImage& canvas, const ZoRect& rect) const override;

protected:
    // With more than one, DrawItem runs on several threads at once for the items that allow it.
    virtual int GetDrawThreadCount() const { return 1; }
    // The displayed scroll position differs from the last paint's, or the layout is new.
    virtual void OnScrollPositionChanged() {}

    // The steps of a paint.
    virtual void DrawBackground(CGDIBuffer& buffer, const ZoRect& rect, const ZoRect& clip, bool disabled);
    virtual bool DrawItem(const CDrawContext& context, const ZoReportCtrlItem& item, IZoImage& canvas) const;
    virtual void DrawOverlay(CGDIBuffer& /*buffer*/, const ZoRect& /*itemArea*/, const ZoRect& /*clip*/) {}
    // The control's state now, for drawing items outside a paint too.
    CDrawContext MakeDrawContext(ReportPass pass) const;

    // ZoReportCtrlLayout
    void OnLayoutChanged() override;
    void OnScrollAnimationStarted() override;
    void OnScrollAnimationEnded() override;

private:
    class ZoReportCtrlDrawWorker;

    // The items of one paint in display order, by where they may be drawn.
    struct PaintList
    {
        ZoReportItemArray local;
        ZoReportItemArray parallel;
    };

    void LoadColors();
    void DrawItemArea(CGDIBuffer& buffer, const ZoRect& clip);
    PaintList CollectItemsToDraw(const ZoRect& clip);
    void DrawItems(IZoImage& canvas, CDrawContext context, const ZoRect& clip);
    ZoRect GetPaintRect(const ZoReportCtrlItem& item);
    ZoReportCtrlDrawItem* FindDrawItemAt(ZoPoint point);

    ZoReportStyle m_style;
    ZoScrollbarMode m_horzScrollbarMode = ZoScrollbarMode::Automatic;
    ZoScrollbarMode m_vertScrollbarMode = ZoScrollbarMode::Automatic;
    ZoOwnedPtr<IZoReportImageList> m_imageList;
    ZoReportDrawItemCache m_drawItems;

    // The window level only borrows it.
    ZoFontHolder m_font;
    int m_textHeight = kDefaultTextHeight;
    int m_charWidth = kDefaultCharWidth;

    // As of the last paint; none after a layout pass.
    std::optional<ZoPoint> m_lastScroll;
    bool m_inAnimationStep = false;
    bool m_invalidatePending = false;
    // Exists while a scroll animation runs.
    std::unique_ptr<ZoRedrawThread> m_redrawThread;
};
