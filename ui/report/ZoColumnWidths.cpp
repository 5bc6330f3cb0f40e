#include "ui/report/ZoColumnWidths.h"

#include "core/host/HostServices.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <numeric>

namespace
{
constexpr double kPercentile = 0.85;
constexpr double kRoundToNearest = 0.5;

// These follow the DPI.
constexpr int kMinColumnWidth = 16;
constexpr int kMaxColumnWidth = 2000;
// Up to this width a column shows all its cells whole, and so does one that would save less than the second.
constexpr int kNarrowColumnWidth = 80;
constexpr int kMinPercentileSaving = 16;

void CorrectLastWidth(ZoNumberArray<int>& widths, int target)
{
    const int others = SumWidths(widths, widths.GetCount() - 2);
    if (widths.GetCount() > 1 && others < target)
        widths.GetLast() = target - others;
}
} // namespace

int ClampColumnWidth(int width)
{
    return std::clamp(width, ZoScale(kMinColumnWidth), ZoScale(kMaxColumnWidth));
}

int CompareInts(const void* a, const void* b)
{
    const int first = *static_cast<const int*>(a);
    const int second = *static_cast<const int*>(b);
    return static_cast<int>(first > second) - static_cast<int>(first < second);
}

int SumWidths(const ZoNumberArray<int>& widths, int last)
{
    const int count = last < widths.GetCount() ? std::max(last + 1, 0) : widths.GetCount();
    return std::accumulate(widths.begin(), widths.begin() + count, 0);
}

int ChooseColumnWidth(int captionWidth, ZoNumberArray<int> samples, bool usePercentile)
{
    samples.Add(captionWidth);
    std::qsort(samples.begin(), samples.GetCount(), sizeof(int), CompareInts);

    const int largest = samples.GetLast();
    if (!usePercentile || largest <= ZoScale(kNarrowColumnWidth))
        return largest;

    const int percentile = samples[static_cast<int>(samples.GetCount() * kPercentile)];
    return largest - percentile < ZoScale(kMinPercentileSaving) ? largest : std::max(percentile, captionWidth);
}

void FitColumnWidths(ZoNumberArray<int>& widths, const std::vector<bool>& locked, int target, bool grow)
{
    assert(std::ssize(locked) == widths.GetCount());

    std::vector<int*> flexible;
    int flexibleTotal = 0;
    for (int index = 0; index < widths.GetCount(); ++index)
    {
        if (locked[index])
            continue;
        flexible.push_back(&widths[index]);
        flexibleTotal += widths[index];
    }

    const int spare = target - SumWidths(widths, widths.GetCount() - 1);
    if (spare >= 0 ? !grow : flexibleTotal < 1)
        return;

    for (int* width : flexible)
    {
        if (spare >= 0)
        {
            *width += spare / static_cast<int>(flexible.size());
            continue;
        }
        const double share = static_cast<double>(*width) / flexibleTotal;
        *width = std::max(static_cast<int>((flexibleTotal + spare) * share + kRoundToNearest), 0);
    }
    CorrectLastWidth(widths, target);
}

void ShareWidthEqually(ZoNumberArray<int>& widths, int available)
{
    if (widths.IsEmpty())
        return;

    std::ranges::fill(widths, available / widths.GetCount());
    widths.GetLast() += available % widths.GetCount();
}
