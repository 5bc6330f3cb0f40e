#include "bench/Bench.h"
#include "core/containers/ZoQSort.h"

#include <algorithm>
#include <random>
#include <vector>

namespace
{
class Ascending final : public IZoQSortCompare<unsigned>
{
public:
    int Compare(const unsigned& a, const unsigned& b) const override { return a > b ? 1 : a == b ? 0 : -1; }
};

const Bench kSort("sort", [] {
    std::vector<unsigned> shuffled(1'000'000);
    std::ranges::generate(shuffled, std::mt19937(1));

    std::vector<unsigned> numbers;
    const auto time = [&](const std::function<void()>& sort) {
        return Bench::Time(sort, 5, [&] { numbers = shuffled; });
    };

    const Ascending order;
    const double peer = time([&] { std::sort(numbers.begin(), numbers.end()); });
    const double alone = time([&] { ZoQSort<unsigned, Ascending>(order).Sort(numbers); });
    const double shared = time([&] { ZoQSort<unsigned, Ascending>(order, /*multiThreaded=*/true).Sort(numbers); });
    Bench::Report("Sort a million numbers / std::sort", alone / peer, 1.5);
    Bench::Report("Sort them on two threads / on one", shared / alone, 1.0);
});
} // namespace
