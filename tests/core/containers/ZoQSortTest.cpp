/*
 * Checks the sort for its results, its number of comparisons and its use of a second thread. The
 * comparers are the instruments: they count calls per thread, stall the caller until the worker
 * has joined in, throw, or answer at random. Generated inputs are seeded and thus the same on each
 * run, which lets some tests expect exact counts. Most tests go through ExpectSorts, which
 * compares with std::ranges::sort; the others look at the records, the counts or the exception
 * themselves.
 */
#include "core/containers/ZoQSort.h"

#include "core/containers/ZoStringArraySort.h"
#include "tests/support/SortAdversary.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <random>

using testing::ElementsAre;

namespace
{
class Ascending final : public IZoQSortCompare<int>
{
public:
    int Compare(const int& a, const int& b) const override
    {
        // The thread that creates the comparer counts as the caller, so it must be the one that
        // calls Sort. The counters are atomic because one thread polls what the other increments.
        ++(::GetCurrentThreadId() == m_caller ? m_callsByCaller : m_callsByWorker);
        return (a > b) - (a < b);
    }

    int GetCallsByCaller() const { return m_callsByCaller; }
    int GetCallsByWorker() const { return m_callsByWorker; }

private:
    DWORD m_caller = ::GetCurrentThreadId();
    mutable std::atomic<int> m_callsByCaller = 0;
    mutable std::atomic<int> m_callsByWorker = 0;
};

// Holds the calling thread up, once it has left work on the stack, until the worker has taken some.
class WaitingForWorker final : public IZoQSortCompare<int>
{
public:
    explicit WaitingForWorker(int callsBeforeWaiting) : m_callsBeforeWaiting(callsBeforeWaiting) {}

    int Compare(const int& a, const int& b) const override
    {
        const int order = m_counted.Compare(a, b);
        // The call is counted before this check. A worker that gets here has therefore already
        // made its own count nonzero and never waits. The caller would wait forever if no worker
        // came, so this comparer needs a sorter with two threads and enough elements to share.
        while (m_counted.GetCallsByCaller() > m_callsBeforeWaiting && m_counted.GetCallsByWorker() == 0)
            ::Sleep(1);
        return order;
    }

    bool WorkerTookPart() const { return m_counted.GetCallsByWorker() > 0; }

private:
    int m_callsBeforeWaiting;
    Ascending m_counted;
};

std::vector<int> RandomNumbers(int count, unsigned distinct)
{
    // The count is also the seed, so equal arguments give equal numbers. Values run from 0 to
    // distinct - 1, and with distinct 1 they are all 0.
    std::mt19937 random(count);
    std::vector<int> numbers(count);
    std::ranges::generate(numbers, [&] { return static_cast<int>(random() % distinct); });
    return numbers;
}

// A record that its key alone orders, so that the tags show where the sort put equal keys.
struct Tagged
{
    int key;
    int tag;
};

struct ByKey
{
    int Compare(const Tagged& a, const Tagged& b) const
    {
        ++calls;
        return (a.key > b.key) - (a.key < b.key);
    }

    // A plain int, so this comparer is for sorts on one thread only.
    mutable int calls = 0;
};

std::vector<Tagged> Tag(const std::vector<int>& keys)
{
    std::vector<Tagged> records;
    for (const int key : keys)
        records.push_back({key, static_cast<int>(records.size())});
    return records;
}

// The order of the tags, in a number.
std::uint64_t HashTags(const std::vector<Tagged>& records)
{
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const Tagged& record : records)
        hash = (hash ^ static_cast<std::uint32_t>(record.tag)) * 0x100000001B3;
    return hash;
}

// Rises to the middle and falls again: a count of 5 gives 0, 1, 2, 1, 0.
std::vector<int> OrganPipe(int count)
{
    std::vector<int> keys(count);
    for (int index = 0; index < count; ++index)
        keys[index] = std::min(index, count - 1 - index);
    return keys;
}

// Repeats a rising run: a count of 5 with period 3 gives 0, 1, 2, 0, 1.
std::vector<int> Sawtooth(int count, int period)
{
    std::vector<int> keys(count);
    for (int index = 0; index < count; ++index)
        keys[index] = index % period;
    return keys;
}

// Takes the numbers by value, so the caller can go on with its unsorted copy.
void ExpectSorts(ZoQSort<int>& sorter, std::vector<int> numbers)
{
    std::vector<int> expected = numbers;
    std::ranges::sort(expected);
    sorter.Sort(numbers);
    EXPECT_EQ(numbers, expected);
}
} // namespace

TEST(ZoQSort, SortsEverySizeAndShapeOnTheCallingThread)
{
    const Ascending order;
    ZoQSort<int> sorter(order);
    for (int count = 0; count < 120; ++count)
    {
        for (const unsigned distinct : {1u, 3u, 1000u})
        {
            std::vector<int> numbers = RandomNumbers(count, distinct);
            ExpectSorts(sorter, numbers);
            // The same numbers in descending order add the reversed shape to the random one, for
            // the same sorter.
            std::ranges::sort(numbers, std::greater<>());
            ExpectSorts(sorter, numbers);
        }
    }
    EXPECT_EQ(order.GetCallsByWorker(), 0);
}

TEST(ZoQSort, DoesNotPartitionEqualElementsAgain)
{
    const Ascending order;
    ZoQSort<int> sorter(order);
    ExpectSorts(sorter, {1});
    EXPECT_EQ(order.GetCallsByCaller(), 0);

    ExpectSorts(sorter, std::vector<int>(10'000, 7));
    // Comparing equal elements again at each level would take about n log2 n calls, some 133,000
    // here. Fewer than 30,000 leaves room for little more than a few passes.
    EXPECT_LT(order.GetCallsByCaller(), 3 * 10'000);
}

TEST(ZoQSort, SharesTheWorkWithItsOwnThread)
{
    constexpr int kCount = 20'000;
    // The caller may make 40,000 comparisons before it stops for the worker.
    const WaitingForWorker order(2 * kCount);
    ZoQSort<int> sorter(order, ZoSortThreads::CallerAndWorker);
    ExpectSorts(sorter, RandomNumbers(kCount, kCount));
    EXPECT_TRUE(order.WorkerTookPart());

    // The worker's count is already above zero, so these sorts do not wait. They show that the
    // sorter can be used again, also for an input as small as two elements.
    ExpectSorts(sorter, RandomNumbers(kCount / 2, kCount));
    ExpectSorts(sorter, {2, 1});

    // Parts too small to hand over are sorted where they were made, in every shape.
    const Ascending plain;
    ZoQSort<int> shared(plain, ZoSortThreads::CallerAndWorker);
    for (const unsigned distinct : {1u, 3u, 100'000u})
    {
        std::vector<int> numbers = RandomNumbers(100'000, distinct);
        ExpectSorts(shared, numbers);
        std::ranges::sort(numbers, std::greater<>());
        ExpectSorts(shared, numbers);
    }
}

TEST(ZoQSort, AComparerThatThrowsDoesNotLeaveTheWorkerWaiting)
{
    constexpr int kCount = 20'000;
    struct Failing
    {
        int Compare(int a, int b) const
        {
            const int order = waiting.Compare(a, b);
            // Throws only on the calling thread, and only once the worker has compared something,
            // so the exception leaves Sort while the work is shared.
            if (::GetCurrentThreadId() == caller && waiting.WorkerTookPart())
                throw std::bad_alloc();
            return order;
        }

        WaitingForWorker waiting{kCount + 100}; // Just after the first partition.
        DWORD caller = ::GetCurrentThreadId();
    } const failing;

    std::vector<int> numbers = RandomNumbers(kCount, kCount);
    ZoQSort<int, Failing> sorter(failing, ZoSortThreads::CallerAndWorker);
    EXPECT_THROW(sorter.Sort(numbers), std::bad_alloc);
}

TEST(ZoQSort, StaysInBoundsWithAComparerThatContradictsItself)
{
    struct Erratic
    {
        int Compare(int, int) const { return static_cast<int>(random() % 3) - 1; }
        // Default seeded, so the contradictions are the same on each run.
        mutable std::mt19937 random;
    } const erratic;

    const std::vector<int> original = RandomNumbers(2000, 100);
    std::vector<int> numbers = original;
    ZoQSort<int, Erratic>(erratic).Sort(numbers);
    // No order is defined for such answers. What can be asked is that no element is lost,
    // duplicated or read from outside the array.
    EXPECT_TRUE(std::ranges::is_permutation(numbers, original));
}

TEST(ZoQSort, KeepsItsQuicksortWhereThePivotsHold)
{
    // The comparisons and the order of equal keys of the quicksort alone, which never needs its bound on these.
    struct Case
    {
        const char* shape;
        std::vector<int> keys;
        int comparisons;
        std::uint64_t tagOrder;
    };
    const std::vector<Case> cases = {
        {"random, many equal", RandomNumbers(5000, 40), 42511, 0xDD36DAAAC0071F7F},
        {"random", RandomNumbers(5001, 1u << 30), 67856, 0x6A51C1857332BF69},
        {"three values", RandomNumbers(70'000, 3), 303364, 0xAB64F38A386A0659},
        {"sawtooth", Sawtooth(6000, 97), 61513, 0x237F9001C0E7955F},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.shape);
        std::vector<Tagged> records = Tag(test.keys);
        const ByKey order;
        ZoQSort<Tagged, ByKey>(order).Sort(records);
        EXPECT_TRUE(std::ranges::is_sorted(records, {}, &Tagged::key));
        // The exact count pins the choice of pivots and the partitioning. The tags pin where equal
        // keys end up, which the sorted keys cannot show, so a change to either step fails here
        // even if the result is sorted.
        EXPECT_EQ(order.calls, test.comparisons);
        EXPECT_EQ(HashTags(records), test.tagOrder);
    }
}

// A quicksort's partitions peel a couple of elements at a time off the input that this adversary makes; past the
// depth bound the rest is heap sorted. Either takes at most about 2 n log2 n comparisons, where quicksort alone takes
// n * n / 4.
TEST(ZoQSort, StaysWithinNLogNAgainstAnAdversary)
{
    constexpr std::size_t kCount = 20'000;
    // About 1.14 million comparisons for 20,000 elements, against 100 million for n * n / 4.
    const double bound = 4 * kCount * std::log2(kCount);

    const SortAdversary adversary(kCount);
    // The elements are only names for values that the adversary supplies. Their order can
    // therefore be checked only through GetInput, once the sort is over.
    std::vector<unsigned> elements = SortAdversary::GetElements(kCount);
    ZoQSort<unsigned>(adversary).Sort(elements);
    EXPECT_TRUE(std::ranges::is_sorted(elements, {}, [&](unsigned element) { return adversary.GetInput()[element]; }));
    EXPECT_LT(adversary.GetCount(), bound);

    // On two threads the deferred parts keep the depth that they were made at.
    std::vector<int> numbers(adversary.GetInput().begin(), adversary.GetInput().end());
    const Ascending order;
    ZoQSort<int> sorter(order, ZoSortThreads::CallerAndWorker);
    // Sorts the adversary's finished input as ordinary numbers with a plain comparer, and the
    // calls of both threads count towards the bound.
    ExpectSorts(sorter, numbers);
    EXPECT_LT(order.GetCallsByCaller() + order.GetCallsByWorker(), bound);

    std::vector<int> pipe = OrganPipe(kCount);
    const Ascending pipeOrder;
    ZoQSort<int> pipeSorter(pipeOrder);
    ExpectSorts(pipeSorter, pipe);
    EXPECT_LT(pipeOrder.GetCallsByCaller(), bound);
}

TEST(ZoStringArraySort, UsesTheHostsNaturalOrderIfThereIsOne)
{
    ZoStringArray names = {L"b", L"a10", L"A2"};
    ZoStringArraySort(names);
    EXPECT_THAT(names, ElementsAre(L"A2", L"a10", L"b"));

    TestHost::RemoveHostLibraries();
    ZoStringArraySort(names);
    // Without the host's order the digits compare one by one, so a10 comes before A2. Case is
    // still ignored, or the capital A would come first.
    EXPECT_THAT(names, ElementsAre(L"a10", L"A2", L"b"));
}
