#pragma once

#include "core/containers/ZoArray.h"

// Where one element lies in a document's text, and its place in the tree. Elements are known by their record numbers,
// and 0 means none.
struct XMLElement
{
    int start = 0;  // The offset of the start tag's '<'.
    int length = 0; // Up to the end of the end tag, or of the start tag if there is no other.
    int startTagLength = 0;
    int endTagLength = 0;
    int level = 0; // The depth at which it was written; 0 at the top.

    int parent = 0;
    int firstChild = 0;
    int next = 0;
    int previous = 0; // The first child holds the last one here, so that appending needs no walk.

    bool isFirstChild = false;
    bool notEnded = false;   // Its end tag was missing.
    bool hasIllData = false; // A bad node was met inside it.

    [[nodiscard]] int GetEnd() const { return start + length; }
    [[nodiscard]] int GetContentStart() const { return start + startTagLength; }
    [[nodiscard]] int GetContentEnd() const { return GetEnd() - endTagLength; }
};

// The element records of one CXMLDocument and the links between them. Record 0 is the parent of the top level.
// Records live in pages, so that growth moves at most the last page; a reference to one lasts until the next Add.
class XMLElementIndex
{
public:
    static constexpr int kPageSize = 65536;

    XMLElementIndex() { Reset(1); }

    // Drops every element and makes room for `capacity` records.
    void Reset(int capacity);

    [[nodiscard]] bool IsElement(int record) const { return record > 0 && record < m_count; }
    XMLElement& operator[](int record) { return m_pages[record / kPageSize][record % kPageSize]; }
    const XMLElement& operator[](int record) const { return m_pages[record / kPageSize][record % kPageSize]; }

    // Stores an element as the child of `parent` that follows `after`, or as its last child if `after` is 0.
    int Add(const XMLElement& element, int parent, int after = 0);
    // Makes the children of `from` the last children of `to`.
    void MoveChildren(int from, int to);

    // The next element in document order, and the next one that is not inside this one.
    [[nodiscard]] int GetNextInDocument(int record) const;
    [[nodiscard]] int GetNextOutside(int record) const;

private:
    void Grow(int capacity);
    void Link(int record, int parent, int after);

    ZoArray<ZoArray<XMLElement>> m_pages;
    int m_count = 0;
    int m_capacity = 0;
};
