#pragma once

#include "core/containers/ZoOwnedPtrArray.h"

#include <memory>
#include <span>
#include <utility>

// The base of a tree's node: it owns the node's children. Their array is made with the first child, since most nodes
// are leaves.
template <typename Node>
class ZoOwnedChildren
{
public:
    virtual ~ZoOwnedChildren() = default;

    [[nodiscard]] int GetChildCount() const { return m_children ? m_children->GetCount() : 0; }

    // In the order in which they were added; none is null.
    [[nodiscard]] std::span<Node* const> GetChildren() const
    {
        return m_children ? std::span<Node* const>(*m_children) : std::span<Node* const>();
    }

    // Ignores a null child.
    void AddChild(std::unique_ptr<Node> child)
    {
        if (!child)
            return;
        if (!m_children)
            m_children = std::make_unique<ZoOwnedPtrArray<Node>>();
        m_children->Add(std::move(child));
    }

private:
    std::unique_ptr<ZoOwnedPtrArray<Node>> m_children;
};
