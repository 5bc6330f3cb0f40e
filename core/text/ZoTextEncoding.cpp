#include "core/text/ZoTextEncoding.h"

#include "core/Win32.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>

namespace
{
constexpr int kLongestSequence = 4;
constexpr int kLongestWrittenSequence = 3;

constexpr wchar_t kFirstTwoByteUnit = 0x80;
constexpr wchar_t kFirstThreeByteUnit = 0x800;

// Every byte after a sequence's first is 10xxxxxx.
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationPayload = 0x3F;
constexpr int kContinuationBits = 6;

// A first byte starts with as many ones as its sequence has bytes.
constexpr unsigned kByteOfOnes = 0xFF;

int CountLeadingOnes(char byte)
{
    return std::countl_one(static_cast<std::uint8_t>(byte));
}

int GetEncodedLength(wchar_t unit)
{
    return unit < kFirstTwoByteUnit ? 1 : unit < kFirstThreeByteUnit ? 2 : kLongestWrittenSequence;
}

char* Encode(wchar_t unit, char* out)
{
    const int length = GetEncodedLength(unit);
    unsigned bits = unit;
    for (int index = length - 1; index > 0; --index, bits >>= kContinuationBits)
        out[index] = static_cast<char>(kContinuationMark | (bits & kContinuationPayload));
    out[0] = static_cast<char>(length == 1 ? bits : bits | ~(kByteOfOnes >> length));
    return out + length;
}

wchar_t Decode(std::string_view sequence)
{
    unsigned bits = static_cast<std::uint8_t>(sequence.front());
    if (sequence.size() == 1)
        return static_cast<wchar_t>(bits);
    if (sequence.size() == kLongestSequence)
        return L'?';

    bits &= kByteOfOnes >> sequence.size();
    for (const char byte : sequence.substr(1))
        bits = (bits << kContinuationBits) | (static_cast<std::uint8_t>(byte) & kContinuationPayload);
    return static_cast<wchar_t>(bits);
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
           static_cast<std::uint8_t>(bytes[length]) < kFirstTwoByteUnit)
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

// Visits each run of ASCII as a whole and each other sequence alone. Answers how many sequences there were before the
// end or a NUL.
template <typename VisitAscii, typename Visit>
int ForEachSequence(std::string_view bytes, VisitAscii visitAscii, Visit visit)
{
    std::size_t count = 0;
    while (!bytes.empty() && bytes.front() != '\0')
    {
        if (const std::size_t run = MeasureAsciiRun(bytes); run > 0)
        {
            visitAscii(bytes.substr(0, run));
            bytes.remove_prefix(run);
            count += run;
            continue;
        }
        const auto length = static_cast<std::size_t>(ZoUTF8SequenceLength(bytes));
        visit(bytes.substr(0, length));
        bytes.remove_prefix(length);
        ++count;
    }
    return static_cast<int>(count);
}
} // namespace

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
    for (const wchar_t unit : text)
        size += static_cast<std::size_t>(GetEncodedLength(unit));

    std::string bytes(size, '\0');
    ZoWideToUTF8Buffer(text, bytes.data(), /*addNul=*/false);
    return bytes;
}

int ZoWideToUTF8Buffer(ZoTextView text, char* out, bool addNul)
{
    char* end = out;
    for (const wchar_t unit : text)
        end = Encode(unit, end);
    if (addNul)
        *end = '\0';
    return static_cast<int>(end - out);
}

int ZoUTF8ToWideLength(std::string_view bytes)
{
    return ForEachSequence(
        bytes, [](std::string_view) {}, [](std::string_view) {});
}

int ZoUTF8ToWide(std::string_view bytes, wchar_t* out)
{
    const auto widen = [&out](std::string_view run) { out = WidenAscii(run, out); };
    const int length = ForEachSequence(bytes, widen, [&out](std::string_view sequence) { *out++ = Decode(sequence); });
    *out = L'\0';
    return length;
}

int ZoUTF8SequenceLength(std::string_view bytes)
{
    const int length = bytes.empty() ? 0 : CountLeadingOnes(bytes.front());
    if (length < 2 || length > kLongestSequence || length > std::ssize(bytes))
        return 1;

    const auto isContinuation = [](char byte) { return CountLeadingOnes(byte) == 1; };
    return std::all_of(bytes.begin() + 1, bytes.begin() + length, isContinuation) ? length : 1;
}
