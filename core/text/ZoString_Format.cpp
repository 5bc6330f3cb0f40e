// The formatter behind ZoString::Format.

#include "core/text/ZoString.h"

#include "core/text/ZoNumberText.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace
{
using ZoNumberBase::kDecimal;
using ZoNumberBase::kHexadecimal;

constexpr int kDigitsOf32Bits = 8;
constexpr int kDigitsOf64Bits = 16;

// What stands between a '%' and the end of its conversion.
struct Conversion
{
    bool padWithBlanks = false;
    std::optional<int> width;
    // Absent and 0 differ: without a precision WriteDouble drops trailing zeros, with one it pads
    // to that many decimals.
    std::optional<int> precision;
    wchar_t letter = L'\0'; // NUL when the format ends first.

    // The width goes before the precision, and both count digits without the sign. With "%5d", 42
    // becomes "00042" and -42 becomes "-00042"; with "% 5d", 42 gets three blanks in front.
    [[nodiscard]] int GetMinDigits() const { return width.value_or(precision.value_or(0)); }
    [[nodiscard]] int GetIntegerFlags() const { return padWithBlanks ? ZoIntegerFormat::kPadWithBlanks : 0; }
};

bool SkipPrefix(std::wstring_view& format, std::wstring_view prefix)
{
    const bool found = format.starts_with(prefix);
    if (found)
        format.remove_prefix(prefix.size());
    return found;
}

std::optional<int> ReadCount(std::wstring_view& format)
{
    // When the digits reach the end of the format the search returns npos, which the minimum turns
    // into the remaining size.
    const std::size_t length = std::min(format.find_first_not_of(L"0123456789"), format.size());
    if (length == 0)
        return std::nullopt;

    // Gets a bare pointer and so reads on until something that isn't a digit; the NUL behind the
    // whole format ends a number that stands last.
    const int count = ZoTextToInt(format.data());
    format.remove_prefix(length);
    return count;
}

// Every cell is 64 bits wide, so a size prefix means nothing; but it is one only before certain letters.
void SkipSizePrefix(std::wstring_view& format, std::wstring_view prefix, std::wstring_view letters)
{
    // Tried on a copy, so that a prefix before some other letter stays in the format. In "%ld" the
    // 'l' is dropped, but in "%lf" it becomes the conversion letter itself.
    std::wstring_view rest = format;
    if (SkipPrefix(rest, prefix) && (rest.empty() || letters.find(rest.front()) != letters.npos))
        format = rest;
}

// `format` starts after the '%' and is moved past the conversion.
Conversion ReadConversion(std::wstring_view& format)
{
    // The parts are read in one fixed order: blank, width, precision, size, letter. A '0' before
    // the width is just its first digit, so "%02d" has the width 2.
    Conversion conversion;
    conversion.padWithBlanks = SkipPrefix(format, L" ");
    conversion.width = ReadCount(format);
    // A point without digits behind it counts as a precision of 0.
    if (SkipPrefix(format, L"."))
        conversion.precision = ReadCount(format).value_or(0);
    SkipSizePrefix(format, L"I64", L"du");
    SkipSizePrefix(format, L"l", L"dusx");

    if (!format.empty())
    {
        conversion.letter = format.front();
        format.remove_prefix(1);
    }
    return conversion;
}

// Builds the text of one format, taking the cells in order.
class Formatter
{
public:
    explicit Formatter(std::span<const ZoFormatArg* const> cells) : m_cells(cells) {}

    // Copies the plain text up to each '%' and lets ReadConversion move `format` past the
    // conversion, so each search starts on unread text. The result is moved out at the end, so a
    // Formatter serves for one run.
    ZoString Run(std::wstring_view format)
    {
        for (auto percent = format.find(L'%'); percent != format.npos; percent = format.find(L'%'))
        {
            m_text.Append(format.substr(0, percent));
            format.remove_prefix(percent + 1);
            Write(ReadConversion(format));
        }
        m_text.Append(format);
        return std::move(m_text);
    }

private:
    // An absent cell reads as an empty one.
    ZoFormatArg TakeCell()
    {
        // The index moves past a null entry too, which keeps the later conversions matched with
        // their own cells.
        const ZoFormatArg* cell = m_nextCell < m_cells.size() ? m_cells[m_nextCell++] : nullptr;
        return cell ? *cell : ZoFormatArg();
    }

    // A cell of another type is used up all the same and reads as 0.
    std::int64_t TakeInteger()
    {
        const ZoFormatArg cell = TakeCell();
        return cell.type == ZoFormatArg::Type::Integer ? cell.integer : 0;
    }

    void Write(const Conversion& conversion)
    {
        switch (conversion.letter)
        {
        case L'\0':
            return;
        case L'c':
            return WriteCharacter();
        case L'd':
        case L'i':
            return WriteSigned(conversion);
        case L'u':
            return WriteUnsigned(static_cast<std::uint64_t>(TakeInteger()), conversion.GetMinDigits(), kDecimal,
                                 conversion.GetIntegerFlags());
        case L'x':
            return WriteHexadecimal(conversion, 0, ZoIntegerFormat::kLowerCase);
        case L'X':
            return WriteHexadecimal(conversion, 0, 0);
        case L'h':
            // 'h' is a conversion here and not a size prefix: 255 becomes "0x000000FF".
            return WriteHexadecimal(conversion, kDigitsOf32Bits, ZoIntegerFormat::kHexPrefix);
        case L'p':
            return WriteHexadecimal(conversion, kDigitsOf64Bits, 0);
        case L'f':
            return WriteDouble(conversion);
        case L's':
        case L'S':
            // For text the width is an upper limit and not padding: "%3s" turns "abcdef" into
            // "abc". The precision has no effect.
            return WriteText(static_cast<std::size_t>(conversion.width.value_or(std::numeric_limits<int>::max())));
        default:
            // "%%" ends up here and writes one '%'. An unknown letter is written as it is; neither
            // takes a cell.
            return m_text.AppendChar(conversion.letter);
        }
    }

    void WriteCharacter()
    {
        const std::int64_t value = TakeInteger();
        // NUL, negative values and those beyond one unit write nothing, though their cell is used
        // up.
        if (value > 0 && value <= std::numeric_limits<wchar_t>::max())
            m_text.AppendChar(static_cast<wchar_t>(value));
    }

    void WriteSigned(const Conversion& conversion)
    {
        std::array<wchar_t, ZoString::kIntegerBufferSize> buffer{};
        int length = 0;
        ZoString::FormatInt64(buffer, length, TakeInteger(), conversion.GetMinDigits(), kDecimal,
                              conversion.GetIntegerFlags());
        m_text.Append(std::wstring_view(buffer.data(), static_cast<std::size_t>(length)));
    }

    void WriteUnsigned(std::uint64_t value, int minDigits, int base, int flags)
    {
        std::array<wchar_t, ZoString::kIntegerBufferSize> buffer{};
        int length = 0;
        ZoString::FormatUInt64(buffer, length, value, minDigits, base, flags);
        m_text.Append(std::wstring_view(buffer.data(), static_cast<std::size_t>(length)));
    }

    void WriteHexadecimal(const Conversion& conversion, int minDigits, int flags)
    {
        // A negative 32-bit value, such as an error code, arrives sign-extended but should read as 8 digits.
        constexpr std::uint64_t kUpperHalf = 0xFFFFFFFF'00000000;
        auto value = static_cast<std::uint64_t>(TakeInteger());
        // -2147024891 arrives as 0xFFFFFFFF80070005 and is written as "80070005". Asking for more
        // than 8 digits, as "%16X" does, keeps the upper half.
        if ((value & kUpperHalf) == kUpperHalf && conversion.GetMinDigits() <= kDigitsOf32Bits)
            value &= ~kUpperHalf;

        WriteUnsigned(value, std::max(minDigits, conversion.GetMinDigits()), kHexadecimal,
                      flags | conversion.GetIntegerFlags());
    }

    void WriteDouble(const Conversion& conversion)
    {
        const ZoFormatArg cell = TakeCell();
        const double value = cell.type == ZoFormatArg::Type::Double ? cell.real : 0;
        const ZoTrailingZeros zeros = conversion.precision ? ZoTrailingZeros::Pad : ZoTrailingZeros::Drop;
        // The width counts integer digits, not the whole text: "%3.1f" writes 2.5 as "002.5",
        // given a point as the separator. Without a precision, -1 asks for as many decimals as the
        // value needs.
        m_text.Append(
            ZoString::FromDouble(value, conversion.precision.value_or(-1), zeros, conversion.width.value_or(0)));
    }

    // The limit may stand for a missing NUL, so nothing beyond it is read.
    void WriteText(std::size_t limit)
    {
        constexpr const wchar_t* kNullText = L"(null)";
        const ZoFormatArg cell = TakeCell();
        // A String cell without a string matches no branch and writes nothing, as does a number or
        // an absent cell; null wide or UTF-8 text is written as "(null)".
        if (cell.type == ZoFormatArg::Type::String && cell.string)
        {
            m_text.Append(cell.string->View().substr(0, limit));
        }
        else if (cell.type == ZoFormatArg::Type::WideText)
        {
            m_text.Append(cell.wideText ? std::wstring_view(cell.wideText, ::wcsnlen(cell.wideText, limit))
                                        : kNullText);
        }
        else if (cell.type == ZoFormatArg::Type::UTF8Text)
        {
            ZoString decoded = kNullText;
            if (cell.utf8Text)
                decoded.SetFromUTF8(std::string_view(cell.utf8Text, ::strnlen(cell.utf8Text, limit)));
            // For UTF-8 text the limit has counted bytes before decoding, not the units appended
            // here.
            m_text.Append(decoded);
        }
    }

    // Borrowed from the caller, who must keep the cells alive until Run returns.
    std::span<const ZoFormatArg* const> m_cells;
    std::size_t m_nextCell = 0;
    ZoString m_text;
};
} // namespace

// Adds to what `out` already holds. Null `args` or a negative count means no cells, and
// conversions then read empty ones: "%d" writes 0 and "%s" nothing.
void ZoString::FormatArgs(const wchar_t* format, const ZoFormatArg* const args[], int argCount, ZoString& out)
{
    // Built aside, because `out` may be the format or one of its arguments.
    const auto cellCount = static_cast<std::size_t>(args ? std::max(argCount, 0) : 0);
    out.Append(Formatter({args, cellCount}).Run(ZoTextView(format)));
}
