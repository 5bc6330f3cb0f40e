#pragma once

#include <atomic>
#include <cstdint>

class IZoStringManager;

// The header that stands directly before the characters of every string, in the same allocation.
struct ZoStringBlock
{
    // Marks the shared empty string, which is never counted or freed. Being above 1, it always tests as shared.
    static constexpr std::int32_t kPermanent = 0x7FFFFC17;
    // Marks a block that its only holder is writing to. It is never shared.
    static constexpr std::int32_t kLocked = -1;

    IZoStringManager* manager;
    int length;   // Characters, without the NUL.
    int capacity; // Character slots, with the NUL's.
    std::atomic<std::int32_t> references;

    static ZoStringBlock& Of(wchar_t* characters) { return *(reinterpret_cast<ZoStringBlock*>(characters) - 1); }
    wchar_t* GetCharacters() { return reinterpret_cast<wchar_t*>(this + 1); }

    [[nodiscard]] bool IsShared() const { return references.load(std::memory_order_acquire) > 1; }
    [[nodiscard]] bool IsLocked() const { return references.load(std::memory_order_relaxed) == kLocked; }
    [[nodiscard]] bool IsPermanent() const { return references.load(std::memory_order_relaxed) == kPermanent; }
};

// How IZoStringManager::Create makes its copy.
struct ZoStringCreateOptions
{
    int capacity = -1;        // Characters to make room for, which may cut the copy; -1 for just the copy.
    bool forceBlock = false;  // Make a block of its own even for a size of 0.
    bool exactLength = false; // Copy past NULs inside the source.
    bool useCache = true;
};

// Makes and frees the blocks behind ZoString. Every block names its manager, so that it returns to the heap of the
// module it came from. The operations that answer characters answer those of a block the caller now holds.
// No exception leaves a slot, since the host calls them too: each answers null where it failed, and logs why.
class IZoStringManager
{
public:
    // A private block for `length` characters and a NUL, none of them initialised.
    virtual ZoStringBlock* Allocate(int length, bool useCache) = 0;
    virtual void Free(ZoStringBlock* block) = 0;
    // A private, writable block of length 0.
    virtual wchar_t* AllocateEmpty() = 0;
    // A block of `length` NULs.
    virtual wchar_t* AllocateZeroed(int length) = 0;
    // Widens each byte to the unit of the same value.
    virtual wchar_t* CreateFromLatin1(const char* text) = 0;
    // A copy of `source`; a `sourceLength` of -1 takes it up to its NUL. The options are those of
    // ZoStringCreateOptions, one by one, since a module of another compiler calls this slot too.
    virtual wchar_t* Create(const wchar_t* source, int sourceLength, int capacity, bool forceBlock, bool exactLength,
                            bool useCache) = 0;
    wchar_t* Create(const wchar_t* source, int sourceLength, const ZoStringCreateOptions& options)
    {
        return Create(source, sourceLength, options.capacity, options.forceBlock, options.exactLength,
                      options.useCache);
    }
    // The permanent empty string.
    virtual wchar_t* GetEmpty() = 0;

protected:
    ~IZoStringManager() = default;
};
