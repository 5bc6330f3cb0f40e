#pragma once

#include "core/containers/ZoArray.h"

#include <vector>

// The arithmetic of column widths: from the measured cells to a column's width, and from the widths that the columns
// want to those that fit. Widths are in pixels, and listed by column index.

// Keeps a width within what a column may have at the current DPI.
[[nodiscard]] int ClampColumnWidth(int width);

// Ascending order of two ints, in the form that qsort takes.
[[nodiscard]] int CompareInts(const void* a, const void* b);

// The sum of the widths up to and including the one at `last`, as far as there are any.
[[nodiscard]] int SumWidths(const ZoNumberArray<int>& widths, int last);

// The width that holds the caption and the sampled cells. With `usePercentile`, a wide column lets its few much longer
// cells be cut off.
[[nodiscard]] int ChooseColumnWidth(int captionWidth, ZoNumberArray<int> samples, bool usePercentile);

// Makes the widths add up to the target: the columns that are not locked shrink in proportion or, with `grow`, share
// what is spare equally. The last one, locked or not, takes up the remainder.
void FitColumnWidths(ZoNumberArray<int>& widths, const std::vector<bool>& locked, int target, bool grow);

// Gives all columns the same width, and the last one the remainder.
void ShareWidthEqually(ZoNumberArray<int>& widths, int available);
