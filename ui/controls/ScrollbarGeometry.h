#pragma once

#include "core/ZoRect.h"
#include "ui/controls/ScrollRange.h"

// Which way a scroll bar lies, or a scroll goes.
enum class ScrollOrientation
{
    Vertical,
    Horizontal,
};

// What a scroll bar is doing. "Back" is up or left, "forward" is down or right.
enum class ScrollAction
{
    None,
    DragThumb,
    Page,
    LineBack,
    LineForward,
    WheelBack,
    WheelForward,
};

// What a button press on a scroll bar starts.
struct ScrollPress
{
    bool operator==(const ScrollPress&) const = default;

    ScrollAction action = ScrollAction::None;
    // The point of the thumb, counted along the bar, that follows the cursor.
    int dragOffset = 0;
};

// Where the parts of a scroll bar lie: a square arrow at either end, and the thumb in the track between them.
// A plain value that needs no window, for either orientation.
class ScrollbarGeometry
{
public:
    ScrollbarGeometry(const ZoRect& bounds, int thickness, ScrollOrientation orientation);

    [[nodiscard]] ZoRect GetBackArrowRect() const;
    [[nodiscard]] ZoRect GetForwardArrowRect() const;
    [[nodiscard]] ZoRect GetThumbRect(const ScrollRange& range, int minimumLength) const;

    // With `jump`, a press in the track puts the middle of the thumb there instead of paging toward it.
    [[nodiscard]] ScrollPress HitTest(ZoPoint point, const ZoRect& thumb, bool jump) const;

    // How far along its way, from 0 to 1 and beyond, the thumb is when it is held at `dragOffset` under `point`.
    [[nodiscard]] double GetTrackFraction(ZoPoint point, const ZoRect& thumb, int dragOffset) const;

private:
    [[nodiscard]] int Along(ZoPoint point) const { return m_horizontal ? point.X() : point.Y(); }
    [[nodiscard]] int LengthOf(const ZoRect& rect) const { return m_horizontal ? rect.Width() : rect.Height(); }
    [[nodiscard]] int GetTrackStart() const { return Along(m_bounds.TopLeft()) + m_thickness; }
    [[nodiscard]] int GetTrackLength() const { return LengthOf(m_bounds) - 2 * m_thickness; }

    // A piece of the bar over its whole breadth.
    [[nodiscard]] ZoRect GetSection(int start, int length) const;

    ZoRect m_bounds;
    int m_thickness;
    bool m_horizontal;
};
