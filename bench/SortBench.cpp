#include "bench/Bench.h"
#include "core/containers/ZoQSort.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace
{
using Order = IZoQSortCompare<unsigned>;

class Ascending final : public Order
{
public:
    int Compare(const unsigned& a, const unsigned& b) const override { return a > b ? 1 : a == b ? 0 : -1; }
};

// Hidden from the optimiser, so that each comparison is a real call, as with a comparer from another source file.
class OpaqueAscending final : public Order
{
public:
    [[gnu::noipa]] int Compare(const unsigned& a, const unsigned& b) const override { return (a > b) - (a < b); }
};

double TimeSort(const std::function<void(std::vector<unsigned>&)>& sort)
{
    constexpr int kRuns = 5;
    std::vector<unsigned> numbers(1'000'000);
    const double time =
        Bench::Time([&] { sort(numbers); }, kRuns, [&] { std::ranges::generate(numbers, std::mt19937(1)); });
    if (!std::ranges::is_sorted(numbers))
    {
        std::fputs("The numbers were not sorted\n", stderr);
        std::abort();
    }
    return time;
}

const Bench kSort("sort", [] {
    const Ascending inlined;
    const OpaqueAscending opaque;
    const Order& order = opaque;

    const double peer = TimeSort([](auto& numbers) { std::sort(numbers.begin(), numbers.end()); });
    const double peerCalling = TimeSort([&](auto& numbers) {
        std::sort(numbers.begin(), numbers.end(),
                  [&](const unsigned& a, const unsigned& b) { return order.Compare(a, b) < 0; });
    });
    const double ours = TimeSort([&](auto& numbers) { ZoQSort<unsigned, Ascending>(inlined).Sort(numbers); });
    const double oursCalling = TimeSort([&](auto& numbers) { ZoQSort<unsigned>(order).Sort(numbers); });
    const double twoThreads =
        TimeSort([&](auto& numbers) { ZoQSort<unsigned>(order, /*multiThreaded=*/true).Sort(numbers); });

    Bench::Report("Sort a million numbers / std::sort, both with the comparison inlined", ours / peer, 1.5);
    Bench::Report("Sort them / std::sort, both through IZoQSortCompare", oursCalling / peerCalling, 1.5);
    Bench::Report("Sort them through IZoQSortCompare / std::sort with the comparison inlined", oursCalling / peer, 1.5);
    Bench::Report("Sort them through IZoQSortCompare on two threads / on one", twoThreads / oursCalling, 1.0);
});
} // namespace
