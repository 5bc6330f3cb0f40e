#include "core/host/HostServices.h"
#include "core/host/ZoDllString.h"

#include <gtest/gtest.h>

#include <array>

TEST(StringTools, FindsByCaseAndByWord)
{
    constexpr std::uint32_t kWords = ZoFindFlags::kIgnoreCase | ZoFindFlags::kWholeWords;
    const struct
    {
        const wchar_t* text;
        const wchar_t* pattern;
        std::uint32_t flags;
        int offset;
    } cases[] = {
        {L"Die KÜCHE", L"küche", ZoFindFlags::kIgnoreCase, 4},
        {L"aA", L"A", 0, 1},
        {L"ab", L"abc", ZoFindFlags::kIgnoreCase, -1},
        {L"lamps clamp Lamp.", L"lamp", kWords, 12},
        {L"lamps", L"lamp", kWords, -1},
    };
    for (const auto& test : cases)
        EXPECT_EQ(GetHostStringTools()->Find(test.text, test.pattern, test.flags), test.offset) << test.text;

    EXPECT_TRUE(GetHostStringTools()->Matches(L"Hall Lamp", L"la"));
    EXPECT_FALSE(GetHostStringTools()->Matches(L"Hall Lamp", L"amp"));
}

TEST(StringTools, NaturalOrderIsConsistent)
{
    const std::array ascending{L"",   L"a", L"a 1", L"A2", L"a02", L"a2b", L"a10", L"a99999999999999999999999",
                               L"a_", L"B"};
    for (int a = 0; a < std::ssize(ascending); ++a)
    {
        for (int b = 0; b < std::ssize(ascending); ++b)
            EXPECT_EQ(GetHostStringTools()->Compare(ascending[a], ascending[b]), (a > b) - (a < b)) << a << ", " << b;
    }
    EXPECT_EQ(GetHostStringTools()->Compare(L"abX", L"ABy", 2), 0);
}

TEST(StringTools, VariantsFollowTheLettersCase)
{
    ZoString variants;
    ZoDllString target(variants);
    GetHostStringTools()->GetCharacterVariants(L'E', target);
    EXPECT_EQ(variants, L"ÈÉÊË");
    GetHostStringTools()->GetCharacterVariants(L'7', target);
    EXPECT_EQ(variants, L"");
}
