#include "standin/image/TextLayout.h"

#include "core/host/api/ZoTextFlags.h"
#include "standin/image/Typeface.h"

#include <algorithm>

namespace
{
// Far beyond any canvas, and low enough for callers to add to.
constexpr int kMaxExtent = 0x3FFFFFFF;

// A line that lacks no more than these pixels is still drawn.
constexpr int kLineSlack = 2;
} // namespace

ZoSize TextLayout::Measure(int maxWidth) const
{
    ZoSize size;
    std::wstring_view rest = m_text;
    do
    {
        const Line line = TakeLine(rest, maxWidth);
        size = {std::max(size.Width(), line.width), std::min(size.Height() + m_typeface.GetLineHeight(), kMaxExtent)};
    } while (!rest.empty());
    return size;
}

std::vector<TextLayout::Line> TextLayout::FitInto(ZoSize size) const
{
    const int room = (std::min(size.Height(), kMaxExtent) + kLineSlack) / m_typeface.GetLineHeight();
    std::vector<Line> lines;
    std::wstring_view rest = m_text;
    bool isLast = false;
    do
    {
        isLast = std::ssize(lines) + 1 >= room;
        lines.push_back(TakeLine(rest, isLast ? kNoWidthLimit : size.Width()));
    } while (!rest.empty() && !isLast);
    lines.back().hidesMore = !rest.empty();
    return lines;
}

TextLayout::Line TextLayout::ShortenForEllipsis(const Line& line, int maxWidth) const
{
    Line shortened{.text = {}, .width = m_typeface.GetAdvance(kEllipsis.front())};
    for (TextReader reader = Read(line.text); !reader.AtEnd();)
    {
        const int width = shortened.width + m_typeface.GetAdvance(reader.Next().codePoint);
        if (width > maxWidth)
            break;
        shortened = {line.text.substr(0, reader.GetPosition()), width};
    }
    return shortened;
}

TextReader TextLayout::Read(std::wstring_view text) const
{
    return {text, (m_flags & ZoTextFlags::kMnemonics) != 0};
}

TextLayout::Line TextLayout::TakeLine(std::wstring_view& rest, int maxWidth) const
{
    const bool breaks = (m_flags & ZoTextFlags::kSingleLine) == 0;
    const std::wstring_view text = rest;
    Line line;
    Line wholeWords;
    char32_t previous = L' ';
    for (TextReader reader = Read(text); !reader.AtEnd();)
    {
        const char32_t character = reader.Next().codePoint;
        if (breaks && character == L'\n')
        {
            rest.remove_prefix(reader.GetPosition());
            return line;
        }
        if (character == L' ' && previous != L' ')
            wholeWords = line;

        const int width = std::min(line.width + m_typeface.GetAdvance(character), kMaxExtent);
        if (breaks && maxWidth > 0 && width > maxWidth && width > line.width && !line.text.empty())
        {
            const Line& taken = wholeWords.text.empty() ? line : wholeWords;
            rest.remove_prefix(std::min(text.find_first_not_of(L" \r", taken.text.size()), text.size()));
            if (rest.starts_with(L'\n'))
                rest.remove_prefix(1);
            return taken;
        }
        line = {text.substr(0, reader.GetPosition()), width};
        previous = character;
    }
    rest = {};
    return line;
}
