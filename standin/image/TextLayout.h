#pragma once

#include "core/ZoSize.h"
#include "standin/image/TextReader.h"

#include <cstdint>
#include <vector>

class Typeface;

// Breaks a text into lines, at its line ends and between words. A line is as wide as its characters together.
// It only refers to the text and the typeface.
class TextLayout
{
public:
    static constexpr std::wstring_view kEllipsis = L"\u2026";

    struct Line
    {
        std::wstring_view text;
        int width = 0;
        // Further lines found no room.
        bool hidesMore = false;
    };

    // Takes ZoTextFlags.
    TextLayout(std::wstring_view text, const Typeface& typeface, std::uint32_t flags)
        : m_text(text), m_typeface(typeface), m_flags(flags)
    {
    }

    // A maximum width below 1 is no limit.
    [[nodiscard]] ZoSize Measure(int maxWidth) const;
    // At least one line. The last one for which there is room is not wrapped, and so may be too wide.
    [[nodiscard]] std::vector<Line> FitInto(ZoSize size) const;
    // The start of the line that leaves room for an ellipsis. The width includes the ellipsis.
    [[nodiscard]] Line ShortenForEllipsis(const Line& line, int maxWidth) const;

    [[nodiscard]] TextReader Read(std::wstring_view text) const;

private:
    // Removes the first line, and whatever separates it from the next, from `rest`.
    Line TakeLine(std::wstring_view& rest, int maxWidth) const;

    std::wstring_view m_text;
    const Typeface& m_typeface;
    std::uint32_t m_flags;
};
