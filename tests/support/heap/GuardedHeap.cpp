// The checked tests' operator new. Every block gets pages of its own and ends where an inaccessible page begins, and a
// deleted block's pages are taken away, so an overrun or a use after free faults at the instruction that commits it.
// A test can make one allocation fail (HeapFailure.h).

#include "core/Win32.h"
#include "tests/support/heap/HeapFailure.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace
{
constexpr std::size_t kPageSize = 4096;
constexpr std::size_t kRegionPages = std::size_t{1} << 21;
constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

// Each live block costs the kernel two mappings, of which a process has some 65,000. The rest go to malloc.
constexpr int kMaxLiveBlocks = 20'000;
constexpr std::size_t kMaxBlockSize = std::size_t{1} << 20;

// Fills new blocks, and the few bytes that alignment leaves between a block and its guard page.
constexpr std::byte kFiller{0xCD};

struct alignas(kAlignment) Header
{
    std::size_t size;
};

constexpr std::size_t RoundUp(std::size_t value, std::size_t unit)
{
    return (value + unit - 1) / unit * unit;
}

constexpr std::size_t PagesFor(std::size_t size)
{
    return RoundUp(sizeof(Header) + RoundUp(size, kAlignment), kPageSize) / kPageSize;
}

// Constant-initialised and never destroyed: it serves static constructors and destructors too.
class GuardedHeap
{
public:
    void* Allocate(std::size_t size)
    {
        const std::size_t pages = PagesFor(size);
        std::byte* const start = size <= kMaxBlockSize ? TakePages(pages) : nullptr;
        if (!start || !::VirtualAlloc(start, pages * kPageSize, MEM_COMMIT, PAGE_READWRITE))
            return std::malloc(std::max<std::size_t>(size, 1));

        std::byte* const end = start + pages * kPageSize;
        std::byte* const block = end - RoundUp(std::max<std::size_t>(size, 1), kAlignment);
        new (block - sizeof(Header)) Header{size};
        std::fill(block, end, kFiller);
        return block;
    }

    void Free(void* pointer)
    {
        const std::size_t offset =
            reinterpret_cast<std::uintptr_t>(pointer) - reinterpret_cast<std::uintptr_t>(m_region);
        if (!m_region || offset >= kRegionPages * kPageSize)
            return std::free(pointer); // NOLINT(cppcoreguidelines-owning-memory): a block that malloc gave

        // A second delete faults here, on the header.
        std::byte* const block = m_region + offset;
        const std::size_t size = reinterpret_cast<const Header*>(block - sizeof(Header))->size;
        if (!std::all_of(block + size, block + RoundUp(size, kAlignment), [](std::byte b) { return b == kFiller; }))
        {
            std::fprintf(stderr, "A block of %zu bytes was overrun\n", size);
            __builtin_trap();
        }

        const std::size_t first = (offset - sizeof(Header)) / kPageSize;
        ::VirtualFree(m_region + first * kPageSize, PagesFor(size) * kPageSize, MEM_DECOMMIT);
        ReturnPages(first, PagesFor(size));
    }

private:
    // Walks round the region, so that an address comes back as late as possible.
    std::byte* TakePages(std::size_t count)
    {
        std::byte* start = nullptr;
        ::AcquireSRWLockExclusive(&m_lock);
        if (!m_region)
            m_region =
                static_cast<std::byte*>(::VirtualAlloc(nullptr, kRegionPages * kPageSize, MEM_RESERVE, PAGE_NOACCESS));
        if (m_region && m_liveBlocks < kMaxLiveBlocks)
        {
            const std::size_t first = FindFreeRun(count + 1);
            Mark(first, count + 1, true);
            ++m_liveBlocks;
            start = m_region + first * kPageSize;
        }
        ::ReleaseSRWLockExclusive(&m_lock);
        return start;
    }

    void ReturnPages(std::size_t first, std::size_t count)
    {
        ::AcquireSRWLockExclusive(&m_lock);
        Mark(first, count + 1, false);
        --m_liveBlocks;
        ::ReleaseSRWLockExclusive(&m_lock);
    }

    std::size_t FindFreeRun(std::size_t length)
    {
        for (std::size_t run = 0; run < length; ++m_cursor)
        {
            if (m_cursor == kRegionPages)
                m_cursor = run = 0;
            run = m_taken[m_cursor] ? 0 : run + 1;
        }
        return m_cursor - length;
    }

    void Mark(std::size_t first, std::size_t count, bool taken)
    {
        for (std::size_t page = first; page < first + count; ++page)
            m_taken[page] = taken;
    }

    SRWLOCK m_lock = SRWLOCK_INIT;
    std::byte* m_region = nullptr;
    std::bitset<kRegionPages> m_taken;
    std::size_t m_cursor = 0;
    int m_liveBlocks = 0;
};

constinit GuardedHeap g_heap;
} // namespace

// The array and no-throw forms call these.
void* operator new(std::size_t size)
{
    if (TestHeap::TakeFailure())
        throw std::bad_alloc();
    if (void* const block = g_heap.Allocate(size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    g_heap.Free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    g_heap.Free(block);
}
