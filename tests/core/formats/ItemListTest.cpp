/*
 * Writes and reads lists of texts stored as (length:text), where the length lets a text hold
 * colons and brackets. ReadItem is strict and leaves the position where it stopped; PopItem is
 * lenient and removes what it takes.
 */
#include "core/text/ZoString.h"

#include <gtest/gtest.h>

#include <optional>

TEST(ItemList, ReadsBackWhatWasAppended)
{
    ZoString list;
    list.AppendItem(L"a:b)");
    list.AppendItem(nullptr);
    list.AppendItemInt(-7);
    EXPECT_EQ(list, L"(4:a:b))(0:)(2:-7)");
    EXPECT_GT(list.GetCapacity(), 1024);

    int position = 0;
    EXPECT_EQ(list.ReadItem(position), L"a:b)");
    EXPECT_EQ(list.ReadItemInt(position, 5), 5);
    EXPECT_EQ(list.ReadItemInt(position, 5), -7);
    EXPECT_EQ(position, list.GetLength());
    EXPECT_EQ(list.ReadItemInt(position, 5), 5);
}

TEST(ItemList, ADamagedItemFailsWhereTheScanStopped)
{
    // The last length is 2^32 + 2: cut to 32 bits it would be 2 and fit "ab", so the reader must
    // notice the overflow.
    const std::pair<const wchar_t*, int> cases[] = {
        {L"x(1:a)", 0},          {L"(1x:a)", 2},           {L"(:)", 2}, {L"(3:ab)", 3}, {L"(2:a)", 3}, {L"(12", 3},
        {L"(2147483647:a)", 12}, {L"(4294967298:ab)", 12},
    };
    for (const auto& [text, stop] : cases)
    {
        int position = 0;
        EXPECT_EQ(ZoString(text).ReadItem(position), std::nullopt) << text;
        EXPECT_EQ(position, stop) << text;
    }
}

TEST(ItemList, PopsTheFirstItem)
{
    // PopItem skips one character behind the text, whatever it is: from "(1:abc" it takes a, drops
    // b and leaves c.
    const struct
    {
        const wchar_t* list;
        const wchar_t* item;
        const wchar_t* rest;
    } cases[] = {
        {L"(2:ab)(1:c)", L"ab", L"(1:c)"}, {L"(1:abc", L"a", L"c"},        {L"(2147483647:ab)", L"ab)", L""},
        {L"plain", L"default", L"plain"},  {L"(:x)", L"default", L"(:x)"}, {L"(1a:x)", L"default", L"(1a:x)"},
    };
    for (const auto& [list, item, rest] : cases)
    {
        ZoString text = list;
        EXPECT_EQ(text.PopItem(L"default"), item);
        EXPECT_EQ(text, rest);
    }
}
