#include "core/formats/CParseJSON.h"

#include "core/host/HostServices.h"
#include "core/text/ZoEscapeDecoder.h"
#include "core/text/ZoStringArena.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A reader's nodes hold only texts of their arena, and nodes of the same tree, so the arena frees them all at once:
// deleting one need not visit the others, unless a node from elsewhere joined the tree.
struct CParseJSON::CNode::Tree
{
    ZoStringArena& arena;
    bool hasForeignNodes = false;
};

namespace
{
using CNode = CParseJSON::CNode;

constexpr std::uintptr_t kOwnedByCaller = 1;
static_assert(alignof(CNode::Tree) > kOwnedByCaller);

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
        const std::uint32_t hash = Hash(text);
        Slot& slot = m_slots[hash % kSlotCount];
        if (!slot.characters || slot.hash != hash || slot.length != text.size() || !IsEqual(text, slot.characters))
            slot = {m_arena->MakePermanent(text), hash, static_cast<std::uint32_t>(text.size())};
        return ZoString::TakeBlock(slot.characters);
    }

    [[nodiscard]] ZoString Decode(const QuotedText& text)
    {
        return Share(text.hasEscapes ? DecodeEscapes(text.raw) : text.raw);
    }

private:
    // Only chooses a slot, so it may read four units at a time: a server's names and descriptions are long.
    static std::uint32_t Hash(std::wstring_view text)
    {
        constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
        constexpr int kHalf = 32;
        std::uint64_t hash = text.size();
        const wchar_t* units = text.data();
        std::size_t left = text.size();
        for (; left >= sizeof(std::uint64_t) / sizeof(wchar_t); left -= sizeof(std::uint64_t) / sizeof(wchar_t))
        {
            std::uint64_t four = 0;
            std::memcpy(&four, units, sizeof four);
            units += sizeof four / sizeof(wchar_t);
            hash = (hash ^ four) * kMultiplier;
        }
        for (; left > 0; --left)
            hash = (hash ^ *units++) * kMultiplier;
        return static_cast<std::uint32_t>(hash ^ (hash >> kHalf));
    }

    // Enough for the keys and usual values of a reply, with room to spare against collisions.
    static constexpr std::size_t kSlotCount = 1024;

    // The hash and the length spare a look at the text itself, which is rarely in the cache, for a text that
    // differs.
    struct Slot
    {
        wchar_t* characters = nullptr;
        std::uint32_t hash = 0;
        std::uint32_t length = 0;
    };

    // Most texts of a reply are a few units long, too short to be worth a call.
    static bool IsEqual(std::wstring_view text, const wchar_t* characters)
    {
        for (const wchar_t unit : text)
        {
            if (unit != *characters++)
                return false;
        }
        return true;
    }

    // Each escape is decoded once, left to right: what decoding yields never starts another escape, and a backslash
    // that starts none stays. The text is built in a buffer that the reader keeps, since a reply may escape every
    // quote in its names.
    std::wstring_view DecodeEscapes(std::wstring_view raw)
    {
        m_decoded.clear();
        std::size_t copied = 0;
        for (std::size_t at = raw.find(L'\\'); at != std::wstring_view::npos;)
        {
            const std::optional<ZoEscape> escape = ReadJSONEscape(raw.substr(at));
            if (escape)
            {
                m_decoded.append(raw.substr(copied, at - copied));
                m_decoded.push_back(escape->unit);
                copied = at + escape->length;
            }
            at = raw.find(L'\\', escape ? copied : at + 1);
        }
        if (copied == 0)
            return raw;
        m_decoded.append(raw.substr(copied));
        return m_decoded;
    }

    ZoStringArena* m_arena;
    std::unique_ptr<Slot[]> m_slots;
    std::wstring m_decoded;
};

// One walk over a text. The position only ever moves forward, and ending the parse means moving it to the end. The
// texts and nodes that it makes come from `arena`, or without one from the module's manager and the heap.
class JSONReader
{
public:
    JSONReader(const ZoString& text, int position, ZoStringArena* arena = nullptr)
        : m_text(text), m_position(text.begin() + std::clamp(position, 0, text.GetLength())), m_end(text.end()),
          m_arena(arena),
          m_tree(arena ? new (arena->CarvePart(sizeof(CNode::Tree))) CNode::Tree{.arena = *arena} : nullptr)
    {
    }

    ~JSONReader()
    {
        for (CNode* node : m_pending)
            delete node; // NOLINT(cppcoreguidelines-owning-memory): the pending nodes are the reader's own
    }

    JSONReader(const JSONReader&) = delete;
    JSONReader& operator=(const JSONReader&) = delete;

    [[nodiscard]] int GetPosition() const { return static_cast<int>(m_position - m_text.begin()); }
    [[nodiscard]] bool IsOverNodeLimit() const { return m_nodesMade > CParseJSON::kMaxNodes; }

    // `madeHere` tells a node that this reader made, which takes its list's room from the arena.
    void ReadObject(CNode& node, int depth, bool madeHere = false)
    {
        const std::size_t firstMember = m_pending.size();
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
    // The members of the object that the reader was given belong to the caller's node; all others to the tree.
    [[nodiscard]] std::unique_ptr<CNode> MakeNode(ZoString name, ZoString value, int parentDepth) const
    {
        if (!m_tree)
            return std::make_unique<CNode>(std::move(name), std::move(value));
        const CNode::Owner owner = parentDepth == 1 ? CNode::Owner::Caller : CNode::Owner::Tree;
        return std::unique_ptr<CNode>(new (*m_tree, owner) CNode(std::move(name), std::move(value), *m_tree, owner));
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
        const std::size_t firstElement = m_pending.size();
        Advance();
        for (int index = 0; HasMoreBefore(L']'); ++index)
        {
            const bool isScalar = !IsAtContainer();
            ReadChild(GetIndexName(index), depth);
            if (!isScalar)
                SkipComma();
        }
        AdoptPending(node, firstElement, madeHere);
        Advance();
        SkipWhitespace();
    }

    // Every array names its elements alike, so the names are made once, as permanent texts of the arena's: a copy of
    // one would be a text of its own, which the tree would have to give back node by node.
    ZoString GetIndexName(int index)
    {
        if (!m_arena)
            return ZoString::FromInt64(index);
        while (index >= std::ssize(m_indexNames))
            m_indexNames.push_back(m_arena->MakePermanent(ZoString::FromInt64(std::ssize(m_indexNames)).View()));
        return ZoString::TakeBlock(m_indexNames[static_cast<std::size_t>(index)]);
    }

    // A node of the arena's has its list there too, and so gives it back with the arena.
    void AdoptPending(CNode& node, std::size_t first, bool madeHere)
    {
        const std::span<CNode* const> nodes(m_pending.begin() + static_cast<std::ptrdiff_t>(first), m_pending.end());
        void* room = nullptr;
        if (madeHere && m_arena && !nodes.empty())
            room = m_arena->CarvePart(CNode::GetRoomSize(static_cast<int>(nodes.size())));
        node.ZoOwnedChildren::AdoptChildren(nodes, room);
        m_pending.resize(first);
    }

    void AddPending(std::unique_ptr<CNode> node)
    {
        m_pending.push_back(nullptr); // Should this throw, the node still has its owner.
        m_pending.back() = node.release();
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
            AddPending(MakeNode(std::move(name), std::move(value), depth));
            return;
        }
        if (depth == CParseJSON::kMaxDepth)
        {
            m_position = m_end;
            return;
        }

        std::unique_ptr<CNode> child = MakeNode(std::move(name), ZoString(), depth);
        if (IsAt(L'{'))
            ReadObject(*child, depth + 1, /*madeHere=*/true);
        else
            ReadArray(*child, depth + 1, /*madeHere=*/true);
        AddPending(std::move(child));
    }

    const ZoString& m_text;
    const wchar_t* m_position;
    const wchar_t* m_end;
    ZoStringArena* m_arena;
    CNode::Tree* m_tree;
    TextMaker m_texts{m_arena};
    std::vector<wchar_t*> m_indexNames;
    // The nodes read so far of every object and array that is open, innermost last, which the reader owns. A list's
    // node takes them over when it ends, so that each list is made once at its final size.
    std::vector<CNode*> m_pending;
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

CParseJSON::CParseJSON() : m_root(std::make_unique<CNode>()) {}

CParseJSON::~CParseJSON() = default;
CParseJSON::CParseJSON(CParseJSON&& other) noexcept = default;
CParseJSON& CParseJSON::operator=(CParseJSON&& other) noexcept = default;

void CParseJSON::Reset()
{
    m_root = std::make_unique<CNode>();
}

CParseJSON::CNode::CNode(ZoString name, ZoString value, Tree& tree, Owner owner)
    : m_name(std::move(name)), m_value(std::move(value)),
      m_origin(reinterpret_cast<std::uintptr_t>(&tree) | (owner == Owner::Caller ? kOwnedByCaller : 0))
{
}

void* CParseJSON::CNode::operator new(std::size_t size, Tree& tree, Owner owner)
{
    return owner == Owner::Caller ? tree.arena.Carve(size) : tree.arena.CarvePart(size);
}

void CParseJSON::CNode::operator delete(CNode* node, std::destroying_delete_t)
{
    auto* tree = reinterpret_cast<Tree*>(node->m_origin & ~kOwnedByCaller);
    const bool ownedByCaller = (node->m_origin & kOwnedByCaller) != 0;
    if (tree && !tree->hasForeignNodes)
        node->ForgetChildren();
    node->~CNode();
    if (!tree)
        ::operator delete(node);
    else if (ownedByCaller)
        tree->arena.Release();
}

void CParseJSON::CNode::operator delete(void* /*memory*/, Tree& tree, Owner owner)
{
    if (owner == Owner::Caller)
        tree.arena.Release();
}

void CParseJSON::CNode::AddChild(std::unique_ptr<CNode> child)
{
    if (child)
        NoteForeignChild();
    ZoOwnedChildren::AddChild(std::move(child));
}

void CParseJSON::CNode::AdoptChildren(ZoOwnedPtrArray<CNode>& nodes, int first)
{
    if (first < nodes.GetCount())
        NoteForeignChild();
    ZoOwnedChildren::AdoptChildren(nodes, first);
}

void CParseJSON::CNode::NoteForeignChild()
{
    if (auto* tree = reinterpret_cast<Tree*>(m_origin & ~kOwnedByCaller))
        tree->hasForeignNodes = true;
}

void CParseJSON::ParseObject(const ZoString& text, int& position, CNode& parent)
{
    // The arena goes once the tree has given back its last node and text.
    const ZoStringArena::Hold arena = ZoStringArena::Make();
    // The new nodes are another tree's, which the parent's own has to visit when it goes.
    parent.NoteForeignChild();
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
