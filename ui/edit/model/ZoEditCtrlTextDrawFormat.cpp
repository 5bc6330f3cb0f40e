/*
 * Creates the font for a style through the host, and measures characters in it with a cache in
 * front of the host.
 */
#include "ui/edit/model/ZoEditCtrlTextDrawFormat.h"

#include "core/containers/ZoOwnership.h"
#include "core/host/HostServices.h"
#include "core/host/api/IZoFontFactory.h"

namespace
{
constexpr UINT kNormalWeightPercent = 100;
constexpr UINT kBoldWeightPercent = 175;
} // namespace

ZoEditCtrlTextDrawFormat::ZoEditCtrlTextDrawFormat(const ZoEditCtrlTextStyle& style)
    : m_color(style.color), m_flags(style.underline ? ZO_FORMAT_UNDERLINE : 0)
{
    const UINT weight = style.bold ? kBoldWeightPercent : kNormalWeightPercent;
    m_font.Reset(GetHostFontFactory().CreateFont(style.sizePercent, weight, style.italic), ZoOwnership::Owned);
}

ZoSize ZoEditCtrlTextDrawFormat::Measure(wchar_t ch, wchar_t ch2, const IZoFont* controlFont)
{
    // The key holds the characters but not the font, so a format that measures in the control's
    // font needs ClearSizeCache when that font changes.
    const auto [entry, isNew] = m_sizes.try_emplace(MAKELONG(ch, ch2));
    if (isNew)
    {
        const IZoFont* font = m_font ? m_font.Get() : controlFont;
        entry->second = GetHostFontFactory().MeasureText(ZoGetShownText(ch, ch2).data(), font);
    }
    return entry->second;
}

std::array<wchar_t, kShownTextSize> ZoGetShownText(wchar_t ch, wchar_t ch2)
{
    if (ch == L'\t')
        return {L"    "};
    if (ch == L'\n')
        return {L" "};
    // The array's remaining elements are zero, which ends the text after one character when ch2 is
    // 0.
    return {ch, ch2};
}
