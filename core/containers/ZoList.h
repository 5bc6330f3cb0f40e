#pragma once

#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

// A doubly linked queue of plain values, usually pointers whose objects it does not own. It keeps two freed nodes, so
// a queue that is filled and drained in turns does not touch the heap.
template <typename T>
class ZoList
{
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ZoList() = default;
    ZoList(ZoList&& other) noexcept { Swap(other); }
    ~ZoList() { RemoveAll(); }

    ZoList& operator=(ZoList&& other) noexcept
    {
        ZoList(std::move(other)).Swap(*this);
        return *this;
    }

    [[nodiscard]] int GetCount() const { return m_count; }
    [[nodiscard]] bool IsEmpty() const { return m_count == 0; }

    [[nodiscard]] T GetHead() const
    {
        assert(m_head);
        return m_head->value;
    }

    void AddTail(T value)
    {
        Node* node = TakeNode();
        *node = {.previous = m_tail, .next = nullptr, .value = value};
        (m_tail ? m_tail->next : m_head) = node;
        m_tail = node;
        ++m_count;
    }

    T RemoveHead()
    {
        const T value = GetHead();
        Node* node = std::exchange(m_head, m_head->next);
        (m_head ? m_head->previous : m_tail) = nullptr;
        --m_count;
        Recycle(node);
        return value;
    }

    // Frees the spare nodes too.
    void RemoveAll()
    {
        DeleteChain(m_head);
        DeleteChain(m_spares);
        m_tail = nullptr;
        m_count = 0;
        m_spareCount = 0;
    }

private:
    static constexpr int kMaxSpareNodes = 2;

    struct Node
    {
        Node* previous;
        Node* next;
        T value;
    };

    static void DeleteChain(Node*& first)
    {
        while (first)
            delete std::exchange(first, first->next);
    }

    Node* TakeNode()
    {
        if (!m_spares)
            return new Node;

        --m_spareCount;
        return std::exchange(m_spares, m_spares->next);
    }

    void Recycle(Node* node)
    {
        if (m_spareCount == kMaxSpareNodes)
        {
            delete node;
            return;
        }
        node->next = std::exchange(m_spares, node);
        ++m_spareCount;
    }

    void Swap(ZoList& other) noexcept
    {
        std::swap(m_head, other.m_head);
        std::swap(m_tail, other.m_tail);
        std::swap(m_spares, other.m_spares);
        std::swap(m_count, other.m_count);
        std::swap(m_spareCount, other.m_spareCount);
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    Node* m_spares = nullptr;
    int m_count = 0;
    int m_spareCount = 0;
};
