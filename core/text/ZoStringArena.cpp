/*
 * Serves strings and other objects by moving a pointer through chunks from operator new, kept in
 * one linked list. Carve counts each piece it hands out, while CarvePart, which does the cutting,
 * leaves a piece uncounted. Free and Release only lower the count; memory goes back when the arena
 * deletes itself, once the owner has let go and the count is zero.
 */
#include "core/text/ZoStringArena.h"

#include "core/host/ZoBoundaryGuard.h"
#include "core/text/ZoStringGlobals.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

namespace
{
constexpr std::size_t kAlignment = alignof(void*);

std::size_t RoundUp(std::size_t size)
{
    // With 8-byte pointers, 13 becomes 20 / 8 * 8 = 16, and 16 stays 16.
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}
} // namespace

struct ZoStringArena::Chunk
{
    Chunk* next;
};

ZoStringArena::~ZoStringArena()
{
    while (m_chunks)
        ::operator delete(std::exchange(m_chunks, m_chunks->next));
}

ZoStringBlock* ZoStringArena::Allocate(int length, bool /*useCache*/)
{
    return ZoGuardBoundary(
        L"IZoStringManager::Allocate", static_cast<ZoStringBlock*>(nullptr), [&]() -> ZoStringBlock* {
            // The largest int is refused because the terminator's extra slot would overflow the
            // capacity.
            if (length < 0 || length == std::numeric_limits<int>::max())
                throw std::bad_array_new_length();

            const int capacity = length + 1;
            void* memory = Carve(sizeof(ZoStringBlock) + static_cast<std::size_t>(capacity) * sizeof(wchar_t));
            // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): in the arena's own memory, which goes with it.
            return new (memory) ZoStringBlock{.manager = this, .length = length, .capacity = capacity, .references = 1};
        });
}

wchar_t* ZoStringArena::MakePermanent(std::wstring_view text)
{
    const auto length = static_cast<int>(text.size());
    // Carved without counting, so this block never keeps the arena alive.
    void* memory = CarvePart(sizeof(ZoStringBlock) + (text.size() + 1) * sizeof(wchar_t));
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): placed in the arena's own memory, which goes with the arena.
    auto* block = new (memory) ZoStringBlock{
        .manager = this, .length = length, .capacity = length + 1, .references = ZoStringBlock::kPermanent};
    wchar_t* characters = block->GetCharacters();
    characters[text.copy(characters, text.size())] = L'\0';
    return characters;
}

void ZoStringArena::Free(ZoStringBlock* block)
{
    // The last block's return may delete the arena, so nothing may touch it afterwards.
    if (block)
        Return();
}

wchar_t* ZoStringArena::GetEmpty()
{
    return ZoStringGlobals::GetInstance().GetEmpty();
}

void* ZoStringArena::Carve(std::size_t size)
{
    void* piece = CarvePart(size);
    // Counted only after carving, so a failed allocation leaves the count right.
    ++m_inUse;
    return piece;
}

void* ZoStringArena::CarvePart(std::size_t size)
{
    size = RoundUp(size);
    // Both pointers start as null, so the first piece comes here too.
    if (static_cast<std::size_t>(m_end - m_free) < size)
    {
        // With a next chunk of 4096, a piece of 1032 gets its own chunk and one of 1024 does not.
        // The current chunk stays in use for later pieces.
        if (size > m_nextChunkSize / kLargePieceShare)
            return AddChunk(size);
        m_free = AddChunk(m_nextChunkSize);
        m_end = m_free + m_nextChunkSize;
        m_nextChunkSize = std::min(m_nextChunkSize * 2, kLargestChunkSize);
    }

    std::byte* piece = m_free;
    m_free += size;
    return piece;
}

// Answers the chunk's room.
std::byte* ZoStringArena::AddChunk(std::size_t size)
{
    const std::size_t header = RoundUp(sizeof(Chunk));
    auto* chunk = static_cast<Chunk*>(::operator new(header + size));
    chunk->next = m_chunks;
    m_chunks = chunk;
    return reinterpret_cast<std::byte*>(chunk) + header;
}

void ZoStringArena::LetGo()
{
    // Cleared first, so that a later Return can delete the arena if pieces are still out.
    m_held = false;
    if (m_inUse == 0)
        delete this;
}

void ZoStringArena::Return()
{
    if (--m_inUse == 0 && !m_held)
        delete this;
}
