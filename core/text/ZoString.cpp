// ZoString's life cycle: sharing, assignment and the write protocol.

#include "core/text/ZoString.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <new>
#include <string>

namespace
{
// Blocks double up to this size and grow by it from there on.
constexpr int kLargeGrowthStep = 0x100000;
// Leaves room to round any length up to a growth step.
constexpr int kMaxLength = std::numeric_limits<int>::max() - kLargeGrowthStep;

constexpr wchar_t kByteOrderMark = 0xFEFF;
constexpr wchar_t kReversedByteOrderMark = 0xFFFE;

int GetGrownLength(int length)
{
    if (length <= kLargeGrowthStep)
        return static_cast<int>(std::bit_ceil(static_cast<unsigned>(length) + 1));
    return (length + kLargeGrowthStep - 1) / kLargeGrowthStep * kLargeGrowthStep;
}

// A manager's slots answer null where they fail, since another module calls them too; a string fails as any other
// allocation does.
wchar_t* CreateOrThrow(IZoStringManager& manager, const wchar_t* source, int length,
                       const ZoStringCreateOptions& options)
{
    wchar_t* const characters = manager.Create(source, length, options);
    if (!characters)
        throw std::bad_alloc();
    return characters;
}

wchar_t SwapBytes(wchar_t unit)
{
    return static_cast<wchar_t>(std::rotl(static_cast<std::uint16_t>(unit), std::numeric_limits<std::uint8_t>::digits));
}
} // namespace

ZoString::ZoString(const wchar_t* text) : ZoString(text, -1) {}

ZoString::ZoString(const wchar_t* text, int length)
    : m_characters(CreateOrThrow(ZoStringGlobals::GetInstance(), text, length, {}))
{
}

ZoString::ZoString(std::wstring_view text) : ZoString(text, ZoStringGlobals::GetInstance()) {}

ZoString::ZoString(std::wstring_view text, IZoStringManager& manager)
    : m_characters(CreateOrThrow(manager, text.data(), CheckLength(text.size()), {.exactLength = true}))
{
}

wchar_t* ZoString::CopyUnshareable(ZoStringBlock& source, IZoStringManager& manager)
{
    if (source.length == 0)
        return manager.GetEmpty();
    return CreateOrThrow(manager, source.GetCharacters(), source.length, {});
}

void ZoString::AssignUnshareable(const ZoString& other)
{
    if (other.IsEmpty())
    {
        Empty();
        return;
    }

    // The writer who locked this string will still call ReleaseBuffer, so it stays private and locked.
    Adopt(CreateOrThrow(*GetBlock().manager, other.m_characters, other.GetLength(), {.forceBlock = true}));
    GetBlock().references.store(ZoStringBlock::kLocked, std::memory_order_relaxed);
}

ZoString& ZoString::operator=(ZoString&& other) noexcept
{
    // A lock stays with its writer, and a block with the module that made it: that module may be unloaded.
    IZoStringManager& manager = *GetBlock().manager;
    if (GetBlock().IsLocked() || other.GetBlock().IsLocked() || other.GetBlock().manager != &manager)
        return *this = other;

    Adopt(std::exchange(other.m_characters, manager.GetEmpty()));
    return *this;
}

ZoString& ZoString::operator=(const wchar_t* text)
{
    Set(text);
    return *this;
}

bool ZoString::EqualsNoCase(ZoTextView text) const
{
    return GetLength() == text.GetLength() && ZoStringGlobals::CompareNoCase(*this, text) == 0;
}

bool ZoString::StartsWithNoCase(ZoTextView text) const
{
    return GetLength() >= text.GetLength() && ZoStringGlobals::CompareNoCase(View().substr(0, text.size()), text) == 0;
}

std::uint64_t ZoString::HashNoCase(ZoTextView text)
{
    std::uint64_t hash = 0;
    for (const wchar_t c : text)
        hash = hash * kHashMultiplier + ZoStringGlobals::ToLower(c);
    return hash;
}

void ZoString::Set(const wchar_t* text, ZoByteOrderMark mark)
{
    ZoTextView source = text;
    const bool handled = mark == ZoByteOrderMark::Handled;
    const bool swapped = handled && source.starts_with(kReversedByteOrderMark);
    if (swapped || (handled && source.starts_with(kByteOrderMark)))
        source.remove_prefix(1);

    Assign(source.data(), CheckLength(source.size()));
    if (swapped)
        MapCharacters(SwapBytes);
}

void ZoString::Assign(const wchar_t* text, int length)
{
    if (!text || length < 1)
    {
        Empty();
        return;
    }

    // A part of a private block fits where it is. A part of a shared one must outlive our letting go of that block.
    const std::wstring_view source(text, static_cast<std::size_t>(length));
    const ZoString keepAlive = Overlaps(source) && GetBlock().IsShared() ? *this : ZoString();

    wchar_t* buffer = GetBuffer(length, ZoCapacity::Exact, ZoBufferContents::Discard);
    std::wstring::traits_type::move(buffer, source.data(), source.size());
    ReleaseBuffer(length);
}

void ZoString::Empty()
{
    if (IsEmpty())
        return;

    ZoStringBlock& block = GetBlock();
    if (block.IsShared())
    {
        Adopt(block.manager->GetEmpty());
        return;
    }
    m_characters[0] = L'\0';
    block.length = 0;
}

wchar_t* ZoString::GetBuffer(int length, ZoCapacity capacity, ZoBufferContents contents)
{
    ZoStringBlock& block = GetBlock();
    const wchar_t* kept = contents == ZoBufferContents::Keep ? m_characters : nullptr;
    length = length < 0 ? block.length : CheckLength(static_cast<std::size_t>(length));

    if (block.IsShared())
    {
        Adopt(CreateOrThrow(*block.manager, kept, block.length,
                            {.capacity = length, .forceBlock = true, .exactLength = true}));
    }
    else if (length >= block.capacity)
    {
        // While a block is locked its length may be stale, so only the NUL tells where its text ends.
        const int room = capacity == ZoCapacity::Exact ? length : GetGrownLength(length);
        Adopt(CreateOrThrow(*block.manager, kept, block.length, {.capacity = room, .exactLength = !block.IsLocked()}));
    }

    GetBlock().references.store(ZoStringBlock::kLocked, std::memory_order_relaxed);
    return m_characters;
}

void ZoString::ReleaseBuffer(int length)
{
    ZoStringBlock& block = GetBlock();
    assert(!block.IsShared() && length < block.capacity);

    if (length < 0)
        length = static_cast<int>(std::find(m_characters, m_characters + block.capacity - 1, L'\0') - m_characters);
    m_characters[length] = L'\0';
    block.length = length;
    if (block.IsLocked())
        block.references.store(1, std::memory_order_relaxed);
}

void ZoString::Reserve(std::size_t length)
{
    const int current = GetLength();
    GetBuffer(std::max(CheckLength(length), current), ZoCapacity::Exact);
    ReleaseBuffer(current);
}

bool ZoString::Overlaps(std::wstring_view text) const
{
    return std::less_equal<>()(m_characters, text.data()) && std::less<>()(text.data(), m_characters + GetCapacity());
}

int ZoString::CheckLength(std::size_t length)
{
    if (length > kMaxLength)
        throw std::bad_array_new_length();
    return static_cast<int>(length);
}
