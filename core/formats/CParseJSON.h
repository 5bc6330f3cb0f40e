#pragma once

#include "core/containers/ZoOwnedChildren.h"
#include "core/containers/ZoStringArray.h"
#include "core/text/ZoString.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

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
        // The tree that a reader made in an arena, which its nodes point back to.
        struct Tree;
        // Who deletes a node of a reader's tree: a node of the same tree, or the caller's node that the tree was read
        // into.
        enum class Owner
        {
            Tree,
            Caller,
        };

        CNode() = default;
        CNode(ZoString name, ZoString value) : m_name(std::move(name)), m_value(std::move(value)) {}
        // A node of a reader's tree, made in its arena.
        CNode(ZoString name, ZoString value, Tree& tree, Owner owner);

        // A reader makes its nodes in the arena of their texts, and frees them all at once with them: only the nodes
        // that the caller owns are counted, and the others go with the arena, unvisited while the tree holds nothing
        // else.
        static void* operator new(std::size_t size) { return ::operator new(size); }
        static void* operator new(std::size_t size, Tree& tree, Owner owner);
        static void operator delete(CNode* node, std::destroying_delete_t);
        // For a constructor that threw.
        static void operator delete(void* memory) { ::operator delete(memory); }
        static void operator delete(void* memory, Tree& tree, Owner owner);

        // Take ownership; a null child is ignored. Nodes from elsewhere make the tree's deletion visit every node.
        void AddChild(std::unique_ptr<CNode> child);
        void AdoptChildren(ZoOwnedPtrArray<CNode>& nodes, int first);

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
        friend class CParseJSON;

        // A node of a reader's tree that is given a child that the reader did not make: from then on, deleting the
        // tree visits each of its nodes.
        void NoteForeignChild();

        ZoString m_name;
        ZoString m_value;
        // The reader's tree, with the mark of a node that the caller owns; nothing for a node of the heap.
        std::uintptr_t m_origin = 0;
    };

    // Out of line, where a node's deletion is defined: a compiler that inlined a reply's whole life into its caller
    // would take the node's destroying delete for a mismatch with its plain new.
    CParseJSON();
    ~CParseJSON();
    CParseJSON(CParseJSON&& other) noexcept;
    CParseJSON& operator=(CParseJSON&& other) noexcept;

    // Drops the tree for a new, empty root.
    void Reset();

    [[nodiscard]] CNode& GetRoot() { return *m_root; }
    [[nodiscard]] const CNode& GetRoot() const { return *m_root; }
    // The node at a path from the root, or null. An empty path gives the root.
    [[nodiscard]] const CNode* FindNode(const ZoString& path) const { return m_root->FindNode(path); }

    // Adds the members of the object whose '{' stands at `position` to `parent`, and moves `position` past it.
    static void ParseObject(const ZoString& text, int& position, CNode& parent);
    // Reads one string, number or literal, and moves `position` past it and a comma behind it.
    [[nodiscard]] static ZoString ParseValue(const ZoString& text, int& position);

private:
    std::unique_ptr<CNode> m_root;
};
