#include "core/formats/XMLIndexBuilder.h"

#include <span>
#include <utility>

template <typename... Args>
void XMLIndexBuilder::Fail(const wchar_t* format, const Args&... args)
{
    m_illFormed = true;
    if (m_error.IsEmpty())
        m_error = ZoString::Format(format, args...);
}

void XMLIndexBuilder::Build()
{
    for (XMLNode node = ScanXMLNode(m_text, 0); node.kind != XMLNodeKind::EndOfText;
         node = ScanXMLNode(m_text, node.GetEnd()))
    {
        if (node.kind == XMLNodeKind::Element)
            AddStartTag(node);
        else if (node.kind == XMLNodeKind::EndTag)
            AddEndTag(node);
        else if (node.kind == XMLNodeKind::Bad)
            AddBadNode(node);
    }

    if (!m_open.empty())
    {
        Fail(L"Element '%s' at offset %d not ended", ZoString(m_open.back().name), m_index[GetParent()].start);
        CloseUnended(0);
    }
    m_index[0].length = static_cast<int>(m_text.size());
}

void XMLIndexBuilder::AddStartTag(const XMLNode& tag)
{
    const XMLElement element = {
        .start = tag.start,
        .length = tag.length,
        .startTagLength = tag.length,
        .level = static_cast<int>(m_open.size()),
    };
    const int record = m_index.Add(element, GetParent());
    if (m_text.substr(0, static_cast<std::size_t>(tag.GetEnd())).ends_with(L"/>"))
        return;

    m_open.push_back({record, GetXMLTagName(m_text, tag.start)});
    CountClosingNames(m_open.back().name, +1);
}

void XMLIndexBuilder::AddEndTag(const XMLNode& tag)
{
    const std::wstring_view name = GetXMLTagName(m_text, tag.start);
    const std::size_t openCount = CountOpenUpTo(name);
    if (openCount == 0)
    {
        Fail(L"No start tag for end tag '%s' at offset %d", ZoString(name), tag.start);
        m_index[GetParent()].hasIllData = true;
        return;
    }

    if (openCount < m_open.size())
    {
        Fail(L"End tag '%s' at offset %d does not match start tag '%s' at offset %d", ZoString(name), tag.start + 1,
             ZoString(m_open.back().name), m_index[GetParent()].start);
        CloseUnended(openCount);
    }

    XMLElement& element = m_index[GetParent()];
    element.length = tag.GetEnd() - element.start;
    element.endTagLength = tag.length;
    PopOpenElement();
}

void XMLIndexBuilder::AddBadNode(const XMLNode& node)
{
    Fail(L"%s", node.error);
    m_index[GetParent()].hasIllData = true;
}

// An element without an end tag is just its start tag, and its children follow it as siblings. Each open element is the
// last child of the one before, so going from the outside in keeps the order and moves every child only once.
void XMLIndexBuilder::CloseUnended(std::size_t openCount)
{
    const int parent = m_index[m_open[openCount].record].parent;
    for (const OpenElement& open : std::span(m_open).subspan(openCount))
    {
        XMLElement& element = m_index[open.record];
        element.notEnded = true;
        if (std::exchange(element.hasIllData, false))
            m_index[parent].hasIllData = true;
        m_index.MoveChildren(open.record, parent);
    }

    while (m_open.size() > openCount)
        PopOpenElement();
}

void XMLIndexBuilder::PopOpenElement()
{
    CountClosingNames(m_open.back().name, -1);
    m_open.pop_back();
}

// How many elements are open up to and with the innermost one that the end tag matches; 0 if it matches none.
std::size_t XMLIndexBuilder::CountOpenUpTo(std::wstring_view endTagName) const
{
    std::uint64_t hash = 0;
    for (const wchar_t c : endTagName)
        hash = AddToHash(hash, c);

    const int* candidates = m_closingNames.Lookup(hash);
    std::size_t count = candidates && *candidates > 0 ? m_open.size() : 0;
    while (count > 0 && !MatchesXMLName(endTagName, m_open[count - 1].name, m_nameCase))
        --count;
    return count;
}

std::uint64_t XMLIndexBuilder::AddToHash(std::uint64_t hash, wchar_t c) const
{
    return hash * ZoString::kHashMultiplier + (m_nameCase == XMLNameCase::Ignore ? ZoStringGlobals::ToLower(c) : c);
}

// An element is closed by its whole name, and by each beginning of it that ends before a path delimiter.
void XMLIndexBuilder::CountClosingNames(std::wstring_view name, int change)
{
    std::uint64_t hash = 0;
    for (const wchar_t c : name)
    {
        if (IsXMLPathDelimiter(c))
            m_closingNames.LookupOrAdd(hash) += change;
        hash = AddToHash(hash, c);
    }
    m_closingNames.LookupOrAdd(hash) += change;
}
