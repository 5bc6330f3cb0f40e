#include "core/containers/CBlockDataContainer.h"

#include <algorithm>
#include <new>

// The header of one block; its usable bytes follow it in the same allocation.
struct CBlockDataContainerItem
{
    std::int64_t size;
    std::int64_t remaining;
};

namespace
{
// Blocks beyond this many are set aside as soon as a record does not fit, which bounds the search for room.
constexpr int kMaxBlocksKeptOpen = 8;

static_assert(sizeof(CBlockDataContainerItem) % CBlockDataContainer::kAlignment == 0);

CBlockDataContainerItem* NewBlock(std::int64_t size)
{
    void* memory = ::operator new(sizeof(CBlockDataContainerItem) + static_cast<std::size_t>(size));
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the block's header; Clear frees the memory with the pool.
    return new (memory) CBlockDataContainerItem{.size = size, .remaining = size};
}

// Null if the block lacks the room.
void* CarveFrom(CBlockDataContainerItem& block, std::int64_t size)
{
    constexpr std::int64_t kAlignment = CBlockDataContainer::kAlignment;
    const std::int64_t offset = (block.size - block.remaining + kAlignment - 1) / kAlignment * kAlignment;
    if (size > block.size - offset)
        return nullptr;

    block.remaining = block.size - offset - size;
    return reinterpret_cast<std::byte*>(&block + 1) + offset;
}
} // namespace

CBlockDataContainer& CBlockDataContainer::operator=(CBlockDataContainer&& other) noexcept
{
    CBlockDataContainer replaced(std::move(other));
    std::swap(m_itemSize, replaced.m_itemSize);
    std::swap(m_openBlocks, replaced.m_openBlocks);
    std::swap(m_fullBlocks, replaced.m_fullBlocks);
    return *this;
}

CBlockDataContainer::~CBlockDataContainer()
{
    Clear(Blocks::Free);
}

void* CBlockDataContainer::Carve(std::int64_t size)
{
    assert(size >= 0);
    for (int index = 0; index < m_openBlocks.GetCount();)
    {
        CBlockDataContainerItem* block = m_openBlocks[index];
        if (void* record = CarveFrom(*block, size))
            return record;

        if (index < kMaxBlocksKeptOpen && block->remaining >= m_itemSize)
        {
            ++index;
            continue;
        }
        m_fullBlocks.Add(block);
        m_openBlocks.RemoveAt(index);
    }

    m_openBlocks.SetCapacity(m_openBlocks.GetCount() + 1); // So that the new block cannot fail to find its owner.
    m_openBlocks.Add(NewBlock(std::max(kBlockSize, size)));
    return CarveFrom(*m_openBlocks.GetLast(), size);
}

void CBlockDataContainer::Clear(Blocks afterwards)
{
    if (afterwards == Blocks::Free)
    {
        for (ZoPointerArray<CBlockDataContainerItem>* blocks : {&m_openBlocks, &m_fullBlocks})
        {
            for (CBlockDataContainerItem* block : *blocks)
                ::operator delete(block);
            blocks->RemoveAll();
        }
        return;
    }

    m_openBlocks.Append(m_fullBlocks);
    m_fullBlocks.RemoveAll();
    for (CBlockDataContainerItem* block : m_openBlocks)
        block->remaining = block->size;
}
