#include "standin/image/Typeface.h"

#include "standin/image/PixelBuffer.h"

namespace
{
constexpr int kSpacesPerTab = 4;

std::wstring ToUtf16(char32_t codePoint)
{
    constexpr char32_t kFirstSupplementary = 0x10000;
    constexpr char32_t kSurrogateRange = 0x400;
    if (codePoint < kFirstSupplementary)
        return {static_cast<wchar_t>(codePoint)};
    const char32_t offset = codePoint - kFirstSupplementary;
    return {static_cast<wchar_t>(HIGH_SURROGATE_START + offset / kSurrogateRange),
            static_cast<wchar_t>(LOW_SURROGATE_START + offset % kSurrogateRange)};
}

HFONT CreateSystemFont(const Typeface::Key& key)
{
    LOGFONTW font{};
    font.lfHeight = -key.pixelHeight;
    font.lfWeight = key.weight;
    font.lfItalic = static_cast<BYTE>(key.italic);
    font.lfStrikeOut = static_cast<BYTE>(key.strikeout);
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = ANTIALIASED_QUALITY;
    key.faceName.copy(font.lfFaceName, LF_FACESIZE - 1);
    return ::CreateFontIndirectW(&font);
}

// Glyphs are rendered in white on black, so any channel is their coverage.
std::uint8_t CoverageOf(Pixel pixel)
{
    return static_cast<std::uint8_t>(GreenOf(pixel));
}

ZoRect FindInk(const PixelBuffer& sheet)
{
    ZoRect ink;
    for (int y = 0; y < sheet.GetSize().Height(); ++y)
    {
        for (int x = 0; x < sheet.GetSize().Width(); ++x)
        {
            if (CoverageOf(sheet.GetRow(y)[x]) != 0)
                ink = ink.Union({x, y, x + 1, y + 1});
        }
    }
    return ink;
}
} // namespace

Typeface::Typeface(const Key& key) : m_font(CreateSystemFont(key)), m_cellWidth(key.cellWidth)
{
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(CreateMeasuringDC().Get(), &metrics);
    m_lineHeight = std::max<int>(key.cellHeight > 0 ? key.cellHeight : metrics.tmHeight, 1);
    m_averageWidth = std::max<int>(key.cellWidth > 0 ? key.cellWidth : metrics.tmAveCharWidth, 1);
    m_ascent = metrics.tmAscent;
}

ZoRect Typeface::GetUnderline(int width) const
{
    constexpr int kLineHeightPerPixel = 15;
    const int thickness = std::max(m_lineHeight / kLineHeightPerPixel, 1);
    return {{0, std::min(m_ascent + thickness, m_lineHeight - thickness)}, {width, thickness}};
}

int Typeface::MeasureAdvance(char32_t codePoint) const
{
    if (codePoint == L'\r')
        return 0;
    if (m_cellWidth > 0)
        return m_cellWidth;
    if (codePoint < L' ')
        return GetAdvance(L' ') * (codePoint == L'\t' ? kSpacesPerTab : 1);

    const std::wstring text = ToUtf16(codePoint);
    ZoSize size;
    ::GetTextExtentPoint32W(CreateMeasuringDC().Get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.Width();
}

Typeface::Glyph Typeface::Render(char32_t codePoint) const
{
    // Italics and combining marks reach out of their cells.
    const ZoPoint margin(m_lineHeight, m_lineHeight / 2);
    PixelBuffer sheet;
    if (codePoint < L' ' ||
        !sheet.Allocate({GetAdvance(codePoint) + 2 * margin.X(), m_lineHeight + 2 * margin.Y()}, /*withDC=*/true))
        return {};

    const std::wstring text = ToUtf16(codePoint);
    ::SelectObject(sheet.GetDC(), m_font.Get());
    ::SetTextColor(sheet.GetDC(), RGB(0xFF, 0xFF, 0xFF));
    ::SetBkMode(sheet.GetDC(), TRANSPARENT);
    ::TextOutW(sheet.GetDC(), margin.x, margin.y, text.c_str(), static_cast<int>(text.size()));
    ::GdiFlush();

    const ZoRect ink = FindInk(sheet);
    Glyph glyph{ink.Shifted(-margin), {}};
    for (int y = ink.top; y < ink.bottom; ++y)
        std::ranges::transform(sheet.GetRow(y, ink), std::back_inserter(glyph.coverage), CoverageOf);
    return glyph;
}

ZoMemoryDC Typeface::CreateMeasuringDC() const
{
    ZoMemoryDC dc(::CreateCompatibleDC(nullptr));
    ::SelectObject(dc.Get(), m_font.Get());
    return dc;
}
