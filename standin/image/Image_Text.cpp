// An image's text: drawing it in a rectangle or at a point, and measuring it.

#include "standin/image/Image.h"

#include "standin/image/FontFactory.h"
#include "standin/image/TextLayout.h"

#include <cstddef>

namespace
{
// Writes characters one after another along a line, in pixels of the buffer.
class Pen
{
public:
    Pen(PixelBuffer& buffer, const ZoRect& clip, const Typeface& typeface, Pixel color, ZoPoint position)
        : m_buffer(buffer), m_clip(clip), m_typeface(typeface), m_color(color), m_position(position)
    {
    }

    // Stops where nothing more can show.
    void Write(TextReader reader, bool underline)
    {
        // A glyph reaches past its cell by less than a line's height.
        const int overhang = m_typeface.GetLineHeight();
        if (m_position.y + 2 * overhang < m_clip.top || m_position.y - overhang > m_clip.bottom)
            return;
        while (!reader.AtEnd() && m_position.x - overhang < m_clip.right)
        {
            const TextReader::Character character = reader.Next();
            const int advance = m_typeface.GetAdvance(character.codePoint);
            if (m_position.x + advance + overhang > m_clip.left)
                Stamp(m_typeface.GetGlyph(character.codePoint));
            if (underline || character.isMnemonic)
                Underline(advance);
            m_position.x += advance;
        }
    }

private:
    void Stamp(const Typeface::Glyph& glyph)
    {
        const ZoRect box = glyph.box.Shifted(m_position);
        const ZoRect area = box.Intersection(m_clip);
        for (int y = area.top; y < area.bottom; ++y)
        {
            const std::uint8_t* coverage =
                glyph.coverage.data() + std::ptrdiff_t{y - box.top} * box.Width() + (area.left - box.left);
            for (Pixel& pixel : m_buffer.GetRow(y, area))
            {
                if (const int share = *coverage++)
                    pixel = Over(pixel, m_color, MultiplyShares(share, AlphaOf(m_color)));
            }
        }
    }

    void Underline(int width)
    {
        const ZoRect area = m_typeface.GetUnderline(width).Shifted(m_position).Intersection(m_clip);
        for (int y = area.top; y < area.bottom; ++y)
        {
            for (Pixel& pixel : m_buffer.GetRow(y, area))
                pixel = Over(pixel, m_color, AlphaOf(m_color));
        }
    }

    PixelBuffer& m_buffer;
    const ZoRect m_clip;
    const Typeface& m_typeface;
    const Pixel m_color;
    ZoPoint m_position;
};

// A text that is too long keeps its beginning in view, unless it is right-aligned.
int AlignAcross(const ZoRect& rect, int width, std::uint32_t flags)
{
    if ((flags & ZoTextFlags::kCenter) != 0)
        return rect.left + std::max(rect.Width() - width, 0) / 2;
    return (flags & ZoTextFlags::kRight) != 0 ? rect.right - width : rect.left;
}

int AlignDown(const ZoRect& rect, int height, std::uint32_t flags)
{
    // A line that is too high loses its blank top before its descenders.
    if ((flags & ZoTextFlags::kVCenter) != 0)
        return rect.top + (rect.Height() - height - (height > rect.Height() ? 1 : 0)) / 2;
    return (flags & ZoTextFlags::kBottom) != 0 ? rect.bottom - height : rect.top;
}
} // namespace

ZoRect* Image::DrawText(ZoRect* result, const wchar_t* text, const ZoRect& rect, COLORREF color, const IZoFont* font,
                        std::uint32_t flags, int length, int opacity)
{
    const FontFactory::StyledText styled = m_fonts.ReadStyle(text, length, font);
    const Typeface& typeface = styled.typeface;
    const TextLayout layout(styled.text, typeface, flags);
    const std::vector<TextLayout::Line> lines = layout.FitInto(rect.Size());

    const ZoRect clip = ToVisibleArea(rect);
    const Pixel paint = ToPixel(color, opacity < 0 ? kOpaque : opacity);
    const bool underline = (flags & ZoTextFlags::kUnderline) != 0;
    int top = AlignDown(rect, static_cast<int>(lines.size()) * typeface.GetLineHeight(), flags);
    int neededWidth = 0;
    for (TextLayout::Line line : lines)
    {
        neededWidth = std::max(neededWidth, line.width);
        const bool isCut = ((flags & ZoTextFlags::kEllipsis) != 0) && (line.width > rect.Width() || line.hidesMore);
        if (isCut)
            line = layout.ShortenForEllipsis(line, rect.Width());

        if (!clip.IsEmpty())
        {
            Pen pen(m_buffer, clip, typeface, paint, m_origin + ZoPoint(AlignAcross(rect, line.width, flags), top));
            pen.Write(layout.Read(line.text), underline);
            if (isCut)
                pen.Write(layout.Read(TextLayout::kEllipsis), underline);
        }
        top += typeface.GetLineHeight();
    }
    return ZoReturn(result, rect.left, rect.top, rect.left + neededWidth, rect.bottom);
}

void Image::DrawTextInRect(const wchar_t* text, ZoRect& rect, COLORREF color, const IZoFont* font, std::uint32_t flags,
                           int opacity)
{
    rect = DrawText(text, rect, color, font, flags, -1, opacity);
}

void Image::DrawTextSimple(const wchar_t* text, const ZoRect& rect, COLORREF color, const IZoFont* font,
                           std::uint32_t flags, int length)
{
    DrawText(text, rect, color, font, flags | ZoTextFlags::kSingleLine, length, kOpaque);
}

ZoSize* Image::MeasureText(ZoSize* result, const wchar_t* text, const IZoFont* font, std::uint32_t flags,
                           int maxWidth) const
{
    return m_fonts.MeasureText(result, text, font, flags, maxWidth);
}

void Image::DrawLiteralText(std::wstring_view text, ZoPoint position, const Typeface& typeface, Pixel color,
                            bool underline)
{
    Pen(m_buffer, GetDrawableArea(), typeface, color, position + m_origin)
        .Write(TextReader(text, /*readMnemonics=*/false), underline);
}
