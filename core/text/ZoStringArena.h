#pragma once

#include "core/text/ZoStringManagerBase.h"

#include <cstddef>
#include <memory>
#include <string_view>

// A string manager for the many small texts of one structure, such as the tree that a reader builds: it carves their
// blocks, and the structure's other objects, out of a few large chunks, and frees the chunks all at once when its
// owner has let go and the last block has come back. A copy of one of its strings in another manager's string is a
// private copy, as for any other module's manager, so its blocks stay in the structure that holds them; like that
// structure, they are for one thread at a time.
class ZoStringArena final : public ZoStringManagerBase
{
    struct Abandon
    {
        void operator()(ZoStringArena* arena) const { arena->LetGo(); }
    };

public:
    // The owner's hold: the arena outlives it as long as any of its blocks is in use.
    using Hold = std::unique_ptr<ZoStringArena, Abandon>;

    ZoStringArena(const ZoStringArena&) = delete;
    ZoStringArena& operator=(const ZoStringArena&) = delete;

    [[nodiscard]] static Hold Make() { return Hold(new ZoStringArena); }

    ZoStringBlock* Allocate(int length, bool useCache) override;
    void Free(ZoStringBlock* block) override;
    // The permanent empty string of the module's own manager.
    wchar_t* GetEmpty() override;

    // A block that is never counted or freed alone, for a text that many strings of the structure hold: it lasts as
    // long as the arena. Such a string is never shared by copying, and so costs no atomic count.
    [[nodiscard]] wchar_t* MakePermanent(std::wstring_view text);

    // Room for another object of the structure, aligned as a pointer, which Release gives back.
    [[nodiscard]] void* Carve(std::size_t size);
    void Release() { Return(); }
    // Room for a part of an object carved here, such as its array, which is not given back apart: it lasts as long
    // as the arena, and so as long as the object.
    [[nodiscard]] void* CarvePart(std::size_t size);

private:
    struct Chunk;

    ZoStringArena() = default;
    ~ZoStringArena();

    // Chunks double from the first size to the largest, so that a small structure takes little room and a large one
    // few chunks. A piece of more than a quarter of a chunk gets a chunk of its own.
    static constexpr std::size_t kFirstChunkSize = 4096;
    static constexpr std::size_t kLargestChunkSize = 1 << 16;
    static constexpr std::size_t kLargePieceShare = 4;

    void LetGo();
    void Return();
    std::byte* AddChunk(std::size_t size);

    Chunk* m_chunks = nullptr;
    std::byte* m_free = nullptr;
    std::byte* m_end = nullptr;
    std::size_t m_nextChunkSize = kFirstChunkSize;
    std::size_t m_inUse = 0; // Carved pieces that have not come back.
    bool m_held = true;
};
