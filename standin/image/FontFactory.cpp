/*
 * Turns percentages, descriptors, GDI fonts and sized markup into a FontStyle, and each style into
 * a typeface that is made once per key and then shared. SetLook chooses the default face and the
 * scale that later lookups use. It and FromHFONT call GetTypeface while they hold m_lock, so the
 * lock must allow the same thread to enter again.
 */
#include "standin/image/FontFactory.h"

#include "standin/IStandInControl.h"
#include "standin/image/TextLayout.h"
#include "ui/window/ZoFontDescriptor.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <initializer_list>
#include <optional>

namespace
{
constexpr double kPercent = 100.0;
// Sizes come from pasted markup too.
constexpr double kMaxPixelHeight = 400.0;

bool IsInstalled(const wchar_t* faceName)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wstring_view(faceName).copy(wanted.lfFaceName, LF_FACESIZE - 1);
    const ZoMemoryDC dc(::CreateCompatibleDC(nullptr));
    const FONTENUMPROCW stopAtFirst = [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM) { return 0; };
    // The enumeration returns the callback's last answer, so 0 means that the callback ran and the
    // name was found.
    return ::EnumFontFamiliesExW(dc.Get(), &wanted, stopAtFirst, 0, 0) == 0;
}

// The last name is taken unseen: GDI finds something like it.
const wchar_t* FirstInstalled(std::initializer_list<const wchar_t*> faceNames)
{
    return *std::find_if(faceNames.begin(), faceNames.end() - 1, IsInstalled);
}

int ToPixels(double length)
{
    // NaN would pass through the clamp, and rounding it has no defined result, so it becomes 1.
    // Infinity becomes 400.
    return std::isnan(length) ? 1 : static_cast<int>(std::lround(std::clamp(length, 1.0, kMaxPixelHeight)));
}

// Skips the mnemonic marks that a menu may have put anywhere in its text, even into a tag.
bool TakePrefix(std::wstring_view& text, std::wstring_view prefix)
{
    // Works on a copy, so that a failed match leaves the caller's text where it was.
    std::wstring_view rest = text;
    for (const wchar_t expected : prefix)
    {
        // One mark may precede each character: f&ont matches font, but f&&ont does not.
        if (rest.starts_with(L'&'))
            rest.remove_prefix(1);
        if (!rest.starts_with(expected))
            return false;
        rest.remove_prefix(1);
    }
    text = rest;
    return true;
}

// The text is a view into the string that was read, so it must not outlive that string.
struct SizedText
{
    std::wstring_view text;
    double percent;
};

// Accepts only an element that encloses the whole text. Anything else gives nullopt, and ReadStyle
// then treats the text as literal.
std::optional<SizedText> ReadFontElement(std::wstring_view text)
{
    if (!text.ends_with(L'>') || !TakePrefix(text, L"<font size=\""))
        return std::nullopt;

    double percent = 0;
    while (!TakePrefix(text, L"%\">"))
    {
        if (text.empty() || (text.front() != L'&' && (text.front() < L'0' || text.front() > L'9')))
            return std::nullopt;
        // The digits 150 build up as 1, 15, 150. Being a double, a very long number grows towards
        // infinity instead of overflowing, and ToPixels limits the size later.
        if (text.front() != L'&')
            percent = percent * 10 + (text.front() - L'0');
        text.remove_prefix(1);
    }

    const std::size_t end = text.rfind(L'<');
    // Without a further tag, rfind gives npos, for which substr would throw. The minimum yields an
    // empty tag instead, which the next test refuses.
    std::wstring_view closingTag = text.substr(std::min(end, text.size()));
    if (!TakePrefix(closingTag, L"</font>") || !closingTag.empty())
        return std::nullopt;
    return SizedText{text.substr(0, end), percent};
}
} // namespace

FontFactory::FontFactory()
{
    SetLook({});
}

IZoFont* FontFactory::CreateFont(int sizePercent, UINT weightPercent, bool italic)
{
    FontStyle style;
    style.height *= std::max(sizePercent, 1) / kPercent;
    // 150 percent gives 400 * 1.5 = 600, while 300 percent would give 1200 and is held at
    // FW_HEAVY, 900.
    style.weight = std::lround(std::min<double>(FW_NORMAL * (weightPercent / kPercent), FW_HEAVY));
    style.italic = italic;
    return MakeFont(style);
}

IZoFont* FontFactory::CreateFromDescriptor(ZoByValue<ZoFontDescriptor> argument, int)
{
    const ZoReceivedCopy<ZoFontDescriptor> received(argument);
    const ZoFontDescriptor& descriptor = received.Value();
    return MakeFont({.scale = descriptor.scale,
                     .weight = descriptor.weight,
                     .italic = descriptor.italic,
                     .strikeout = descriptor.strikeout,
                     .faceName = descriptor.faceName.c_str(),
                     .intraLineTrim = descriptor.intraLineTrim,
                     .flags = descriptor.flags,
                     .height = descriptor.height});
}

IZoFont* FontFactory::FromHFONT(HFONT font)
{
    LOGFONTW description{};
    if (!font || ::GetObjectW(font, sizeof(description), &description) == 0)
        return nullptr;

    // Held until the font is made, so that the scale factor divided out here is the one that
    // GetTypeface multiplies by again.
    const ZoAutoLock lock(m_lock);
    FontStyle style;
    style.weight = description.lfWeight;
    style.italic = description.lfItalic != 0;
    style.strikeout = description.lfStrikeOut != 0;
    style.faceName = description.lfFaceName;
    // GDI marks a character height by a negative sign, which is dropped. A height of -24 at factor
    // 2 is stored as 12. Zero stays zero, which GetTypeface takes as the default height.
    style.height = std::abs(static_cast<double>(description.lfHeight)) / m_look.scaleFactor;
    return MakeFont(style);
}

void FontFactory::ReleaseFont(IZoFont* font)
{
    if (font)
        font->Release();
}

ZoSize* FontFactory::MeasureText(ZoSize* result, const wchar_t* text, const IZoFont* font, std::uint32_t flags,
                                 int maxWidth)
{
    const StyledText styled = ReadStyle(text, -1, font);
    return ZoReturn(result, TextLayout(styled.text, styled.typeface, flags).Measure(maxWidth));
}

void FontFactory::SetLook(const Look& look)
{
    const ZoAutoLock lock(m_lock);
    // The look and the default face must be in place before the default font is made, because
    // GetTypeface reads both. Earlier default fonts are kept, as callers may still hold their
    // typefaces.
    m_look = look;
    m_defaultFace = look.fixedWidth ? FirstInstalled({L"Consolas", L"DejaVu Sans Mono", L"Courier New"})
                                    : FirstInstalled({L"Segoe UI", L"DejaVu Sans", L"Tahoma"});
    m_defaultFont = &m_defaultFonts.emplace_back(FontStyle(), GetTypeface({}), /*shared=*/true);
}

FontFactory::StyledText FontFactory::ReadStyle(const wchar_t* text, int length, const IZoFont* font)
{
    const Font& base = font ? static_cast<const Font&>(*font) : *m_defaultFont;
    if (!text)
        return {{}, base.GetTypeface()};

    // A negative length means up to the terminator. Otherwise the length is a limit, and an
    // earlier terminator still ends the text.
    const std::wstring_view whole(text, length < 0 ? std::wcslen(text) : ::wcsnlen(text, length));
    const std::optional<SizedText> sized = ReadFontElement(whole);
    if (!sized)
        return {whole, base.GetTypeface()};

    FontStyle style = base.GetStyle();
    // The percentage applies on top of the base font's own scale: 150 percent of a scale of 2
    // gives 3.
    style.scale *= sized->percent / kPercent;
    return {sized->text, GetTypeface(style)};
}

IZoFont* FontFactory::MakeFont(const FontStyle& style)
{
    // The caller owns the font and ends it with Release. The font only refers to its typeface, so
    // it must not outlive this factory.
    return new Font(style, GetTypeface(style), /*shared=*/false);
}

const Typeface& FontFactory::GetTypeface(const FontStyle& style)
{
    const ZoAutoLock lock(m_lock);
    // A height of 12 at style scale 1.5 and factor 2 asks for 36 pixels.
    const double height = style.height != 0 ? style.height : FontStyle::kDefaultHeight;
    Typeface::Key key{.faceName = style.faceName.empty() ? m_defaultFace : style.faceName,
                      .pixelHeight = ToPixels(height * style.scale * m_look.scaleFactor),
                      .weight = static_cast<int>(std::min<std::uint32_t>(style.weight, FW_HEAVY)),
                      .italic = style.italic,
                      .strikeout = style.strikeout};
    if (m_look.fixedWidth)
    {
        // The cell follows the rounded pixel height, so at twice the default height it is twice as
        // wide and twice as high.
        const double growth = key.pixelHeight / FontStyle::kDefaultHeight;
        key.cellWidth = ToPixels(IStandInControl::kFixedCharWidth * growth);
        key.cellHeight = ToPixels(IStandInControl::kFixedLineHeight * growth);
    }
    // The key serves both as the map's key and as the typeface's argument, and a typeface is built
    // only if the key is new. Fonts keep the returned reference, so entries must neither move nor
    // be erased while a font uses them.
    return m_typefaces.try_emplace(key, key).first->second;
}
