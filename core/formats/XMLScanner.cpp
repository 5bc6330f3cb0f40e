#include "core/formats/XMLScanner.h"

#include "core/text/ZoEscapeDecoder.h"
#include "core/text/ZoNumberText.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr std::size_t kNotFound = std::wstring_view::npos;

constexpr std::wstring_view kWhitespace = L" \t\n\r";
constexpr std::wstring_view kTagNameEnds = L" \t\n\r/>";
constexpr std::wstring_view kAttributeNameEnds = L"= \t\n\r>/?";
constexpr std::wstring_view kUnquotedValueEnds = L" \t\n\r>";
constexpr std::wstring_view kAttributeListEnds = L">/?";
constexpr std::wstring_view kQuotes = L"\"'";
// The first letters of ELEMENT, ENTITY, ATTLIST and NOTATION.
constexpr std::wstring_view kDeclarationLetters = L"EAN";

constexpr std::wstring_view kCommentOpen = L"<!--";
constexpr std::wstring_view kCommentClose = L"-->";
constexpr std::wstring_view kInstructionOpen = L"<?";
constexpr std::wstring_view kInstructionClose = L"?>";
constexpr std::wstring_view kMarkupOpen = L"<!";

bool IsOneOf(std::wstring_view text, std::size_t at, std::wstring_view set)
{
    return at < text.size() && set.find(text[at]) != kNotFound;
}

std::size_t SkipTo(std::wstring_view text, std::size_t from, std::wstring_view set)
{
    return std::min(text.find_first_of(set, from), text.size());
}

std::size_t SkipWhitespace(std::wstring_view text, std::size_t from)
{
    return std::min(text.find_first_not_of(kWhitespace, from), text.size());
}

// The offset behind the next `marker`, or kNotFound.
std::size_t SkipPast(std::wstring_view text, std::size_t from, std::wstring_view marker)
{
    const std::size_t at = text.find(marker, from);
    return at == kNotFound ? kNotFound : at + marker.size();
}

std::size_t SkipQuoted(std::wstring_view text, std::size_t quoteAt)
{
    return SkipPast(text, quoteAt + 1, text.substr(quoteAt, 1));
}

bool StartsName(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || c == L':' || c == L'_' || c >= L'a';
}

bool StartsDeclaration(std::wstring_view text)
{
    return text.starts_with(kMarkupOpen) && IsOneOf(text, kMarkupOpen.size(), kDeclarationLetters);
}

// A quote counts only where it opens an attribute's value.
std::size_t MeasureStartTag(std::wstring_view tag)
{
    std::size_t at = SkipTo(tag, 1, kTagNameEnds);
    while ((at = tag.find_first_of(L"=>", at)) != kNotFound)
    {
        if (tag[at] == L'>')
            return at + 1;

        at = SkipWhitespace(tag, at + 1);
        if (IsOneOf(tag, at, kQuotes))
            at = SkipQuoted(tag, at);
    }
    return kNotFound;
}

std::size_t MeasureDocumentType(std::wstring_view node)
{
    int depth = 1;
    std::size_t at = kMarkupOpen.size();
    while ((at = node.find_first_of(L"<>\"'", at)) != kNotFound)
    {
        const std::wstring_view rest = node.substr(at);
        if (IsOneOf(node, at, kQuotes))
        {
            at = SkipQuoted(node, at);
        }
        else if (rest.starts_with(kCommentOpen))
        {
            at = SkipPast(node, at + kCommentOpen.size(), kCommentClose);
        }
        else if (rest.starts_with(kInstructionOpen))
        {
            at = SkipPast(node, at + kInstructionOpen.size(), kInstructionClose);
        }
        else
        {
            ++at;
            if (StartsDeclaration(rest))
                ++depth;
            else if (rest.front() == L'>' && --depth == 0)
                return at;
        }
    }
    return kNotFound;
}

// Scans the one node that starts with '<' at an offset.
class MarkupScanner
{
public:
    MarkupScanner(std::wstring_view text, int start)
        : m_node(text.substr(static_cast<std::size_t>(start))), m_start(start)
    {
    }

    [[nodiscard]] XMLNode Scan() const
    {
        if (m_node.starts_with(L"</"))
            return EndingWith(XMLNodeKind::EndTag, L"</", L">", L"Element end tag");
        if (m_node.starts_with(kInstructionOpen))
            return EndingWith(XMLNodeKind::ProcessingInstruction, kInstructionOpen, kInstructionClose,
                              L"Processing instruction");
        if (m_node.starts_with(kMarkupOpen))
            return ScanAfterExclamationMark();
        if (m_node.size() > 1 && StartsName(m_node[1]))
            return Terminated(XMLNodeKind::Element, MeasureStartTag(m_node), L"Element tag");
        return Incorrect(L"<", L"tag name character");
    }

private:
    [[nodiscard]] XMLNode ScanAfterExclamationMark() const
    {
        if (m_node.starts_with(kCommentOpen))
            return EndingWith(XMLNodeKind::Comment, kCommentOpen, kCommentClose, L"Comment");
        if (m_node.starts_with(L"<!-"))
            return Incorrect(L"<!-", L"comment tag");
        if (m_node.starts_with(L"<![C"))
            return EndingWith(XMLNodeKind::CDATASection, L"<![C", L"]]>", L"CDATA Section");
        if (m_node.starts_with(L"<!["))
            return Incorrect(L"<![", L"tag");
        if (m_node.starts_with(L"<!D"))
            return Terminated(XMLNodeKind::DocumentType, MeasureDocumentType(m_node), L"Doctype");
        if (StartsDeclaration(m_node))
            return Skipped(ZoString());
        return Incorrect(kMarkupOpen, L"! tag");
    }

    XMLNode EndingWith(XMLNodeKind kind, std::wstring_view open, std::wstring_view close, const wchar_t* what) const
    {
        return Terminated(kind, SkipPast(m_node, open.size(), close), what);
    }

    // A node of that length, or a bad one up to the end of the text if the length is kNotFound.
    XMLNode Terminated(XMLNodeKind kind, std::size_t length, const wchar_t* what) const
    {
        if (length != kNotFound)
            return {kind, m_start, static_cast<int>(length)};
        return {XMLNodeKind::Bad, m_start, static_cast<int>(m_node.size()),
                ZoString::Format(L"%s at offset %d unterminated", what, m_start)};
    }

    // The character behind `accepted` is wrong, unless the text ends before it.
    XMLNode Incorrect(std::wstring_view accepted, const wchar_t* what) const
    {
        if (m_node == accepted)
            return Terminated(XMLNodeKind::Bad, kNotFound, L"tag");
        return Skipped(ZoString::Format(L"Incorrect %s at offset %d", what, m_start));
    }

    [[nodiscard]] XMLNode Skipped(ZoString error) const
    {
        const std::size_t length = std::min(SkipPast(m_node, 0, L">"), m_node.size());
        return {XMLNodeKind::Bad, m_start, static_cast<int>(length), std::move(error)};
    }

    std::wstring_view m_node;
    int m_start;
};

ZoTextRange MakeRange(std::size_t start, std::size_t end)
{
    return {static_cast<int>(start), static_cast<int>(end)};
}

// Reads the value that starts at an offset behind '='.
XMLAttributeScan ScanValue(std::wstring_view text, std::size_t start)
{
    if (!IsOneOf(text, start, kQuotes))
    {
        const std::size_t end = SkipTo(text, start, kUnquotedValueEnds);
        return {text.substr(start, end - start), MakeRange(start, end), /*hasEqualsSign=*/true};
    }

    const std::size_t closingQuote = SkipTo(text, start + 1, text.substr(start, 1));
    return {text.substr(start + 1, closingQuote - start - 1), MakeRange(start, std::min(closingQuote + 1, text.size())),
            /*hasEqualsSign=*/true};
}

std::optional<ZoEscape> ReadNumericReference(std::wstring_view text)
{
    constexpr std::size_t kPrefixLength = 2;
    constexpr std::size_t kLongestNumber = 7;
    const std::wstring_view number = text.substr(kPrefixLength, kLongestNumber + 1);
    const std::size_t length = number.find(L';');
    if (length == kNotFound)
        return std::nullopt;

    // The ';' ends either reading.
    const auto unit =
        static_cast<wchar_t>(number.starts_with(L'x') ? ZoHexTextToInt(number.data() + 1) : ZoTextToInt(number.data()));
    if (unit == L'\0')
        return std::nullopt;
    return ZoEscape{unit, kPrefixLength + length + 1};
}

std::optional<ZoEscape> ReadReference(std::wstring_view text)
{
    static constexpr std::pair<std::wstring_view, wchar_t> kEntities[] = {
        {L"&lt;", L'<'}, {L"&amp;", L'&'}, {L"&gt;", L'>'}, {L"&apos;", L'\''}, {L"&quot;", L'"'},
    };

    if (text.starts_with(L"&#"))
        return ReadNumericReference(text);

    for (const auto& [entity, unit] : kEntities)
    {
        if (text.starts_with(entity))
            return ZoEscape{unit, entity.size()};
    }
    return std::nullopt;
}
} // namespace

XMLNode ScanXMLNode(std::wstring_view text, int start)
{
    if (start < 0 || start >= std::ssize(text))
        return {XMLNodeKind::EndOfText, start, 0};

    const std::wstring_view rest = text.substr(static_cast<std::size_t>(start));
    if (rest.starts_with(L'<'))
        return MarkupScanner(text, start).Scan();

    const std::wstring_view run = rest.substr(0, rest.find(L'<'));
    const bool isBlank = SkipWhitespace(run, 0) == run.size();
    return {isBlank ? XMLNodeKind::Whitespace : XMLNodeKind::Text, start, static_cast<int>(run.size())};
}

std::wstring_view GetXMLTagName(std::wstring_view text, int start)
{
    text.remove_prefix(static_cast<std::size_t>(start) + 1);
    if (text.starts_with(L'/'))
        text.remove_prefix(1);
    return text.substr(0, text.find_first_of(kTagNameEnds));
}

bool IsXMLPathDelimiter(wchar_t c)
{
    return c == L' ' || c == L'=' || c == L'/' || c == L'[' || c == L']';
}

bool MatchesXMLName(std::wstring_view name, std::wstring_view path, XMLNameCase nameCase)
{
    if (path.size() < name.size() || (path.size() > name.size() && !IsXMLPathDelimiter(path[name.size()])))
        return false;

    path = path.substr(0, name.size());
    return nameCase == XMLNameCase::Ignore ? ZoStringGlobals::CompareNoCase(name, path) == 0 : name == path;
}

XMLAttributeScan ScanXMLAttribute(std::wstring_view text, int start, std::wstring_view name, XMLNameCase nameCase)
{
    std::size_t at = SkipWhitespace(text, SkipTo(text, static_cast<std::size_t>(start) + 1, kTagNameEnds));
    while (at < text.size() && !IsOneOf(text, at, kAttributeListEnds))
    {
        const std::size_t nameEnd = SkipTo(text, at, kAttributeNameEnds);
        const std::wstring_view found = text.substr(at, nameEnd - at);
        const std::size_t afterName = SkipWhitespace(text, nameEnd);

        const XMLAttributeScan scan = IsOneOf(text, afterName, L"=")
                                          ? ScanValue(text, SkipWhitespace(text, afterName + 1))
                                          : XMLAttributeScan{found, MakeRange(nameEnd, nameEnd)};
        if (MatchesXMLName(found, name, nameCase))
            return scan;
        at = SkipWhitespace(text, static_cast<std::size_t>(scan.written.end));
    }
    return {std::nullopt, MakeRange(at, at)};
}

ZoString UnescapeXML(std::wstring_view text)
{
    ZoString unescaped(text);
    ZoDecodeEscapes(unescaped, L'&', ReadReference);
    return unescaped;
}
