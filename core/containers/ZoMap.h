#pragma once

#include "core/containers/ZoMapBase.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

// How a map hashes and compares its keys. This one serves numbers, characters, enumerations and pointers; for any
// other key type give the map a struct of the same shape.
template <typename Key>
struct ZoKeyTraits
{
    using Argument = Key;                     // How keys are passed; a Key is constructed from one.
    static constexpr bool kKeepsHash = false; // Whether nodes remember their hash, for keys that are slow to compare.

    static std::uint32_t Hash(Argument key)
    {
        if constexpr (std::is_pointer_v<Key>)
            return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(key));
        else
            return static_cast<std::uint32_t>(key);
    }

    static bool IsEqual(Argument a, Argument b) { return a == b; }
};

// The value type of a set; it takes no room in a node.
struct ZoNoValue
{
};

// A hash map that owns its keys and values. An entry keeps its address until it is removed. Iterating yields
// {key, value} entries (a set yields its keys) in bucket order; nothing may be added or removed meanwhile.
template <typename Key, typename Value, typename Traits = ZoKeyTraits<Key>>
class ZoMap : public ZoMapBase
{
public:
    using KeyArgument = typename Traits::Argument;

    struct Entry
    {
        const Key key;
        [[no_unique_address]] Value value;
    };

    template <typename VisitedEntry>
    class Iterator;

    ZoMap() = default;
    ZoMap(ZoMap&&) noexcept = default;
    ZoMap& operator=(ZoMap&&) noexcept = default;
    ~ZoMap() override { RemoveAll(); }

    // The key's value, or null.
    [[nodiscard]] Value* Lookup(KeyArgument key)
    {
        Node* node = FindNode(key);
        return node ? &node->entry.value : nullptr;
    }

    [[nodiscard]] const Value* Lookup(KeyArgument key) const
    {
        const Node* node = FindNode(key);
        return node ? &node->entry.value : nullptr;
    }

    [[nodiscard]] bool Contains(KeyArgument key) const { return FindNode(key) != nullptr; }

    // The key's value, which starts empty (zero) if the key is new.
    Value& LookupOrAdd(KeyArgument key) { return GetNodeForKey(key).node.entry.value; }

    void SetAt(KeyArgument key, Value value) { LookupOrAdd(key) = std::move(value); }

    // Answers whether the key was there.
    bool Remove(KeyArgument key)
    {
        Link** slot = FindNodeSlot(key, Traits::Hash(key));
        if (!slot || !*slot)
            return false;

        DeleteNode(UnlinkNode(*slot));
        return true;
    }

    // Makes the still empty map carve its nodes from a pool; only RemoveAll then gives their memory back.
    void UsePool()
    {
        static_assert(std::is_trivially_destructible_v<Entry>, "A pool is for plain keys and values");
        assert(IsEmpty());
        CreatePool();
    }

    [[nodiscard]] Iterator<Entry> begin() { return Iterator<Entry>(*this); }
    [[nodiscard]] Iterator<Entry> end() { return {}; }
    [[nodiscard]] Iterator<const Entry> begin() const { return Iterator<const Entry>(*this); }
    [[nodiscard]] Iterator<const Entry> end() const { return {}; }

protected:
    // Called for the value of each entry that has left the map, before the entry is freed.
    virtual void DestroyValue(Value& /*value*/) {}

private:
    struct NoHash
    {
    };

    struct Node : Link
    {
        [[no_unique_address]] std::conditional_t<Traits::kKeepsHash, std::uint32_t, NoHash> hash{};
        Entry entry;

        explicit Node(KeyArgument key) : entry{Key(key), Value()} {}
    };

    static bool Matches(const Node& node, KeyArgument key, [[maybe_unused]] std::uint32_t hash)
    {
        if constexpr (Traits::kKeepsHash)
        {
            if (node.hash != hash)
                return false;
        }
        return Traits::IsEqual(node.entry.key, key);
    }

    // The link that points at the key's node, else the null link that ends its chain; null without buckets.
    [[nodiscard]] Link** FindNodeSlot(KeyArgument key, std::uint32_t hash) const
    {
        if (GetBucketCount() == 0)
            return nullptr;

        Link** slot = &GetChain(GetBucketOfHash(hash));
        while (*slot && !Matches(static_cast<const Node&>(**slot), key, hash))
            slot = &(*slot)->next;
        return slot;
    }

    [[nodiscard]] Node* FindNode(KeyArgument key) const
    {
        Link** slot = FindNodeSlot(key, Traits::Hash(key));
        return slot ? static_cast<Node*>(*slot) : nullptr;
    }

protected:
    struct NodeForKey
    {
        Node& node;
        bool added;
    };

    // The key's node, which is made if the key is new.
    NodeForKey GetNodeForKey(KeyArgument key)
    {
        const std::uint32_t hash = Traits::Hash(key);
        Link** slot = FindNodeSlot(key, hash);
        const bool missing = slot == nullptr || *slot == nullptr;
        if (missing)
        {
            if (MakeRoomForNode())
                slot = FindNodeSlot(key, hash);
            LinkNode(*slot, NewNode(key, hash));
        }
        return {.node = static_cast<Node&>(**slot), .added = missing};
    }

private:
    static_assert(alignof(Node) <= kNodeAlignment && sizeof(Node) % kNodeAlignment == 0);

    Node* NewNode(KeyArgument key, [[maybe_unused]] std::uint32_t hash)
    {
        Node* node = nullptr;
        if (CBlockDataContainer* pool = GetPool())
        {
            node = std::construct_at(static_cast<Node*>(pool->Carve(sizeof(Node))), key);
        }
        else
        {
            void* memory = AllocateNode(sizeof(Node));
            try
            {
                node = std::construct_at(static_cast<Node*>(memory), key);
            }
            catch (...)
            {
                ReleaseNode(memory);
                throw;
            }
        }
        if constexpr (Traits::kKeepsHash)
            node->hash = hash;
        return node;
    }

    // A pool's nodes are plain and go only with the pool.
    void FreeNode(Node* node)
    {
        if (GetPool())
            return;
        std::destroy_at(node);
        ReleaseNode(node);
    }

    void DeleteNode(Link* link) final
    {
        Node* node = static_cast<Node*>(link);
        DestroyValue(node->entry.value);
        FreeNode(node);
    }

    [[nodiscard]] int GetBucket(const Link& link) const final
    {
        const Node& node = static_cast<const Node&>(link);
        if constexpr (Traits::kKeepsHash)
            return GetBucketOfHash(node.hash);
        else
            return GetBucketOfHash(Traits::Hash(node.entry.key));
    }

    [[nodiscard]] int GetNodeSize() const final { return sizeof(Node); }
};

template <typename Key, typename Value, typename Traits>
template <typename VisitedEntry>
class ZoMap<Key, Value, Traits>::Iterator
{
    static constexpr bool kIsSet = std::is_same_v<Value, ZoNoValue>;

public:
    using iterator_category = std::forward_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = std::conditional_t<kIsSet, Key, Entry>;
    using reference = std::conditional_t<kIsSet, const Key&, VisitedEntry&>;

    Iterator() = default;
    explicit Iterator(const ZoMap& map) : m_map(&map), m_link(map.FindChainFrom(m_bucket)) {}

    reference operator*() const
    {
        if constexpr (kIsSet)
            return static_cast<Node*>(m_link)->entry.key;
        else
            return static_cast<Node*>(m_link)->entry;
    }

    Iterator& operator++()
    {
        m_link = m_link->next ? m_link->next : m_map->FindChainFrom(++m_bucket);
        return *this;
    }

    Iterator operator++(int)
    {
        Iterator before = *this;
        ++*this;
        return before;
    }

    bool operator==(const Iterator& other) const { return m_link == other.m_link; }

private:
    const ZoMap* m_map = nullptr;
    int m_bucket = 0;
    Link* m_link = nullptr;
};
