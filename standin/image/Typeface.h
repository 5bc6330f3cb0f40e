#pragma once

#include "core/ZoRect.h"
#include "core/system/ZoUniqueHandle.h"
#include "standin/image/CodePointCache.h"

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

// One face at one size. GDI measures and renders each character once; after that text needs no call to the system.
// Usable from any thread.
class Typeface
{
public:
    struct Key
    {
        std::wstring faceName;
        // Of the em square.
        int pixelHeight = 0;
        int weight = FW_NORMAL;
        bool italic = false;
        bool strikeout = false;
        // When above 0, these replace the font's own widths and line height.
        int cellWidth = 0;
        int cellHeight = 0;

        // The defaulted comparison orders the two flags as numbers, which is what a key wants.
        // NOLINTNEXTLINE(readability-implicit-bool-conversion): the flags compare as numbers on purpose.
        auto operator<=>(const Key&) const = default;
    };

    struct Glyph
    {
        // Relative to the top left corner of the character's cell.
        ZoRect box;
        // One share for each pixel of the box, row by row.
        std::vector<std::uint8_t> coverage;
    };

    explicit Typeface(const Key& key);

    HFONT GetHandle() const { return m_font.Get(); }
    int GetLineHeight() const { return m_lineHeight; }
    int GetAverageWidth() const { return m_averageWidth; }
    // Relative to the top left corner of the first cell.
    ZoRect GetUnderline(int width) const;

    int GetAdvance(char32_t codePoint) const
    {
        return m_advances.Get(codePoint, [&] { return MeasureAdvance(codePoint); });
    }
    const Glyph& GetGlyph(char32_t codePoint) const
    {
        return m_glyphs.Get(codePoint, [&] { return Render(codePoint); });
    }

private:
    int MeasureAdvance(char32_t codePoint) const;
    Glyph Render(char32_t codePoint) const;
    ZoMemoryDC CreateMeasuringDC() const;

    ZoGdiObject<HFONT> m_font;
    int m_cellWidth;
    int m_lineHeight = 1;
    int m_ascent = 0;
    int m_averageWidth = 1;
    mutable CodePointCache<int> m_advances;
    mutable CodePointCache<Glyph> m_glyphs;
};
