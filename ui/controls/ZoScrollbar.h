#pragma once

#include "ui/controls/ScrollRange.h"
#include "ui/controls/ScrollbarGeometry.h"
#include "ui/window/ZoControlWnd.h"
#include "ui/window/ZoFate.h"
#include "ui/window/ZoRedraw.h"

#include <cstdint>

class IZoSkin;
class IZoSkinElement;

enum class ZoScrollbarMode
{
    Automatic = 1, // shown while there is something to scroll
    Always = 2,
    Never = 3,
};

// The framework's own scroll bar, drawn from the skin. Every change of its position fires ZO_NOTIFY_SCROLL, which may
// delete it. CScrollbarHelper makes a pair of them, owned by the control that they scroll.
class ZoScrollbar : public ZoControlWnd
{
public:
    // The skin is not owned. Without one the bar is drawn in the palette's colours.
    explicit ZoScrollbar(IZoSkin* skin) : m_skin(skin) {}

    // The bar starts hidden. It hands the focus back to the scrolled window after each press.
    bool Create(const ZoWndPtr& parent, const ZoWndPtr& scrolled, ScrollOrientation orientation);
    using ZoControlWnd::Create;

    void OnTimer(UINT_PTR id) override;
    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;
    void OnMouseMove(const ZoPoint& point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(const ZoPoint& point) override;
    void OnLButtonUp(const ZoPoint& point) override;
    void OnMouseWheel(short delta, const ZoPoint& point) override;
    UINT GetCursorId(const ZoPoint&) override { return ZoCursorId::kArrow; }

    // Takes the range, without notifying, and shows or hides the bar as its mode asks. Null means nothing to scroll.
    void SetScrollInfo(const SCROLLINFO* info);
    const ScrollRange& GetRange() const { return m_range; }
    int GetPos() const { return m_range.position; }

    // Each answers whether the position changed, which they keep within the range; true also when the notification of
    // the change destroyed the bar.
    bool SetPos(int position, ZoRedraw redraw);
    bool ScrollByWheel(int delta);
    // Moves by the units and answers whether the bar survived the notification and, if so, whether it moved.
    ZoSurvived<bool> ScrollBy(int units);

    // Performs the running action once, toward the point; the library calls ScrollToward instead.
    bool Scroll(const ZoPoint& point, ZoRedraw redraw);
    // Performs the action as Scroll does, and answers whether the bar survived and, if so, whether it moved.
    ZoSurvived<bool> ScrollToward(const ZoPoint& point, ZoRedraw redraw);

    // The extent across the bar; twice as much while it is enlarged.
    int GetThickness() const;

    // There is something to scroll, and the owner has room for the bar.
    bool IsActive() const;

    // Whether the mode, and in automatic mode the range, call for the bar.
    bool IsShown() const;

    ZoScrollbarMode GetMode() const { return m_mode; }
    void SetMode(ZoScrollbarMode mode) { m_mode = mode; }

    // The client rectangle of the scrolled window.
    void SetOwnerRect(const ZoRect& rect) { m_ownerRect = rect; }
    void SetLineStep(int units) { m_lineStep = units; }

    // Makes the arrows and the wheel move by whole pages.
    void SetPageSteps(bool pageSteps) { m_pageSteps = pageSteps; }

    // Lets the bar grow while the mouse rests on it. The parent is laid out again each time.
    void SetEnlargeOnHover(bool enlarge) { m_enlargeOnHover = enlarge; }

    // Empty while the bar is not active.
    ZoRect GetThumbRect() const;

private:
    bool IsHorizontal() const { return m_orientation == ScrollOrientation::Horizontal; }
    ScrollbarGeometry GetGeometry() const { return {GetClientRect(), GetThickness(), m_orientation}; }
    ZoSurvived<bool> MoveTo(std::int64_t position, ZoRedraw redraw);
    bool CanScrollOwner() const;
    std::int64_t GetStepAmount() const;
    void TakeFocusFromOwner();
    // Each answers whether the bar survived what it called.
    ZoFate StartAction(const ZoPoint& point);
    ZoFate RepeatAction(UINT_PTR timerId, UINT milliseconds);
    ZoFate LayOutParent();

    // The element for this orientation's part of that name, provided that it is valid.
    IZoSkinElement* FindElement(const wchar_t* part) const;
    int GetPartState(ScrollAction action, const ZoRect& rect, const ZoPoint& cursor) const;
    bool DrawElement(IZoImage& canvas, const wchar_t* part, const ZoRect& rect, int state) const;
    void DrawTrack(IZoImage& canvas, const ZoPoint& cursor) const;
    void DrawThumb(CGDIBuffer& buffer, const ZoPoint& cursor) const;
    void DrawArrow(IZoImage& canvas, ScrollAction action, const ZoPoint& cursor) const;

    IZoSkin* m_skin;
    ScrollOrientation m_orientation = ScrollOrientation::Vertical;
    ScrollRange m_range;
    bool m_pressed = false;
    ZoWndPtr m_scrolled;
    ScrollAction m_action = ScrollAction::None;
    int m_dragOffset = 0;
    ZoRect m_ownerRect;
    ZoScrollbarMode m_mode = ZoScrollbarMode::Automatic;
    int m_lineStep = 1;
    bool m_pageSteps = false;
    float m_wheelNotches = 1.0F;
    bool m_enlarged = false;
    bool m_enlargeOnHover = false;
};
