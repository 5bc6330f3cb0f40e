#pragma once

#include "ui/controls/ZoScrollbar.h"
#include "ui/controls/ZoScrollbarStumpWnd.h"

// Gives a control its two scroll bars and the corner piece: makes them, feeds them their ranges and takes their room
// out of its layout. The control owns the three windows; this only points at them.
class CScrollbarHelper
{
public:
    // What one bar is to show.
    struct Axis
    {
        ZoScrollbarMode mode = ZoScrollbarMode::Automatic;
        // How much of the content does not fit; below 1 there is nothing to scroll.
        int range = 0;
        int position = 0;
        int page = 0;
        int line = 0;
    };

    // The skin is not owned, and may be null.
    explicit CScrollbarHelper(IZoSkin* skin) : m_skin(skin) {}

    // False when the bars exist already. They go when their owner is destroyed, and can then be made again.
    bool Create(ZoControlWnd& owner);
    [[nodiscard]] bool IsCreated() const { return m_vertical && m_horizontal && m_corner; }

    // How far a step of the vertical bar, by an arrow or the wheel, moves it.
    enum class VerticalStep
    {
        Lines,
        Pages,
    };

    // Creates the bars if need be.
    void SetScrollInfo(ZoControlWnd& owner, const Axis& horizontal, const Axis& vertical, VerticalStep step);

    // Puts the bars along the right and bottom of the remaining rectangle, which shrinks by them.
    void Layout(CLayoutHelper& layout);

    // For an owner that works the rectangles out itself. An empty one hides its window.
    void Place(const ZoRect& vertical, const ZoRect& horizontal, const ZoRect& corner);

    // Null while the bars do not exist.
    [[nodiscard]] ZoScrollbar* GetVertical() const { return m_vertical.Get(); }
    [[nodiscard]] ZoScrollbar* GetHorizontal() const { return m_horizontal.Get(); }
    [[nodiscard]] ZoScrollbarStumpWnd* GetCorner() const { return m_corner.Get(); }

    [[nodiscard]] bool IsVerticalShown() const { return m_vertical && m_vertical->IsShown(); }
    [[nodiscard]] bool IsHorizontalShown() const { return m_horizontal && m_horizontal->IsShown(); }

private:
    ZoTypedWndPtr<ZoScrollbar> CreateBar(ZoControlWnd& owner, ScrollOrientation orientation) const;

    IZoSkin* m_skin;
    ZoTypedWndPtr<ZoScrollbar> m_vertical;
    ZoTypedWndPtr<ZoScrollbar> m_horizontal;
    ZoTypedWndPtr<ZoScrollbarStumpWnd> m_corner;
};
