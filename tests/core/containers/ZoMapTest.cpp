/*
 * Checks the hash maps, the unique lists built like them and the block pool for small records.
 * Results are compared with a std::map, with iteration order and bucket counts, and with the
 * addresses of stored keys. Lifetimes are counted through std::shared_ptr: each stored value holds
 * a reference, so the use count less the test's own is the number of values alive. The order and
 * address checks rely on the exact sequence of insertions before them.
 */
#include "core/containers/ZoMap.h"

#include "core/containers/ZoOwnedPtrMap.h"
#include "core/containers/ZoStringMap.h"
#include "core/containers/ZoUniqueList.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <random>

using testing::ElementsAre;

TEST(ZoMap, AgreesWithAnOrderedMapUnderRandomChanges)
{
    ZoMap<int, int> map;
    std::map<int, int> model;
    std::mt19937 random(1);
    for (int step = 0; step < 5000; ++step)
    {
        // Keys run from -300 to 299, so 5000 steps hit the same keys many times and include
        // negative ones.
        const int key = static_cast<int>(random() % 600) - 300;
        ASSERT_EQ(map.Contains(key), model.contains(key));
        if (step % 3 == 0)
        {
            // The key to remove is often absent, so both results of Remove are compared with the
            // model.
            ASSERT_EQ(map.Remove(key), model.erase(key) == 1);
            continue;
        }
        map.SetAt(key, step);
        model[key] = step;
    }

    const ZoMap<int, int> moved = std::move(map);
    std::map<int, int> visited;
    for (const auto& [key, value] : moved)
        visited.emplace(key, value);
    EXPECT_EQ(visited, model);
    // Needed besides the comparison above, since emplace drops a repeated key and would hide an
    // entry that iteration visits twice.
    EXPECT_EQ(moved.GetCount(), std::ssize(model));
    EXPECT_EQ(map.Lookup(model.begin()->first), nullptr);
}

TEST(ZoMap, RehashesAtFixedCounts)
{
    ZoUniqueList<int> set;
    EXPECT_EQ(set.GetBucketCount(), 0);

    std::map<int, int> firstCountWithBuckets;
    for (int count = 1; count <= 1025; ++count)
    {
        set.Add(count);
        // emplace keeps the first count seen for each number of buckets. A table of 7 thus lasts
        // up to 16 entries, and the 17th moves it to 31.
        firstCountWithBuckets.emplace(set.GetBucketCount(), count);
    }
    EXPECT_EQ(firstCountWithBuckets, (std::map<int, int>{{7, 1}, {31, 17}, {127, 65}, {511, 257}, {2047, 1025}}));

    set.RemoveAll();
    EXPECT_EQ(set.GetBucketCount(), 2047);
    // An explicit Rehash can also shrink the table, which RemoveAll does not.
    set.Rehash(110, ZoCapacity::Grown);
    EXPECT_EQ(set.GetBucketCount(), 255);
}

// Stored property maps show this order.
TEST(ZoMap, AppendsToChainsAndReversesThemOnRehash)
{
    ZoUniqueList<int> set;
    // With 7 buckets, 8, 1 and 15 all fall into bucket 1 and 7 falls into bucket 0. Iteration goes
    // bucket by bucket, so 7 comes first although it was added third.
    for (const int key : {8, 1, 7, 15})
        set.Add(key);
    EXPECT_THAT(std::vector(set.begin(), set.end()), ElementsAre(7, 8, 1, 15));

    set.Rehash(0, ZoCapacity::Exact);
    EXPECT_THAT(std::vector(set.begin(), set.end()), ElementsAre(7, 15, 1, 8));
}

TEST(ZoStringMap, IgnoresCaseUnlessExact)
{
    ZoStringMap<int> folded;
    ZoStringMap<int, ZoKeyCase::Exact> exact;
    ZoStringUniqueList set;
    for (const wchar_t* key : {L"Name", L"NAME"})
    {
        ++folded.LookupOrAdd(key);
        ++exact.LookupOrAdd(key);
    }

    // The second key finds the first entry and raises its value to 2. The stored key keeps the
    // spelling it was added with.
    EXPECT_THAT(*folded.begin(), testing::FieldsAre(L"Name", 2));
    EXPECT_EQ(exact.GetCount(), 2);
    EXPECT_FALSE(exact.Contains(L"name"));
    EXPECT_TRUE(set.Add(L"Name"));
    EXPECT_FALSE(set.Add(L"name"));
}

// Nodes share blocks and reuse the memory of removed ones, so each entry must still be destroyed exactly once.
TEST(ZoStringMap, DestroysEachEntryOnceThroughRemovalsMovesAndClears)
{
    struct Value
    {
        std::shared_ptr<int> life;
        int number = 0;
    };
    const auto counter = std::make_shared<int>();
    // The test's own pointer accounts for one reference.
    const auto living = [&counter] { return counter.use_count() - 1; };
    const auto key = [](int number) { return ZoString::Format(L"Key %d", number); };
    {
        ZoStringMap<Value> map;
        for (int number = 0; number < 300; ++number)
            map.SetAt(key(number), {counter, number});
        // Removes 100 of the 300 entries, so the 100 added next can take over the memory of
        // removed nodes. That leaves 300 living.
        for (int number = 0; number < 300; number += 3)
            map.Remove(key(number));
        for (int number = 300; number < 400; ++number)
            map.SetAt(key(number), {counter, number});
        EXPECT_EQ(living(), 300);
        // These numbers are never multiples of 3, so none was removed. They cover entries from
        // before the removals, such as 298, and later ones, such as 301.
        for (int number = 1; number < 400; number += 3)
            ASSERT_EQ(map.Lookup(key(number))->number, number);

        ZoStringMap<Value> other;
        other.SetAt(L"replaced", {counter, -1});
        // The entry that other held is destroyed and those of map change hands without a copy, so
        // the count returns from 301 to 300.
        other = std::move(map);
        EXPECT_EQ(living(), 300);
        EXPECT_EQ(other.Lookup(key(398))->number, 398);
        EXPECT_EQ(other.Lookup(L"replaced"), nullptr);

        // A map that was moved from can be filled again. Its one value is all that lives after the
        // other map is cleared.
        map.SetAt(L"again", {counter, 1});
        other.RemoveAll();
        EXPECT_EQ(living(), 1);
        other.SetAt(key(7), {counter, 7});
        EXPECT_EQ(other.Lookup(key(7))->number, 7);
    }
    EXPECT_EQ(living(), 0);
}

TEST(ZoOwnedPtrMap, DeletesReplacedAndRemovedObjects)
{
    // Each object in the map holds one reference.
    using Object = std::shared_ptr<int>;
    const Object counter = std::make_shared<int>();
    const auto living = [&counter] { return counter.use_count() - 1; };
    {
        ZoStringToOwnedPtrMap<Object> map;
        // L"A" replaces the object stored under L"a", so four objects are made and three remain.
        for (const wchar_t* key : {L"a", L"A", L"b", L"c"})
            map.SetAt(key, std::make_unique<Object>(counter));
        map.SetAt(L"a", map.Lookup(L"a"));
        EXPECT_EQ(living(), 3);

        map.Remove(L"b");
        EXPECT_EQ(map.Lookup(L"b"), nullptr);
        {
            // The borrower goes out of scope holding the object of L"c", which must survive for
            // the map that owns it.
            ZoOwnedPtrMap<int, Object> borrower(/*ownsValues=*/false);
            borrower.SetAt(1, map.Lookup(L"c"));
        }
        EXPECT_EQ(living(), 2);
    }
    EXPECT_EQ(living(), 0);
}

TEST(ZoStringCRCUniqueList, ComparesWholeHashesAndReusesItsPool)
{
    ZoStringCRCUniqueList hashes;
    EXPECT_TRUE(hashes.Add(1));
    const std::uint64_t* firstKey = &*hashes.begin();
    // This key has the same low 32 bits as 1, so a comparison of only half the hash would refuse
    // it.
    EXPECT_TRUE(hashes.Add(0x1'00000001));
    // Two 64-bit steps put the second entry 16 bytes behind the first. The address also shows that
    // both come from one block, side by side.
    EXPECT_EQ(&*++hashes.begin(), firstKey + 2);
    EXPECT_FALSE(hashes.Add(1));

    hashes.RemoveAll();
    EXPECT_TRUE(hashes.Add(2));
    EXPECT_EQ(&*hashes.begin(), firstKey);
}

TEST(CBlockDataContainer, CarvesAlignedRecordsFromTheFirstBlockWithRoom)
{
    CBlockDataContainer pool;
    const auto carve = [&pool](std::int64_t size) {
        // Writing the full size proves that the whole record is usable memory.
        return static_cast<char*>(std::memset(pool.Carve(size), 0, size));
    };

    char* first = carve(3);
    // The 3 bytes are rounded up to 8. The large record does not fit in the first block, yet the
    // following small one goes back there, to offset 16.
    EXPECT_EQ(carve(8), first + 8);
    carve(2 * CBlockDataContainer::kBlockSize);
    EXPECT_EQ(carve(8), first + 16);

    pool.Clear(CBlockDataContainer::Blocks::Keep);
    EXPECT_EQ(carve(CBlockDataContainer::kBlockSize), first);
}

TEST(CBlockDataContainer, KeepsOnlyEightBlocksOpenForSmallerRecords)
{
    constexpr std::int64_t kLeftOver = 16;
    constexpr std::int64_t kLarge = CBlockDataContainer::kBlockSize - kLeftOver;
    CBlockDataContainer pool;
    std::vector<char*> blocks;
    // Each record leaves 16 bytes in its block, too few for the next large one, so ten records
    // take ten blocks.
    for (int count = 0; count < 10; ++count)
        blocks.push_back(static_cast<char*>(pool.Carve(kLarge)));

    // Small records fill the ends of blocks 0 to 7 and then of the newest, 9. The 16 bytes left in
    // block 8 are passed over.
    for (const int block : {0, 1, 2, 3, 4, 5, 6, 7, 9})
        EXPECT_EQ(pool.Carve(kLeftOver), blocks[block] + kLarge) << block;
}
