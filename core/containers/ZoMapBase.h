#pragma once

#include "core/containers/CBlockDataContainer.h"
#include "core/containers/ZoCapacity.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// The chained hash table under every map and set, without knowledge of keys or values. It owns the buckets, the
// optional node pool and, for a map without a pool, the blocks that its nodes are carved from. Stored property maps
// list their entries in bucket order, so the sizes and the order of linking here are part of a file format.
//
// Nodes share blocks so that an entry costs no allocation of its own and a map's nodes lie close together: the heap's
// work and the cache misses of a walk over the buckets were most of a large map's cost. A removed node's memory serves
// the next insertion; the blocks go back to the heap at RemoveAll and at destruction.
class ZoMapBase
{
public:
    virtual ~ZoMapBase();

    [[nodiscard]] int GetCount() const { return m_count; }
    [[nodiscard]] bool IsEmpty() const { return m_count == 0; }
    [[nodiscard]] int GetBucketCount() const { return m_bucketCount; }

    // Keeps the buckets and the pool's blocks, and frees the node blocks.
    void RemoveAll();
    // Sizes the table for `count` keys, or for a fifth more when grown.
    void Rehash(int count, ZoCapacity capacity);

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

    // The most that a node of a map without a pool may ask of its alignment.
    static constexpr std::size_t kNodeAlignment = alignof(Link);

    // Memory for a node of `size` bytes, a multiple of kNodeAlignment, the same for every node of the map.
    [[nodiscard]] void* AllocateNode(std::size_t size);
    // Takes back the memory of a node that has been destroyed.
    void ReleaseNode(void* memory);

private:
    // The head of a block, which its nodes follow.
    struct NodeBlock
    {
        NodeBlock* previous = nullptr;
        std::uint32_t capacity = 0; // Nodes.
        std::uint32_t used = 0;
    };

    void AddNodeBlock(std::size_t nodeSize);
    void FreeNodeBlocks();

    int m_count = 0;
    int m_bucketCount = 0;
    std::unique_ptr<CBlockDataContainer> m_pool;
    std::unique_ptr<Link*[]> m_buckets;
    NodeBlock* m_lastBlock = nullptr;
    Link* m_freeNodes = nullptr;
};
