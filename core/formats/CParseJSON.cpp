#include "core/formats/CParseJSON.h"

#include "core/containers/ZoStringMap.h"
#include "core/text/ZoEscapeDecoder.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace
{
using CNode = CParseJSON::CNode;

std::optional<ZoEscape> ReadJSONEscape(std::wstring_view text)
{
    const std::optional<ZoEscape> unicode = ZoReadUnicodeEscape(text);
    return unicode ? unicode : ZoReadBackslashEscape(text);
}

// The raw text of a key or a string value, as it stands between its quotes.
struct QuotedText
{
    std::wstring_view raw;
    bool hasEscapes = false;
};

// A reply repeats the same few keys and values for every record, so equal texts share one block. Each text has one
// slot, chosen by its hash, and a new text takes the slot over: a look-up costs one comparison, and a reply that goes
// on to new texts only stops gaining from the cache.
class SharedTexts
{
public:
    ZoString Share(std::wstring_view text)
    {
        // Made on first use, since reading a single value needs no cache.
        if (m_slots.IsEmpty())
            m_slots.SetSize(kSlotCount);
        const std::uint32_t hash = ZoStringKeyTraits<ZoKeyCase::Exact>::Hash(text);
        Slot& slot = m_slots[static_cast<int>(hash % kSlotCount)];
        if (slot.hash != hash || slot.text.View() != text)
            slot = {ZoString(text), hash};
        return slot.text;
    }

    // Escaped texts are rare, so they are decoded into blocks of their own.
    ZoString Unescape(const QuotedText& text)
    {
        if (!text.hasEscapes)
            return Share(text.raw);

        ZoString decoded(text.raw);
        ZoDecodeEscapes(decoded, L'\\', ReadJSONEscape);
        return decoded;
    }

private:
    // Enough for the keys and usual values of a reply, with room to spare against collisions.
    static constexpr int kSlotCount = 1024;

    // The hash spares a look at the text itself, which is rarely in the cache, for a text that differs.
    struct Slot
    {
        ZoString text;
        std::uint32_t hash = 0;
    };

    ZoArray<Slot> m_slots;
};

// One walk over a text. The position only ever moves forward, and ending the parse means moving it to the end.
class JSONReader
{
public:
    JSONReader(const ZoString& text, int position)
        : m_text(text), m_position(text.begin() + std::clamp(position, 0, text.GetLength())), m_end(text.end())
    {
    }

    int GetPosition() const { return static_cast<int>(m_position - m_text.begin()); }

    void ReadObject(CNode& node, int depth)
    {
        const int firstMember = m_pending.GetCount();
        Advance();
        while (HasMoreBefore(L'}'))
        {
            // Whatever stands between two members, the comma included, is passed over.
            m_position = std::find(m_position, m_end, L'"');
            const std::optional<QuotedText> key = ReadQuoted();
            if (!key)
                break;

            m_position = std::find(m_position, m_end, L':');
            Advance();
            ReadChild(m_sharedTexts.Unescape(*key), depth);
        }
        node.AdoptChildren(m_pending, firstMember);
        Advance();
        SkipWhitespace();
    }

    ZoString ReadScalar()
    {
        SkipWhitespace();
        if (!IsAt(L'"'))
            return ReadBareValue();

        // A reply that stops at or before a closing quote was cut, and the value may be too.
        const std::optional<QuotedText> text = ReadQuoted();
        if (!text || m_position == m_end)
            return {};

        SkipComma();
        return m_sharedTexts.Unescape(*text);
    }

private:
    bool IsAt(wchar_t c) const { return m_position != m_end && *m_position == c; }

    void Advance()
    {
        if (m_position != m_end)
            ++m_position;
    }

    void SkipWhitespace()
    {
        m_position = std::find_if_not(m_position, m_end, [](wchar_t c) { return ZoStringGlobals::IsSpace(c); });
    }

    void SkipComma()
    {
        SkipWhitespace();
        if (IsAt(L','))
            ++m_position;
    }

    bool HasMoreBefore(wchar_t closingBracket)
    {
        SkipWhitespace();
        return m_position != m_end && *m_position != closingBracket;
    }

    // The raw text between the quote at the position and its closing one.
    std::optional<QuotedText> ReadQuoted()
    {
        Advance();
        bool hasEscapes = false;
        for (const wchar_t* start = m_position; m_position != m_end; Advance())
        {
            if (*m_position == L'"')
                return QuotedText{std::wstring_view(start, m_position++), hasEscapes};
            if (*m_position == L'\\')
            {
                hasEscapes = true;
                ++m_position;
            }
        }
        return std::nullopt;
    }

    ZoString ReadBareValue()
    {
        // A bracket in first place is part of the value; taking it is what guarantees progress.
        const wchar_t* start = m_position;
        if (!IsAt(L','))
            Advance();
        m_position = std::find_if(m_position, m_end, [](wchar_t c) { return c == L',' || c == L']' || c == L'}'; });

        std::wstring_view text(start, m_position);
        SkipComma();
        if (ZoStringGlobals::CompareNoCase(text, L"null") == 0)
            return {};

        while (!text.empty() && ZoStringGlobals::IsSpace(text.back()))
            text.remove_suffix(1);
        return m_sharedTexts.Share(text);
    }

    void ReadArray(CNode& node, int depth)
    {
        const int firstElement = m_pending.GetCount();
        Advance();
        for (int index = 0; HasMoreBefore(L']'); ++index)
        {
            if (index == m_indexNames.GetCount())
                m_indexNames.Add(ZoString::FromInt64(index));

            const bool isScalar = !IsAtContainer();
            ReadChild(m_indexNames[index], depth);
            if (!isScalar)
                SkipComma();
        }
        node.AdoptChildren(m_pending, firstElement);
        Advance();
        SkipWhitespace();
    }

    bool IsAtContainer() const { return IsAt(L'{') || IsAt(L'['); }

    // Adds a member or an element to the pending nodes; `depth` is that of its parent.
    void ReadChild(ZoString name, int depth)
    {
        SkipWhitespace();
        if (!IsAtContainer())
        {
            m_pending.Add(std::make_unique<CNode>(std::move(name), ReadScalar()));
            return;
        }
        if (depth == CParseJSON::kMaxDepth)
        {
            m_position = m_end;
            return;
        }

        auto child = std::make_unique<CNode>(std::move(name), ZoString());
        if (IsAt(L'{'))
            ReadObject(*child, depth + 1);
        else
            ReadArray(*child, depth + 1);
        m_pending.Add(std::move(child));
    }

    const ZoString& m_text;
    const wchar_t* m_position;
    const wchar_t* m_end;
    SharedTexts m_sharedTexts;
    ZoStringArray m_indexNames;
    // The nodes read so far of every object and array that is open, innermost last. A list's node takes them over
    // when it ends, so that each list is made once at its final size.
    ZoOwnedPtrArray<CNode> m_pending;
};

ZoStringArray SplitPath(const ZoString& path)
{
    ZoStringArray names;
    names.Split(path, L"\\");
    if (!names.IsEmpty() && names.GetLast().IsEmpty())
        names.RemoveAt(names.GetCount() - 1);
    return names;
}

const CNode* Walk(const CNode* node, const ZoStringArray& names)
{
    for (const ZoString& name : names)
        node = node ? node->FindChild(name) : nullptr;
    return node;
}
} // namespace

const CNode* CParseJSON::CNode::FindChild(ZoTextView name) const
{
    const auto children = GetChildren();
    const auto found =
        std::ranges::find_if(children, [name](const CNode* child) { return child->m_name.EqualsNoCase(name); });
    return found == children.end() ? nullptr : *found;
}

const CNode* CParseJSON::CNode::FindNode(const ZoString& path) const
{
    return Walk(this, SplitPath(path));
}

ZoString CParseJSON::CNode::GetChildValue(ZoTextView name) const
{
    const CNode* child = FindChild(name);
    return child ? child->m_value : ZoString();
}

ZoString CParseJSON::CNode::GetValue(const ZoString& path) const
{
    // An empty path asks for a child without a name, not for this node.
    const ZoStringArray names = SplitPath(path);
    const CNode* node = names.IsEmpty() ? FindChild({}) : Walk(this, names);
    return node ? node->m_value : ZoString();
}

bool CParseJSON::CNode::HasValue(const ZoString& path, ZoTextView value) const
{
    const CNode* node = FindNode(path);
    const auto hasIt = [value](const CNode* child) { return child->m_value.EqualsNoCase(value); };
    return node && std::ranges::any_of(node->GetChildren(), hasIt);
}

ZoStringArray CParseJSON::CNode::GetValues(const ZoString& path) const
{
    ZoStringArray values;
    if (const CNode* node = FindNode(path))
    {
        for (const CNode* child : node->GetChildren())
            values.Add(child->m_value);
    }
    return values;
}

void CParseJSON::ParseObject(const ZoString& text, int& position, CNode& parent)
{
    JSONReader reader(text, position);
    reader.ReadObject(parent, 1);
    position = reader.GetPosition();
}

ZoString CParseJSON::ParseValue(const ZoString& text, int& position)
{
    JSONReader reader(text, position);
    ZoString value = reader.ReadScalar();
    position = reader.GetPosition();
    return value;
}
