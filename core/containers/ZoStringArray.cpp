#include "core/containers/ZoStringArray.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace
{
constexpr int kItemListVersion = 1;

// Walks the parts of a text between its delimiters.
class ZoStringTokenizer
{
public:
    ZoStringTokenizer(std::wstring_view text, std::wstring_view delimiter, bool trim)
        : m_rest(text), m_delimiter(delimiter), m_trim(trim)
    {
    }

    std::optional<std::wstring_view> Next()
    {
        if (m_rest.empty())
            return std::nullopt;

        std::wstring_view part = m_rest.substr(0, m_rest.find(m_delimiter));
        m_rest.remove_prefix(std::min(part.size() + m_delimiter.size(), m_rest.size()));

        while (m_trim && !part.empty() && ZoStringGlobals::IsSpace(part.back()))
            part.remove_suffix(1);
        while (m_trim && !m_rest.empty() && ZoStringGlobals::IsSpace(m_rest.front()))
            m_rest.remove_prefix(1);
        return part;
    }

private:
    std::wstring_view m_rest;
    std::wstring_view m_delimiter;
    bool m_trim;
};
} // namespace

ZoString ZoStringArray::GetAt(int index) const
{
    return IsValidIndex(index) ? (*this)[index] : ZoString();
}

void ZoStringArray::Split(const ZoString& text, ZoTextView delimiter, bool trim)
{
    // Either may be an element that is about to be overwritten.
    const ZoString source = text; // NOLINT(performance-unnecessary-copy-initialization): see above.
    const ZoString separator(delimiter);

    if (separator.IsEmpty() || source.Find(separator) < 0)
    {
        RemoveAll();
        if (!source.IsEmpty())
            Add(source);
        return;
    }

    // Writing into the old elements reuses their blocks.
    int count = 0;
    ZoStringTokenizer tokenizer(source.View(), separator.View(), trim);
    for (;;)
    {
        const std::optional<std::wstring_view> part = tokenizer.Next();
        if (!part)
            break;
        if (count == GetCount())
            Add(ZoString());

        ZoString& element = (*this)[count++];
        element.Empty();
        element.Append(*part);
    }
    SetSize(count);
}

ZoString ZoStringArray::Join(ZoTextView separator, bool reverse) const
{
    if (GetCount() <= 1)
        return GetAt(0);

    std::size_t length = 0;
    for (const ZoString& element : *this)
        length += element.View().size() + separator.size();

    ZoString joined;
    joined.Reserve(length);
    for (int index = 0; index < GetCount(); ++index)
    {
        if (index > 0)
            joined.Append(separator);
        joined.Append((*this)[reverse ? GetCount() - 1 - index : index].View());
    }
    return joined;
}

void ZoStringArray::SplitCommandLine(const ZoString& line)
{
    ZoStringArray parts;
    ZoString part;
    bool quoted = false;
    bool escaped = false; // An odd number of backslashes came directly before.
    for (const wchar_t c : line)
    {
        if (c == L'"' && !escaped)
        {
            if (quoted)
                parts.Add(std::exchange(part, ZoString()));
            quoted = !quoted;
        }
        else if (c != L' ' || quoted)
        {
            part.AppendChar(c);
        }
        else if (!part.IsEmpty())
        {
            parts.Add(std::exchange(part, ZoString()));
        }
        escaped = c == L'\\' && !escaped;
    }

    if (!part.IsEmpty())
        parts.Add(part);
    *this = std::move(parts);
}

bool ZoStringArray::LoadItems(const ZoString& text)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it may be one of the old elements.
    const ZoString source = text;
    RemoveAll();

    int position = 0;
    if (source.ReadItemInt(position, 0) != kItemListVersion)
        return false;

    // Missing items read as empty, so without this bound a damaged count could ask for billions of them.
    const int count = source.ReadItemInt(position, 0);
    if (count > source.GetLength())
        return false;

    SetSize(count);
    for (ZoString& element : *this)
        element = source.ReadItem(position).value_or(ZoString());
    return true;
}
