#include "ui/controls/ScrollbarGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Zero where there is nothing to divide by.
double Ratio(double part, std::int64_t whole)
{
    return whole > 0 ? part / static_cast<double>(whole) : 0.0;
}
} // namespace

ScrollbarGeometry::ScrollbarGeometry(const ZoRect& bounds, int thickness, ScrollOrientation orientation)
    : m_bounds(bounds), m_thickness(thickness), m_horizontal(orientation == ScrollOrientation::Horizontal)
{
}

ZoRect ScrollbarGeometry::GetBackArrowRect() const
{
    return GetSection(GetTrackStart() - m_thickness, m_thickness);
}

ZoRect ScrollbarGeometry::GetForwardArrowRect() const
{
    return GetSection(GetTrackStart() + GetTrackLength(), m_thickness);
}

ZoRect ScrollbarGeometry::GetThumbRect(const ScrollRange& range, int minimumLength) const
{
    const double exactLength = Ratio(static_cast<double>(GetTrackLength()) * range.page, range.Span() + 1);
    const int length = std::max(static_cast<int>(std::floor(exactLength + 0.5)), minimumLength);

    // An owner may hand over a position outside its range; the thumb still stays in the track.
    const double fraction = Ratio(static_cast<double>(range.Clamp(range.position)) - range.minimum, range.Travel());
    return GetSection(static_cast<int>(GetTrackStart() + (GetTrackLength() - length) * fraction), length);
}

ScrollPress ScrollbarGeometry::HitTest(ZoPoint point, const ZoRect& thumb, bool jump) const
{
    if (Along(point) < GetTrackStart())
        return {ScrollAction::LineBack};
    if (Along(point) >= GetTrackStart() + GetTrackLength())
        return {ScrollAction::LineForward};

    const int offset = Along(point) - Along(thumb.TopLeft());
    if (!jump && offset >= 0 && offset <= LengthOf(thumb))
        return {ScrollAction::DragThumb, offset};
    return {jump ? ScrollAction::DragThumb : ScrollAction::Page, LengthOf(thumb) / 2};
}

double ScrollbarGeometry::GetTrackFraction(ZoPoint point, const ZoRect& thumb, int dragOffset) const
{
    return Ratio(Along(point) - dragOffset - GetTrackStart(), GetTrackLength() - LengthOf(thumb));
}

ZoRect ScrollbarGeometry::GetSection(int start, int length) const
{
    return m_horizontal ? ZoRect(start, m_bounds.top, start + length, m_bounds.bottom)
                        : ZoRect(m_bounds.left, start, m_bounds.right, start + length);
}
