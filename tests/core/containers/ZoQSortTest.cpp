#include "core/containers/ZoQSort.h"

#include "core/containers/ZoStringArraySort.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

#include <atomic>
#include <random>

using testing::ElementsAre;

namespace
{
class Ascending final : public IZoQSortCompare<int>
{
public:
    int Compare(const int& a, const int& b) const override
    {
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
    std::mt19937 random(count);
    std::vector<int> numbers(count);
    std::ranges::generate(numbers, [&] { return static_cast<int>(random() % distinct); });
    return numbers;
}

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
    EXPECT_LT(order.GetCallsByCaller(), 3 * 10'000);
}

TEST(ZoQSort, SharesTheWorkWithItsOwnThread)
{
    constexpr int kCount = 20'000;
    const WaitingForWorker order(2 * kCount);
    ZoQSort<int> sorter(order, /*multiThreaded=*/true);
    ExpectSorts(sorter, RandomNumbers(kCount, kCount));
    EXPECT_TRUE(order.WorkerTookPart());

    ExpectSorts(sorter, RandomNumbers(kCount / 2, kCount));
    ExpectSorts(sorter, {2, 1});

    // Parts too small to hand over are sorted where they were made, in every shape.
    const Ascending plain;
    ZoQSort<int> shared(plain, /*multiThreaded=*/true);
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
            if (::GetCurrentThreadId() == caller && waiting.WorkerTookPart())
                throw std::bad_alloc();
            return order;
        }

        WaitingForWorker waiting{kCount + 100}; // Just after the first partition.
        DWORD caller = ::GetCurrentThreadId();
    } const failing;

    std::vector<int> numbers = RandomNumbers(kCount, kCount);
    ZoQSort<int, Failing> sorter(failing, /*multiThreaded=*/true);
    EXPECT_THROW(sorter.Sort(numbers), std::bad_alloc);
}

TEST(ZoQSort, StaysInBoundsWithAComparerThatContradictsItself)
{
    struct Erratic
    {
        int Compare(int, int) const { return static_cast<int>(random() % 3) - 1; }
        mutable std::mt19937 random;
    } const erratic;

    const std::vector<int> original = RandomNumbers(2000, 100);
    std::vector<int> numbers = original;
    ZoQSort<int, Erratic>(erratic).Sort(numbers);
    EXPECT_TRUE(std::ranges::is_permutation(numbers, original));
}

TEST(ZoStringArraySort, UsesTheHostsNaturalOrderIfThereIsOne)
{
    ZoStringArray names = {L"b", L"a10", L"A2"};
    ZoStringArraySort(names);
    EXPECT_THAT(names, ElementsAre(L"A2", L"a10", L"b"));

    TestHost::RemoveHostLibraries();
    ZoStringArraySort(names);
    EXPECT_THAT(names, ElementsAre(L"a10", L"A2", L"b"));
}
