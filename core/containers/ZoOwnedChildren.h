#pragma once

#include "core/containers/ZoOwnedPtrArray.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <utility>

// The base of a tree's node: it owns the node's children, and deletes them with itself. Their list is one block that
// holds its count with the children, so that a node holds one pointer to it, and a leaf's is none at all. A reader
// that makes a whole tree at once may hand each list its room from wherever it made the nodes, so that a tree costs
// no heap block per list.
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
            delete child; // NOLINT(cppcoreguidelines-owning-memory): the list is the children's holder
        FreeList();
    }

    [[nodiscard]] int GetChildCount() const { return m_list ? m_list->count : 0; }

    // In the order in which they were added; none is null.
    [[nodiscard]] std::span<Node* const> GetChildren() const
    {
        if (!m_list)
            return {};
        return {m_list->GetChildren(), static_cast<std::size_t>(m_list->count)};
    }

    // Ignores a null child.
    void AddChild(std::unique_ptr<Node> child)
    {
        if (!child)
            return;
        const int count = GetChildCount();
        if (!m_list || count >= m_list->GetRoom())
            Grow(std::max(2 * count, kFirstCapacity));
        m_list->GetChildren()[m_list->count++] = child.release();
    }

    // The bytes of room that a list of `count` children takes, for a caller that hands a list its room.
    [[nodiscard]] static constexpr std::size_t GetRoomSize(int count)
    {
        return sizeof(List) + static_cast<std::size_t>(count) * sizeof(Node*);
    }

    // Appends the nodes of `nodes` from `first` on, which leave it, in room for exactly those (GetRoomSize): a reader
    // that gathers a list before it makes the list's node wastes no slots. Room that the caller hands over must be
    // aligned for a pointer and outlive this node, and the node must have no children yet; without it the room is a
    // block of the node's own.
    void AdoptChildren(ZoOwnedPtrArray<Node>& nodes, int first, void* room = nullptr)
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
    void AdoptChildren(std::span<Node* const> nodes, void* room = nullptr)
    {
        if (!nodes.empty())
            Adopt(nodes, room);
    }

protected:
    // Lets go of the children without deleting them, for a node whose children go with the memory that they were
    // made in.
    void ForgetChildren()
    {
        FreeList();
        m_list = nullptr;
    }

private:
    static constexpr int kFirstCapacity = 4;

    // The count, then the children. Room that was handed over holds its size as a negative capacity, since the node
    // does not free it.
    struct List
    {
        int count = 0;
        int capacity = 0;

        [[nodiscard]] int GetRoom() const { return capacity < 0 ? -capacity : capacity; }
        [[nodiscard]] Node** GetChildren() { return reinterpret_cast<Node**>(this + 1); }
        [[nodiscard]] Node* const* GetChildren() const { return reinterpret_cast<Node* const*>(this + 1); }
    };
    static_assert(sizeof(List) % alignof(Node*) == 0);

    void Adopt(std::span<Node* const> nodes, void* room)
    {
        const auto count = static_cast<int>(nodes.size());
        if (room && !m_list)
        {
            // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the caller's room, which the node does not free.
            m_list = new (room) List{.count = 0, .capacity = -count};
        }
        else if (GetChildCount() + count > (m_list ? m_list->GetRoom() : 0))
            Grow(GetChildCount() + count);
        std::copy(nodes.begin(), nodes.end(), m_list->GetChildren() + m_list->count);
        m_list->count += count;
    }

    // Moves the children into a block of the node's own, with room for `capacity`.
    void Grow(int capacity)
    {
        // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the node holds its list, and FreeList lets go of it.
        auto* list = new (::operator new(GetRoomSize(capacity))) List{.count = GetChildCount(), .capacity = capacity};
        if (m_list)
            std::copy_n(m_list->GetChildren(), m_list->count, list->GetChildren());
        FreeList();
        m_list = list;
    }

    void FreeList()
    {
        if (m_list && m_list->capacity > 0)
            ::operator delete(m_list);
    }

    List* m_list = nullptr;
};
