#pragma once

#include "core/containers/ZoArray.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

struct CBlockDataContainerItem;

// A pool that carves small records from the front of large blocks, which it owns. Records are never given back one by
// one and no destructor runs for them: Clear drops them all at once.
class CBlockDataContainer
{
public:
    static constexpr std::int64_t kBlockSize = 65536;
    static constexpr std::int64_t kAlignment = 8;

    // A block is set aside once it has less room than `itemSize`, the size of the pool's usual record.
    explicit CBlockDataContainer(std::int64_t itemSize = kAlignment) : m_itemSize(itemSize) {}
    CBlockDataContainer(CBlockDataContainer&& other) noexcept = default;
    CBlockDataContainer& operator=(CBlockDataContainer&& other) noexcept;
    ~CBlockDataContainer();

    // Uninitialised memory that stays valid until the next Clear.
    [[nodiscard]] void* Carve(std::int64_t size);

    template <typename T, typename... Args>
    [[nodiscard]] T* New(Args&&... args)
    {
        static_assert(std::is_trivially_destructible_v<T> && alignof(T) <= kAlignment);
        return std::construct_at(static_cast<T*>(Carve(sizeof(T))), std::forward<Args>(args)...);
    }

    // What Clear does with the blocks: keeps them for the next records, or frees them.
    enum class Blocks
    {
        Keep,
        Free,
    };

    // Drops every record.
    void Clear(Blocks afterwards);

private:
    std::int64_t m_itemSize;
    ZoPointerArray<CBlockDataContainerItem> m_openBlocks;
    ZoPointerArray<CBlockDataContainerItem> m_fullBlocks;
};
