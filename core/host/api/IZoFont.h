#pragma once

#include "core/Win32.h"
#include "core/host/api/Opacity.h"

#include <cstdint>

class IZoImage;
struct ZoFontDescriptor;
struct ZoRect;

// A font of the host's image library; usable from any thread. Whoever created it calls Release.
class IZoFont
{
public:
    virtual void Release() = 0;

    // Belongs to the font.
    [[nodiscard]] virtual HFONT GetHFONT() const = 0;
    // The height of one line.
    [[nodiscard]] virtual int GetHeight() const = 0;
    [[nodiscard]] virtual int GetAverageCharWidth() const = 0;
    virtual bool GetDescriptor(ZoFontDescriptor& descriptor) const = 0;

    // Draws one line from the rectangle's top left corner, with every character taken literally. The shadow is drawn
    // when it has an opacity.
    virtual void DrawText(IZoImage& canvas, const wchar_t* text, const ZoRect& rect, COLORREF color,
                          std::uint32_t flags = 0, int opacity = kOpaque, COLORREF shadowColor = 0,
                          int shadowOpacity = kTransparent, int shadowOffset = 0, bool underline = false,
                          int reserved1 = 0, int reserved2 = 0, int reserved3 = 0) const = 0;

protected:
    ~IZoFont() = default;
};
