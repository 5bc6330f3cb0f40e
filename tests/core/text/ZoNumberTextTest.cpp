/*
 * Checks the conversions between text and numbers in both directions, and the formatter built on
 * them. Reading is lenient: it takes what it can from the start of a text and saturates instead of
 * overflowing. Writing goes into bounded buffers or new strings and may follow the decimal
 * separator of the locale, so expected texts pass through InUserLocale or the point is forced by a
 * flag. The separator is probed once in a process, which is why the German case runs in a process
 * of its own.
 */
#include "core/text/ZoNumberText.h"

#include "core/system/ZoScopeExit.h"
#include "core/text/ZoTextEncoding.h"
#include "tests/support/RepeatedText.h"

#include <gmock/gmock.h>

#include <array>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
ZoString Written(std::int64_t value, int minDigits, int base, int flags, std::size_t size = 32)
{
    std::vector<wchar_t> buffer(size);
    int length = 0;
    ZoString::FormatInt64(buffer, length, value, minDigits, base, flags);
    // Built from the reported length, because a text that was cut fills the buffer and leaves no
    // place for a null.
    return {buffer.data(), length};
}

// The expected texts are written with '.' as the decimal separator.
ZoString InUserLocale(ZoString text)
{
    // Both signs are exchanged in one call; two replacements in turn would merge them. With a
    // decimal comma, 1,234.5 becomes 1.234,5.
    if (ZoGetDecimalSeparator() == L',')
        text.ReplaceMulti({{L".", L","}, {L",", L"."}});
    return text;
}
} // namespace

TEST(ZoNumberText, ReadsIntegersLenientlyAndSaturates)
{
    // Digits of other scripts count, here an Arabic 1 and a full-width 2, but the Arabic percent
    // sign ends the number. Saturation is symmetrical, so the lowest result is -INT_MAX and not
    // INT_MIN.
    const std::pair<const wchar_t*, int> cases[] = {
        {nullptr, 0},
        {L"42abc", 42},
        {L" \t-17", -17},
        {L"+5", 5},
        {L"+-5", 0},
        {L"\x0661\xFF12", 12},
        {L"2147483647", INT_MAX},
        {L"2147483648", INT_MAX},
        {L"1\x066A", 1},
        {L"-2147483648", -INT_MAX},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ZoTextToInt(text), value) << text;

    EXPECT_EQ(ZoTextToInt64(L"9223372036854775806"), INT64_MAX - 1);
    EXPECT_EQ(ZoTextToInt64(L"-99999999999999999999"), -INT64_MAX);
    EXPECT_EQ(ZoHexTextToInt(L"fF"), 255);
    // No prefix is accepted: reading stops at the x, after the 0.
    EXPECT_EQ(ZoHexTextToInt(L"0x10"), 0);
    EXPECT_EQ(ZoHexTextToInt(L"FFFFFFFF"), INT_MAX);
    EXPECT_EQ(ZoHexTextToUInt(L"FFFFFFFE"), 0xFFFFFFFEu);
    EXPECT_EQ(ZoHexTextToUInt(L"100000000"), 0xFFFFFFFFu);
    // The size saturates to 0xFFFFFFFF first and is then negated modulo 2^32, which gives 1.
    EXPECT_EQ(ZoHexTextToUInt(L"-100000000"), 1u);
    EXPECT_EQ(ZoHexTextToUInt(L"-2"), 0xFFFFFFFEu);
    EXPECT_EQ(ZoHexTextToUInt64(L"10000000000000000"), UINT64_MAX);
}

TEST(ZoNumberText, ReadsDoubles)
{
    // Signs may be repeated with blanks between them. In "25E -1.9" the exponent's fraction is
    // consumed but ignored, so 25e-1 gives 2.5. The split literal keeps the 5 from joining the hex
    // escape. Leading zeros use up no precision, surplus digits before the point still count
    // towards the size, and an exponent that is too large gives DBL_MAX, not infinity.
    const struct
    {
        const wchar_t* text;
        double value;
        int consumed;
    } cases[] = {
        {L"1,5", 1.5, 3},
        {L" + -2.5e3x", -2500, 9},
        {L"1.2.3", 1.2, 3},
        {L"25E -1.9", 2.5, 8},
        {L"abc", 0, 0},
        {L"", 0, -1},
        {L"\xE2"
         L"5",
         0, 0},
        {L"1e2e3", 100, 3},
        {L"0e999", 0, 5},
        {L"-1e99999999999999999999", -DBL_MAX, 23},
        {L"1e-999", 0, 6},
        {L"000000000000000000000012", 12, 24},
        {L"123456789012345678901234.9", 1.23456789012345678e23, 26},
        {L"0.2500000000000000000000009", 0.25, 27},
    };
    for (const auto& [text, value, consumed] : cases)
    {
        // Keeps its -1 for the empty text, whereas "abc" sets it to 0.
        int used = -1;
        EXPECT_DOUBLE_EQ(ZoString::ToDouble(text, &used), value) << text;
        EXPECT_EQ(used, consumed) << text;
    }
    // Reading ends at the second e, so the value is 1e1. Taking each further exponent by recursion
    // would go as deep as this long text.
    EXPECT_EQ(ZoString::ToDouble(RepeatedText(L"1e", 500'000).c_str()), 10);
}

TEST(ZoNumberText, WritesIntegers)
{
    using namespace ZoIntegerFormat;
    // The size of INT64_MIN does not fit a signed 64-bit integer, so plain negation would
    // overflow.
    EXPECT_EQ(ZoString::FromInt64(INT64_MIN), L"-9223372036854775808");
    EXPECT_EQ(ZoString::FromInt64(35, 3, 36), L"00Z");
    EXPECT_EQ(Written(255, 0, 16, kLowerCase | kPlusSign | kHexPrefix), L"+0xff");
    // Zero gets no plus sign, and blanks fill it up to three places.
    EXPECT_EQ(Written(0, 3, 10, kPlusSign | kPadWithBlanks), L"  0");
    EXPECT_EQ(Written(1234567, 0, 10, kThousands), InUserLocale(L"1,234,567"));
    EXPECT_EQ(Written(123, 0, 10, kThousands), L"123");
    // Nine digits do not fit eight places, so seven are kept and a question mark takes the last.
    EXPECT_EQ(Written(123456789, 0, 10, 0, 8), L"1234567?");
    // A buffer of fewer than eight characters is refused, even for a single digit.
    EXPECT_EQ(Written(1, 0, 10, 0, 7), L"");
    EXPECT_EQ(Written(1, 0, 37, 0), L"");

    // The suffix depends on the last two digits: 11, 12 and 111 take th, although 1 and 21 take
    // st.
    for (const ZoString ordinal : {L"1st", L"2nd", L"3rd", L"4th", L"11th", L"12th", L"21st", L"111th"})
        EXPECT_EQ(Written(ZoTextToInt(ordinal), 0, 10, kOrdinal), ordinal);

    std::array<wchar_t, 32> buffer{};
    int length = 0;
    // The unsigned writer honours the plus sign but ignores the thousands and ordinal flags.
    ZoString::FormatUInt64(buffer, length, UINT64_MAX, 0, 10, kPlusSign | kThousands | kOrdinal);
    EXPECT_STREQ(buffer.data(), L"+18446744073709551615");
}

TEST(ZoNumberText, WritesDoubles)
{
    using namespace ZoDoubleFormat;
    using enum ZoTrailingZeros;
    // Halves round away from zero, so 0.125 gives 0.13, and a carry may add a digit, so 9.996
    // gives 10.00. The zero before the point is omitted only if decimals follow: 0.001 with one
    // decimal stays 0.
    const struct
    {
        double value;
        int decimals;
        ZoTrailingZeros zeros;
        int flags;
        const wchar_t* text;
    } cases[] = {
        {NAN, -1, Drop, 0, L"?"},
        {1e-20, -1, Drop, 0, L"0"},
        {-0.125, -1, Drop, 0, L"-0.125"},
        {0.125, 2, Drop, 0, L"0.13"},
        {9.996, 2, Pad, 0, L"10.00"},
        {9.996, 2, Drop, 0, L"10"},
        {3, 2, Pad, kPlusSign, L"+3.00"},
        {1.05, 3, Drop, 0, L"1.05"},
        {0.5, -1, Drop, kOmitZeroInteger, L".5"},
        {0.001, 1, Drop, kOmitZeroInteger, L"0"},
        {1e19, -1, Drop, 0, L"10000000000000000000"},
        {0.5, 20, Pad, 0, L"0.50000000000000000000"},
    };
    for (const auto& [value, decimals, zeros, flags, text] : cases)
        EXPECT_EQ(ZoString::FromDouble(value, decimals, zeros, 0, flags | kAlwaysPoint), text);

    // DBL_MAX is about 1.8e308 and is written out in full, which takes 309 digits.
    EXPECT_EQ(ZoString::FromDouble(DBL_MAX).GetLength(), DBL_MAX_10_EXP + 1);
}

// The decimal separator is found with this function, so it has to follow the locale.
TEST(ZoNumberText, SwprintfFollowsTheLocaleAndItsBound)
{
    // Copied, because the next setlocale call may overwrite the text that the pointer refers to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const ZoScopeExit restore([&] { std::setlocale(LC_NUMERIC, previous.c_str()); });
    ASSERT_NE(std::setlocale(LC_NUMERIC, "German"), nullptr);

    std::array<wchar_t, 4> buffer{};
    EXPECT_EQ(ZoSwprintf(buffer.data(), buffer.size(), L"%.1f", 1.1), 3);
    EXPECT_STREQ(buffer.data(), L"1,1");
    // 1234 needs five places with its null; the buffer has four, so the call reports -1.
    EXPECT_EQ(ZoSwprintf(buffer.data(), buffer.size(), L"%d", 1234), -1);
}

// The separator is probed once in a process, so this runs in a new one.
TEST(ZoStringFormatDeathTest, WritesTheCommaOfTheLocaleUnlessAskedForAPoint)
{
    // The locale must be set before anything is formatted, since the first use fixes the separator
    // for the whole process.
    const auto printInGerman = [] {
        std::setlocale(LC_NUMERIC, "German");
        const ZoString text =
            ZoString::Format(L"%.2f %s %s", 3.14159, Written(1234567, 0, 10, ZoIntegerFormat::kThousands),
                             ZoString::FromDouble(0.5, -1, ZoTrailingZeros::Drop, 0, ZoDoubleFormat::kAlwaysPoint));
        std::fputs(ZoWideToUTF8(text).c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(0);
    };
    EXPECT_EXIT(printInGerman(), testing::ExitedWithCode(0), testing::HasSubstr("3,14 1.234.567 0.5"));
}

TEST(ZoStringFormat, Converts)
{
    // A width pads numbers with zeros unless a blank is asked for, and it shortens strings, while
    // a precision leaves strings whole. For %S it counts bytes: two bytes of UTF-8 make the single
    // é. A hex width above eight shows -1 with all sixteen digits. An unknown conversion writes
    // its letters and takes no argument, so %5q leaves the 0 for the first %c, which writes
    // nothing.
    const std::pair<ZoString, const wchar_t*> cases[] = {
        {ZoString::Format(L"%5d|% 5i|%.3d|%3d", 42, 42, 7, -7), L"00042|   42|007|-007"},
        {ZoString::Format(L"%x|%X|%h|%p", -1, 255, 255, 255), L"ffffffff|FF|0x000000FF|00000000000000FF"},
        {ZoString::Format(L"%9x|%u|%u", -1, -1, 0xFFFFFFFFu), L"ffffffffffffffff|18446744073709551615|4294967295"},
        {ZoString::Format(L"%.2f|%.2f|%f|%.0f|%3.1f", 3.14159, 2.5, 0.1, 2.5, 1.f), L"3.14|2.50|0.1|3|001.0"},
        {ZoString::Format(L"%3s|%.2s|%2S|%s", ZoString(L"abcdef"), L"abc", "\xC3\xA9x", "\xC3\xA9"), L"abc|abc|é|é"},
        {ZoString::Format(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
        {ZoString::Format(L"%d%%|%5q|%c%c%c|", 50, 0, L'x', 65536), L"50%|q|x|"},
        {ZoString::Format(L"%I64d|%lu|%ls|%I64x|%lf", 1, 2, L"s"), L"1|2|s|I64x|lf"},
        {ZoString::Format(L"a% 5.2l"), L"a"},
        {ZoString::Format(L"%99999999999d", 1), L"0000000000000000000000000000000?"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, InUserLocale(expected));
}

TEST(ZoStringFormat, SurvivesMistypedAndMissingArguments)
{
    // A wrong or missing argument gives 0 for a number and nothing for text or a character; the
    // formatter never reads it as the wrong type.
    EXPECT_EQ(ZoString::Format(L"%s|%d|%f|%c|%s|%d", 1, L"text", 2, 3.0), L"|0|0|||0");

    const ZoFormatArg seven = 7;
    const ZoFormatArg* const cells[] = {nullptr, &seven, &seven};
    ZoString out = L">";
    // The count is 2, so the third cell is not used although it is there. The null cell and the
    // missing one both give 0, and the result is appended to the text in out.
    ZoString::FormatArgs(L"%d%d%d", cells, 2, out);
    EXPECT_EQ(out, L">070");
}
