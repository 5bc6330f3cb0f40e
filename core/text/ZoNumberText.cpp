/*
 * Turns text into integers and wraps the C run-time's wide formatting. The lenient readers share
 * one template, which takes its digits one at a time and clamps at the type's maximum, while the
 * strict hexadecimal reader rejects the whole text on a bad character. Both get digit values from
 * one table-driven lookup that also knows non-ASCII scripts. The decimal separator is found by
 * formatting a sample number once and keeping the answer.
 */
#include "core/text/ZoNumberText.h"

#include <array>
#include <cstdarg>
#include <cstddef>
#include <cwchar>
#include <limits>

namespace
{
using ZoNumberBase::kDecimal;
using ZoNumberBase::kHexadecimal;

// The zero of each script whose ten digits follow one another.
constexpr std::array<wchar_t, 18> kZeroDigits = {
    L'0',   0x0660, 0x06F0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0C66,
    0x0CE6, 0x0D66, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x17E0, 0x1810, 0xFF10,
};

// The value of a digit or an ASCII letter in the base, or -1.
int GetDigitInBase(wchar_t c, int base)
{
    int value = 0;
    if (c >= L'A' && c <= L'Z')
        value = kDecimal + (c - L'A');
    else if (c >= L'a' && c <= L'z')
        value = kDecimal + (c - L'a');
    else
        value = ZoDigitValue(c);
    // A letter can exceed the base: 'A' is 10, so it ends a decimal number, and 'G' is 16, so it
    // ends a hexadecimal one. A -1 passes through unchanged.
    return value < base ? value : -1;
}

// A negative unsigned value comes out as its two's complement.
template <typename Integer>
Integer ReadInteger(const wchar_t* text, int base)
{
    if (!text)
        return 0;

    while (ZoStringGlobals::IsSpace(*text))
        ++text;
    const bool negative = *text == L'-';
    if (negative || *text == L'+')
        ++text;

    constexpr Integer kMax = std::numeric_limits<Integer>::max();
    const auto radix = static_cast<Integer>(base);
    Integer value = 0;
    // The terminating NUL has no digit value, so it ends the loop too.
    for (int next = GetDigitInBase(*text, base); next >= 0; next = GetDigitInBase(*++text, base))
    {
        const auto digit = static_cast<Integer>(next);
        // Tests before multiplying, so the sum below cannot overflow. For a 32-bit int at
        // 214748364, a next digit 7 still fits, but 8 lowers the limit to 214748363 and saturates.
        if (value > (kMax - digit) / radix)
        {
            value = kMax;
            break;
        }
        value = value * radix + digit;
    }
    return negative ? Integer() - value : value;
}

wchar_t ProbeDecimalSeparator()
{
    constexpr double kSample = 1.1;
    // Room for the sample with any separator, and to spare.
    constexpr std::size_t kTextRoom = 15;
    std::array<wchar_t, kTextRoom> text{};
    ZoSwprintf(text.data(), text.size(), L"%.1f", kSample);
    // The sample has one integer digit, so the separator is at index 1.
    return text[1] == L',' ? L',' : L'.';
}
} // namespace

int ZoTextToInt(const wchar_t* text)
{
    return ReadInteger<int>(text, kDecimal);
}

int ZoTextToInt(const ZoString& text)
{
    return ZoTextToInt(text.c_str());
}

std::int64_t ZoTextToInt64(const wchar_t* text)
{
    return ReadInteger<std::int64_t>(text, kDecimal);
}

std::int64_t ZoTextToInt64(const ZoString& text)
{
    return ZoTextToInt64(text.c_str());
}

int ZoHexTextToInt(const wchar_t* text)
{
    return ReadInteger<int>(text, kHexadecimal);
}

int ZoHexTextToInt(const ZoString& text)
{
    return ZoHexTextToInt(text.c_str());
}

std::uint32_t ZoHexTextToUInt(const wchar_t* text)
{
    return ReadInteger<std::uint32_t>(text, kHexadecimal);
}

std::uint32_t ZoHexTextToUInt(const ZoString& text)
{
    return ZoHexTextToUInt(text.c_str());
}

std::uint64_t ZoHexTextToUInt64(const wchar_t* text)
{
    return ReadInteger<std::uint64_t>(text, kHexadecimal);
}

std::uint64_t ZoHexTextToUInt64(const ZoString& text)
{
    return ZoHexTextToUInt64(text.c_str());
}

std::optional<int> ZoReadHexDigits(std::wstring_view digits)
{
    // Seven digits reach at most 0xFFFFFFF, which fits a 32-bit int; eight could overflow it.
    constexpr std::size_t kMaxDigits = 7;
    if (digits.empty() || digits.size() > kMaxDigits)
        return std::nullopt;

    int value = 0;
    for (const wchar_t c : digits)
    {
        // GetDigitInBase also accepts digits of other scripts, all of which lie above 'z'.
        const int digit = c <= L'z' ? GetDigitInBase(c, kHexadecimal) : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * kHexadecimal + digit;
    }
    return value;
}

int ZoDigitValue(wchar_t c)
{
    for (const wchar_t zero : kZeroDigits)
    {
        // Relies on the table ascending: the first range that ends above the character decides.
        // 0x0665 passes '0' and gives 5 at 0x0660; 0x0650 falls in the gap before it and gives -1.
        if (c < zero + kDecimal)
            return c >= zero ? c - zero : -1;
    }
    return -1;
}

wchar_t ZoGetDecimalSeparator()
{
    static const wchar_t separator = ProbeDecimalSeparator();
    return separator;
}

int ZoSwprintf(wchar_t* buffer, std::size_t count, const wchar_t* format, ...)
{
    std::va_list args;
    va_start(args, format);
    const int length = std::vswprintf(buffer, count, format, args);
    va_end(args);
    // A length equal to the count leaves no place for the NUL, so it counts as failure.
    return length >= 0 && static_cast<std::size_t>(length) < count ? length : -1;
}
