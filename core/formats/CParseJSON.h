#pragma once

#include "core/containers/ZoOwnedChildren.h"
#include "core/containers/ZoStringArray.h"
#include "core/text/ZoString.h"

class ZoStringArena;

#include <cstddef>
#include <memory>

// A tolerant reader of JSON replies into a tree of named texts, which it owns. Objects and arrays both become child
// lists (elements are named "0", "1" and so on), and malformed text ends the parse quietly with what was read so far.
// A path is a list of names separated by backslashes; names ignore case.
class CParseJSON
{
public:
    // Objects and arrays nested deeper than this end the parse.
    static constexpr int kMaxDepth = 256;
    // So do more values than this, which is some 50,000 devices of a server's device list. A node takes a few hundred
    // bytes, so a text of tiny values would otherwise take a hundred times its size.
    static constexpr int kMaxNodes = 1'000'000;

    class CNode final : public ZoOwnedChildren<CNode>
    {
    public:
        CNode() = default;
        CNode(ZoString name, ZoString value) : m_name(std::move(name)), m_value(std::move(value)) {}

        // A reader makes its nodes in the arena of their texts, and frees them all at once with them. Each node is
        // preceded by the arena that it came from, or null for the heap, so that deleting it returns it there.
        static void* operator new(std::size_t size);
        static void* operator new(std::size_t size, ZoStringArena& arena);
        static void operator delete(void* node);
        static void operator delete(void* node, ZoStringArena& arena);

        [[nodiscard]] const ZoString& GetName() const { return m_name; }
        // Empty for an object, an array and null.
        [[nodiscard]] const ZoString& GetValue() const { return m_value; }

        // The first child of that name, or null.
        [[nodiscard]] const CNode* FindChild(ZoTextView name) const;
        // The node at a path from this one, or null.
        [[nodiscard]] const CNode* FindNode(const ZoString& path) const;

        // Both are empty when there is no such node.
        [[nodiscard]] ZoString GetChildValue(ZoTextView name) const;
        [[nodiscard]] ZoString GetValue(const ZoString& path) const;

        // Whether a child of the node at the path has this value, ignoring case.
        [[nodiscard]] bool HasValue(const ZoString& path, ZoTextView value) const;
        // The values of the children of the node at the path.
        [[nodiscard]] ZoStringArray GetValues(const ZoString& path) const;

    private:
        ZoString m_name;
        ZoString m_value;
    };

    // Drops the tree for a new, empty root.
    void Reset() { m_root = std::make_unique<CNode>(); }

    [[nodiscard]] CNode& GetRoot() { return *m_root; }
    [[nodiscard]] const CNode& GetRoot() const { return *m_root; }
    // The node at a path from the root, or null. An empty path gives the root.
    [[nodiscard]] const CNode* FindNode(const ZoString& path) const { return m_root->FindNode(path); }

    // Adds the members of the object whose '{' stands at `position` to `parent`, and moves `position` past it.
    static void ParseObject(const ZoString& text, int& position, CNode& parent);
    // Reads one string, number or literal, and moves `position` past it and a comma behind it.
    [[nodiscard]] static ZoString ParseValue(const ZoString& text, int& position);

private:
    std::unique_ptr<CNode> m_root = std::make_unique<CNode>();
};
