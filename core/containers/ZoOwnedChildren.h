#pragma once

#include "core/containers/ZoOwnedPtrArray.h"

#include <memory>
#include <span>
#include <utility>

// The base of a tree's node: it owns the node's children. Their array lives in the node itself, since a tree is built
// one node at a time and a separate block for each list would double the work of making and freeing it; a leaf's
// array holds no block at all.
template <typename Node>
class ZoOwnedChildren
{
public:
    virtual ~ZoOwnedChildren() = default;

    [[nodiscard]] int GetChildCount() const { return m_children.GetCount(); }

    // In the order in which they were added; none is null.
    [[nodiscard]] std::span<Node* const> GetChildren() const { return m_children; }

    // Ignores a null child.
    void AddChild(std::unique_ptr<Node> child)
    {
        if (child)
            m_children.Add(std::move(child));
    }

    // Appends the nodes of `nodes` from `first` on, which leave it, with room for exactly those: a reader that
    // gathers a list before it makes the list's node wastes no slots.
    void AdoptChildren(ZoOwnedPtrArray<Node>& nodes, int first)
    {
        const int count = nodes.GetCount();
        if (first >= count)
            return;

        m_children.SetCapacity(m_children.GetCount() + count - first, /*exact=*/true);
        for (int index = first; index < count; ++index)
            m_children.Add(nodes[index]);
        // From the back, so that no node moves; each now belongs to the children.
        for (int index = count - 1; index >= first; --index)
            (void)nodes.Detach(index).release();
    }

private:
    ZoOwnedPtrArray<Node> m_children;
};
