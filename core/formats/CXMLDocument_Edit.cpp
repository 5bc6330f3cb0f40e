// Adding to a CXMLDocument: each change to the text moves the index along with it.

#include "core/formats/CXMLDocument.h"

#include <algorithm>

namespace
{
constexpr ZoTextView kLineEnd = L"\r\n";
constexpr ZoTextView kEmptyTagEnd = L"/>";

constexpr int kDataEscapes = ZoXMLEscape::kControls | ZoXMLEscape::kMaskControls;
constexpr int kAttributeEscapes = kDataEscapes | ZoXMLEscape::kQuote | ZoXMLEscape::kApostrophe;

ZoString Escape(ZoString text, int flags)
{
    text.XMLEncode(flags);
    return text;
}

// The offset of the ">" or "/>" that ends an element's start tag.
int FindStartTagClose(const ZoString& text, const XMLElement& element)
{
    const std::wstring_view upToContent(text.begin(), text.begin() + element.GetContentStart());
    return element.GetContentStart() - (upToContent.ends_with(kEmptyTagEnd) ? kEmptyTagEnd.GetLength() : 1);
}
} // namespace

int CXMLDocument::AddElem(ZoTextView name, const ZoString& data)
{
    const ZoString tagName(name);
    const ZoString startTag = ZoString::Format(data.IsEmpty() ? L"<%s/>" : L"<%s>", tagName);
    const ZoString endTag = data.IsEmpty() ? ZoString() : ZoString::Format(L"</%s>", tagName);
    const ZoString written = startTag + Escape(data, kDataEscapes) + endTag;

    const int parent = m_currentParent;
    if (parent != 0 && m_index[parent].endTagLength == 0)
        GiveEndTag(parent);

    // A first child starts on a line of its own.
    const bool parentIsEmpty = parent != 0 && m_index[parent].GetContentStart() == m_index[parent].GetContentEnd();
    const ZoString lead(parentIsEmpty ? kLineEnd : ZoTextView());
    const int at = FindInsertionPoint();
    const int distance = ReplaceText({at, at}, lead + written + kLineEnd.data());

    const XMLElement element = {
        .start = at + lead.GetLength(),
        .length = written.GetLength(),
        .startTagLength = startTag.GetLength(),
        .endTagLength = endTag.GetLength(),
        .level = parent != 0 ? m_index[parent].level + 1 : 0,
    };
    const int record = m_index.Add(element, parent, m_currentElement);
    ShiftIndex(parent, m_index.GetNextOutside(record), distance);
    SetPosition(parent, record);
    return record;
}

void CXMLDocument::SetAttrib(int element, ZoTextView name, const ZoString& value)
{
    if (!m_index.IsElement(element))
        return;

    // The scan must not see the tag's close, or an unquoted last value would take in its slash.
    const std::wstring_view upToClose(m_text.begin(), m_text.begin() + FindStartTagClose(m_text, m_index[element]));
    const XMLAttributeScan scan = ScanXMLAttribute(upToClose, m_index[element].start, name, m_nameCase);

    ZoString written;
    if (!scan.value)
        written.AppendFormat(L" %s", ZoString(name));
    if (!scan.hasEqualsSign)
        written.AppendChar(L'=');
    written.AppendFormat(L"\"%s\"", Escape(value, kAttributeEscapes));

    const int distance = ReplaceText(scan.written, written);
    m_index[element].startTagLength += distance;
    ShiftIndex(element, m_index.GetNextInDocument(element), distance);
}

// Turns an empty-element tag, or a start tag that was never ended, into a pair of tags that can hold children.
void CXMLDocument::GiveEndTag(int element)
{
    XMLElement& record = m_index[element];
    const ZoString endTag = ZoString::Format(L"</%s>", ZoString(GetXMLTagName(m_text.View(), record.start)));
    const int close = FindStartTagClose(m_text, record);
    const int distance = ReplaceText({close, record.GetContentStart()}, L">" + endTag);

    record.startTagLength = close + 1 - record.start;
    record.endTagLength = endTag.GetLength();
    record.notEnded = false;
    ShiftIndex(element, m_index.GetNextOutside(element), distance);
}

int CXMLDocument::FindInsertionPoint() const
{
    if (m_currentElement == 0)
        return m_index[m_currentParent].GetContentEnd();

    // White space is passed over unless it is the beginning of a text.
    const int end = m_index[m_currentElement].GetEnd();
    const XMLNode next = m_text[end] == L'<' ? XMLNode() : ScanXMLNode(m_text.View(), end);
    return next.kind == XMLNodeKind::Whitespace ? next.GetEnd() : end;
}

// Answers how much longer the text became.
int CXMLDocument::ReplaceText(ZoTextRange range, const ZoString& text)
{
    m_text.Delete(range.start, range.end - range.start);
    m_text.Insert(range.start, text);
    m_currentNode.reset();
    return text.GetLength() - (range.end - range.start);
}

// Lengthens an element and all around it, and moves every element from `firstFollowing` on.
void CXMLDocument::ShiftIndex(int enclosing, int firstFollowing, int distance)
{
    for (int record = enclosing; record != 0; record = m_index[record].parent)
        m_index[record].length += distance;
    m_index[0].length += distance;

    for (int record = firstFollowing; record != 0; record = m_index.GetNextInDocument(record))
        m_index[record].start += distance;
}
