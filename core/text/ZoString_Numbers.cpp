// How ZoString writes numbers and reads doubles.

#include "core/text/ZoString.h"

#include "core/text/ZoNumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace
{
using ZoNumberBase::kDecimal;
using ZoNumberBase::kHexadecimal;

constexpr int kMinBase = 2;
constexpr int kMaxBase = 36;

constexpr int kMinFreePlaces = 8;

constexpr int kMaxDecimals = 16;
// A width or a precision beyond this is a mistake in the format, not a wish.
constexpr int kMaxPadding = 256;
// Behind an integer part this long, no decimals are written.
constexpr int kNoDecimalsFromLength = 192;

// As many digits as a 64-bit integer is sure to hold.
constexpr int kMaxGatheredDigits = 18;
// Far enough to carry any gathered value out of a double's range, and well within a long double's.
constexpr double kMaxExponent = 1000;

// Exact up to an exponent of 19, the last power of ten that 64 bits hold. The callers here stay at
// 18 or below.
constexpr std::uint64_t PowerOfTen(int exponent)
{
    std::uint64_t power = 1;
    for (int step = 0; step < exponent; ++step)
        power *= kDecimal;
    return power;
}

// Writes the parts of one integer into a caller's buffer.
class IntegerWriter
{
public:
    // `position` is the caller's own variable and moves with each unit written, so further text
    // can be added right behind the number.
    IntegerWriter(std::span<wchar_t> buffer, int& position, int base, int flags)
        : m_buffer(buffer), m_position(position), m_base(base), m_flags(flags)
    {
    }

    // `sign` is NUL for none.
    void Write(wchar_t sign, std::uint64_t magnitude, int minDigits)
    {
        // The sign and the "0x" are put without a check, so their three places must be free
        // beforehand. On a bad position or base, or too little room, nothing is written and the
        // position stays put.
        if (m_position < 0 || GetFreePlaces() < kMinFreePlaces || m_base < kMinBase || m_base > kMaxBase)
            return;

        // Base 2 is the longest case, with 64 digits for a 64-bit value, so to_chars can't run out
        // of room.
        std::array<char, std::numeric_limits<std::uint64_t>::digits> storage{};
        const char* end = std::to_chars(storage.data(), storage.data() + storage.size(), magnitude, m_base).ptr;
        const std::string_view digits(storage.data(), end);

        if (sign != L'\0')
            Put(sign);
        if (Has(ZoIntegerFormat::kHexPrefix) && m_base == kHexadecimal)
            Put(L"0x");
        // A number that was cut gets no suffix, which would follow the question mark.
        if (WriteDigits(digits, minDigits) && Has(ZoIntegerFormat::kOrdinal))
            WriteOrdinalSuffix(digits);
    }

private:
    static constexpr int kDigitsInGroup = 3;

    [[nodiscard]] bool Has(int flag) const { return (m_flags & flag) != 0; }
    [[nodiscard]] int GetFreePlaces() const { return static_cast<int>(m_buffer.size()) - m_position; }
    void Put(wchar_t c) { m_buffer[m_position++] = c; }

    void Put(std::wstring_view text)
    {
        for (const wchar_t c : text)
            Put(c);
    }

    // The last place is kept for the question mark that shows a number was cut.
    bool PutIfRoom(wchar_t c)
    {
        // With one place left the '?' goes into it and the result is false. The caller must stop
        // then, as the next Put would write behind the buffer.
        const bool room = GetFreePlaces() > 1;
        Put(room ? c : L'?');
        return room;
    }

    bool WriteDigits(std::string_view digits, int minDigits)
    {
        const auto significant = static_cast<int>(digits.size());
        const int count = std::max(minDigits, significant);
        const wchar_t padding = Has(ZoIntegerFormat::kPadWithBlanks) ? L' ' : L'0';
        for (int left = count; left > 0; --left)
        {
            // `left` counts the digits still to come, this one included. 1234567 gets a separator
            // at 6 and at 3, giving "1,234,567"; `left < count` keeps 123456 from starting with
            // one. Padding is grouped as well.
            const bool startsGroup = Has(ZoIntegerFormat::kThousands) && left < count && left % kDigitsInGroup == 0;
            // The group separator is chosen to differ from the decimal separator, or the number
            // could be misread.
            if (startsGroup && !PutIfRoom(ZoGetDecimalSeparator() == L'.' ? L',' : L'.'))
                return false;
            // The first places are padding until `left` comes down to the number of real digits,
            // from where it also gives the index: with 42 and 5 digits, three fill units come
            // first.
            if (!PutIfRoom(left > significant ? padding : ApplyCase(digits[significant - left])))
                return false;
        }
        return true;
    }

    [[nodiscard]] wchar_t ApplyCase(char digit) const
    {
        // to_chars writes the digits above 9 in lower case, so capitals are made here unless
        // kLowerCase asks otherwise.
        const bool raise = digit >= 'a' && !Has(ZoIntegerFormat::kLowerCase);
        return static_cast<wchar_t>(raise ? digit - 'a' + 'A' : digit);
    }

    void WriteOrdinalSuffix(std::string_view digits)
    {
        // A 1 in the tens place means "th" whatever follows, so 12 and 112 get "th" but 22 gets
        // "nd". Replacing the last digit with '0' leads to that branch.
        const bool isTeen = digits.size() > 1 && digits[digits.size() - 2] == '1';
        const char last = isTeen ? '0' : digits.back();
        const std::wstring_view suffix = last == '1' ? L"st" : last == '2' ? L"nd" : last == '3' ? L"rd" : L"th";
        if (GetFreePlaces() >= std::ssize(suffix))
            Put(suffix);
    }

    std::span<wchar_t> m_buffer;
    int& m_position;
    int m_base;
    int m_flags;
};

// The decimals of a number: `value` written with `count` digits.
struct Decimals
{
    std::uint64_t value = 0;
    // Needed beside the value because leading zeros are lost in an integer: 0.05 is the value 5
    // with a count of 2.
    int count = 0;
};

// The fewest decimals that hold the fraction exactly; if `maxCount` do not, one more, for rounding to work on.
Decimals FindDecimals(double fraction, int maxCount)
{
    // 0.25 scales to 0.25, 2.5 and 25, and stops with {25, 2}. A third with `maxCount` 2 stops at
    // {333, 3}, the rest being cut. With the 16 decimals FromDouble allows, the power is at most
    // 10^17, so the scaled fraction fits in 64 bits.
    for (int count = 0;; ++count)
    {
        const double scaled = fraction * static_cast<double>(PowerOfTen(count));
        if (scaled == std::trunc(scaled) || count > maxCount)
            return {static_cast<std::uint64_t>(scaled), count};
    }
}

Decimals RoundHalfUp(Decimals decimals, int count)
{
    // `count` must not exceed the decimals at hand. {125, 3} to two places is (125 + 5) / 10 = 13,
    // so {13, 2}. {96, 2} to one place gives {10, 1}, a whole unit that FromDouble has to carry.
    const std::uint64_t divisor = PowerOfTen(decimals.count - count);
    return {(decimals.value + divisor / 2) / divisor, count};
}

Decimals DropTrailingZeros(Decimals decimals)
{
    // {500, 3} becomes {5, 1}. A value of 0 ends with no decimals, which stops FromDouble from
    // writing a separator.
    for (; decimals.count > 0 && decimals.value % kDecimal == 0; --decimals.count)
        decimals.value /= kDecimal;
    return decimals;
}

void AppendZeros(ZoString& text, int count)
{
    // A negative count writes nothing, so callers may pass a plain difference.
    for (int index = 0; index < std::min(count, kMaxPadding); ++index)
        text.AppendChar(L'0');
}

// Works on the double itself, which may be far beyond 64 bits.
void AppendWholeNumber(ZoString& text, double value, int minDigits)
{
    // The largest double has 309 digits before the point, one more than its decimal exponent.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 1> storage{};
    const char* end =
        std::to_chars(storage.data(), storage.data() + storage.size(), value, std::chars_format::fixed, 0).ptr;
    const std::string_view digits(storage.data(), end);

    AppendZeros(text, std::max(minDigits, 0) - static_cast<int>(digits.size()));
    for (const char digit : digits)
        text.AppendChar(static_cast<wchar_t>(digit));
}

// A number without its exponent: `value` times ten to the power of `surplusDigits`.
struct Mantissa
{
    double value = 0;
    double surplusDigits = 0;
};

bool IsAsciiDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Gathers a run of digits, or as many of them as fit, and moves `text` past all.
Decimals GatherDigits(const wchar_t*& text)
{
    Decimals digits;
    for (; IsAsciiDigit(*text); ++text)
    {
        // Digits past the 18th are passed over but not counted, so the value can't overflow.
        // ReadMantissa finds out how many were left out by comparing the count with how far `text`
        // moved.
        if (digits.count < kMaxGatheredDigits)
            digits = {digits.value * kDecimal + static_cast<unsigned>(*text - L'0'), digits.count + 1};
    }
    return digits;
}

// Moves `text` past what it reads.
Mantissa ReadMantissa(const wchar_t*& text)
{
    while (*text == L' ' || *text == L'+')
        ++text;
    const bool negative = *text == L'-';
    if (negative)
        ++text;
    // Skipped first so that leading zeros don't use up the 18 digits that GatherDigits keeps.
    while (*text == L'0')
        ++text;

    const wchar_t* integerStart = text;
    const Decimals integer = GatherDigits(text);
    // An integer part of 20 digits keeps 18 and has a surplus of 2, which Scale later restores as
    // a power of ten.
    Mantissa mantissa = {static_cast<double>(integer.value), static_cast<double>(text - integerStart - integer.count)};

    // Either sign starts the decimals, whatever the locale, so "1,234" reads as 1.234.
    if (*text == L'.' || *text == L',')
    {
        const Decimals fraction = GatherDigits(++text);
        mantissa.value += static_cast<double>(fraction.value) / static_cast<double>(PowerOfTen(fraction.count));
    }
    // The sign waits until the fraction is added; otherwise "-1.5" would come out as -0.5.
    if (negative)
        mantissa.value = -mantissa.value;
    return mantissa;
}

// Saturates at the largest double.
double Scale(const Mantissa& mantissa, double exponent)
{
    const long double power = std::clamp(exponent + mantissa.surplusDigits, -kMaxExponent, kMaxExponent);
    // Text without an exponent or surplus digits returns its value untouched by pow and its
    // rounding.
    if (power == 0)
        return mantissa.value;

    constexpr long double kLargest = std::numeric_limits<double>::max();
    constexpr long double kBase = kDecimal;
    return static_cast<double>(std::clamp(mantissa.value * std::pow(kBase, power), -kLargest, kLargest));
}
} // namespace

void ZoString::FormatInt64(std::span<wchar_t> buffer, int& position, std::int64_t value, int minDigits, int base,
                           int flags)
{
    const auto bits = static_cast<std::uint64_t>(value);
    // Zero gets no plus sign here, whereas FormatUInt64 writes one for it.
    const bool plus = value > 0 && (flags & ZoIntegerFormat::kPlusSign) != 0;
    IntegerWriter writer(buffer, position, base, flags);
    if (value < 0)
        writer.Write(L'-', 0 - bits, minDigits);
    else
        writer.Write(plus ? L'+' : L'\0', bits, minDigits);
}

void ZoString::FormatUInt64(std::span<wchar_t> buffer, int& position, std::uint64_t value, int minDigits, int base,
                            int flags)
{
    // Unsigned numbers are written without groups or ordinal suffixes, even if the flags ask for
    // them.
    flags &= ~(ZoIntegerFormat::kThousands | ZoIntegerFormat::kOrdinal);
    const bool plus = (flags & ZoIntegerFormat::kPlusSign) != 0;
    IntegerWriter(buffer, position, base, flags).Write(plus ? L'+' : L'\0', value, minDigits);
}

ZoString ZoString::FromInt64(std::int64_t value, int minDigits, int base)
{
    std::array<wchar_t, kIntegerBufferSize - 1> buffer{};
    int length = 0;
    FormatInt64(buffer, length, value, minDigits, base);
    return {buffer.data(), length};
}

ZoString ZoString::FromPointer(const void* pointer)
{
    constexpr int kPointerDigits = 16;
    std::array<wchar_t, kIntegerBufferSize> buffer{};
    int length = 0;
    FormatUInt64(buffer, length, reinterpret_cast<std::uintptr_t>(pointer), kPointerDigits, kHexadecimal);
    return {buffer.data(), length};
}

// Splits the value into an integer part and decimals, rounds the decimals, carries into the
// integer part and then writes both. Negative `decimals` means as many as the value needs, within
// the limit of FindDecimals. Infinities and NaN become "?".
ZoString ZoString::FromDouble(double value, int decimals, ZoTrailingZeros zeros, int minIntegerDigits, int flags)
{
    if (!std::isfinite(value))
        return L"?";

    double integer = 0;
    const double fraction = std::modf(std::fabs(value), &integer);
    Decimals digits = FindDecimals(fraction, decimals < 0 ? kMaxDecimals : std::min(decimals, kMaxDecimals));
    if (decimals >= 0 && decimals < digits.count)
        digits = RoundHalfUp(digits, decimals);
    // 1.96875 with one decimal has {96, 2}, which rounds to {10, 1}. As 10 reaches ten to the
    // power of 1, the integer part grows to 2 and the decimals fall to 0, giving "2.0" when zeros
    // are padded.
    if (digits.value >= PowerOfTen(digits.count))
    {
        integer += 1;
        digits.value = 0;
    }
    const bool padZeros = zeros == ZoTrailingZeros::Pad;
    if (!padZeros)
        digits = DropTrailingZeros(digits);

    // FindDecimals stops early on exact fractions, so 0.5 with 4 decimals has a count of 1 and
    // needs 3 zeros more.
    const int padding = padZeros ? std::max(decimals, digits.count) - digits.count : 0;
    const bool hasDecimals = digits.count > 0 || padding > 0;

    ZoString text = value < 0 ? L"-" : (flags & ZoDoubleFormat::kPlusSign) != 0 ? L"+" : L"";
    // kOmitZeroInteger turns 0.5 into ".5", but a zero without decimals keeps its digit, or no
    // digit would be left.
    if (integer != 0 || !hasDecimals || (flags & ZoDoubleFormat::kOmitZeroInteger) == 0)
        AppendWholeNumber(text, integer, minIntegerDigits);

    if (hasDecimals && text.GetLength() < kNoDecimalsFromLength)
    {
        text.AppendChar((flags & ZoDoubleFormat::kAlwaysPoint) != 0 ? L'.' : ZoGetDecimalSeparator());
        // The count serves as the least number of digits and brings back leading zeros: {5, 2} is
        // written as "05".
        if (digits.count > 0)
            text.Append(FromInt64(static_cast<std::int64_t>(digits.value), digits.count));
        AppendZeros(text, padding);
    }
    return text;
}

// "2.5e3x" gives 2500 and a `consumed` of 5; skipped blanks count too. On null or empty text
// `consumed` isn't written, so the caller has to set it beforehand.
double ZoString::ToDouble(const wchar_t* text, int* consumed)
{
    if (!text || *text == L'\0')
        return 0;

    const wchar_t* cursor = text;
    const Mantissa mantissa = ReadMantissa(cursor);
    double exponent = 0;
    if (*cursor == L'e' || *cursor == L'E')
        exponent = std::trunc(Scale(ReadMantissa(++cursor), 0));

    if (consumed)
        *consumed = static_cast<int>(cursor - text);
    return Scale(mantissa, exponent);
}
