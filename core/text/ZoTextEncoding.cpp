#include "core/text/ZoTextEncoding.h"

#include "core/Win32.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <emmintrin.h>
#include <optional>

namespace
{
constexpr char32_t kFirstTwoByteValue = 0x80;
constexpr char32_t kFirstThreeByteValue = 0x800;
constexpr char32_t kFirstFourByteValue = 0x10000;
constexpr char32_t kReplacement = 0xFFFD;

constexpr wchar_t kFirstHighSurrogate = 0xD800;
constexpr wchar_t kFirstLowSurrogate = 0xDC00;
constexpr wchar_t kLastLowSurrogate = 0xDFFF;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogatePayload = 0x3FF;

// Every byte after a sequence's first is 10xxxxxx.
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationPayload = 0x3F;
constexpr int kContinuationBits = 6;
constexpr std::uint8_t kFirstContinuation = 0x80;
constexpr std::uint8_t kLastContinuation = 0xBF;

// A first byte starts with as many ones as its sequence has bytes.
constexpr unsigned kByteOfOnes = 0xFF;

// The first bytes of the well-formed sequences, with the range that the second byte must lie in (the Unicode
// standard's table of well-formed UTF-8). The narrow ranges keep out overlong forms, encoded surrogates and values
// beyond U+10FFFF; every later byte is a continuation byte.
struct LeadByte
{
    std::uint8_t first;
    std::uint8_t last;
    int length;
    std::uint8_t secondFirst;
    std::uint8_t secondLast;
};

constexpr LeadByte kLeadBytes[] = {
    {.first = 0xC2, .last = 0xDF, .length = 2, .secondFirst = 0x80, .secondLast = 0xBF},
    {.first = 0xE0, .last = 0xE0, .length = 3, .secondFirst = 0xA0, .secondLast = 0xBF},
    {.first = 0xE1, .last = 0xEC, .length = 3, .secondFirst = 0x80, .secondLast = 0xBF},
    {.first = 0xED, .last = 0xED, .length = 3, .secondFirst = 0x80, .secondLast = 0x9F},
    {.first = 0xEE, .last = 0xEF, .length = 3, .secondFirst = 0x80, .secondLast = 0xBF},
    {.first = 0xF0, .last = 0xF0, .length = 4, .secondFirst = 0x90, .secondLast = 0xBF},
    {.first = 0xF1, .last = 0xF3, .length = 4, .secondFirst = 0x80, .secondLast = 0xBF},
    {.first = 0xF4, .last = 0xF4, .length = 4, .secondFirst = 0x80, .secondLast = 0x8F},
};

bool IsSurrogate(wchar_t unit)
{
    return unit >= kFirstHighSurrogate && unit <= kLastLowSurrogate;
}

bool IsHighSurrogate(wchar_t unit)
{
    return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate;
}

bool IsLowSurrogate(wchar_t unit)
{
    return unit >= kFirstLowSurrogate && unit <= kLastLowSurrogate;
}

// The character that begins `units`, and how many units it takes: a pair of surrogates is one character, and a
// surrogate that pairs with nothing stands for U+FFFD, since UTF-8 has no form for it.
struct Character
{
    char32_t value;
    int units;
};

Character ReadCharacter(std::wstring_view units)
{
    const wchar_t unit = units.front();
    if (!IsSurrogate(unit))
        return {.value = unit, .units = 1};
    if (IsHighSurrogate(unit) && units.size() > 1 && IsLowSurrogate(units[1]))
    {
        const char32_t high = unit - kFirstHighSurrogate;
        const char32_t low = units[1] - kFirstLowSurrogate;
        return {.value = kFirstFourByteValue + ((high << kSurrogateBits) | low), .units = 2};
    }
    return {.value = kReplacement, .units = 1};
}

int GetEncodedLength(char32_t value)
{
    if (value < kFirstTwoByteValue)
        return 1;
    if (value < kFirstThreeByteValue)
        return 2;
    return value < kFirstFourByteValue ? 3 : 4;
}

char* Encode(char32_t value, char* out)
{
    const int length = GetEncodedLength(value);
    char32_t bits = value;
    for (int index = length - 1; index > 0; --index, bits >>= kContinuationBits)
        out[index] = static_cast<char>(kContinuationMark | (bits & kContinuationPayload));
    out[0] = static_cast<char>(length == 1 ? bits : bits | ~(kByteOfOnes >> length));
    return out + length;
}

// Calls `visit` with each character of the text, in the place of a pair or a lone surrogate as ReadCharacter reads
// them.
template <typename Visit>
void ForEachCharacter(std::wstring_view text, Visit visit)
{
    while (!text.empty())
    {
        const Character character = ReadCharacter(text);
        visit(character.value);
        text.remove_prefix(static_cast<std::size_t>(character.units));
    }
}

// A sequence at the start of some bytes: a well-formed one and its character, or the maximal subpart of an ill-formed
// one, the longest start of a well-formed sequence that the bytes hold (at least their first byte).
struct Sequence
{
    int length;
    std::optional<char32_t> value;
};

Sequence ReadSequence(std::string_view bytes)
{
    const auto first = static_cast<std::uint8_t>(bytes.front());
    const auto* const lead = std::ranges::find_if(
        kLeadBytes, [first](const LeadByte& candidate) { return first >= candidate.first && first <= candidate.last; });
    if (lead == std::end(kLeadBytes))
        return {.length = 1, .value = first < kFirstTwoByteValue ? std::optional<char32_t>(first) : std::nullopt};

    char32_t bits = first & (kByteOfOnes >> (lead->length + 1));
    for (int index = 1; index < lead->length; ++index)
    {
        const std::uint8_t lowest = index == 1 ? lead->secondFirst : kFirstContinuation;
        const std::uint8_t highest = index == 1 ? lead->secondLast : kLastContinuation;
        const auto byte = index < std::ssize(bytes) ? static_cast<std::uint8_t>(bytes[index]) : std::uint8_t{0};
        if (byte < lowest || byte > highest)
            return {.length = index, .value = std::nullopt};
        bits = (bits << kContinuationBits) | (byte & kContinuationPayload);
    }
    return {.length = lead->length, .value = bits};
}

// Hands `write` the one or two units of a character.
template <typename Write>
void WriteUnits(char32_t value, Write& write)
{
    if (value < kFirstFourByteValue)
    {
        write(static_cast<wchar_t>(value));
        return;
    }
    const char32_t offset = value - kFirstFourByteValue;
    write(static_cast<wchar_t>(kFirstHighSurrogate + (offset >> kSurrogateBits)));
    write(static_cast<wchar_t>(kFirstLowSurrogate + (offset & kSurrogatePayload)));
}

// The length of the run of ASCII bytes other than NUL that `bytes` starts with. Most text is such runs, so they are
// found sixteen bytes at a time: a byte that is NUL or has its high bit set ends the run.
std::size_t MeasureAsciiRun(std::string_view bytes)
{
    std::size_t length = 0;
    for (; length + sizeof(__m128i) <= bytes.size(); length += sizeof(__m128i))
    {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + length));
        const __m128i ends = _mm_or_si128(block, _mm_cmpeq_epi8(block, _mm_setzero_si128()));
        if (const auto found = static_cast<unsigned>(_mm_movemask_epi8(ends)); found != 0)
            return length + static_cast<std::size_t>(std::countr_zero(found));
    }
    while (length < bytes.size() && bytes[length] != '\0' &&
           static_cast<std::uint8_t>(bytes[length]) < kFirstTwoByteValue)
        ++length;
    return length;
}

// Widens a run of ASCII, sixteen bytes at a time. Answers the end of what it wrote.
wchar_t* WidenAscii(std::string_view run, wchar_t* out)
{
    std::size_t done = 0;
    for (; done + sizeof(__m128i) <= run.size(); done += sizeof(__m128i), out += sizeof(__m128i))
    {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(run.data() + done));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(block, _mm_setzero_si128()));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out) + 1, _mm_unpackhi_epi8(block, _mm_setzero_si128()));
    }
    return std::ranges::transform(run.substr(done), out, [](char byte) { return static_cast<wchar_t>(byte); }).out;
}

// Decodes up to the end or a NUL: hands `writeAscii` each run of ASCII as a whole, and `write` each other unit.
template <typename WriteAscii, typename Write>
void Decode(std::string_view bytes, ZoIllFormedUTF8 illFormed, WriteAscii writeAscii, Write write)
{
    while (!bytes.empty() && bytes.front() != '\0')
    {
        if (const std::size_t run = MeasureAsciiRun(bytes); run > 0)
        {
            writeAscii(bytes.substr(0, run));
            bytes.remove_prefix(run);
            continue;
        }

        const Sequence sequence = ReadSequence(bytes);
        const auto length = static_cast<std::size_t>(sequence.length);
        if (sequence.value)
            WriteUnits(*sequence.value, write);
        else if (illFormed == ZoIllFormedUTF8::Latin1)
            std::ranges::for_each(bytes.substr(0, length), [&](char byte) { write(static_cast<std::uint8_t>(byte)); });
        else
            write(static_cast<wchar_t>(kReplacement));
        bytes.remove_prefix(length);
    }
}
} // namespace

bool ZoIsWellFormedUTF8(std::string_view bytes)
{
    while (!bytes.empty() && bytes.front() != '\0')
    {
        if (const std::size_t run = MeasureAsciiRun(bytes); run > 0)
        {
            bytes.remove_prefix(run);
            continue;
        }
        const Sequence sequence = ReadSequence(bytes);
        if (!sequence.value)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sequence.length));
    }
    return true;
}

bool ZoHasLoneSurrogate(std::wstring_view text)
{
    for (std::size_t at = 0; at < text.size();)
    {
        const Character character = ReadCharacter(text.substr(at));
        if (character.value == kReplacement && IsSurrogate(text[at]))
            return true;
        at += static_cast<std::size_t>(character.units);
    }
    return false;
}

std::string ZoWideToAnsi(ZoTextView text)
{
    const auto convert = [text](char* out, int size) {
        return ::WideCharToMultiByte(CP_ACP, 0, text.data(), text.GetLength(), out, size, nullptr, nullptr);
    };

    const int size = convert(nullptr, 0);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size > 0 && convert(bytes.data(), size) != size)
        bytes.clear();
    return bytes;
}

std::string ZoWideToUTF8(ZoTextView text)
{
    std::size_t size = 0;
    ForEachCharacter(text, [&size](char32_t value) { size += static_cast<std::size_t>(GetEncodedLength(value)); });

    std::string bytes(size, '\0');
    ZoWideToUTF8Buffer(text, bytes.data(), /*addNul=*/false);
    return bytes;
}

int ZoWideToUTF8Buffer(ZoTextView text, char* out, bool addNul)
{
    char* end = out;
    ForEachCharacter(text, [&end](char32_t value) { end = Encode(value, end); });
    if (addNul)
        *end = '\0';
    return static_cast<int>(end - out);
}

int ZoUTF8ToWideLength(std::string_view bytes, ZoIllFormedUTF8 illFormed)
{
    std::size_t length = 0;
    Decode(
        bytes, illFormed, [&length](std::string_view run) { length += run.size(); }, [&length](wchar_t) { ++length; });
    return static_cast<int>(length);
}

int ZoUTF8ToWide(std::string_view bytes, wchar_t* out, ZoIllFormedUTF8 illFormed)
{
    wchar_t* end = out;
    Decode(
        bytes, illFormed, [&end](std::string_view run) { end = WidenAscii(run, end); },
        [&end](wchar_t unit) { *end++ = unit; });
    *end = L'\0';
    return static_cast<int>(end - out);
}

int ZoUTF8SequenceLength(std::string_view bytes)
{
    if (bytes.empty())
        return 1;
    const Sequence sequence = ReadSequence(bytes);
    return sequence.value ? sequence.length : 1;
}
