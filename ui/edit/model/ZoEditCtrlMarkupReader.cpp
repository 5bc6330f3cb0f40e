/*
 * Follows the nesting of tags while the lexer supplies the steps. An opened tag goes into
 * m_openTags and moves on to m_closedTags when it is closed, while m_openTagsByName holds, per
 * name, iterators into the open list with the innermost last. List nodes keep their address when
 * spliced, so the tags handed out in events stay valid. State builds up from call to call, so
 * GetRangeMarkup, which reads from the start of the text, needs a fresh reader.
 */
#include "ui/edit/model/ZoEditCtrlMarkupReader.h"

#include "core/text/ZoStringGlobals.h"

#include <algorithm>
#include <ranges>

namespace
{
std::wstring ToKey(std::wstring_view name)
{
    std::wstring key(name);
    std::ranges::transform(key, key.begin(), ZoStringGlobals::ToLower);
    return key;
}
} // namespace

ZoEditCtrlMarkupReader::ZoEditCtrlMarkupReader(bool designView)
    : m_syntax(designView ? ZoEditCtrlLexer::Syntax::Markup : ZoEditCtrlLexer::Syntax::MarkupWithLineBreaks)
{
}

ZoEditCtrlMarkupEvent ZoEditCtrlMarkupReader::ReadChar(std::wstring_view text, int& position)
{
    const ZoEditCtrlStep step = ZoEditCtrlLexer(text, m_syntax).StepAt(position);
    position = step.end;

    if (step.tag == ZoEditCtrlStep::Tag::Opening)
        return {step, ZO_MARKUP_OPEN, &OpenTag(text, step.begin)};
    if (step.tag == ZoEditCtrlStep::Tag::Closing)
    {
        const ZoEditCtrlTag* tag = CloseTag(step.name);
        return {step, tag ? ZO_MARKUP_CLOSE : ZO_MARKUP_STRAY_CLOSE, tag};
    }
    return {step};
}

void ZoEditCtrlMarkupReader::ReadUntil(std::wstring_view text, int limit)
{
    for (int position = 0; position <= limit && position < std::ssize(text);)
        ReadChar(text, position);
}

ZoString ZoEditCtrlMarkupReader::GetRangeMarkup(std::wstring_view text, int start, int end)
{
    const int length = static_cast<int>(text.size());
    const int first = ZoEditCtrlLexer(text, m_syntax).SnapToStep(start);
    if (first == length)
        return {};

    ReadUntil(text, first - 1);
    std::wstring markup;
    for (const ZoEditCtrlTag& tag : m_openTags)
        markup += tag.GetOpeningText().View();

    int position = first;
    // At least one step is read, even for an empty range, and a step that begins before the end is
    // taken whole.
    do
        ReadChar(text, position);
    while (position < std::min(end, length));
    markup += text.substr(first, position - first);

    // By now the list holds what is open behind the range: a tag closed inside it has gone, and
    // one opened inside it and left open is closed here.
    for (const ZoEditCtrlTag& tag : std::views::reverse(m_openTags))
        markup += tag.GetClosingText().View();
    return ZoString(markup);
}

ZoString ZoEditCtrlMarkupReader::StripMarkup(std::wstring_view text, std::vector<int>* sourceOffsets) const
{
    return ZoEditCtrlLexer(text, m_syntax).GetVisibleText(sourceOffsets);
}

const ZoEditCtrlTag* ZoEditCtrlMarkupReader::FindOpenTag(std::wstring_view name) const
{
    const TagStack* tags = FindOpenTags(name);
    // A name keeps its entry after its last tag has closed, so an existing stack can be empty.
    return tags && !tags->empty() ? &*tags->back() : nullptr;
}

ZoString ZoEditCtrlMarkupReader::FindOpenAttribute(std::wstring_view tagName, std::wstring_view attributeName) const
{
    if (const TagStack* tags = FindOpenTags(tagName))
    {
        for (const auto& tag : std::views::reverse(*tags))
        {
            // A nested tag that lacks the attribute does not hide an outer one: a font tag that
            // sets only a colour leaves the size to the font tag around it.
            if (ZoString value = tag->GetAttribute(attributeName); !value.IsEmpty())
                return value;
        }
    }
    return {};
}

const ZoEditCtrlTag& ZoEditCtrlMarkupReader::OpenTag(std::wstring_view text, int position)
{
    const auto tag = m_openTags.emplace(m_openTags.end());
    tag->Parse(text, position);
    m_openTagsByName[ToKey(tag->GetName().View())].push_back(tag);
    return *tag;
}

const ZoEditCtrlTag* ZoEditCtrlMarkupReader::CloseTag(std::wstring_view name)
{
    TagStack& tags = m_openTagsByName[ToKey(name)];
    if (tags.empty())
        return nullptr;

    // The iterator has to be used before pop_back drops it; the splice moves the tag without a
    // copy.
    m_closedTags.splice(m_closedTags.end(), m_openTags, tags.back());
    tags.pop_back();
    return &m_closedTags.back();
}

const ZoEditCtrlMarkupReader::TagStack* ZoEditCtrlMarkupReader::FindOpenTags(std::wstring_view name) const
{
    const auto found = m_openTagsByName.find(ToKey(name));
    return found == m_openTagsByName.end() ? nullptr : &found->second;
}
