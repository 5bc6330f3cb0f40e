/*
 * Rewrites markup so that a tag's format goes on or off over a range, and finds tag pairs with
 * nothing between them. ZoApplyTag brings the range to step boundaries and hands it to ApplyFont
 * for a font tag, or else to ToggleFormat. Both copy the markup one lexer step at a time through a
 * WrappingWriter. Since tags come and go on the way, the writer also notes where the range lies in
 * the new text.
 */
#include "ui/edit/model/ZoEditCtrlTagRewrite.h"

#include "ui/edit/model/ZoEditCtrlMarkupReader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>

namespace
{
// Copies markup and wraps stretches of its text in one tag, which is opened only once there is text to go in it.
class WrappingWriter
{
public:
    WrappingWriter(const ZoEditCtrlTag& tag, ZoTextRange sourceRange)
        : m_opening(tag.GetOpeningText()), m_closing(tag.GetClosingText()), m_sourceRange(sourceRange)
    {
    }

    // Called before each step, so that an empty range, which holds no text, finds its place too.
    void Reach(int sourceOffset)
    {
        // A range with text gets its place from WriteText. An empty one is placed at the first
        // step at or after its start, and later steps leave it there.
        if (m_sourceRange.start != m_sourceRange.end || sourceOffset < m_sourceRange.start || m_start)
            return;
        // An open wrap is closed first, or the place would lie before a closing tag that is still
        // to be written.
        SetWrapped(false);
        m_start = m_end = GetLength();
    }

    void WriteText(std::wstring_view source, int sourceOffset, bool wrapped)
    {
        // The wrap changes before the offsets are taken, so the start lies behind the opening tag.
        // With tags of 3 and 4 characters, formatting the first letter of "ab" gives a start of 3
        // and an end of 3 + 1 + 4 = 8.
        SetWrapped(wrapped);
        if (!m_start && sourceOffset >= m_sourceRange.start)
            m_start = GetLength();
        if (!m_end && sourceOffset >= m_sourceRange.end)
            m_end = GetLength();
        m_markup += source;
    }

    void WriteUnwrapped(std::wstring_view source)
    {
        // This splits a wrap around each copied tag: two words with another tag between them get a
        // wrap each.
        SetWrapped(false);
        m_markup += source;
    }

    ZoFormattedMarkup Finish(std::wstring_view rest)
    {
        SetWrapped(false);
        // An offset still unset had no text at or after it in the rewritten stretch, so it falls
        // at the end of that stretch. It must be taken before the rest is appended.
        const ZoTextRange range{m_start.value_or(GetLength()), m_end.value_or(GetLength())};
        m_markup += rest;
        return {ZoString(m_markup), range};
    }

private:
    [[nodiscard]] int GetLength() const { return static_cast<int>(m_markup.size()); }

    void SetWrapped(bool wrapped)
    {
        if (wrapped != m_wrapped)
            m_markup += (wrapped ? m_opening : m_closing).View();
        m_wrapped = wrapped;
    }

    const ZoString m_opening;
    const ZoString m_closing;
    // In offsets of the old markup, whereas m_start and m_end count in the new one.
    const ZoTextRange m_sourceRange;
    std::wstring m_markup;
    bool m_wrapped = false;
    std::optional<int> m_start;
    std::optional<int> m_end;
};

// The range, widened to the whole of the elements of that name which reach into it.
ZoTextRange WidenToElements(std::wstring_view markup, ZoTextRange range, std::wstring_view name)
{
    ZoEditCtrlMarkupReader reader;
    ZoTextRange widened;
    int depth = 0;
    // Goes on past the range until no element of that name is open, or to the end of the markup if
    // one is never closed. With an element from 2 to 13 and a range of 6 to 8, the start stays at
    // 2, the last place at depth 0 before the range, and the end becomes 13.
    while (widened.end < std::ssize(markup) && (widened.end < range.end || depth > 0))
    {
        const ZoEditCtrlMarkupEvent event = reader.ReadChar(markup, widened.end);
        if (event.tag && event.tag->IsNamed(name))
            depth += event.kind == ZO_MARKUP_OPEN ? 1 : -1;
        if (depth == 0 && widened.end <= range.start)
            widened.start = widened.end;
    }
    return widened;
}

// Bold, italic and underline are either on or off, so the elements involved are taken apart and written anew.
ZoFormattedMarkup ToggleFormat(std::wstring_view markup, ZoTextRange range, const ZoEditCtrlTag& tag)
{
    const std::wstring_view name = tag.GetName().View();
    // The format at the start decides for the whole range: one that begins in plain text and runs
    // into bold becomes bold throughout.
    const bool switchOn = !ZoTagSwitchesFormatOff(markup, range.start, tag);
    const ZoTextRange affected = WidenToElements(markup, range, name);
    const ZoEditCtrlLexer lexer(markup, ZoEditCtrlLexer::Syntax::Markup);

    WrappingWriter writer(tag, range);
    writer.WriteUnwrapped(markup.substr(0, affected.start));
    int depth = 0;
    for (ZoEditCtrlStep step = lexer.StepAt(affected.start); step.begin < affected.end; step = lexer.StepAt(step.end))
    {
        writer.Reach(step.begin);
        // Old tags of this name are counted but not copied. Text outside the range keeps its
        // format through the depth, so switching off the middle two of four bold letters leaves
        // the outer two in wraps of their own. The depth stops at 0, or a stray closing tag would
        // cancel the next opening one.
        if (step.Opens(name))
            ++depth;
        else if (step.Closes(name))
            depth = std::max(depth - 1, 0);
        else if (step.IsVisible())
            writer.WriteText(lexer.GetSource(step), step.begin, range.Contains(step.begin) ? switchOn : depth > 0);
        else
            writer.WriteUnwrapped(lexer.GetSource(step));
    }
    return writer.Finish(markup.substr(affected.end));
}

// The offsets of the tags of those font elements inside the range which `font` leaves without any effect.
std::unordered_set<int> FindOverriddenFontTags(std::wstring_view markup, ZoTextRange range, const ZoEditCtrlTag& font)
{
    // A new tag that sets only a size does not override an old one with size and colour, which
    // must stay for its colour.
    const auto isOverridden = [&](const ZoEditCtrlTag::Attribute& attribute) {
        return !font.GetAttribute(attribute.name.View()).IsEmpty();
    };

    std::unordered_set<int> offsets;
    // The reader starts at the range and knows no earlier tag, so an element that it closes has
    // both its tags inside. Those that reach out of the range stay, since text outside depends on
    // them.
    ZoEditCtrlMarkupReader reader;
    for (int position = range.start; position < range.end;)
    {
        const ZoEditCtrlMarkupEvent event = reader.ReadChar(markup, position);
        if (event.kind == ZO_MARKUP_CLOSE && event.tag->IsNamed(MarkupTag::kFont) &&
            std::ranges::all_of(event.tag->GetAttributes(), isOverridden))
        {
            // Both tags go in, because ApplyFont looks up each step by its beginning, and dropping
            // one alone would leave the other unpaired.
            offsets.insert({event.tag->GetSourcePosition(), event.step.begin});
        }
    }
    return offsets;
}

// The innermost font tag wins for each attribute, so the new one goes inside all others.
ZoFormattedMarkup ApplyFont(std::wstring_view markup, ZoTextRange range, const ZoEditCtrlTag& font)
{
    const std::unordered_set<int> overridden = FindOverriddenFontTags(markup, range, font);
    const ZoEditCtrlLexer lexer(markup, ZoEditCtrlLexer::Syntax::Markup);

    WrappingWriter writer(font, range);
    writer.WriteUnwrapped(markup.substr(0, range.start));
    for (ZoEditCtrlStep step = lexer.StepAt(range.start); step.begin < range.end; step = lexer.StepAt(step.end))
    {
        if (step.IsVisible())
            writer.WriteText(lexer.GetSource(step), step.begin, /*wrapped=*/true);
        else if (!overridden.contains(step.begin))
            writer.WriteUnwrapped(lexer.GetSource(step));
    }
    return writer.Finish(markup.substr(range.end));
}
} // namespace

bool ZoTagSwitchesFormatOff(std::wstring_view markup, int offset, const ZoEditCtrlTag& tag)
{
    if (tag.IsNamed(MarkupTag::kFont))
        return false;

    ZoEditCtrlMarkupReader reader;
    reader.ReadUntil(markup, offset - 1);
    return reader.FindOpenTag(tag.GetName().View()) != nullptr;
}

ZoFormattedMarkup ZoApplyTag(std::wstring_view markup, ZoTextRange range, const ZoEditCtrlTag& tag)
{
    const ZoEditCtrlLexer lexer(markup, ZoEditCtrlLexer::Syntax::Markup);
    // The rewrites cut the markup at the range's ends, and an end inside a tag would cut that tag
    // in two.
    range = {lexer.SnapToStep(range.start), lexer.SnapToStep(range.end)};
    return tag.IsNamed(MarkupTag::kFont) ? ApplyFont(markup, range, tag) : ToggleFormat(markup, range, tag);
}

std::vector<ZoTextRange> ZoFindEmptyTagPairs(std::wstring_view markup)
{
    const ZoEditCtrlLexer lexer(markup, ZoEditCtrlLexer::Syntax::Markup);
    std::vector<ZoTextRange> pairs;
    ZoEditCtrlStep previous;
    for (ZoEditCtrlStep step = lexer.StepAt(0); step.begin < lexer.GetLength(); step = lexer.StepAt(step.end))
    {
        // The range covers both tags: an opening tag from 2 to 5 and its closing tag from 5 to 9
        // give 2 to 9.
        if (previous.tag == ZoEditCtrlStep::Tag::Opening && step.Closes(previous.name))
            pairs.push_back({previous.begin, step.end});
        previous = step;
    }
    return pairs;
}
