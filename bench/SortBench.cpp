/*
 * Measures ZoQSort against std::sort in two benchmarks, each a constant built from a name and a
 * callable. The first times random numbers through an inlined comparison, a virtual one and two
 * threads, and follows the time as the count grows. The second takes ordered, repetitive and
 * adversarial inputs and compares the comparisons made as well as the time. Timed pairs go through
 * TimeInTurns, which refills two vectors and checks each result; a ratio puts the sort named first
 * on top.
 */
#include "bench/Bench.h"
#include "core/containers/ZoQSort.h"
#include "tests/support/SortAdversary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace
{
using Order = IZoQSortCompare<unsigned>;
using Numbers = std::vector<unsigned>;

// Being final lets the compiler call Compare directly, and inline it, where a sort knows this type
// statically; kSort names it as a template argument for that.
class Ascending final : public Order
{
public:
    int Compare(const unsigned& a, const unsigned& b) const override { return a > b ? 1 : a == b ? 0 : -1; }
};

// Hidden from the optimiser, so that each comparison is a real call, as with a comparer from another source file.
class OpaqueAscending final : public Order
{
public:
    // Gives 1, 0 or -1 from two tests. Subtracting the values would wrap: 0 - 3,000,000,000 as
    // unsigned is 1,294,967,296, which would rank 0 as the greater.
    [[gnu::noipa]] int Compare(const unsigned& a, const unsigned& b) const override { return (a > b) - (a < b); }
};

class Counting final : public Order
{
public:
    int Compare(const unsigned& a, const unsigned& b) const override
    {
        ++m_count;
        return (a > b) - (a < b);
    }

    long long GetCount() const { return m_count; }

private:
    // Mutable because Compare is const. It is a plain integer, so one object may serve a sort on
    // one thread only.
    mutable long long m_count = 0;
};

void ExpectSorted(const Numbers& numbers)
{
    if (!std::ranges::is_sorted(numbers))
    {
        std::fputs("The numbers were not sorted\n", stderr);
        // Aborts instead of using assert, so that a wrong order stops the run even in a build with
        // NDEBUG.
        std::abort();
    }
}

void SortOurs(Numbers& numbers, const Order& order)
{
    ZoQSort<unsigned>(order).Sort(numbers);
}

void SortPeer(Numbers& numbers, const Order& order)
{
    // std::sort wants a strict less-than, so the three-way answer is cut down to "below zero";
    // equal numbers give false both ways round.
    std::sort(numbers.begin(), numbers.end(),
              [&](const unsigned& a, const unsigned& b) { return order.Compare(a, b) < 0; });
}

using Sorter = void (*)(Numbers&, const Order&);
using Sort = std::function<void(Numbers&)>;

using Make = std::function<void(Numbers&)>;

// Both sorts take turns, each on a fresh copy of its input, which is made off the clock.
std::pair<Bench::Runs, Bench::Runs> TimeInTurns(const Sort& ours, const Sort& peer, const Make& makeOurs,
                                                const Make& makePeer, std::size_t count)
{
    Numbers ourNumbers(count);
    Numbers peerNumbers(count);
    // The returned closure holds references to the sort and the vector, which both outlive the
    // call to Bench::TimeInTurns below. The check runs inside the timed callable on both sides
    // alike, so it adds the same linear pass to each.
    const auto sortAndCheck = [](const Sort& sort, Numbers& numbers) {
        return [&] {
            sort(numbers);
            ExpectSorted(numbers);
        };
    };
    return Bench::TimeInTurns(sortAndCheck(ours, ourNumbers), sortAndCheck(peer, peerNumbers), Bench::kPairs, [&] {
        makeOurs(ourNumbers);
        makePeer(peerNumbers);
    });
}

std::pair<Bench::Runs, Bench::Runs> TimeInTurns(const Sort& ours, const Sort& peer, const Make& make, std::size_t count)
{
    return TimeInTurns(ours, peer, make, make, count);
}

void MakeRandom(Numbers& numbers)
{
    // A new generator with a fixed seed gives the same sequence on each call, so both sides sort
    // equal inputs.
    std::ranges::generate(numbers, std::mt19937(1));
}

Bench::Figure Ratio(const std::pair<Bench::Runs, Bench::Runs>& times)
{
    return times.first / times.second;
}

const Bench kSort("sort", [] {
    constexpr std::size_t kCount = 1'000'000;
    const Ascending inlined;
    const OpaqueAscending opaque;
    const Order& order = opaque;

    const Sort peer = [](Numbers& numbers) { std::sort(numbers.begin(), numbers.end()); };
    const Sort peerCalling = [&](Numbers& numbers) { SortPeer(numbers, order); };
    const Sort ours = [&](Numbers& numbers) { ZoQSort<unsigned, Ascending>(inlined).Sort(numbers); };
    const Sort oursCalling = [&](Numbers& numbers) { SortOurs(numbers, order); };
    const Sort twoThreads = [&](Numbers& numbers) {
        ZoQSort<unsigned>(order, ZoSortThreads::CallerAndWorker).Sort(numbers);
    };

    Bench::Report("Sort a million numbers / std::sort, both with the comparison inlined",
                  Ratio(TimeInTurns(ours, peer, MakeRandom, kCount)), 1.5);
    Bench::Report("Sort them / std::sort, both through IZoQSortCompare",
                  Ratio(TimeInTurns(oursCalling, peerCalling, MakeRandom, kCount)), 1.5);
    Bench::Report("Sort them through IZoQSortCompare / std::sort with the comparison inlined",
                  Ratio(TimeInTurns(oursCalling, peer, MakeRandom, kCount)), 1.5);
    Bench::Report("Sort them through IZoQSortCompare on two threads / on one",
                  Ratio(TimeInTurns(twoThreads, oursCalling, MakeRandom, kCount)), 1.0);

    Bench::ReportGrowth("Sort random numbers, one", 10'000, [&](int count) {
        Numbers numbers(static_cast<std::size_t>(count));
        // The numbers are refilled off the clock, and the check below stays outside it too, so
        // that only the sort enters the growth.
        const double time = Bench::Time([&] { oursCalling(numbers); }, 1, [&] { MakeRandom(numbers); });
        ExpectSorted(numbers);
        return time;
    });
});

// Inputs on which a quicksort's pivots may fail, through the comparer that the library's callers use.
const Bench kSortShapes("sort shapes", [] {
    constexpr std::size_t kCount = 100'000;
    // A sort that goes quadratic on one of these takes hundreds of times the comparisons of std::sort, which stays
    // within n log n on all of them.
    constexpr double kGoal = 3.0;
    const OpaqueAscending opaque;
    const Sort ours = [&](Numbers& numbers) { SortOurs(numbers, opaque); };
    const Sort peer = [&](Numbers& numbers) { SortPeer(numbers, opaque); };

    const std::vector<std::pair<const char*, void (*)(Numbers&)>> shapes = {
        {"sorted", [](Numbers& numbers) { std::iota(numbers.begin(), numbers.end(), 0u); }},
        {"reversed", [](Numbers& numbers) { std::iota(numbers.rbegin(), numbers.rend(), 0u); }},
        {"organ-pipe",
         [](Numbers& numbers) {
             // Climbs to the middle and falls back: six numbers would be 0, 1, 2, 2, 1, 0.
             const auto count = static_cast<unsigned>(numbers.size());
             for (unsigned index = 0; index < count; ++index)
                 numbers[index] = std::min(index, count - 1 - index);
         }},
        {"all-equal", [](Numbers& numbers) { std::ranges::fill(numbers, 7u); }},
    };
    for (const auto& [name, make] : shapes)
    {
        const auto countComparisons = [&](Sorter sort) {
            // Each count starts from newly made numbers and a zero counter, as a sort works in
            // place and would hand its sorted output to the next.
            Numbers numbers(kCount);
            make(numbers);
            const Counting counting;
            sort(numbers, counting);
            ExpectSorted(numbers);
            return static_cast<double>(counting.GetCount());
        };
        const std::string what = std::string("Sort 100,000 ") + name + " numbers / std::sort, ";
        Bench::Report(what + "comparisons", countComparisons(SortOurs) / countComparisons(SortPeer), kGoal);
        Bench::Report(what + "time", Ratio(TimeInTurns(ours, peer, make, kCount)), kGoal);
    }

    // The adversary makes an input of its own for each sort, and each is timed on the input made to defeat it.
    const auto defeat = [&](Sorter sort) {
        // Each sort gets a new adversary, because it settles the values while it answers the
        // comparisons. GetInput is therefore read after the sort has finished, when it reflects
        // that sort's own sequence of questions.
        const SortAdversary adversary(kCount);
        Numbers elements = SortAdversary::GetElements(kCount);
        sort(elements, adversary);
        return std::pair(static_cast<double>(adversary.GetCount()), adversary.GetInput());
    };
    const auto [ourComparisons, ourInput] = defeat(SortOurs);
    const auto [peerComparisons, peerInput] = defeat(SortPeer);
    Bench::Report("Sort 100,000 numbers against McIlroy's adversary / std::sort, comparisons",
                  ourComparisons / peerComparisons, kGoal);

    // Each maker copies the saved input over the vector that the last turn left sorted; two makers
    // let each side face its own input.
    const auto [ourTimes, peerTimes] = TimeInTurns(
        ours, peer, [&](Numbers& numbers) { numbers = ourInput; }, [&](Numbers& numbers) { numbers = peerInput; },
        kCount);
    Bench::Report("Sort the input that the adversary made for each / std::sort, time", ourTimes / peerTimes, kGoal);
});
} // namespace
