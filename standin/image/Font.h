#pragma once

#include "core/host/api/IZoFont.h"
#include "standin/image/FontStyle.h"
#include "standin/image/Typeface.h"

// A style and the factory's typeface for it, so it costs little to make. Every IZoFont of the process is one of these.
class Font final : public IZoFont
{
public:
    // A shared font belongs to the factory, and ignores Release.
    Font(const FontStyle& style, const Typeface& typeface, bool shared)
        : m_style(style), m_typeface(typeface), m_shared(shared)
    {
    }

    void Release() override;
    [[nodiscard]] HFONT GetHFONT() const override { return m_typeface.GetHandle(); }
    [[nodiscard]] int GetHeight() const override { return m_typeface.GetLineHeight(); }
    [[nodiscard]] int GetAverageCharWidth() const override { return m_typeface.GetAverageWidth(); }
    bool GetDescriptor(ZoFontDescriptor& descriptor) const override;
    void DrawText(IZoImage& canvas, const wchar_t* text, const ZoRect& rect, COLORREF color, std::uint32_t flags,
                  int opacity, COLORREF shadowColor, int shadowOpacity, int shadowOffset, bool underline, int, int,
                  int) const override;

    [[nodiscard]] const FontStyle& GetStyle() const { return m_style; }
    [[nodiscard]] const Typeface& GetTypeface() const { return m_typeface; }

private:
    const FontStyle m_style;
    const Typeface& m_typeface;
    const bool m_shared;
};
