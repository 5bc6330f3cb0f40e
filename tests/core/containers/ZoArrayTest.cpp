/*
 * Checks the growable containers by driving them through short scenarios and comparing contents,
 * counts and capacities at set points. Ownership is observed from the destructors: Watch wraps a
 * callback that runs when its object dies, and the callback records a name or a count in a local
 * of the test. Those locals are captured by reference, so they must still exist whenever an object
 * can be destroyed. The buffer tests follow the address and capacity of raw bytes instead.
 */
#include "core/containers/ZoArray.h"

#include "core/containers/ZoBuffer.h"
#include "core/containers/ZoList.h"
#include "core/containers/ZoOwnedPtrArray.h"
#include "core/system/ZoScopeExit.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

using testing::ElementsAre;

namespace
{
using Watched = ZoScopeExit<std::function<void()>>;

// Runs `onDelete` from its destructor.
std::unique_ptr<Watched> Watch(std::function<void()> onDelete)
{
    return std::make_unique<Watched>(std::move(onDelete));
}
} // namespace

TEST(ZoArray, GrowsThroughFixedSizesOrByItsStep)
{
    ZoNumberArray<int> numbers;
    std::vector<int> capacities;
    // The last value added, number 65537, is one more than the largest fixed size holds. It forces
    // one growth beyond the table, to 2 * 65536 + 1 = 131073.
    for (int count = 0; count < 65537; ++count)
    {
        numbers.Add(count);
        if (capacities.empty() || capacities.back() != numbers.GetCapacity())
            capacities.push_back(numbers.GetCapacity());
    }
    EXPECT_THAT(capacities, ElementsAre(4, 64, 256, 1024, 4096, 16384, 65536, 131073));

    ZoNumberArray<int> stepped;
    stepped.SetGrowthStep(10);
    const ZoNumberArray<int> few = {1, 2};
    // The source has no growth step of its own, and assigning from it must leave the step of 10 in
    // place. The capacity of 20 checked below is a multiple of 10 and none of the fixed sizes
    // above.
    stepped = few;
    stepped.SetCapacity(10);
    EXPECT_EQ(stepped.GetCapacity(), 20);
}

TEST(ZoArray, ClampsInsertionsAndRemovals)
{
    ZoNumberArray<int> numbers = {1, 2, 3};
    // InsertAt returns the index it really used: 99 becomes 3, the end of three elements, and -1
    // becomes 0.
    EXPECT_EQ(numbers.InsertAt(99, 4), 3);
    EXPECT_EQ(numbers.InsertAt(-1, 0), 0);
    numbers.RemoveAt(-1);
    numbers.RemoveAt(5);
    numbers.RemoveAt(0, 0);
    EXPECT_THAT(numbers, ElementsAre(0, 1, 2, 3, 4));

    numbers.RemoveAt(1, 2);
    EXPECT_THAT(numbers, ElementsAre(0, 3, 4));
    // Index 2 plus INT_MAX does not fit in an int, so the count has to be cut to the one element
    // left before it is added to anything. SetSize then brings the slot back, and it must read 0
    // instead of the removed 4.
    numbers.RemoveAt(2, INT_MAX);
    numbers.SetSize(3);
    EXPECT_THAT(numbers, ElementsAre(0, 3, 0));
}

// A short std::string points into itself, so it also shows that such types are not moved as bytes.
TEST(ZoArray, ArgumentsMayAliasTheArray)
{
    ZoArray<std::string> texts = {"a", "b", "c", "d"};
    // Each argument refers to an element that the call itself may move. The contents go from a b c
    // d to a b c d a, then b a b c d a, then b d a, and appending the array to itself doubles
    // that.
    texts.Add(texts[0]);
    texts.InsertFirst(texts[1]);
    texts.RemoveAt(1, 3);
    texts.Append(texts);
    const ZoArray<std::string>& same = texts;
    texts = same;
    EXPECT_THAT(texts, ElementsAre("b", "d", "a", "b", "d", "a"));

    const ZoArray<std::string> moved = std::move(texts);
    EXPECT_EQ(moved.GetCount(), 6);
    EXPECT_TRUE(texts.IsEmpty());
}

TEST(ZoArray, DrainsFromItsEndInLinearTime)
{
    ZoNumberArray<std::int64_t> numbers;
    numbers.SetSize(2'000'000);
    // Taking the last element has nothing to shift. If each removal reallocated or copied the
    // rest, two million rounds would take quadratic time.
    while (numbers.GetCount() > 1)
        numbers.RemoveAt(numbers.GetCount() - 1);
    EXPECT_EQ(numbers.GetCapacity(), 2'000'000);
}

TEST(ZoOwnedPtrArray, DeletesWhatLeavesItUnlessDetached)
{
    std::string deleted;
    const auto make = [&deleted](char name) { return Watch([&deleted, name] { deleted += name; }); };
    {
        ZoOwnedPtrArray<Watched> objects;
        for (const char name : std::string("abcdef"))
            objects.Add(make(name));

        // Storing the pointer that the slot already holds must not delete it, or the slot would be
        // left dangling.
        objects.SetAt(0, objects[0]);
        const std::unique_ptr<Watched> detached = objects.Detach(5);
        EXPECT_EQ(deleted, "");

        objects.SetAt(0, make('g').release());
        objects.RemoveAt(1, 2);
        EXPECT_EQ(deleted, "abc");

        ZoOwnedPtrArray<Watched> lender(/*ownsElements=*/false);
        lender.Add(detached.get());

        ZoOwnedPtrArray<Watched> other;
        other.Add(make('h'));
        // Move assignment first has to delete what the target owned, here h. Appending the moved
        // array afterwards hands g, d and e back, so that other owns nothing when it is destroyed.
        other = std::move(objects);
        EXPECT_EQ(deleted, "abch");
        objects.Append(std::move(other));
    }
    // Locals die in reverse order: other is empty, lender does not own f, detached deletes f, and
    // objects then deletes g, d and e from front to back.
    EXPECT_EQ(deleted, "abchfgde");
}

TEST(ZoOwnedPtrArray, AnObjectHasLeftItBeforeItsDestructorRuns)
{
    ZoOwnedPtrArray<Watched> objects;
    std::vector<int> countsSeen;
    for (int count = 0; count < 3; ++count)
        objects.Add(Watch([&] { countsSeen.push_back(objects.GetCount()); }));

    objects.RemoveAt(0);
    // The array must be empty before the test ends, because countsSeen is destroyed before objects
    // and the callbacks write to it. Both remaining callbacks see 0, so the array drops all its
    // pointers before the first destructor runs.
    objects.RemoveAll();
    EXPECT_THAT(countsSeen, ElementsAre(2, 0, 0));
}

TEST(ZoList, IsAQueueThatCanBeRefilled)
{
    ZoList<int> queue;
    // The second round adds to a list that has been drained, which goes wrong if removing the last
    // node leaves a stale head or tail.
    for (int round = 0; round < 2; ++round)
    {
        for (int value = 0; value < 5; ++value)
            queue.AddTail(value);
        for (int value = 0; value < 5; ++value)
            EXPECT_EQ(queue.RemoveHead(), value);
        EXPECT_TRUE(queue.IsEmpty());
    }

    queue.AddTail(7);
    const ZoList<int> moved = std::move(queue);
    EXPECT_EQ(moved.GetHead(), 7);
    EXPECT_EQ(queue.GetCount(), 0);
}

TEST(ZoBuffer, GrowsByItsStepAndKeepsItsBytes)
{
    ZoBuffer buffer;
    EXPECT_NE(buffer.Grow(-1), nullptr);
    ASSERT_TRUE(buffer.SetData("abc", 3));
    EXPECT_EQ(buffer.GetCapacity(), 3);

    // Five bytes do not fit in 3, so the capacity grows by the step: 3 + 100 = 103. The next call
    // needs 5 + 500 = 505, more than another step gives, and gets just that. With Added::Spare the
    // size stays 5.
    const std::uint8_t* added = buffer.Grow(2, ZoBuffer::Fill::Zeros, 100);
    EXPECT_EQ(added, buffer.GetData() + 3);
    EXPECT_EQ(buffer.GetCapacity(), 103);
    EXPECT_NE(buffer.Grow(500, ZoBuffer::Fill::Leave, 100, ZoBuffer::Added::Spare), nullptr);
    EXPECT_EQ(buffer.GetCapacity(), 505);
    EXPECT_THAT(buffer.View(), ElementsAre('a', 'b', 'c', 0, 0));

    const std::uint8_t pattern[] = {'c', 0, 0, 0};
    EXPECT_EQ(buffer.Find(std::span(pattern).first(3)), 2);
    // The fourth pattern byte would lie beyond the size of 5. The spare capacity behind it must
    // not be searched.
    EXPECT_EQ(buffer.Find(pattern), -1);
    EXPECT_EQ(buffer.Find({}), -1);

    EXPECT_FALSE(buffer.SetData(nullptr, 3));
    EXPECT_TRUE(buffer.IsEmpty());
}

TEST(ZoBuffer, IsUnchangedWhenMemoryRunsOut)
{
    ZoBuffer buffer;
    buffer.SetData("abc", 3);
    // The first size is more than a 64-bit Windows process can address, and the second overflows
    // when the 3 bytes in use are added. SetData must fail before it copies, as its source has
    // only two bytes.
    for (const std::int64_t size : {std::int64_t{1} << 47, INT64_MAX})
    {
        EXPECT_EQ(buffer.Grow(size), nullptr);
        EXPECT_FALSE(buffer.SetData("x", size));
    }
    EXPECT_THAT(buffer.View(), ElementsAre('a', 'b', 'c'));
}
