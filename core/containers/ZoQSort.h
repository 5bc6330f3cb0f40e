#pragma once

#include "core/containers/IZoQSortCompare.h"
#include "core/system/ZoCriticalSection.h"
#include "core/system/ZoScopeExit.h"
#include "core/system/ZoThread.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <ratio>
#include <span>
#include <utility>

// Whether a sort runs on the calling thread alone, or lets the sorter's own thread take pending ranges as well.
enum class ZoSortThreads
{
    Caller,
    CallerAndWorker,
};

// A quicksort that keeps its pending ranges on a stack, from which the object's own thread can take work while the
// calling thread sorts. A range whose pivots keep failing is finished by a heap sort, so that no input costs more
// than n log n comparisons. It is not stable, and owns neither the elements nor the comparer:
//
//     ZoQSort<Item*>(comparer).Sort(items);
//
// Naming a final class as `Comparer` lets the compiler inline the comparisons.
template <typename T, typename Comparer = IZoQSortCompare<T>>
class ZoQSort final : private ZoThread
{
public:
    explicit ZoQSort(const Comparer& comparer, ZoSortThreads threads = ZoSortThreads::Caller)
        : m_comparer(comparer), m_multiThreaded(threads == ZoSortThreads::CallerAndWorker)
    {
    }

    ~ZoQSort() override { Stop(); }

    void Sort(std::span<T> elements)
    {
        if (elements.size() < 2)
            return;

        m_pendingCount = 0;
        m_idleCount = 0;
        m_workerCount = 1;

        // However the sort ends, the worker must be off the elements before the caller has them back.
        const ZoScopeExit stopWorker([this] { Stop(); });
        SortRange({elements, GetDepthLimit(elements.size())});
    }

private:
    using Range = std::span<T>;

    // A range and the partitions that it may still go through before a heap sort finishes it.
    struct Task
    {
        Range range;
        int partitionsLeft = 0;
    };

    // Below this, partitioning costs more than it saves, and the gapped insertion sort finishes a range in a few
    // passes.
    static constexpr std::size_t kLongestInsertionSort = 16;
    // Room for two threads' chains of deferred parts: the part that a thread goes on with is at most half of its range,
    // so one thread defers no more parts in a row than the logarithm of the count, 62 for any count that memory can
    // hold. A full stack is no fault all the same: Push refuses, and the part is sorted at once instead.
    static constexpr std::size_t kStackSize = 124;
    static constexpr std::size_t kSmallestSharedRange = 4096;
    // An idle worker polls instead of waiting for a signal: a wait lasts only until the other thread defers its next
    // part or finishes, and a poll keeps Push free of any wake-up call.
    static constexpr DWORD kIdlePollMs = 5;
    // Partitions that halve their ranges sort any count in a chain of log2(count) of them. A chain twice as long
    // means that the pivots are failing, as on an input made to defeat them, and quicksort is heading for a square
    // count of comparisons; a heap sort then finishes the range in n log n whatever its order. Inputs whose chains stay
    // within the bound are sorted by quicksort alone, with the same result as without one.
    static constexpr int kPartitionsPerHalving = 2;

    static int GetDepthLimit(std::size_t count)
    {
        return kPartitionsPerHalving * (static_cast<int>(std::bit_width(count)) - 1);
    }

    bool Run() override
    {
        SortRange({});
        return true;
    }

    // Sorts a range, then pending ones until every worker is out of work.
    void SortRange(Task first)
    {
        for (Task task = first;;)
        {
            SortOrDefer(task.range, task.partitionsLeft);
            const std::optional<Task> next = WaitForRange();
            if (!next)
                return;
            task = *next;
        }
    }

    // Going on with the smaller part keeps the stack as shallow as the logarithm of the count. A part that is not
    // deferred is sorted at once, the smaller part first, so that the recursion stays as shallow.
    void SortOrDefer(Range range, int partitionsLeft)
    {
        while (range.size() > kLongestInsertionSort)
        {
            if (partitionsLeft == 0)
            {
                HeapSort(range);
                return;
            }
            --partitionsLeft;

            const auto [lower, upper] = Partition(range);
            const bool lowerIsSmaller = lower.size() < upper.size();
            const Range smaller = lowerIsSmaller ? lower : upper;
            const Range larger = lowerIsSmaller ? upper : lower;
            if (larger.size() < 2 || (IsWorthDeferring(larger) && Push({larger, partitionsLeft})))
            {
                range = smaller;
            }
            else
            {
                SortOrDefer(smaller, partitionsLeft);
                range = larger;
            }
        }
        InsertionSort(range);
    }

    // With two threads, a small part stays with the thread that made it, which has it in its cache, and the shared
    // stack and its lock are touched only now and then. A range sorts to the same order whichever thread takes it.
    [[nodiscard]] bool IsWorthDeferring(Range range) const
    {
        return !m_multiThreaded || range.size() >= kSmallestSharedRange;
    }

    int Compare(const T* a, const T* b) const { return m_comparer.Compare(*a, *b); }

    void Order(T* a, T* b) const
    {
        if (Compare(a, b) > 0)
            std::ranges::iter_swap(a, b);
    }

    // Answers the parts below and above a pivot. Elements next to the pivot that equal it are in neither.
    [[nodiscard]] std::pair<Range, Range> Partition(Range range) const
    {
        T* const first = range.data();
        T* const end = first + range.size();
        // The middle element, after the three Order calls the median of the first, the middle and the last, so that a
        // list that is sorted already, or sorted backwards, splits in halves and never comes near the heap sort's
        // bound. For 7, 2, 9, 4, 1 the three calls leave 1, 2, 7, 4, 9: the pivot is 7, and the two ends are already
        // on their sides.
        T* pivot = first + range.size() / 2;
        T* low = first;
        T* high = end - 1;

        Order(low, pivot);
        Order(low, high);
        Order(pivot, high);

        for (;;)
        {
            low = FindNextAbove(low, pivot, end);
            do
                --high;
            while (high > pivot && Compare(high, pivot) > 0);
            if (high < low)
                break;

            std::ranges::iter_swap(low, high);
            // The pivot element itself may be swapped; the pointer follows it, since the comparisons must go on against
            // the same value.
            if (pivot == high)
                pivot = low;
        }
        return {Range(first, SkipEqual(high, pivot, first) + 1), Range(low, end)};
    }

    // The first element behind `from` that is greater than the pivot, or `end`.
    T* FindNextAbove(T* from, const T* pivot, const T* end) const
    {
        do
            ++from;
        while (from < end && (from == pivot || Compare(from, pivot) <= 0));
        return from;
    }

    // The last element up to `from` that does not equal the pivot, or `first`.
    T* SkipEqual(T* from, const T* pivot, const T* first) const
    {
        while (from > first && (from == pivot || Compare(from, pivot) == 0))
            --from;
        return from;
    }

    void HeapSort(Range range) const
    {
        const auto before = [this](const T& a, const T& b) { return Compare(&a, &b) < 0; };
        std::ranges::make_heap(range, before);
        std::ranges::sort_heap(range, before);
    }

    // Each gap is 5/11 of the one before, but the last must be 1.
    static std::size_t GetNextGap(std::size_t gap)
    {
        // For a range of 16 the gaps are 8, 3 and 1; for 12 they are 6, 2 and 1, since 2 * 5 / 11 would give 0 and end
        // the sort without its final pass at a gap of 1, the one that leaves the range in order.
        using Shrink = std::ratio<5, 11>; // NOLINT(readability-magic-numbers): the alias names the ratio
        return gap == 2 ? 1 : gap * Shrink::num / Shrink::den;
    }

    void InsertionSort(Range range) const
    {
        for (std::size_t gap = range.size() / 2; gap > 0; gap = GetNextGap(gap))
        {
            for (std::size_t index = gap; index < range.size(); ++index)
            {
                T element = std::move(range[index]);
                std::size_t place = index;
                for (; place >= gap && Compare(&range[place - gap], &element) > 0; place -= gap)
                    range[place] = std::move(range[place - gap]);
                range[place] = std::move(element);
            }
        }
    }

    ZoCriticalSection* GetLock() { return m_multiThreaded ? &m_lock : nullptr; }

    // False if the stack is full. The first range that waits is what starts the second thread.
    bool Push(Task task)
    {
        const ZoAutoLock lock(GetLock());
        if (m_pendingCount == kStackSize)
            return false;

        m_pending[m_pendingCount++] = task;
        if (m_multiThreaded && m_workerCount == 1 && Start())
            ++m_workerCount;
        return true;
    }

    // None once all workers are idle: only one that is at work could push more. A caller that a throwing comparer
    // took out of the sort never becomes idle, so a stop request ends the wait too.
    std::optional<Task> WaitForRange()
    {
        for (bool idle = false;; ::Sleep(kIdlePollMs))
        {
            const ZoAutoLock lock(GetLock());
            if (m_pendingCount > 0)
            {
                if (idle)
                    --m_idleCount;
                return m_pending[--m_pendingCount];
            }

            if (!std::exchange(idle, true))
                ++m_idleCount;
            if (m_idleCount >= m_workerCount || IsStopRequested())
                return std::nullopt;
        }
    }

    const Comparer& m_comparer;
    const bool m_multiThreaded;

    ZoCriticalSection m_lock; // Guards the members below.
    std::array<Task, kStackSize> m_pending;
    std::size_t m_pendingCount = 0;
    int m_idleCount = 0;
    int m_workerCount = 1;
};
