#pragma once

// The flags, option records and small result records of ZoString's operations.

namespace ZoNumberBase
{
inline constexpr int kDecimal = 10;
inline constexpr int kHexadecimal = 16;
} // namespace ZoNumberBase

// Flags of ZoString::FormatInt64 and ZoString::FormatUInt64.
namespace ZoIntegerFormat
{
inline constexpr int kLowerCase = 1;
inline constexpr int kPlusSign = 2;
inline constexpr int kHexPrefix = 4;
inline constexpr int kThousands = 8; // Signed values only.
inline constexpr int kOrdinal = 16;  // Signed values only: 1st, 2nd, 3rd.
inline constexpr int kPadWithBlanks = 32;
} // namespace ZoIntegerFormat

// Whether ZoString::FromDouble writes all of its decimals, or drops the zeros at their end.
enum class ZoTrailingZeros
{
    Drop,
    Pad, // to the number of decimals asked for
};

// Flags of ZoString::FromDouble.
namespace ZoDoubleFormat
{
inline constexpr int kAlwaysPoint = 1; // '.' whatever the locale, for text that is stored or sent.
inline constexpr int kPlusSign = 2;
inline constexpr int kOmitZeroInteger = 4;
} // namespace ZoDoubleFormat

// What ZoString::XMLEncode escapes besides '&', '<' and '>'.
namespace ZoXMLEscape
{
inline constexpr int kApostrophe = 4;
inline constexpr int kQuote = 8;
inline constexpr int kControls = 16;     // All below U+0020 but TAB, LF and CR.
inline constexpr int kMaskControls = 32; // With kControls: they become '?', except U+0001.
} // namespace ZoXMLEscape

// What ZoString::BeforeFirstOf and ZoString::AfterLastOf answer when no character of the set occurs.
enum class ZoIfNoneFound
{
    Whole, // the whole string
    Empty,
};

// Whether ZoString::GetBuffer hands back the text that the block holds, or a block whose contents the caller is about
// to overwrite, which saves copying them.
enum class ZoBufferContents
{
    Keep,
    Discard,
};

// What ZoString::URLDecode makes of a '+': a blank, as a query's form encoding means it, or a plus, as in a path.
enum class ZoPlusSign
{
    Kept,
    AsBlank,
};

// What ZoString::Set does with a leading byte order mark: keeps it as text, or drops it, swapping the bytes of every
// unit when the mark is reversed.
enum class ZoByteOrderMark
{
    Kept,
    Handled,
};

// What an ill-formed part of UTF-8 (an overlong form, an encoded surrogate, a cut sequence, a stray byte) decodes to.
enum class ZoIllFormedUTF8
{
    // One U+FFFD for each maximal subpart, as the Unicode standard recommends.
    Replace,
    // Each byte as the Latin-1 character of its value, for bytes that may have come from an 8-bit code page.
    Latin1,
};

enum class ZoEncoding
{
    Detect = 0,
    Ansi = 1,
    UTF8 = 2,
    UTF16 = 3,
    UTF8WithOptionalMark = 5,
    UTF32 = 6,
};

enum class ZoTokenKind
{
    None = 0,
    Whitespace = 1,
    Word = 2,
    Digits = 3,
    Other = 4,
};

// The characters from `start` up to, but without, `end`.
struct ZoTextRange
{
    int start = 0;
    int end = 0;

    [[nodiscard]] bool Contains(int position) const { return position >= start && position < end; }
    bool operator==(const ZoTextRange&) const = default;
};

struct ZoBetweenOptions
{
    bool includeMarkers = false;
    bool nested = false; // Each further opening marker needs a closing one of its own.
    bool toEndIfUnclosed = false;
};

// One pattern of ZoString::ReplaceMulti. A null `with` deletes what is found.
struct ZoReplacement
{
    const wchar_t* find = nullptr;
    const wchar_t* with = nullptr;
};

struct ZoReplaceOptions
{
    bool caseSensitive = true;
    bool keepFound = false;          // Keep the matched text, to wrap it in the prefix and suffix.
    const wchar_t* prefix = nullptr; // Written before every hit.
    const wchar_t* suffix = nullptr; // Written after every hit.
};
