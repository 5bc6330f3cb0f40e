/*
 * Builds every kind of new string on two virtual calls, Allocate for a block and GetEmpty for the
 * shared empty string. The public methods wrap the private Make methods in the boundary guard,
 * with null as the fallback. The Make methods call each other's helpers directly and report
 * failure by throwing.
 */
#include "core/text/ZoStringManagerBase.h"

#include "core/host/ZoBoundaryGuard.h"

#include <algorithm>
#include <cwchar>
#include <new>
#include <string_view>

namespace
{
int MeasureSource(const wchar_t* source, int sourceLength, bool exactLength)
{
    if (!source)
        return 0;
    if (sourceLength == -1)
        return static_cast<int>(std::wcslen(source));

    sourceLength = std::max(sourceLength, 0);
    // For "ab", a null and "cd" with a length of 5, an exact length gives 5 and otherwise the
    // count stops at 2.
    return exactLength ? sourceLength : static_cast<int>(::wcsnlen(source, static_cast<std::size_t>(sourceLength)));
}
} // namespace

wchar_t* ZoStringManagerBase::AllocateEmpty()
{
    // A block is forced because ZoStringGlobals calls this to make its empty string, before its
    // GetEmpty has one to answer.
    return ZoGuardBoundary(L"IZoStringManager::AllocateEmpty", static_cast<wchar_t*>(nullptr),
                           [&] { return MakeCopy(nullptr, 0, -1, /*forceBlock=*/true, false, true); });
}

wchar_t* ZoStringManagerBase::AllocateZeroed(int length)
{
    return ZoGuardBoundary(L"IZoStringManager::AllocateZeroed", static_cast<wchar_t*>(nullptr),
                           [&] { return MakeZeroed(length); });
}

wchar_t* ZoStringManagerBase::CreateFromLatin1(const char* text)
{
    return ZoGuardBoundary(L"IZoStringManager::CreateFromLatin1", static_cast<wchar_t*>(nullptr), [&] {
        const std::string_view bytes = text ? text : "";
        wchar_t* characters = MakeZeroed(static_cast<int>(bytes.size()));
        // Going through unsigned char keeps byte 0xE9 as U+00E9 where char is signed.
        std::ranges::transform(bytes, characters, [](char byte) { return static_cast<unsigned char>(byte); });
        return characters;
    });
}

wchar_t* ZoStringManagerBase::Create(const wchar_t* source, int sourceLength, int capacity, bool forceBlock,
                                     bool exactLength, bool useCache)
{
    return ZoGuardBoundary(L"IZoStringManager::Create", static_cast<wchar_t*>(nullptr),
                           [&] { return MakeCopy(source, sourceLength, capacity, forceBlock, exactLength, useCache); });
}

ZoStringBlock* ZoStringManagerBase::AllocateBlock(int length, bool useCache)
{
    ZoStringBlock* const block = Allocate(length, useCache);
    if (!block)
        throw std::bad_alloc();
    return block;
}

wchar_t* ZoStringManagerBase::MakeZeroed(int length)
{
    if (length == 0)
        return GetEmpty();

    wchar_t* characters = AllocateBlock(length, /*useCache=*/true)->GetCharacters();
    // The extra element is the terminator, for which Allocate adds one slot to the length.
    std::fill_n(characters, length + 1, L'\0');
    return characters;
}

wchar_t* ZoStringManagerBase::MakeCopy(const wchar_t* source, int sourceLength, int capacity, bool forceBlock,
                                       bool exactLength, bool useCache)
{
    const int available = MeasureSource(source, sourceLength, exactLength);
    // A capacity other than -1 sets the block's size, whatever the source's length: "hello" with 3
    // is cut to "hel", and with 10 stays whole with room to grow.
    const int size = capacity == -1 ? available : capacity;
    if (size == 0 && !forceBlock)
        return GetEmpty();

    ZoStringBlock* block = AllocateBlock(size, useCache);
    // Allocate set the length to the full size, so it is lowered here to the text really copied.
    block->length = std::min(size, available);
    if (source)
        std::copy_n(source, block->length, block->GetCharacters());
    block->GetCharacters()[block->length] = L'\0';
    return block->GetCharacters();
}
