/*
 * Splits the query of a URL into decoded keys and values and writes them back encoded, comparing
 * the result with the expected text.
 */
#include "core/formats/ZoURLQuery.h"

#include <gmock/gmock.h>

TEST(ZoURLQuery, DecodesPairsInOrder)
{
    ZoURLQuery query;
    query.Parse(L"http://example.com/?old=1");
    // Parse drops what the earlier call read, starts behind the last question mark, gives a bare
    // name the value 1 and keeps the empty name between two separators.
    query.Parse(L"http://example.com/?x=1?z=a+b%21&flag&&e=&f=g=h&");

    EXPECT_THAT(query.GetKeys(), testing::ElementsAre(L"z", L"flag", L"", L"e", L"f"));
    EXPECT_EQ(query.GetValues().GetString(L"Z"), L"a b!");
    EXPECT_EQ(query.GetValues().GetCount(), 5);
    EXPECT_EQ(query.GetText(), L"z=a%20b%21&flag=1&=1&e=&f=g%3Dh");
}

TEST(ZoURLQuery, WritesBackWhatParsesAlike)
{
    // Names that differ only in case share the later value, yet both spellings stay.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"no-query&a=1", L""},
        {L"?a=1&A=2", L"a=2&A=2"},
        {L"?a%26b%3Dc=1", L"a%26b%3Dc=1"},
        {L"?%2B%25%23%3F+%0A=1", L"%2B%25%23%3F%20%0A=1"},
        {L"?list%5B%C3%A9%5D=%C3%A9", L"list[é]=%C3%A9"},
    };
    for (const auto& [url, text] : cases)
    {
        ZoURLQuery query;
        query.Parse(url);
        EXPECT_EQ(query.GetText(), text);
    }
}
