/*
 * Reports a font's style as a descriptor and draws text with its typeface into an Image. The
 * canvas must be an Image, as the cast is not checked.
 */
#include "standin/image/Font.h"

#include "standin/image/Image.h"
#include "ui/window/ZoFontDescriptor.h"

void Font::Release()
{
    // A font that is not shared deletes itself, so the caller's pointer is dead afterwards.
    if (!m_shared)
        delete this;
}

bool Font::GetDescriptor(ZoFontDescriptor& descriptor) const
{
    descriptor.scale = m_style.scale;
    descriptor.weight = m_style.weight;
    descriptor.italic = m_style.italic;
    descriptor.strikeout = m_style.strikeout;
    descriptor.intraLineTrim = m_style.intraLineTrim;
    descriptor.flags = m_style.flags;
    descriptor.height = m_style.height;
    // An assigned name lies in this library's memory, so the usual empty one is left as it is.
    if (descriptor.faceName.View() != m_style.faceName)
        descriptor.faceName = m_style.faceName.c_str();
    return true;
}

void Font::DrawText(IZoImage& canvas, const wchar_t* text, const ZoRect& rect, COLORREF color, std::uint32_t flags,
                    int opacity, COLORREF shadowColor, int shadowOpacity, int shadowOffset, bool underline, int, int,
                    int) const
{
    if (!text)
        return;
    Image& image = static_cast<Image&>(canvas);
    const bool isUnderlined = underline || ((flags & ZoTextFlags::kUnderline) != 0);
    // The shadow is drawn first, so that the text lies over it. Both start from the rectangle's
    // top left corner; its width and height play no part, and of the flags only the underline
    // counts.
    if (shadowOpacity > kTransparent)
        image.DrawLiteralText(text, rect.TopLeft() + ZoPoint(shadowOffset, shadowOffset), m_typeface,
                              ToPixel(shadowColor, shadowOpacity), isUnderlined);
    image.DrawLiteralText(text, rect.TopLeft(), m_typeface, ToPixel(color, opacity), isUnderlined);
}
