#pragma once

#include "core/Win32.h"
#include "core/ZoSize.h"
#include "core/host/api/ZoTextFlags.h"
#include "ui/edit/model/ZoEditCtrlOptions.h"
#include "ui/window/ZoFontHolder.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

class IZoFont;

inline constexpr std::uint32_t ZO_FORMAT_UNDERLINE = ZoTextFlags::kUnderline;

// Markup writes a colour as RRGGBB, and a COLORREF holds it the other way round.
constexpr DWORD ZoSwapRedAndBlue(DWORD color)
{
    return RGB(GetBValue(color), GetGValue(color), GetRValue(color));
}

// What the open tags at some place of the markup amount to.
struct ZoEditCtrlTextStyle
{
    int sizePercent = 100;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    COLORREF color = kEditColorUnset;

    // The formats are kept in a map by style. The defaulted comparison promotes the bool members to int, as the
    // language orders them; the check takes that for a conversion written here.
    // NOLINTNEXTLINE(readability-implicit-bool-conversion): the conversion is the compiler's own, see above.
    friend auto operator<=>(const ZoEditCtrlTextStyle&, const ZoEditCtrlTextStyle&) = default;
};

// The font and colour that pieces of one style share. It owns its font and remembers the sizes of the characters
// measured in it, so the host is asked once for each. Formats belong to ZoEditCtrlLayout.
class ZoEditCtrlTextDrawFormat
{
public:
    // The base format: the control's own font and colour.
    ZoEditCtrlTextDrawFormat() = default;
    explicit ZoEditCtrlTextDrawFormat(const ZoEditCtrlTextStyle& style);

    // Null, and kEditColorUnset, stand for the control's.
    const IZoFont* GetFont() const { return m_font.Get(); }
    COLORREF GetColor() const { return m_color; }
    bool IsUnderlined() const { return (m_flags & ZO_FORMAT_UNDERLINE) != 0; }

    // The size of a character, or of a surrogate pair, as ZoGetShownText shows it.
    ZoSize Measure(wchar_t ch, wchar_t ch2, const IZoFont* controlFont);
    void ClearSizeCache() { m_sizes.clear(); }

private:
    ZoFontHolder m_font;
    COLORREF m_color = kEditColorUnset;
    std::uint32_t m_flags = 0;
    std::unordered_map<std::uint32_t, ZoSize> m_sizes;
};

// Room for the longest shown text, a tab's four blanks, and its NUL.
inline constexpr std::size_t kShownTextSize = 5;

// The terminated text that is measured and drawn for a character: four blanks for a tab, and one for a line feed.
[[nodiscard]] std::array<wchar_t, kShownTextSize> ZoGetShownText(wchar_t ch, wchar_t ch2);
