#include "core/text/ZoTextEncoding.h"

#include "core/Win32.h"

#include <algorithm>
#include <bit>
#include <cstdint>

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

// Answers how many sequences there were before the end or a NUL.
template <typename Visit>
int ForEachSequence(std::string_view bytes, Visit visit)
{
    int count = 0;
    for (; !bytes.empty() && bytes.front() != '\0'; ++count)
    {
        const bool isAscii = static_cast<std::uint8_t>(bytes.front()) < kFirstTwoByteUnit;
        const auto length = static_cast<std::size_t>(isAscii ? 1 : ZoUTF8SequenceLength(bytes));
        visit(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return count;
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
    return ForEachSequence(bytes, [](std::string_view) {});
}

int ZoUTF8ToWide(std::string_view bytes, wchar_t* out)
{
    const int length = ForEachSequence(bytes, [&out](std::string_view sequence) { *out++ = Decode(sequence); });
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
