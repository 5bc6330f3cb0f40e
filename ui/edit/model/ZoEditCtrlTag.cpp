/*
 * Reads a markup tag into a name and a list of attributes, and writes it back as text. Parse cuts
 * views off the front of the source with TakeUntil, and each cut also drops its delimiter, so the
 * next one starts right behind it. The results are copied into strings, so a tag doesn't depend on
 * the text it came from.
 */
#include "ui/edit/model/ZoEditCtrlTag.h"

#include "ui/edit/model/ZoEditCtrlLexer.h"

#include <algorithm>
#include <ranges>

namespace
{
// Removes the text up to the delimiter, and the delimiter, from the front. Without one, it takes everything.
std::wstring_view TakeUntil(std::wstring_view& text, wchar_t delimiter)
{
    const std::wstring_view taken = text.substr(0, text.find(delimiter));
    // The limit matters when no delimiter was found: there is then nothing more to drop.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}
} // namespace

bool ZoEditCtrlTag::Parse(std::wstring_view text, int& position)
{
    if (position < 0 || position >= std::ssize(text) || text[position] != L'<')
        return false;

    std::wstring_view rest = text.substr(position + 1);
    std::wstring_view content = TakeUntil(rest, L'>');
    m_name = ZoString(TakeUntil(content, L' '));
    ParseAttributes(content);
    m_sourcePosition = position;
    // What is left tells how far the reading went: "<b>x" leaves "x", so the position becomes 4 -
    // 1 = 3. Without a '>' it becomes the text's length.
    position = static_cast<int>(text.size() - rest.size());
    return true;
}

// A name runs up to its '=', so one that has no value is dropped if it is the last, and joins the next otherwise.
void ZoEditCtrlTag::ParseAttributes(std::wstring_view text)
{
    m_attributes.clear();
    while (text.find(L'=') != std::wstring_view::npos)
    {
        // The '=' that the loop has just found ensures a character other than a blank.
        text.remove_prefix(text.find_first_not_of(L' '));
        const std::wstring_view name = TakeUntil(text, L'=');
        const bool quoted = text.starts_with(L'"');
        if (quoted)
            text.remove_prefix(1);
        AddAttribute(ZoString(name), ZoString(TakeUntil(text, quoted ? L'"' : L' ')));
    }
}

bool ZoEditCtrlTag::IsNamed(std::wstring_view name) const
{
    return ZoIsSameMarkupName(m_name.View(), name);
}

void ZoEditCtrlTag::AddAttribute(const ZoString& name, const ZoString& value)
{
    // A name already present is not replaced; GetAttribute searches from the back, so the newest
    // value wins.
    m_attributes.push_back({name, value});
}

ZoString ZoEditCtrlTag::GetAttribute(std::wstring_view name) const
{
    for (const Attribute& attribute : std::views::reverse(m_attributes))
    {
        if (ZoIsSameMarkupName(attribute.name.View(), name))
            return attribute.value;
    }
    return {};
}

ZoString ZoEditCtrlTag::GetOpeningText() const
{
    if (m_name.IsEmpty())
        return {};

    ZoString text = L"<";
    text += m_name;
    // Values are written in quotes even if they were read without them: size=12 becomes size="12".
    for (const Attribute& attribute : m_attributes)
        text += ZoString::Format(L" %s=\"%s\"", attribute.name, attribute.value);
    text += L">";
    return text;
}

ZoString ZoEditCtrlTag::GetClosingText() const
{
    return m_name.IsEmpty() ? ZoString() : ZoString::Format(L"</%s>", m_name);
}
