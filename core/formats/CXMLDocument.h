#pragma once

#include "core/formats/XMLElementIndex.h"
#include "core/formats/XMLScanner.h"
#include "core/text/ZoString.h"

#include <optional>

// One XML text with an index of its elements, both of which it owns. The parser is tolerant: it keeps the first problem
// it meets and indexes what it can. Editing changes the text in place and keeps the index in step.
// Elements are record numbers; 0 means none, and as a parent the top level.
class CXMLDocument
{
public:
    explicit CXMLDocument(XMLNameCase nameCase = XMLNameCase::Exact) : m_nameCase(nameCase) {}

    // Parses a text and answers whether it is well-formed.
    bool SetDoc(const ZoString& text);
    [[nodiscard]] const ZoString& GetDoc() const { return m_text; }
    // The first problem of each parse so far, separated by commas.
    [[nodiscard]] const ZoString& GetError() const { return m_error; }

    // The next child of `parent` behind `after` that matches the path. A path is names or "*" separated by '/', each
    // with an optional "[n]" or "[@attribute]". A leading "/" starts at the top level, and a leading "//" searches all
    // that follows in the document. An empty path matches any element.
    [[nodiscard]] int FindElem(int parent, int after, ZoTextView path = {}) const;
    [[nodiscard]] const XMLElement& GetElement(int element) const { return m_index[element]; }

    // Both are unescaped, and empty when there is nothing to read. An element with children has no data.
    [[nodiscard]] ZoString GetAttrib(int element, ZoTextView name) const;
    [[nodiscard]] ZoString GetData(int element) const;

    // Adds an element behind the current one, or else last in the current parent, makes it current and answers it.
    int AddElem(ZoTextView name, const ZoString& data);
    // Adds or replaces an attribute.
    void SetAttrib(int element, ZoTextView name, const ZoString& value);

    [[nodiscard]] int GetCurrentParent() const { return m_currentParent; }
    [[nodiscard]] int GetCurrentElement() const { return m_currentElement; }
    [[nodiscard]] int GetCurrentChild() const { return m_currentChild; }
    void SetPosition(int parent, int element, int child = 0);
    // Makes the current element the parent, with no current element; and the other way round.
    void StepInto();
    void StepOut();
    // Positions on the comment, text or other node at an offset. Until the position changes, GetData of the current
    // element reads that node, and no attributes are read.
    void SetCurrentNode(int offset);

private:
    [[nodiscard]] int FindStep(int first, std::wstring_view step, bool wholeDocument) const;
    [[nodiscard]] ZoString GetNodeData(const XMLNode& node) const;
    [[nodiscard]] ZoString GetMixedData(const XMLElement& element) const;

    void GiveEndTag(int element);
    [[nodiscard]] int FindInsertionPoint() const;
    int ReplaceText(ZoTextRange range, const ZoString& text);
    void ShiftIndex(int enclosing, int firstFollowing, int distance);

    XMLNameCase m_nameCase;
    ZoString m_text;
    ZoString m_error;
    XMLElementIndex m_index;
    int m_currentParent = 0;
    int m_currentElement = 0;
    int m_currentChild = 0;
    std::optional<XMLNode> m_currentNode; // Set only while a node that is no element is current.
};
