#include "core/formats/CParseJSON.h"

#include "core/containers/ZoStringMap.h"
#include "core/host/HostServices.h"
#include "core/text/ZoEscapeDecoder.h"
#include "core/text/ZoStringArena.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <emmintrin.h>
#include <optional>

namespace
{
using CNode = CParseJSON::CNode;

// What precedes each node: the arena that it came from, or null.
constexpr std::size_t kOriginSize = sizeof(ZoStringArena*);
static_assert(alignof(CNode) <= kOriginSize);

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

// Most of a reply's units are passed over in searches for one or two of them, which look at eight at a time.
class UnitSearch
{
public:
    // The first of the units at or after `from`, or `end`.
    static const wchar_t* FindEither(const wchar_t* from, const wchar_t* end, wchar_t first, wchar_t second)
    {
        const __m128i firstUnits = _mm_set1_epi16(static_cast<short>(first));
        const __m128i secondUnits = _mm_set1_epi16(static_cast<short>(second));
        for (; end - from >= kUnitsPerStep; from += kUnitsPerStep)
        {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const __m128i found = _mm_or_si128(_mm_cmpeq_epi16(units, firstUnits), _mm_cmpeq_epi16(units, secondUnits));
            if (const auto bytes = static_cast<unsigned>(_mm_movemask_epi8(found)); bytes != 0)
                return from + std::countr_zero(bytes) / sizeof(wchar_t);
        }
        return std::find_if(from, end, [=](wchar_t c) { return c == first || c == second; });
    }

    static const wchar_t* Find(const wchar_t* from, const wchar_t* end, wchar_t unit)
    {
        return FindEither(from, end, unit, unit);
    }

private:
    static constexpr std::ptrdiff_t kUnitsPerStep = sizeof(__m128i) / sizeof(wchar_t);
};

// Makes the texts of a tree, in the arena when there is one. A reply repeats the same few keys and many values for
// every record, so equal texts share one permanent block of the arena's, which no copy or release counts. Each text
// has one slot, chosen by its hash, and a new text takes the slot over: a look-up costs one comparison, and a reply
// that goes on to new texts only stops gaining from the cache.
class TextMaker
{
public:
    explicit TextMaker(ZoStringArena* arena) : m_arena(arena) {}

    [[nodiscard]] ZoString Share(std::wstring_view text)
    {
        if (!m_arena || text.empty())
            return ZoString(text);

        // Made on first use, since reading a single value needs no cache.
        if (!m_slots)
            m_slots = std::make_unique<Slot[]>(kSlotCount);
        const std::uint32_t hash = ZoStringKeyTraits<ZoKeyCase::Exact>::Hash(text);
        Slot& slot = m_slots[hash % kSlotCount];
        if (!slot.characters || slot.hash != hash || ZoStringBlock::Of(slot.characters).length != std::ssize(text) ||
            !std::equal(text.begin(), text.end(), slot.characters))
            slot = {m_arena->MakePermanent(text), hash};
        return ZoString::TakeBlock(slot.characters);
    }

    // Escaped texts are rare, so they are decoded on the side.
    [[nodiscard]] ZoString Decode(const QuotedText& text)
    {
        if (!text.hasEscapes)
            return Share(text.raw);

        ZoString decoded(text.raw);
        ZoDecodeEscapes(decoded, L'\\', ReadJSONEscape);
        return Share(decoded.View());
    }

private:
    // Enough for the keys and usual values of a reply, with room to spare against collisions.
    static constexpr std::size_t kSlotCount = 1024;

    // The hash spares a look at the text itself, which is rarely in the cache, for a text that differs.
    struct Slot
    {
        wchar_t* characters = nullptr;
        std::uint32_t hash = 0;
    };

    ZoStringArena* m_arena;
    std::unique_ptr<Slot[]> m_slots;
};

// One walk over a text. The position only ever moves forward, and ending the parse means moving it to the end. The
// texts and nodes that it makes come from `arena`, or without one from the module's manager and the heap.
class JSONReader
{
public:
    JSONReader(const ZoString& text, int position, ZoStringArena* arena = nullptr)
        : m_text(text), m_position(text.begin() + std::clamp(position, 0, text.GetLength())), m_end(text.end()),
          m_arena(arena)
    {
    }

    [[nodiscard]] int GetPosition() const { return static_cast<int>(m_position - m_text.begin()); }
    [[nodiscard]] bool IsOverNodeLimit() const { return m_nodesMade > CParseJSON::kMaxNodes; }

    // `madeHere` tells a node that this reader made, which takes its list's room from the arena.
    void ReadObject(CNode& node, int depth, bool madeHere = false)
    {
        const int firstMember = m_pending.GetCount();
        Advance();
        while (HasMoreBefore(L'}'))
        {
            // Whatever stands between two members, the comma included, is passed over.
            m_position = UnitSearch::Find(m_position, m_end, L'"');
            const std::optional<QuotedText> key = ReadQuoted();
            if (!key)
                break;

            m_position = UnitSearch::Find(m_position, m_end, L':');
            Advance();
            ReadChild(m_texts.Decode(*key), depth);
        }
        AdoptPending(node, firstMember, madeHere);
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
        return m_texts.Decode(*text);
    }

private:
    [[nodiscard]] std::unique_ptr<CNode> MakeNode(ZoString name, ZoString value) const
    {
        return std::unique_ptr<CNode>(m_arena ? new (*m_arena) CNode(std::move(name), std::move(value))
                                              : new CNode(std::move(name), std::move(value)));
    }

    [[nodiscard]] bool IsAt(wchar_t c) const { return m_position != m_end && *m_position == c; }

    void Advance()
    {
        if (m_position != m_end)
            ++m_position;
    }

    // Printable ASCII is never white space, in any locale, and is what a reply mostly holds.
    static bool IsSpace(wchar_t c)
    {
        constexpr wchar_t kFirstPrintable = 0x21;
        constexpr wchar_t kFirstBeyondAscii = 0x80;
        return (c < kFirstPrintable || c >= kFirstBeyondAscii) && ZoStringGlobals::IsSpace(c);
    }

    void SkipWhitespace()
    {
        while (m_position != m_end && IsSpace(*m_position))
            ++m_position;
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
        for (const wchar_t* start = m_position;;)
        {
            m_position = UnitSearch::FindEither(m_position, m_end, L'"', L'\\');
            if (m_position == m_end)
                return std::nullopt;
            if (*m_position == L'"')
                return QuotedText{std::wstring_view(start, m_position++), hasEscapes};

            // A backslash takes the unit behind it along.
            hasEscapes = true;
            m_position += std::min<std::ptrdiff_t>(2, m_end - m_position);
        }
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
        if (const std::wstring_view null = L"null";
            text.size() == null.size() && ZoStringGlobals::CompareNoCase(text, null) == 0)
            return {};

        while (!text.empty() && ZoStringGlobals::IsSpace(text.back()))
            text.remove_suffix(1);
        return m_texts.Share(text);
    }

    void ReadArray(CNode& node, int depth, bool madeHere)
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
        AdoptPending(node, firstElement, madeHere);
        Advance();
        SkipWhitespace();
    }

    // A node of the arena's has its list there too, and so gives it back with the arena.
    void AdoptPending(CNode& node, int first, bool madeHere)
    {
        std::span<CNode*> room;
        const int count = m_pending.GetCount() - first;
        if (madeHere && m_arena && count > 0)
            room = {static_cast<CNode**>(m_arena->CarvePart(count * sizeof(CNode*))), static_cast<std::size_t>(count)};
        node.AdoptChildren(m_pending, first, room);
    }

    [[nodiscard]] bool IsAtContainer() const { return IsAt(L'{') || IsAt(L'['); }

    // Adds a member or an element to the pending nodes; `depth` is that of its parent.
    void ReadChild(ZoString name, int depth)
    {
        if (++m_nodesMade > CParseJSON::kMaxNodes)
        {
            m_position = m_end;
            return;
        }

        SkipWhitespace();
        if (!IsAtContainer())
        {
            ZoString value = ReadScalar();
            m_pending.Add(MakeNode(std::move(name), std::move(value)));
            return;
        }
        if (depth == CParseJSON::kMaxDepth)
        {
            m_position = m_end;
            return;
        }

        std::unique_ptr<CNode> child = MakeNode(std::move(name), ZoString());
        if (IsAt(L'{'))
            ReadObject(*child, depth + 1, /*madeHere=*/true);
        else
            ReadArray(*child, depth + 1, /*madeHere=*/true);
        m_pending.Add(std::move(child));
    }

    const ZoString& m_text;
    const wchar_t* m_position;
    const wchar_t* m_end;
    ZoStringArena* m_arena;
    TextMaker m_texts{m_arena};
    ZoStringArray m_indexNames;
    // The nodes read so far of every object and array that is open, innermost last. A list's node takes them over
    // when it ends, so that each list is made once at its final size.
    ZoOwnedPtrArray<CNode> m_pending;
    int m_nodesMade = 0;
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
    return node != nullptr && std::ranges::any_of(node->GetChildren(), hasIt);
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

void* CParseJSON::CNode::operator new(std::size_t size)
{
    void* memory = ::operator new(kOriginSize + size);
    *static_cast<ZoStringArena**>(memory) = nullptr;
    return static_cast<std::byte*>(memory) + kOriginSize;
}

void* CParseJSON::CNode::operator new(std::size_t size, ZoStringArena& arena)
{
    void* memory = arena.Carve(kOriginSize + size);
    *static_cast<ZoStringArena**>(memory) = &arena;
    return static_cast<std::byte*>(memory) + kOriginSize;
}

void CParseJSON::CNode::operator delete(void* node)
{
    if (!node)
        return;

    void* memory = static_cast<std::byte*>(node) - kOriginSize;
    if (ZoStringArena* arena = *static_cast<ZoStringArena**>(memory))
        arena->Release();
    else
        ::operator delete(memory);
}

void CParseJSON::CNode::operator delete(void* node, ZoStringArena& /*arena*/)
{
    operator delete(node);
}

void CParseJSON::ParseObject(const ZoString& text, int& position, CNode& parent)
{
    // The arena goes once the tree has given back its last node and text.
    const ZoStringArena::Hold arena = ZoStringArena::Make();
    JSONReader reader(text, position, arena.get());
    reader.ReadObject(parent, 1);
    position = reader.GetPosition();
    if (reader.IsOverNodeLimit())
        ZoLog(L"CParseJSON::ParseObject", L"The text holds more than %d values; those beyond are not read", kMaxNodes);
}

ZoString CParseJSON::ParseValue(const ZoString& text, int& position)
{
    JSONReader reader(text, position);
    ZoString value = reader.ReadScalar();
    position = reader.GetPosition();
    return value;
}
