#pragma once

#include "core/containers/ZoOwnership.h"

class IZoFont;
struct ZoFontDescriptor;

// Holds a font of the host's image library, owned or borrowed.
// An owned font is released when the holder lets go of it; a borrowed one is only forgotten.
class ZoFontHolder
{
public:
    ZoFontHolder() = default;
    ZoFontHolder(IZoFont* font, ZoOwnership ownership) : m_font(font), m_owned(ownership == ZoOwnership::Owned) {}
    ZoFontHolder(ZoFontHolder&& other) noexcept;
    ZoFontHolder& operator=(ZoFontHolder&& other) noexcept;
    ~ZoFontHolder() { Reset(); }

    // Given the font that it already holds, the holder keeps it, and keeps owning it if it did.
    void Reset(IZoFont* font = nullptr, ZoOwnership ownership = ZoOwnership::Borrowed);

    [[nodiscard]] IZoFont* Get() const { return m_font; }
    IZoFont* operator->() const { return m_font; }
    explicit operator bool() const { return m_font != nullptr; }
    [[nodiscard]] bool IsOwned() const { return m_owned; }

private:
    IZoFont* m_font = nullptr;
    bool m_owned = false;
};

// Replaces the holder's font with a new, owned one. On failure the holder is left empty.
bool ZoCreateFont(ZoFontHolder& holder, const ZoFontDescriptor& descriptor);
