// The release tests' operator new: the C library's heap, with a failure on demand (HeapFailure.h).

#include "tests/support/heap/HeapFailure.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

// The array and no-throw forms call these.
void* operator new(std::size_t size)
{
    if (TestHeap::TakeFailure())
        throw std::bad_alloc();
    if (void* const block = std::malloc(std::max<std::size_t>(size, 1)))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block); // NOLINT(cppcoreguidelines-owning-memory): this is the owner of every block
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block); // NOLINT(cppcoreguidelines-owning-memory): this is the owner of every block
}
