#pragma once

#include "core/Win32.h"
#include "core/ZoBoundary.h"
#include "core/ZoSize.h"
#include "core/host/api/ZoTextFlags.h"

#include <cstdint>
#include <type_traits>

class IZoFont;
struct ZoFontDescriptor;

// The descriptor travels as a plain pointer to the caller's copy, which both ABIs pass alike.
static_assert(std::is_trivially_copyable_v<ZoByValue<ZoFontDescriptor>>);

// Makes fonts and measures text. Owned by the host; usable from any thread.
class IZoFontFactory
{
public:
    // Shared: the caller does not release it.
    virtual IZoFont* GetDefaultFont() = 0;
    virtual void GetDefaultDescriptor(ZoFontDescriptor& descriptor) = 0;

    // The caller releases these. Size and weight are in percent of the default font's; a null handle gives null.
    [[nodiscard]] virtual IZoFont* CreateFont(int sizePercent, UINT weightPercent, bool italic) = 0;
    // The host takes the descriptor by value: the callee destroys the copy (core/ZoBoundary.h).
    [[nodiscard]] virtual IZoFont* CreateFromDescriptor(ZoByValue<ZoFontDescriptor> descriptor, int flags) = 0;
    // A template only so that ZoFontDescriptor need be complete where it is called, not here.
    template <class Descriptor = ZoFontDescriptor>
    [[nodiscard]] IZoFont* CreateFromDescriptor(const Descriptor& descriptor, int flags = 0)
    {
        ZoCopyForCallee<Descriptor> copy(descriptor);
        return CreateFromDescriptor(static_cast<ZoByValue<Descriptor>>(copy), flags);
    }
    [[nodiscard]] virtual IZoFont* FromHFONT(HFONT font) = 0;
    virtual void ReleaseFont(IZoFont* font) = 0;

    // A null font is the default one. An empty text has no width and the height of one line.
    virtual ZoSize* MeasureText(ZoSize* result, const wchar_t* text, const IZoFont* font, std::uint32_t flags,
                                int maxWidth) = 0;
    ZoSize MeasureText(const wchar_t* text, const IZoFont* font = nullptr, std::uint32_t flags = ZoTextFlags::kNone,
                       int maxWidth = kNoWidthLimit)
    {
        return ZoCallReturning<ZoSize>(
            [&](ZoSize* result) { return MeasureText(result, text, font, flags, maxWidth); });
    }

protected:
    ~IZoFontFactory() = default;
};
