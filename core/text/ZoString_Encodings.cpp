// How ZoString decodes bytes.

#include "core/text/ZoString.h"

#include "core/Win32.h"
#include "core/containers/ZoBuffer.h"
#include "core/text/ZoTextEncoding.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>

namespace
{
// Decoded texts get one of two usual sizes, a word's or a path's, so that the block cache can serve them.
constexpr int kShortTextLength = 32;
constexpr int kPathLength = 260;

// Both marks are values of the first unit as loaded into a char32_t on a little-endian machine.
// The bytes 00 00 FE FF load as 0xFFFE0000, which tells that the units after them need their bytes
// swapped.
constexpr char32_t kUTF32Mark = 0xFEFF;
constexpr char32_t kReversedUTF32Mark = 0xFFFE0000;
constexpr std::string_view kUTF8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUTF16Mark = "\xFF\xFE";
constexpr std::string_view kReversedUTF16Mark = "\xFE\xFF";

// Enough zero bytes to complete a cut unit of any size and add a whole one.
constexpr std::int64_t kTerminatorSize = 8;

bool IsAscii(char byte)
{
    // The cast makes the test hold whether plain char is signed or not.
    return static_cast<signed char>(byte) >= 0;
}

// Whether the bytes hold a multi-byte sequence, and nothing but those and ASCII.
bool LooksLikeUTF8(std::string_view bytes)
{
    bool hasSequence = false;
    while (!bytes.empty())
    {
        const int length = ZoUTF8SequenceLength(bytes);
        // A length of 1 for a byte above 0x7F means that no sequence starts there, so the text
        // must be in some other encoding.
        if (length == 1 && !IsAscii(bytes.front()))
            return false;

        hasSequence = hasSequence || length > 1;
        bytes.remove_prefix(static_cast<std::size_t>(length));
    }
    // Plain ASCII and empty input give false, so that DetectEncoding goes on to look for wide
    // units or falls back to Ansi.
    return hasSequence;
}

// Marks decide first, then the zeros inside the text. "AB" in UTF-16 is 41 00 42 00; without the
// last zero, the first one is at index 1 with a letter behind it, hence UTF16. In UTF-32 three
// zeros follow the 41, hence UTF32.
ZoEncoding DetectEncoding(std::string_view bytes)
{
    if (bytes.starts_with(kUTF16Mark) || bytes.starts_with(kReversedUTF16Mark))
        return ZoEncoding::UTF16;
    if (bytes.starts_with(kUTF8Mark))
        return ZoEncoding::UTF8WithOptionalMark;

    // Zeros at the end are a terminator; only those inside the text tell of wide units.
    while (bytes.ends_with('\0'))
        bytes.remove_suffix(1);

    const std::size_t firstZero = bytes.find('\0');
    if (LooksLikeUTF8(bytes.substr(0, firstZero)))
        return ZoEncoding::UTF8;
    if (firstZero == bytes.npos)
        return ZoEncoding::Ansi;

    using namespace std::string_view_literals;
    return bytes.substr(firstZero).starts_with("\0\0\0"sv) ? ZoEncoding::UTF32 : ZoEncoding::UTF16;
}
} // namespace

void ZoString::SetFromAnsi(const char* text)
{
    const int size = CheckLength(std::string_view(text ? text : "").size());
    // MultiByteToWideChar treats a length of 0 as an error, so empty and null text are settled
    // here.
    if (size == 0)
    {
        Empty();
        return;
    }

    wchar_t* buffer = GetBuffer(size, ZoCapacity::Exact, ZoBufferContents::Discard);
    ReleaseBuffer(::MultiByteToWideChar(CP_ACP, 0, text, size, buffer, size));
}

void ZoString::SetFromUTF8(const char* text)
{
    SetFromUTF8(std::string_view(text ? text : ""));
}

void ZoString::SetFromUTF8(std::string_view bytes, ZoIllFormedUTF8 illFormed)
{
    // Called for its check alone; the room is worked out from the length in wide units.
    CheckLength(bytes.size());
    // Measuring and converting must use the same `illFormed`, or the text written could be longer
    // than the room asked for.
    const int length = ZoUTF8ToWideLength(bytes, illFormed);
    if (length == 0)
    {
        Empty();
        return;
    }

    // 10 units get room for 32, 33 units get 260, and 300 units get just 300.
    const int room = length <= kShortTextLength ? kShortTextLength : std::max(length, kPathLength);
    ReleaseBuffer(ZoUTF8ToWide(bytes, GetBuffer(room, ZoCapacity::Exact, ZoBufferContents::Discard), illFormed));
}

void ZoString::SetFromUTF32(const char32_t* text)
{
    std::u32string_view units = text ? text : U"";
    const bool swapped = units.starts_with(kReversedUTF32Mark);
    if (swapped || units.starts_with(kUTF32Mark))
        units.remove_prefix(1);

    Empty();
    for (const char32_t unit : units)
    {
        const char32_t value = swapped ? ::_byteswap_ulong(unit) : unit;
        // A value above 0xFFFF, such as U+1F600, becomes a single '?' and not a surrogate pair.
        AppendChar(value <= std::numeric_limits<wchar_t>::max() ? static_cast<wchar_t>(value) : L'?');
    }
}

// Takes the low byte of each unit and decodes the bytes anew: the units 0xC3 0xA9 become the
// single unit 0xE9. The bytes are copied out before this string changes, so `source` may be this
// very string, as it is in RepairByteRuns.
void ZoString::RepairUTF8(const ZoString& source)
{
    std::string bytes(source.View().size(), '\0');
    std::ranges::transform(source, bytes.begin(), [](wchar_t unit) { return static_cast<char>(unit); });
    SetFromUTF8(bytes, ZoIllFormedUTF8::Latin1);
}

ZoString ZoString::FromBuffer(ZoBuffer& buffer, ZoEncoding encoding)
{
    // The UTF-16, UTF-32 and Ansi branches pass a pointer without a length and rely on these zeros
    // to stop. A UTF-32 unit cut after one byte needs 3 zeros, and a whole terminator 4 more,
    // which 8 covers.
    if (!buffer.Grow(kTerminatorSize, ZoBuffer::Fill::Zeros, ZoBuffer::kDefaultStep, ZoBuffer::Added::Spare))
        throw std::bad_alloc();

    // Fetched after Grow, since a pointer taken earlier would dangle if growing moved the block.
    const void* data = buffer.GetData();
    const std::string_view bytes(static_cast<const char*>(data), buffer.View().size());

    ZoString text;
    switch (encoding == ZoEncoding::Detect ? DetectEncoding(bytes) : encoding)
    {
    case ZoEncoding::UTF8:
        text.SetFromUTF8(bytes);
        break;
    case ZoEncoding::UTF8WithOptionalMark:
        text.SetFromUTF8(bytes.starts_with(kUTF8Mark) ? bytes.substr(kUTF8Mark.size()) : bytes);
        break;
    case ZoEncoding::UTF16:
        text.Set(static_cast<const wchar_t*>(data), ZoByteOrderMark::Handled);
        break;
    case ZoEncoding::UTF32:
        text.SetFromUTF32(static_cast<const char32_t*>(data));
        break;
    default:
        text.SetFromAnsi(bytes.data());
        break;
    }
    return text;
}
