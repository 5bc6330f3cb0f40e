#pragma once

#include "core/text/ZoString.h"

#include <optional>
#include <string_view>

// The lexical layer under CXMLDocument: functions of a text and an offset that find its nodes, names and attributes.
// The views they answer point into that text.

enum class XMLNodeKind
{
    EndOfText = -2,
    Bad = -1,
    EndTag = 0,
    Element = 1,
    Text = 2,
    Whitespace = 4,
    CDATASection = 8,
    ProcessingInstruction = 16,
    Comment = 32,
    DocumentType = 64,
};

struct XMLNode
{
    XMLNodeKind kind = XMLNodeKind::EndOfText;
    int start = 0;
    int length = 0;
    ZoString error = {}; // What is wrong with a bad node; some have no message.

    [[nodiscard]] int GetEnd() const { return start + length; }
};

// Where a scan for one attribute ended.
struct XMLAttributeScan
{
    std::optional<std::wstring_view> value; // Still escaped; none if the attribute is missing.
    ZoTextRange written = {}; // The value with its quotes; else the place where it, or the attribute, would go.
    bool hasEqualsSign = false;
};

enum class XMLNameCase
{
    Exact,
    Ignore,
};

[[nodiscard]] XMLNode ScanXMLNode(std::wstring_view text, int start);

// The name in the start or end tag whose '<' stands at `start`.
[[nodiscard]] std::wstring_view GetXMLTagName(std::wstring_view text, int start);

// Whether a character ends a name inside a path.
[[nodiscard]] bool IsXMLPathDelimiter(wchar_t c);
// Whether `path` is `name`, or goes on behind it with a delimiter.
[[nodiscard]] bool MatchesXMLName(std::wstring_view name, std::wstring_view path, XMLNameCase nameCase);

// Looks for an attribute in the start tag whose '<' stands at `start`. One without '=' has its name for a value.
[[nodiscard]] XMLAttributeScan ScanXMLAttribute(std::wstring_view text, int start, std::wstring_view name,
                                                XMLNameCase nameCase);

// Decodes the five entities of XML and the numeric references.
[[nodiscard]] ZoString UnescapeXML(std::wstring_view text);
