#pragma once

#include "core/text/IZoStringManager.h"

// The product's string as the host's own string code sees one: a pointer to the characters of a block whose
// header names the manager that frees it. The host releases it by the product's rule and never shares it.
class ZoString
{
public:
    ZoString(const ZoString&) = delete;
    ZoString& operator=(const ZoString&) = delete;
    ~ZoString() { Release(GetBlock()); }

    [[nodiscard]] const wchar_t* c_str() const { return m_characters; }
    [[nodiscard]] ZoStringBlock& GetBlock() const { return ZoStringBlock::Of(m_characters); }

    // Takes over a block whose one reference the caller holds, and lets go of the old one.
    void Adopt(wchar_t* characters)
    {
        ZoStringBlock& old = GetBlock();
        m_characters = characters;
        Release(old);
    }

private:
    // The permanent block is never counted; the only holder frees the block without counting down.
    static void Release(ZoStringBlock& block)
    {
        const int references = block.references.load(std::memory_order_acquire);
        if (references == ZoStringBlock::kPermanent)
            return;
        if (references > 1 && block.references.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return;
        block.manager->Free(&block);
    }

    wchar_t* m_characters;
};
