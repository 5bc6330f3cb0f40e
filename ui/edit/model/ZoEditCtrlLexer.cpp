/*
 * Reads a text forward, one step at a time. StepAt chooses a reader by the syntax and the
 * character at the offset, and within the text each step covers at least one character, so the
 * loops that go on from step.end come to an end. Snapping, caret stops and GetVisibleText are all
 * built on it. In markup, snapping and going back start at offset 0, since an offset alone does
 * not tell whether it lies inside a tag or an entity.
 */
#include "ui/edit/model/ZoEditCtrlLexer.h"

#include "core/text/ZoStringGlobals.h"

#include <algorithm>
#include <string>

namespace
{
struct Entity
{
    std::wstring_view source;
    wchar_t character;
};

constexpr Entity kEntities[] = {{L"&quot;", L'"'}, {L"&amp;", L'&'}, {L"&lt;", L'<'}, {L"&gt;", L'>'}};
} // namespace

bool ZoIsSameMarkupName(std::wstring_view a, std::wstring_view b)
{
    return std::ranges::equal(a, b, {}, ZoStringGlobals::ToLower, ZoStringGlobals::ToLower);
}

std::wstring_view ZoEditCtrlLexer::GetSource(const ZoEditCtrlStep& step) const
{
    return m_text.substr(step.begin, step.end - step.begin);
}

ZoEditCtrlStep ZoEditCtrlLexer::StepAt(int offset) const
{
    if (offset >= GetLength())
        return {.begin = GetLength(), .end = GetLength()};

    if (m_syntax != Syntax::Literal)
    {
        const wchar_t ch = m_text[offset];
        if (ch == L'&')
            return ReadEntity(offset);
        if (ch == L'<')
            return ReadTag(offset);
        // The step has no character, which makes a CR or LF as invisible to the caret as a tag.
        if (m_syntax == Syntax::Markup && (ch == L'\r' || ch == L'\n'))
            return {.begin = offset, .end = offset + 1};
    }
    return ReadCharacter(offset);
}

int ZoEditCtrlLexer::SnapToStep(int offset) const
{
    if (offset <= 0 || offset >= GetLength())
        return std::clamp(offset, 0, GetLength());

    // Without markup no step is longer than a surrogate pair.
    ZoEditCtrlStep step = StepAt(m_syntax == Syntax::Literal ? offset - 1 : 0);
    // In "a&amp;b" offset 3 passes the step 0 to 1 and stops in 1 to 6, which gives 1; offset 6
    // already begins a step and stays 6.
    while (step.end <= offset)
        step = StepAt(step.end);
    return step.begin;
}

int ZoEditCtrlLexer::NextStop(int offset, FieldEnd fieldEnd) const
{
    // The step at the offset is passed even if it is a tag; at the end of the text the empty step
    // gives the length again.
    ZoEditCtrlStep next = StepAt(StepAt(offset).end);
    while (next.begin < GetLength() && !next.IsVisible())
    {
        if (fieldEnd == FieldEnd::Stop && next.Closes(MarkupTag::kField))
            break;
        next = StepAt(next.end);
    }
    return next.begin;
}

int ZoEditCtrlLexer::PreviousStop(int offset, FieldEnd fieldEnd) const
{
    offset = std::min(offset, GetLength());
    if (m_syntax == Syntax::Literal)
        return SnapToStep(offset - 1);

    int stop = 0;
    // The stops in "a&amp;b" are 0, 1, 6 and 7, so from 6 the walk ends at 1.
    for (int next = NextStop(stop, fieldEnd); next < offset; next = NextStop(stop, fieldEnd))
        stop = next;
    return stop;
}

ZoString ZoEditCtrlLexer::GetVisibleText(std::vector<int>* sourceOffsets) const
{
    std::wstring visible;
    visible.reserve(m_text.size());
    if (sourceOffsets)
        sourceOffsets->clear();

    for (ZoEditCtrlStep step = StepAt(0); step.begin < GetLength(); step = StepAt(step.end))
    {
        if (step.ch != L'\0')
            visible += step.ch;
        if (step.ch2 != L'\0')
            visible += step.ch2;
        // The resize fills only the entries added in this step, so both halves of a pair get the
        // same offset and a tag gets none. "a&lt;b" yields 0, 1, 5 and, from the push_back below,
        // 6.
        if (sourceOffsets)
            sourceOffsets->resize(visible.size(), step.begin);
    }

    if (sourceOffsets)
        sourceOffsets->push_back(GetLength());
    return ZoString(visible);
}

ZoEditCtrlStep ZoEditCtrlLexer::ReadCharacter(int offset) const
{
    const wchar_t ch = m_text[offset];
    if (IS_HIGH_SURROGATE(ch) && offset + 1 < GetLength() && IS_LOW_SURROGATE(m_text[offset + 1]))
        return {.begin = offset, .end = offset + 2, .ch = ch, .ch2 = m_text[offset + 1]};
    return {.begin = offset, .end = offset + 1, .ch = ch};
}

ZoEditCtrlStep ZoEditCtrlLexer::ReadEntity(int offset) const
{
    for (const Entity& entity : kEntities)
    {
        if (HasAt(offset, entity.source))
            return {.begin = offset, .end = offset + static_cast<int>(entity.source.size()), .ch = entity.character};
    }
    // An ampersand that begins none of the known entities stands for itself.
    return ReadCharacter(offset);
}

ZoEditCtrlStep ZoEditCtrlLexer::ReadTag(int offset) const
{
    if (HasAt(offset, L"<br"))
    {
        const int end = std::min(offset + static_cast<int>(kMarkupLineBreak.size()), GetLength());
        return {.begin = offset, .end = end, .ch = L'\n'};
    }

    // A tag ends at the first '>', even inside a quoted value, or else with the text.
    const std::wstring_view rest = m_text.substr(offset + 1);
    const std::wstring_view content = rest.substr(0, rest.find(L'>'));
    // The 2 counts both angle brackets; without a closing one the sum is one too many, and min
    // cuts it back to the length.
    const int end = std::min(offset + static_cast<int>(content.size()) + 2, GetLength());

    using Tag = ZoEditCtrlStep::Tag;
    if (content.starts_with(L'/'))
        return {.begin = offset, .end = end, .tag = Tag::Closing, .name = content.substr(1)};
    return {.begin = offset, .end = end, .tag = Tag::Opening, .name = content.substr(0, content.find(L' '))};
}

bool ZoEditCtrlLexer::HasAt(int offset, std::wstring_view name) const
{
    // Near the end substr gives fewer characters than asked for, which cannot match. The offset
    // itself must not exceed the length, or substr throws.
    return ZoIsSameMarkupName(m_text.substr(offset, name.size()), name);
}
