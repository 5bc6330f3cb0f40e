/*
 * Places a cell's editor in two steps: a size and a spot over the cell, then a lift and a cut to
 * stay inside the view.
 */
#include "ui/report/InPlaceEditorPlacement.h"

#include <algorithm>

namespace
{
constexpr double kMaxShareOfWidth = 0.75;
// Rounded to single precision on purpose, which is a little less: a view 100 pixels high allows 64.
constexpr double kMaxShareOfHeight = 0.65f;

int Grow(int cell, int ideal, int view, double maxShare)
{
    // The cell's size wins over the limit: a cell 200 wide with an ideal of 500 in a view 400 wide
    // gives max(200, min(500, 300)) = 300.
    return std::max(cell, std::min(ideal, static_cast<int>(view * maxShare)));
}
} // namespace

ZoRect PlaceEditorOverCell(const ZoRect& cell, ZoSize ideal, ZoSize view)
{
    const ZoSize size(Grow(cell.Width(), ideal.cx, view.cx, kMaxShareOfWidth),
                      Grow(cell.Height(), ideal.cy, view.cy, kMaxShareOfHeight));
    const int shift = size.cy < 2 * cell.Height() ? (cell.Height() - size.cy) / 2 : 0;
    return ZoRect(cell.TopLeft(), size).Shifted(0, shift);
}

ZoRect FitEditorIntoView(const ZoRect& editor, const ZoRect& view)
{
    const int excess = editor.bottom - view.bottom;
    // The lift is no more than the editor's own top: with an excess of 30 and a top of 20 it moves
    // up 20, and the intersection cuts off the other 10.
    return editor.Shifted(0, excess > 0 ? -std::min(excess, editor.Top()) : 0).Intersection(view);
}
