#include "core/containers/ZoMapBase.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

namespace
{
constexpr std::int64_t kSmallestTable = 8;
constexpr std::int64_t kLargestTable = std::int64_t{1} << 30;
constexpr std::int64_t kKeysPerSpareKey = 5;
constexpr std::int64_t kNodesPerBucket = 2;
// Buckets ahead of the one being emptied.
constexpr int kPrefetchDistance = 8;

// Node blocks double from one node up to this size, so that a small map costs little more than its nodes.
constexpr std::size_t kLargestBlockBytes = 65536;

// One less than a power of two, which spreads the multiplicative string hash better than the power itself.
int ChooseBucketCount(std::int64_t keys)
{
    const auto above = static_cast<std::uint64_t>(std::clamp(keys + 1, kSmallestTable, kLargestTable));
    return static_cast<int>(std::bit_ceil(above) - 1);
}
} // namespace

ZoMapBase::ZoMapBase(ZoMapBase&& other) noexcept
{
    *this = std::move(other);
}

ZoMapBase& ZoMapBase::operator=(ZoMapBase&& other) noexcept
{
    if (this == &other)
        return *this;

    RemoveAll();
    m_count = std::exchange(other.m_count, 0);
    m_bucketCount = std::exchange(other.m_bucketCount, 0);
    m_pool = std::move(other.m_pool);
    m_buckets = std::move(other.m_buckets);
    m_lastBlock = std::exchange(other.m_lastBlock, nullptr);
    m_freeNodes = std::exchange(other.m_freeNodes, nullptr);
    return *this;
}

// The derived map has destroyed its nodes by now.
ZoMapBase::~ZoMapBase()
{
    FreeNodeBlocks();
}

void ZoMapBase::RemoveAll()
{
    if (!IsEmpty())
    {
        for (int bucket = 0; bucket < m_bucketCount; ++bucket)
        {
            // Buckets lie in a row but their nodes do not: fetching a chain's head ahead hides most of a miss.
            if (bucket + kPrefetchDistance < m_bucketCount)
                __builtin_prefetch(GetChain(bucket + kPrefetchDistance));
            while (GetChain(bucket))
                DeleteNode(UnlinkNode(GetChain(bucket)));
        }
        if (m_pool)
            m_pool->Clear(CBlockDataContainer::Blocks::Keep);
    }
    FreeNodeBlocks();
}

void ZoMapBase::Rehash(int count, ZoCapacity capacity)
{
    const int bucketCount = ChooseBucketCount(capacity == ZoCapacity::Grown ? count + count / kKeysPerSpareKey : count);
    const auto oldBuckets = std::exchange(m_buckets, std::make_unique<Link*[]>(static_cast<std::size_t>(bucketCount)));
    const auto oldCount = static_cast<std::size_t>(std::exchange(m_bucketCount, bucketCount));

    for (Link* chain : std::span(oldBuckets.get(), oldCount))
    {
        while (chain)
        {
            Link* node = std::exchange(chain, chain->next);
            node->next = std::exchange(GetChain(GetBucket(*node)), node);
        }
    }
}

bool ZoMapBase::MakeRoomForNode()
{
    if (m_bucketCount > 0 && m_count < kNodesPerBucket * (m_bucketCount + 1))
        return false;

    Rehash(m_count + 1, ZoCapacity::Exact);
    return true;
}

void ZoMapBase::LinkNode(Link*& slot, Link* node)
{
    slot = node;
    ++m_count;
}

ZoMapBase::Link* ZoMapBase::UnlinkNode(Link*& slot)
{
    --m_count;
    return std::exchange(slot, slot->next);
}

ZoMapBase::Link* ZoMapBase::FindChainFrom(int& bucket) const
{
    for (; bucket < m_bucketCount; ++bucket)
    {
        if (Link* chain = GetChain(bucket))
            return chain;
    }
    return nullptr;
}

void ZoMapBase::CreatePool()
{
    m_pool = std::make_unique<CBlockDataContainer>(GetNodeSize());
}

void* ZoMapBase::AllocateNode(std::size_t size)
{
    if (m_freeNodes)
        return std::exchange(m_freeNodes, m_freeNodes->next);

    if (!m_lastBlock || m_lastBlock->used == m_lastBlock->capacity)
        AddNodeBlock(size);
    return reinterpret_cast<std::byte*>(m_lastBlock + 1) + size * m_lastBlock->used++;
}

void ZoMapBase::ReleaseNode(void* memory)
{
    m_freeNodes = std::construct_at(static_cast<Link*>(memory), m_freeNodes);
}

void ZoMapBase::AddNodeBlock(std::size_t nodeSize)
{
    const auto largest = static_cast<std::uint32_t>(std::max<std::size_t>(kLargestBlockBytes / nodeSize, 1));
    const std::uint32_t capacity = m_lastBlock ? std::min(m_lastBlock->capacity * 2, largest) : 1;
    void* memory = ::operator new(sizeof(NodeBlock) + capacity * nodeSize);
    m_lastBlock = std::construct_at(static_cast<NodeBlock*>(memory), m_lastBlock, capacity);
}

void ZoMapBase::FreeNodeBlocks()
{
    while (m_lastBlock)
        ::operator delete(std::exchange(m_lastBlock, m_lastBlock->previous));
    m_freeNodes = nullptr;
}
