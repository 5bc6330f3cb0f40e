#pragma once

#include "core/containers/CBlockDataContainer.h"

#include <cstdint>
#include <memory>

// The chained hash table under every map and set, without knowledge of keys or values. It owns the buckets and the
// optional node pool. Stored property maps list their entries in bucket order, so the sizes and the order of linking
// here are part of a file format.
class ZoMapBase
{
public:
    virtual ~ZoMapBase() = default;

    [[nodiscard]] int GetCount() const { return m_count; }
    [[nodiscard]] bool IsEmpty() const { return m_count == 0; }
    [[nodiscard]] int GetBucketCount() const { return m_bucketCount; }

    // Keeps the buckets and the pool's blocks.
    void RemoveAll();
    // Sizes the table for `count` keys, and for a fifth more `withSlack`.
    void Rehash(int count, bool withSlack);

protected:
    struct Link
    {
        Link* next = nullptr;
    };

    ZoMapBase() = default;
    ZoMapBase(ZoMapBase&& other) noexcept;
    ZoMapBase& operator=(ZoMapBase&& other) noexcept;

    // Destroys a node that is no longer linked. A class that overrides this calls RemoveAll from its destructor.
    virtual void DeleteNode(Link* node) = 0;
    [[nodiscard]] virtual int GetBucket(const Link& node) const = 0;
    [[nodiscard]] virtual int GetNodeSize() const = 0;

    // Both need buckets.
    [[nodiscard]] int GetBucketOfHash(std::uint32_t hash) const
    {
        return static_cast<int>(hash % static_cast<std::uint32_t>(m_bucketCount));
    }
    [[nodiscard]] Link*& GetChain(int bucket) const { return m_buckets[static_cast<std::size_t>(bucket)]; }

    // Rehashes if one more node would overload the table, and answers whether it did.
    bool MakeRoomForNode();
    // `slot` is the null link at the end of the node's chain.
    void LinkNode(Link*& slot, Link* node);
    // `slot` is the link that points at the node.
    Link* UnlinkNode(Link*& slot);
    // The head of the first chain from `bucket` on, which is left at that chain; null if there is none.
    [[nodiscard]] Link* FindChainFrom(int& bucket) const;

    void CreatePool();
    [[nodiscard]] CBlockDataContainer* GetPool() const { return m_pool.get(); }

private:
    int m_count = 0;
    int m_bucketCount = 0;
    std::unique_ptr<CBlockDataContainer> m_pool;
    std::unique_ptr<Link*[]> m_buckets;
};
