/*
 * Checks the string manager that hands out character blocks and keeps freed ones for reuse. The
 * fixture empties its cache, then offers blocks of chosen sizes and looks at the capacity of those
 * it gets back. The other tests cover how a string's buffer grows, the ways to create a block, and
 * comparison without regard to case.
 */
#include "core/text/ZoStringGlobals.h"

#include "core/text/ZoString.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Starts each test with an empty block cache, and gives back every block that the test took.
class BlockCache : public testing::Test
{
protected:
    BlockCache()
    {
        // A request for length 0 fits any cached block, so one request per slot drains the cache.
        // The blocks stay held until the destructor, or they would go straight back.
        for (int slot = 0; slot < ZoStringGlobals::kCacheSlots; ++slot)
            Take(0);
    }

    ~BlockCache() override
    {
        for (ZoStringBlock* block : m_taken)
            m_manager.Free(block);
    }

    // Bypassing the cache gives a block of exactly this capacity, one more than the length for the
    // null, and freeing it offers it to the cache.
    void Offer(int capacity) { m_manager.Free(m_manager.Allocate(capacity - 1, /*useCache=*/false)); }

    // The capacity of the block that serves a request.
    int Take(int length) { return m_taken.emplace_back(m_manager.Allocate(length, /*useCache=*/true))->capacity; }

private:
    ZoStringGlobals& m_manager = ZoStringGlobals::GetInstance();
    std::vector<ZoStringBlock*> m_taken;
};
} // namespace

TEST_F(BlockCache, TakesTheBestFitButStopsAtAGoodOne)
{
    for (const int capacity : {90, 40, 13, 11, 5})
        Offer(capacity);

    // Length 10 needs 11 places. The 13 is close enough to end the search before the exact 11 is
    // seen; later 40 beats 90, and for 101 places nothing fits, so a new block is made.
    EXPECT_EQ(Take(10), 13);
    EXPECT_EQ(Take(10), 11);
    EXPECT_EQ(Take(10), 40);
    EXPECT_EQ(Take(100), 101);
}

TEST_F(BlockCache, KeepsOnlySixteenSmallBlocks)
{
    // One place above the largest capacity that is kept, so this block is not cached and the
    // request gets a new one.
    Offer(1032);
    EXPECT_EQ(Take(500), 501);

    // Seventeen are offered but sixteen kept, so the seventeenth request below is served by a new
    // block of 501.
    for (int count = 0; count < 17; ++count)
        Offer(1031);
    for (int count = 0; count < 16; ++count)
        EXPECT_EQ(Take(500), 1031);
    EXPECT_EQ(Take(500), 501);
}

TEST_F(BlockCache, GetBufferGrowsByPowersOfTwoThenInLargeSteps)
{
    // The text starts with six places, so length 5 fits as it is. Growth takes the next power of
    // two above the length, plus one for the null: 6 gives 9 and 8 gives 17. Large lengths are
    // rounded up to steps of 0x100000 instead, so 0x300000 gives 0x300001.
    const struct
    {
        int length;
        ZoCapacity request;
        int capacity;
    } cases[] = {
        {5, ZoCapacity::Grown, 6},
        {6, ZoCapacity::Exact, 7},
        {6, ZoCapacity::Grown, 9},
        {8, ZoCapacity::Grown, 17},
        {0x100000, ZoCapacity::Grown, 0x200001},
        {0x100001, ZoCapacity::Grown, 0x200001},
        {0x300000, ZoCapacity::Grown, 0x300001},
    };

    for (const auto& [length, request, capacity] : cases)
    {
        ZoString text = L"12345";
        text.GetBuffer(length, request);
        text.ReleaseBuffer();
        EXPECT_EQ(text.GetCapacity(), capacity) << length;
        EXPECT_EQ(text, L"12345");
    }
}

TEST(ZoStringGlobals, MakesBlocksOfEachKind)
{
    ZoStringGlobals& manager = ZoStringGlobals::GetInstance();
    const auto consume = [&manager](wchar_t* characters) {
        ZoStringBlock& block = ZoStringBlock::Of(characters);
        // Copied with its null before the block is freed, because the characters are not valid
        // after that.
        const std::wstring withNul(characters, block.length + 1);
        manager.Free(&block);
        return withNul;
    };

    using namespace std::string_literals;
    EXPECT_EQ(manager.AllocateZeroed(0), manager.GetEmpty());
    EXPECT_EQ(manager.CreateFromLatin1(nullptr), manager.GetEmpty());
    EXPECT_EQ(consume(manager.AllocateEmpty()), L"\0"s);
    EXPECT_EQ(consume(manager.AllocateZeroed(2)), L"\0\0\0"s);
    // Each byte becomes the character of the same number, so 0x80 stays 0x80 and no code page is
    // applied.
    EXPECT_EQ(consume(manager.CreateFromLatin1("a\x80\xE9")), L"a\x80\xE9\0"s);
    EXPECT_EQ(consume(manager.Create(L"abc", -1, {.capacity = 2})), L"ab\0"s);
    // Even with a given length the text ends at its first null, unless exactLength asks for every
    // character.
    EXPECT_EQ(consume(manager.Create(L"a\0c", 3, {})), L"a\0"s);
    EXPECT_EQ(consume(manager.Create(L"a\0c", 3, {.exactLength = true})), L"a\0c\0"s);
}

TEST(ZoStringGlobals, ComparesFoldedCharacters)
{
    EXPECT_EQ(ZoStringGlobals::CompareNoCase(L"abc", L"ABD"), -1);
    // The result is the difference of the first unequal characters after folding to lower case;
    // against the end of the shorter text that is c minus 0.
    EXPECT_EQ(ZoStringGlobals::CompareNoCase(L"abC", L"AB"), L'c');
    EXPECT_EQ(ZoStringGlobals::CompareNoCase(nullptr, L""), 0);
    EXPECT_EQ(ZoStringGlobals::CompareNoCaseN(L"abcx", L"ABCy", 3), 0);
    // The limit of 9 lies beyond both texts, so the comparison has to end at their nulls.
    EXPECT_EQ(ZoStringGlobals::CompareNoCaseN(L"ab", L"AB", 9), 0);
    EXPECT_LT(ZoStringGlobals::CompareNoCaseN(L"ab", L"ABC", 9), 0);
    EXPECT_TRUE(ZoStringGlobals::IsPrintable(0x00A0));
    EXPECT_FALSE(ZoStringGlobals::IsPrintable(L'\n'));
}
