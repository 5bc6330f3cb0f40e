#pragma once

#include "core/ZoRect.h"
#include "core/ZoSize.h"

// Where the editor of a report control's cell goes. These are functions of values and know no window.

// The editor starts as the cell and grows towards its ideal size, but leaves a good part of the view uncovered.
// One that is not much higher than the cell is centred on it. The result is in the cell's coordinates.
[[nodiscard]] ZoRect PlaceEditorOverCell(const ZoRect& cell, ZoSize ideal, ZoSize view);

// Lifts an editor that reaches below the view, and cuts off what is still outside. All in client coordinates.
[[nodiscard]] ZoRect FitEditorIntoView(const ZoRect& editor, const ZoRect& view);
