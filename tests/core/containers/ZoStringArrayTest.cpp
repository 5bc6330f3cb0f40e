/*
 * Checks how string arrays are split, joined and loaded from text, and how a rectangle is read
 * from a list of numbers. Arrays are reused between calls on purpose, so leftovers of an earlier
 * result would show.
 */
#include "core/containers/ZoStringArray.h"

#include "core/ZoRect.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(ZoStringArray, Splits)
{
    // An empty part is kept at the start and in the middle but dropped at the end. Trimming
    // removes blanks next to a delimiter, not those at the start of the text or in a text without
    // one. An empty delimiter splits nothing.
    const struct
    {
        const wchar_t* text;
        const wchar_t* delimiter;
        bool trim;
        ZoStringArray parts;
    } cases[] = {
        {L"a,,b", L",", false, {L"a", L"", L"b"}},
        {L"a,b,", L",", false, {L"a", L"b"}},
        {L",a", L",", false, {L"", L"a"}},
        {L"a::b:c", L"::", false, {L"a", L"b:c"}},
        {L" a , b , ", L",", true, {L" a", L"b"}},
        {L" a ", L",", true, {L" a "}},
        {L"a,b", L"", false, {L"a,b"}},
        {L"", L",", false, {}},
    };

    ZoStringArray parts;
    for (const auto& test : cases)
    {
        parts.Split(test.text, test.delimiter, test.trim);
        EXPECT_EQ(parts, test.parts);
    }
}

TEST(ZoStringArray, SplitsItsOwnElementAndLeavesSharersAlone)
{
    const ZoString shared = L"shared";
    ZoStringArray parts = {L"a-b-c", L"-", shared, L"surplus"};
    // Both arguments are elements of the array that the result overwrites. The slot that shares
    // its text with shared receives c, and that write must not reach the other string.
    parts.Split(parts[0], parts[1]);
    EXPECT_THAT(parts, ElementsAre(L"a", L"b", L"c"));
    EXPECT_EQ(shared, L"shared");
    // Reading past the end gives an empty string, and the surplus fourth element is gone.
    EXPECT_EQ(parts.GetAt(3), L"");
}

TEST(ZoStringArray, Joins)
{
    const ZoStringArray parts = {L"", L"y", L"z"};
    EXPECT_EQ(parts.Join(L", "), L", y, z");
    EXPECT_EQ(parts.Join(L", ", /*reverse=*/true), L"z, y, ");
    EXPECT_EQ(ZoStringArray().Join(L","), L"");
}

TEST(ZoStringArray, SplitsACommandLine)
{
    ZoStringArray parts = {L"old"};
    // An escaped quote stays in its argument together with its backslash. After two backslashes
    // the quote counts as a closing one and ends the argument, so f starts the next. The last
    // quote is never closed and runs to the end.
    parts.SplitCommandLine(LR"(app  "a b" "" c\"d -x"e\\"f "g h)");
    EXPECT_THAT(parts, ElementsAre(L"app", L"a b", L"", LR"(c\"d)", LR"(-xe\\)", L"f", L"g h"));
}

TEST(ZoStringArray, LoadsItemsAndRefusesDamagedLists)
{
    ZoStringArray items;
    // Each field is a length and its text. The 3 is the number of items; only two follow, and the
    // third is loaded as empty.
    EXPECT_TRUE(items.LoadItems(L"(1:1)(1:3)(1:a)(1:b)"));
    EXPECT_THAT(items, ElementsAre(L"a", L"b", L""));

    for (const wchar_t* damaged : {L"(1:2)(1:1)(1:a)", L"", L"(1:1)(10:2147483647)(1:a)"})
    {
        // Gives the failed load something to clear. The last damaged list claims 2147483647 items
        // and supplies one.
        items.Add(L"old");
        EXPECT_FALSE(items.LoadItems(damaged));
        EXPECT_TRUE(items.IsEmpty());
    }
}

TEST(ZoRect, ReadsExactlyFourNumbers)
{
    ZoRect rect;
    EXPECT_TRUE(rect.FromString(L"1, -2,3,4", L","));
    EXPECT_EQ(rect, ZoRect(1, -2, 3, 4));
    EXPECT_FALSE(rect.FromString(L"1,2,3", L","));
    // A failed read resets the rectangle instead of keeping the numbers from before.
    EXPECT_EQ(rect, ZoRect());
}
