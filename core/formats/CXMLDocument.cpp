// Parsing, searching and reading a CXMLDocument.

#include "core/formats/CXMLDocument.h"

#include "core/formats/XMLIndexBuilder.h"
#include "core/text/ZoNumberText.h"

#include <algorithm>

namespace
{
// The first guess at the number of records, which fits typical documents.
constexpr int kCharactersPerRecord = 64;
constexpr int kSpareRecords = 8;

// One step of a path: "name", "name[2]" or "name[@attribute]".
struct PathStep
{
    std::wstring_view name;
    int ordinal = 1;
    std::optional<std::wstring_view> attribute = std::nullopt;
};

PathStep ParseStep(std::wstring_view step)
{
    const std::size_t bracket = step.ends_with(L']') ? step.rfind(L'[') : step.npos;
    if (bracket == step.npos)
        return {.name = step};

    const std::wstring_view name = step.substr(0, bracket);
    const std::wstring_view condition = step.substr(bracket + 1, step.size() - bracket - 2);
    if (condition.starts_with(L'@'))
        return {.name = name, .attribute = condition.substr(1)};
    return {.name = name, .ordinal = ZoTextToInt(ZoString(condition))};
}

// A node's text without the markers around it.
ZoString GetInnerText(const ZoString& text, const XMLNode& node, ZoTextView open, ZoTextView close)
{
    return text.Mid(node.start + open.GetLength(), node.length - open.GetLength() - close.GetLength());
}

std::wstring_view GetPart(const ZoString& text, int start, int end)
{
    return {text.begin() + start, text.begin() + end};
}
} // namespace

bool CXMLDocument::SetDoc(const ZoString& text)
{
    m_text = text;
    SetPosition(0, 0);
    m_index.Reset(m_text.GetLength() / kCharactersPerRecord + kSpareRecords);

    XMLIndexBuilder builder(m_text.View(), m_nameCase, m_index);
    builder.Build();

    const int root = m_index[0].firstChild;
    ZoString error = builder.GetError();
    if (m_text.IsEmpty())
        error = L"Empty document";
    else if (root == 0)
        error = L"No root element";
    else if (m_index[root].next != 0)
        error = L"Root element has sibling";

    if (!m_error.IsEmpty() && !error.IsEmpty())
        m_error.Append(L", ");
    m_error.Append(error);
    return !builder.IsIllFormed() && error.IsEmpty();
}

int CXMLDocument::FindElem(int parent, int after, ZoTextView path) const
{
    const auto isValid = [this](int record) { return record == 0 || m_index.IsElement(record); };
    if (!isValid(parent) || !isValid(after))
        return 0;

    int first = after != 0 ? m_index[after].next : m_index[parent].firstChild;
    bool wholeDocument = path.starts_with(L"//");
    if (wholeDocument)
    {
        first = m_index.GetNextInDocument(after != 0 ? after : parent);
        path.remove_prefix(2);
    }
    else if (path.starts_with(L'/'))
    {
        first = m_index[0].firstChild;
        path.remove_prefix(1);
    }

    for (;; wholeDocument = false)
    {
        const std::size_t slash = path.find(L'/');
        const int found = FindStep(first, path.substr(0, slash), wholeDocument);
        if (found == 0 || slash == path.npos)
            return found;

        first = m_index[found].firstChild;
        path.remove_prefix(slash + 1);
    }
}

int CXMLDocument::FindStep(int first, std::wstring_view step, bool wholeDocument) const
{
    const PathStep wanted = ParseStep(step);
    const bool anyName = wanted.name.empty() || wanted.name == L"*";
    const auto matches = [&](int start) {
        return (anyName || MatchesXMLName(GetXMLTagName(m_text.View(), start), wanted.name, m_nameCase)) &&
               (!wanted.attribute || ScanXMLAttribute(m_text.View(), start, *wanted.attribute, m_nameCase).value);
    };

    int matchCount = 0;
    for (int record = first; record != 0;
         record = wholeDocument ? m_index.GetNextInDocument(record) : m_index[record].next)
    {
        if (matches(m_index[record].start) && ++matchCount == wanted.ordinal)
            return record;
    }
    return 0;
}

ZoString CXMLDocument::GetAttrib(int element, ZoTextView name) const
{
    if (m_currentNode || !m_index.IsElement(element))
        return {};

    const XMLAttributeScan scan = ScanXMLAttribute(m_text.View(), m_index[element].start, name, m_nameCase);
    return scan.value ? UnescapeXML(*scan.value) : ZoString();
}

ZoString CXMLDocument::GetData(int element) const
{
    if (m_currentNode && element == m_currentElement)
        return GetNodeData(*m_currentNode);
    if (!m_index.IsElement(element) || m_index[element].firstChild != 0)
        return {};

    const XMLElement& record = m_index[element];
    const std::wstring_view content = GetPart(m_text, record.GetContentStart(), record.GetContentEnd());
    return content.find(L'<') == content.npos ? UnescapeXML(content) : GetMixedData(record);
}

ZoString CXMLDocument::GetNodeData(const XMLNode& node) const
{
    switch (node.kind)
    {
    case XMLNodeKind::Comment:
        return GetInnerText(m_text, node, L"<!--", L"-->");
    case XMLNodeKind::ProcessingInstruction:
        return GetInnerText(m_text, node, L"<?", L"?>");
    case XMLNodeKind::CDATASection:
        return GetInnerText(m_text, node, L"<![CDATA[", L"]]>");
    case XMLNodeKind::Text:
        return UnescapeXML(GetPart(m_text, node.start, node.GetEnd()));
    default:
        return m_text.Mid(node.start, node.length);
    }
}

ZoString CXMLDocument::GetMixedData(const XMLElement& element) const
{
    const std::wstring_view text = GetPart(m_text, 0, element.GetContentEnd());

    ZoString data;
    for (XMLNode node = ScanXMLNode(text, element.GetContentStart()); node.kind != XMLNodeKind::EndOfText;
         node = ScanXMLNode(text, node.GetEnd()))
    {
        if (node.kind == XMLNodeKind::Text || node.kind == XMLNodeKind::CDATASection)
            data.Append(GetNodeData(node));
    }
    return data;
}

void CXMLDocument::SetPosition(int parent, int element, int child)
{
    m_currentParent = parent;
    m_currentElement = element;
    m_currentChild = child;
    m_currentNode.reset();
}

void CXMLDocument::StepInto()
{
    if (m_currentElement != 0)
        SetPosition(m_currentElement, 0);
}

void CXMLDocument::StepOut()
{
    if (m_currentParent != 0)
        SetPosition(m_index[m_currentParent].parent, m_currentParent, m_currentElement);
}

void CXMLDocument::SetCurrentNode(int offset)
{
    m_currentNode = ScanXMLNode(m_text.View(), offset);
    if (m_currentNode->kind == XMLNodeKind::Element || m_currentNode->kind == XMLNodeKind::EndOfText)
        m_currentNode.reset();
}
