#pragma once

#include "core/text/IZoStringManager.h"

// The block operations that every string manager makes the same way, from its own Allocate and GetEmpty.
class ZoStringManagerBase : public IZoStringManager
{
public:
    wchar_t* AllocateEmpty() override;
    wchar_t* AllocateZeroed(int length) override;
    wchar_t* CreateFromLatin1(const char* text) override;
    wchar_t* Create(const wchar_t* source, int sourceLength, int capacity, bool forceBlock, bool exactLength,
                    bool useCache) override;
    using IZoStringManager::Create;

protected:
    ~ZoStringManagerBase() = default;

    // Allocate, throwing std::bad_alloc where the slot answers null.
    ZoStringBlock* AllocateBlock(int length, bool useCache);

private:
    wchar_t* MakeCopy(const wchar_t* source, int sourceLength, int capacity, bool forceBlock, bool exactLength,
                      bool useCache);
    wchar_t* MakeZeroed(int length);
};
