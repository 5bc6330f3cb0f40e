// The escape forms of URLs, of XML and of backslashes.

#include "core/text/ZoString.h"

#include "core/text/ZoEscapeDecoder.h"
#include "core/text/ZoNumberText.h"
#include "core/text/ZoTextEncoding.h"

#include <algorithm>
#include <limits>

namespace
{
struct NamedEntity
{
    // Stored without the '&' and the ';'. Case matters, as "ETH" and "eth" are different letters.
    std::wstring_view name;
    wchar_t unit;
};

// The no-break space, the dashes and the right single quote decode to their plain ASCII look-alikes.
constexpr NamedEntity kNamedEntities[] = {
    {L"gt", 0x003E},     {L"lt", 0x003C},     {L"amp", 0x0026},    {L"deg", 0x00B0},    {L"ETH", 0x00D0},
    {L"eth", 0x00F0},    {L"not", 0x00AC},    {L"reg", 0x00AE},    {L"shy", 0x00AD},    {L"uml", 0x00A8},
    {L"yen", 0x00A5},    {L"auml", 0x00E4},   {L"apos", 0x0027},   {L"Auml", 0x00C4},   {L"cent", 0x00A2},
    {L"copy", 0x00A9},   {L"Euml", 0x00CB},   {L"euml", 0x00EB},   {L"Iuml", 0x00CF},   {L"iuml", 0x00EF},
    {L"macr", 0x00AF},   {L"nbsp", 0x0020},   {L"ordf", 0x00AA},   {L"ordm", 0x00BA},   {L"Ouml", 0x00D6},
    {L"ouml", 0x00F6},   {L"para", 0x00B6},   {L"quot", 0x0022},   {L"sect", 0x00A7},   {L"sup1", 0x00B9},
    {L"sup2", 0x00B2},   {L"sup3", 0x00B3},   {L"Uuml", 0x00DC},   {L"uuml", 0x00FC},   {L"yuml", 0x00FF},
    {L"ndash", 0x002D},  {L"mdash", 0x002D},  {L"iexcl", 0x00A1},  {L"pound", 0x00A3},  {L"rsquo", 0x0027},
    {L"ldquo", 0x201C},  {L"rdquo", 0x201D},  {L"Acirc", 0x00C2},  {L"acirc", 0x00E2},  {L"acute", 0x00B4},
    {L"AElig", 0x00C6},  {L"aelig", 0x00E6},  {L"Aring", 0x00C5},  {L"aring", 0x00E5},  {L"cedil", 0x00B8},
    {L"Ecirc", 0x00CA},  {L"ecirc", 0x00EA},  {L"Icirc", 0x00CE},  {L"icirc", 0x00EE},  {L"laquo", 0x00AB},
    {L"micro", 0x00B5},  {L"Ocirc", 0x00D4},  {L"ocirc", 0x00F4},  {L"raquo", 0x00BB},  {L"szlig", 0x00DF},
    {L"THORN", 0x00DE},  {L"thorn", 0x00FE},  {L"times", 0x00D7},  {L"Ucirc", 0x00DB},  {L"ucirc", 0x00FB},
    {L"Aacute", 0x00C1}, {L"aacute", 0x00E1}, {L"Agrave", 0x00C0}, {L"agrave", 0x00E0}, {L"Atilde", 0x00C3},
    {L"atilde", 0x00E3}, {L"brvbar", 0x00A6}, {L"Ccedil", 0x00C7}, {L"ccedil", 0x00E7}, {L"curren", 0x00A4},
    {L"divide", 0x00F7}, {L"Eacute", 0x00C9}, {L"eacute", 0x00E9}, {L"Egrave", 0x00C8}, {L"egrave", 0x00E8},
    {L"frac14", 0x00BC}, {L"frac12", 0x00BD}, {L"frac34", 0x00BE}, {L"hellip", 0x2026}, {L"Iacute", 0x00CD},
    {L"iacute", 0x00ED}, {L"Igrave", 0x00CC}, {L"igrave", 0x00EC}, {L"iquest", 0x00BF}, {L"middot", 0x00B7},
    {L"Ntilde", 0x00D1}, {L"ntilde", 0x00F1}, {L"plusmn", 0x00B1}, {L"Oacute", 0x00D3}, {L"oacute", 0x00F3},
    {L"Ograve", 0x00D2}, {L"ograve", 0x00F2}, {L"Oslash", 0x00D8}, {L"oslash", 0x00F8}, {L"Otilde", 0x00D5},
    {L"otilde", 0x00F5}, {L"Uacute", 0x00DA}, {L"uacute", 0x00FA}, {L"Ugrave", 0x00D9}, {L"ugrave", 0x00F9},
    {L"Yacute", 0x00DD}, {L"yacute", 0x00FD},
};

// No name or number between '&' and ';' is longer, so the search for the ';' need not go further.
constexpr std::size_t kLongestReference = 6;

constexpr wchar_t kLastAscii = 0x7F;
constexpr wchar_t kLastByteValue = 0xFF;

// Compares ranges rather than asking the C library, so the locale has no say and a letter such as
// 0xE9 counts as reserved.
bool IsUnreservedInURL(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.' ||
           c == L'_' || c == L'~';
}

// `text` starts at the '%'. "%41" gives the unit 0x41 and a length of 3; "%4" and "%zz" give
// nothing. The unit is a raw byte value, not yet a decoded character.
std::optional<ZoEscape> ReadPercentEscape(std::wstring_view text)
{
    constexpr std::size_t kLength = 3;
    const std::optional<int> byte = text.size() < kLength ? std::nullopt : ZoReadHexDigits(text.substr(1, kLength - 1));
    if (!byte)
        return std::nullopt;
    return ZoEscape{static_cast<wchar_t>(*byte), kLength};
}

bool HasEscapedNonAscii(std::wstring_view text)
{
    // The search resumes one unit further, not behind the escape, so that in "%%C3" the second '%'
    // still gets its turn.
    for (std::size_t at = text.find(L'%'); at != text.npos; at = text.find(L'%', at + 1))
    {
        if (const auto escape = ReadPercentEscape(text.substr(at)); escape && escape->unit > kLastAscii)
            return true;
    }
    return false;
}

// Decodes the runs of byte values as UTF-8. Other units pass as they are: cut to their low byte, letters could turn
// into the dots and backslashes of a path.
ZoString RepairByteRuns(std::wstring_view text)
{
    // NUL counts as no byte value here, so a decoded "%00" is copied through unchanged between two
    // runs.
    const auto isByte = [](wchar_t unit) { return unit != L'\0' && unit <= kLastByteValue; };

    ZoString repaired;
    // Each round takes a run of byte values, perhaps an empty one, and then the other units up to
    // the next run. Either the run or the rest has at least one unit, so the loop moves on.
    for (auto start = text.begin(); start != text.end();)
    {
        const auto end = std::find_if_not(start, text.end(), isByte);
        ZoString run(std::wstring_view(start, end));
        run.RepairUTF8(run);
        repaired.Append(run.View());

        start = std::find_if(end, text.end(), isByte);
        repaired.Append(std::wstring_view(end, start));
    }
    return repaired;
}

// Tab, line feed and carriage return need cases of their own: they are below the blank, and the
// default branch would escape them under kControls.
bool NeedsXMLEscape(wchar_t c, int flags)
{
    switch (c)
    {
    case L'&':
    case L'<':
    case L'>':
        return true;
    case L'"':
        return (flags & ZoXMLEscape::kQuote) != 0;
    case L'\'':
        return (flags & ZoXMLEscape::kApostrophe) != 0;
    case L'\t':
    case L'\n':
    case L'\r':
        return false;
    default:
        return c < L' ' && (flags & ZoXMLEscape::kControls) != 0;
    }
}

// Expects a unit that NeedsXMLEscape has accepted, so the default branch sees control characters
// alone: 0x1F becomes "&#x1f;". With kMaskControls they become '?', apart from 0x01, which is
// still written as a number.
void AppendXMLEscape(ZoString& text, wchar_t c, int flags)
{
    switch (c)
    {
    case L'&':
        return text.Append(L"&amp;");
    case L'<':
        return text.Append(L"&lt;");
    case L'>':
        return text.Append(L"&gt;");
    case L'"':
        return text.Append(L"&quot;");
    case L'\'':
        return text.Append(L"&apos;");
    default:
        if ((flags & ZoXMLEscape::kMaskControls) != 0 && c != L'\x01')
            return text.AppendChar(L'?');
        return text.AppendFormat(L"&#x%x;", c);
    }
}

// The value of what stands between '&' and ';', or 0 if it has none.
int GetReferenceValue(std::wstring_view reference)
{
    // Must be tested before the plain '#', which these prefixes also start with. "#x41" gives 65,
    // as does "#65".
    if (reference.starts_with(L"#x") || reference.starts_with(L"#X"))
        return ZoReadHexDigits(reference.substr(2)).value_or(0);
    if (reference.starts_with(L'#'))
        return ZoTextToInt(reference.data() + 1); // The ';' ends the number.

    const auto entity = std::ranges::find(kNamedEntities, reference, &NamedEntity::name);
    // 0 can stand for an unknown name because no entity in the table has that value.
    return entity == std::end(kNamedEntities) ? 0 : entity->unit;
}

std::optional<ZoEscape> ReadXMLReference(std::wstring_view text)
{
    // `text` starts at the '&', and the search begins behind it, so the index of the ';' is also
    // the length of the name. "&amp;" gives 3. One unit more than the longest name is searched, to
    // take in the ';' itself.
    const std::size_t length = text.substr(1, kLongestReference + 1).find(L';');
    const int value = length == text.npos ? 0 : GetReferenceValue(text.substr(1, length));
    // Refuses unknown names, "&#0;", and numbers that one unit can't hold, such as "&#65536;".
    if (value <= 0 || value > std::numeric_limits<wchar_t>::max())
        return std::nullopt;
    // The 2 stands for the '&' and the ';', which are replaced along with the name.
    return ZoEscape{static_cast<wchar_t>(value), length + 2};
}
} // namespace

// Meant for one part of a URL, not a whole one: '/', ':' and '%' are escaped too, so encoding
// twice turns "%20" into "%2520". Text outside ASCII goes through UTF-8 first, and the unit 0xE9
// becomes "%C3%A9".
void ZoString::URLEncode()
{
    if (std::ranges::all_of(*this, IsUnreservedInURL))
        return;

    ZoString encoded;
    for (const char byte : ZoWideToUTF8(*this))
        encoded.AppendPercentHex(static_cast<unsigned char>(byte));
    *this = std::move(encoded);
}

void ZoString::URLDecode(ZoPlusSign plus)
{
    // Must come before the escapes are decoded, or a plus sign written as "%2B" would become a
    // blank as well.
    if (plus == ZoPlusSign::AsBlank)
        ReplaceChar(L'+', L' ');

    // Asked before decoding, because afterwards an escaped byte can't be told from a letter that
    // was already there. Text without such escapes keeps its own letters between 0x80 and 0xFF
    // untouched.
    const bool holdsUTF8 = HasEscapedNonAscii(View());
    ZoDecodeEscapes(*this, L'%', ReadPercentEscape);
    if (holdsUTF8)
        *this = RepairByteRuns(View());
}

void ZoString::AppendPercentHex(wchar_t byte)
{
    assert(byte <= kLastByteValue);
    if (IsUnreservedInURL(byte))
        AppendChar(byte);
    else
        AppendFormat(L"%%%2X", byte);
}

void ZoString::XMLEncode(int flags)
{
    if (std::ranges::none_of(*this, [flags](wchar_t c) { return NeedsXMLEscape(c, flags); }))
        return;

    // Text of 200 units gets room for 220, a guess that spares regrowth when few units need
    // escaping.
    constexpr std::size_t kUnitsPerSpareUnit = 10;
    ZoString encoded;
    encoded.Reserve(View().size() + View().size() / kUnitsPerSpareUnit);

    for (const wchar_t c : *this)
    {
        if (NeedsXMLEscape(c, flags))
            AppendXMLEscape(encoded, c, flags);
        else
            encoded.AppendChar(c);
    }
    *this = std::move(encoded);
}

void ZoString::XMLDecode()
{
    ZoDecodeEscapes(*this, L'&', ReadXMLReference);
}

void ZoString::DecodeUnicodeEscapes()
{
    ZoDecodeEscapes(*this, L'\\', ZoReadUnicodeEscape);
}

void ZoString::Unescape()
{
    ZoDecodeEscapes(*this, L'\\', ZoReadBackslashEscape);
}
