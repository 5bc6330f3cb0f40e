#pragma once

#include "core/containers/ZoOwnedPtrArray.h"

#include <algorithm>
#include <memory>
#include <new>
#include <span>
#include <utility>

// The base of a tree's node: it owns the node's children, and deletes them with itself. Their array lives in the node
// itself, and a leaf's array holds no block at all. A reader that makes a whole tree at once may hand each list its
// room from wherever it made the nodes, so that a tree costs no heap block per list.
template <typename Node>
class ZoOwnedChildren
{
public:
    ZoOwnedChildren() = default;
    ZoOwnedChildren(const ZoOwnedChildren&) = delete;
    ZoOwnedChildren& operator=(const ZoOwnedChildren&) = delete;

    virtual ~ZoOwnedChildren()
    {
        for (Node* child : GetChildren())
            delete child; // NOLINT(cppcoreguidelines-owning-memory): the array is the children's holder
        if (m_capacity > 0)
            ::operator delete(m_children);
    }

    [[nodiscard]] int GetChildCount() const { return m_count; }

    // In the order in which they were added; none is null.
    [[nodiscard]] std::span<Node* const> GetChildren() const { return {m_children, static_cast<std::size_t>(m_count)}; }

    // Ignores a null child.
    void AddChild(std::unique_ptr<Node> child)
    {
        if (!child)
            return;
        if (m_count >= m_capacity)
            Grow(std::max(2 * m_count, kFirstCapacity));
        m_children[m_count++] = child.release();
    }

    // Appends the nodes of `nodes` from `first` on, which leave it, in room for exactly those: a reader that gathers
    // a list before it makes the list's node wastes no slots. Room that the caller hands over must hold them and
    // outlive this node, and the node must have no children yet; without it the room is a block of the node's own.
    void AdoptChildren(ZoOwnedPtrArray<Node>& nodes, int first, std::span<Node*> room = {})
    {
        const int count = nodes.GetCount();
        if (first >= count)
            return;

        Adopt({nodes.begin() + first, nodes.end()}, room);
        // From the back, so that no node moves; each now belongs to the children.
        for (int index = count - 1; index >= first; --index)
            (void)nodes.Detach(index).release();
    }

    // The same for nodes that the caller has let go of, which now belong to the children.
    void AdoptChildren(std::span<Node* const> nodes, std::span<Node*> room = {})
    {
        if (!nodes.empty())
            Adopt(nodes, room);
    }

protected:
    // Lets go of the children without deleting them, for a node whose children go with the memory that they were
    // made in.
    void ForgetChildren()
    {
        if (m_capacity > 0)
            ::operator delete(m_children);
        m_children = nullptr;
        m_count = 0;
        m_capacity = 0;
    }

private:
    static constexpr int kFirstCapacity = 4;

    void Adopt(std::span<Node* const> nodes, std::span<Node*> room)
    {
        const auto count = static_cast<int>(nodes.size());
        if (!room.empty() && m_count == 0 && m_capacity == 0)
            m_children = room.data();
        else
            Grow(m_count + count);
        std::copy(nodes.begin(), nodes.end(), m_children + m_count);
        m_count += count;
    }

    // Moves the children into a block of the node's own, with room for `capacity`.
    void Grow(int capacity)
    {
        auto* children = static_cast<Node**>(::operator new(static_cast<std::size_t>(capacity) * sizeof(Node*)));
        std::copy_n(m_children, m_count, children);
        if (m_capacity > 0)
            ::operator delete(m_children);
        m_children = children;
        m_capacity = capacity;
    }

    Node** m_children = nullptr;
    int m_count = 0;
    int m_capacity = 0; // 0 while the children are in room that was handed over, or none.
};
