#pragma once

#include "core/containers/ZoArray.h"
#include "core/containers/ZoCapacity.h"
#include "core/text/ZoFormatArg.h"
#include "core/text/ZoStringGlobals.h"
#include "core/text/ZoStringOptions.h"
#include "core/text/ZoTextView.h"

#include <cassert>
#include <compare>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

class ZoBuffer;
class ZoStringArray;
struct ZoTextToken;

// The library's string: NUL-terminated UTF-16, shared between copies and copied only when a holder writes.
// Copies may live on different threads; one object is for one thread at a time. Lengths and positions count UTF-16
// units, and any argument may be, or point into, the string that is being changed.
class ZoString
{
public:
    static constexpr std::uint32_t kHashMultiplier = 65599;
    // Places enough for any decimal or hexadecimal integer, with its sign, prefix, separators and suffix.
    static constexpr std::size_t kIntegerBufferSize = 32;

    ZoString() : m_characters(ZoStringGlobals::GetInstance().GetEmpty()) {}
    // A null text counts as empty.
    ZoString(const wchar_t* text);
    // At most `length` units: a NUL ends the text early.
    ZoString(const wchar_t* text, int length);
    // The whole view, NULs included.
    explicit ZoString(std::wstring_view text);
    // The same, in a block of another manager's, which frees it.
    ZoString(std::wstring_view text, IZoStringManager& manager);
    // A copy as that manager makes it: shared if the block is the manager's own, else a private copy in a new block.
    ZoString(const ZoString& other, IZoStringManager& manager) : m_characters(ShareOrCopy(other.GetBlock(), manager)) {}
    // Takes over the caller's reference to a block that a manager made, or one of a manager's permanent blocks.
    [[nodiscard]] static ZoString TakeBlock(wchar_t* characters)
    {
        ZoString text;
        text.m_characters = characters;
        return text;
    }
    ZoString(const ZoString& other) : m_characters(ShareOrCopy(other.GetBlock(), ZoStringGlobals::GetInstance())) {}
    ZoString(ZoString&& other) noexcept : ZoString() { std::swap(m_characters, other.m_characters); }
    ~ZoString() { Release(GetBlock()); }

    ZoString& operator=(const ZoString& other);
    ZoString& operator=(ZoString&& other) noexcept;
    ZoString& operator=(const wchar_t* text);
    friend void swap(ZoString& a, ZoString& b) noexcept { std::swap(a.m_characters, b.m_characters); }

    // Reading.

    [[nodiscard]] int GetLength() const { return GetBlock().length; }
    [[nodiscard]] bool IsEmpty() const { return GetLength() == 0; }
    [[nodiscard]] const wchar_t* c_str() const { return m_characters; }
    [[nodiscard]] std::wstring_view View() const { return {m_characters, static_cast<std::size_t>(GetLength())}; }
    [[nodiscard]] const wchar_t* begin() const { return m_characters; }
    [[nodiscard]] const wchar_t* end() const { return m_characters + GetLength(); }
    // Index GetLength() reads the NUL.
    wchar_t operator[](int index) const
    {
        assert(index >= 0 && index <= GetLength());
        return m_characters[index];
    }

    // Comparing.

    bool operator==(const ZoString& other) const { return View() == other.View(); }
    bool operator==(const wchar_t* text) const { return *this == ZoTextView(text); }
    bool operator==(std::wstring_view text) const { return View() == text; }
    std::strong_ordering operator<=>(const ZoString& other) const { return View() <=> other.View(); }
    [[nodiscard]] bool EqualsNoCase(ZoTextView text) const;
    [[nodiscard]] bool StartsWith(ZoTextView text) const { return View().starts_with(text); }
    [[nodiscard]] bool StartsWithNoCase(ZoTextView text) const;
    [[nodiscard]] bool EndsWith(ZoTextView text) const { return View().ends_with(text); }
    [[nodiscard]] bool EndsWithBackslash() const { return View().ends_with(L'\\'); }
    // Equal for texts that differ only in case.
    [[nodiscard]] static std::uint64_t HashNoCase(ZoTextView text);

    // Replacing the whole text.

    void Set(const wchar_t* text, ZoByteOrderMark mark = ZoByteOrderMark::Kept);
    // Exactly `length` units, NULs included.
    void Assign(const wchar_t* text, int length);
    // Keeps the block of an unshared string for what is written next.
    void Empty();

    // Writing in place.

    // Makes the block private, with room for `length` characters and a NUL (-1: as it is), and locks it until
    // ReleaseBuffer. Grown room comes in steps that keep repeated appends cheap.
    wchar_t* GetBuffer(int length, ZoCapacity capacity = ZoCapacity::Grown,
                       ZoBufferContents contents = ZoBufferContents::Keep);
    // Ends a write; -1 takes the length from the first NUL.
    void ReleaseBuffer(int length = -1);
    // Makes room for `length` characters ahead of a series of appends.
    void Reserve(std::size_t length);
    // Character slots in the block, the NUL's included.
    [[nodiscard]] int GetCapacity() const { return GetBlock().capacity; }

    // Editing. An index outside the string changes nothing, and a string that does not change stays shared.

    void SetAt(int index, wchar_t c);
    void Append(const ZoString& other);
    void Append(const wchar_t* text) { Append(ZoTextView(text)); }
    void Append(std::wstring_view text);
    void AppendChar(wchar_t c) { Append(std::wstring_view(&c, 1)); }
    ZoString& operator+=(const ZoString& other);
    ZoString& operator+=(const wchar_t* text);
    ZoString& operator+=(std::wstring_view text);
    ZoString& operator+=(wchar_t c);
    // These three answer the new length.
    int Insert(int index, ZoTextView text);
    int InsertChar(int index, wchar_t c);
    int Delete(int index, int count = 1);
    // Removes `atStart` characters from the front and `atEnd` from the back.
    void DeleteEnds(int atStart, int atEnd);
    // Answers how many were replaced.
    int ReplaceChar(wchar_t from, wchar_t to);
    // Replaces each CR LF, lone CR and lone LF.
    void ReplaceLineBreaks(ZoTextView with);
    // One pass in which the earliest match wins, and of two at one place the earlier pattern. Answers the number of
    // hits. Ignoring case takes the host's string tools; without them the search is exact.
    int ReplaceMulti(std::span<const ZoReplacement> patterns, const ZoReplaceOptions& options = {});
    int ReplaceMulti(std::initializer_list<ZoReplacement> patterns, const ZoReplaceOptions& options = {});
    // Removes the union of ranges that are ordered by their starts. Answers how many ranges there were.
    int RemoveRanges(std::span<const ZoTextRange> ranges);
    // Answers the number of comments, nested ones included.
    int RemoveHTMLComments();
    void MakeUpper();
    void MakeLower();
    // Removes white space from both ends.
    void Trim();
    void TrimChar(wchar_t c);
    // Makes a non-empty string end in one backslash, then appends `name` and another.
    void AppendFolder(ZoTextView name);
    // The next name in the series "name", "name (1)", "name (2)".
    void IncrementNumberSuffix();

    // Slicing. Counts and positions are clamped to the string.

    [[nodiscard]] ZoString Left(int count) const;
    [[nodiscard]] ZoString Right(int count) const;
    [[nodiscard]] ZoString Mid(int start) const;
    [[nodiscard]] ZoString Mid(int start, int count) const;
    // The text before the first (after the last) character that is in `set`, and `extra` characters more.
    [[nodiscard]] ZoString BeforeFirstOf(ZoTextView set, ZoIfNoneFound ifNone, int extra = 0) const;
    [[nodiscard]] ZoString AfterLastOf(ZoTextView set, ZoIfNoneFound ifNone, int extra = 0) const;

    // Searching. These are exact and answer an index, or -1.

    [[nodiscard]] int Find(ZoTextView text, int from = 0) const;
    [[nodiscard]] int Find(wchar_t c, int from = 0) const;
    [[nodiscard]] int ReverseFind(wchar_t c) const;
    [[nodiscard]] int FindLineBreak() const;

    // Searching between markers, ignoring case. These find nothing without the host's string tools.

    [[nodiscard]] std::optional<ZoTextRange> FindBetween(const wchar_t* open, const wchar_t* close, int from = 0,
                                                         const ZoBetweenOptions& options = {}) const;
    [[nodiscard]] ZoString GetBetween(const wchar_t* open, const wchar_t* close,
                                      const ZoBetweenOptions& options = {}) const;
    // Every closed comment, markers included; a nested one is listed again after the one that holds it.
    [[nodiscard]] ZoArray<ZoTextRange> FindHTMLComments() const;

    // Tokens.

    // Splits the whole text into runs of white space, words, runs of digits and single other characters, which in
    // their order make up the text.
    [[nodiscard]] ZoArray<ZoTextToken> Tokenize() const;
    // The word or the run of digits around `position`.
    [[nodiscard]] ZoTextToken GetTokenAt(int position) const;

    // Formatting and numbers. ZoNumberText.h reads integers.

    // Like printf, with these differences: a width pads numbers with zeros ("% 5d" with blanks) and cuts strings,
    // "%f" writes the shortest exact form with the user's decimal separator, and "%h" writes "0x" and 8 digits.
    template <typename... Args>
    [[nodiscard]] static ZoString Format(const wchar_t* format, const Args&... args);
    template <typename... Args>
    void AppendFormat(const wchar_t* format, const Args&... args);
    // Appends to `out`.
    static void FormatArgs(const wchar_t* format, const ZoFormatArg* const args[], int argCount, ZoString& out);

    [[nodiscard]] static ZoString FromInt64(std::int64_t value, int minDigits = 0, int base = ZoNumberBase::kDecimal);
    // Rounds half up to `decimals`; -1 writes the shortest exact form. Takes ZoDoubleFormat flags.
    [[nodiscard]] static ZoString FromDouble(double value, int decimals = -1,
                                             ZoTrailingZeros zeros = ZoTrailingZeros::Drop, int minIntegerDigits = 0,
                                             int flags = 0);
    // Sixteen upper-case hexadecimal digits.
    [[nodiscard]] static ZoString FromPointer(const void* pointer);
    // Write at `position` and advance it, without a NUL. They need 8 free places, and end a number that does not fit
    // with '?'. Both take ZoIntegerFormat flags.
    static void FormatInt64(std::span<wchar_t> buffer, int& position, std::int64_t value, int minDigits = 0,
                            int base = ZoNumberBase::kDecimal, int flags = 0);
    static void FormatUInt64(std::span<wchar_t> buffer, int& position, std::uint64_t value, int minDigits = 0,
                             int base = ZoNumberBase::kDecimal, int flags = 0);
    // Reads '.' and ',' alike as the decimal point. `consumed` receives the number of characters used.
    [[nodiscard]] static double ToDouble(const wchar_t* text, int* consumed = nullptr);

    // Encodings. ZoTextEncoding.h converts the other way.

    void SetFromAnsi(const char* text);
    void SetFromUTF8(const char* text);
    // Stops early at a NUL.
    void SetFromUTF8(std::string_view bytes, ZoIllFormedUTF8 illFormed = ZoIllFormedUTF8::Replace);
    void SetFromUTF32(const char32_t* text);
    // Decodes UTF-8 whose bytes were widened one to a unit. A byte that belongs to no well-formed sequence keeps its
    // Latin-1 meaning: in an older URL, such bytes come from an 8-bit code page.
    void RepairUTF8(const ZoString& source);
    // Leaves the buffer's contents as they are, but may grow its capacity to end them in NULs.
    [[nodiscard]] static ZoString FromBuffer(ZoBuffer& buffer, ZoEncoding encoding = ZoEncoding::Detect);

    // Escapes, in place.

    void URLEncode();
    void URLDecode(ZoPlusSign plus);
    // Appends a byte value as itself if URLs may hold it, else as '%' and two hexadecimal digits.
    void AppendPercentHex(wchar_t byte);
    // Takes ZoXMLEscape flags.
    void XMLEncode(int flags = 0);
    void XMLDecode();
    // Decodes a backslash, 'u' and four hexadecimal digits.
    void DecodeUnicodeEscapes();
    // Decodes a backslash before r, n, t and 0, and drops it before anything else.
    void Unescape();

    // Item lists: texts stored one after another as "(length:text)".

    void AppendItem(ZoTextView text);
    void AppendItemInt(int value);
    // Reads the item at `position` and moves past it. On failure there is no item and `position` is where the scan
    // stopped.
    [[nodiscard]] std::optional<ZoString> ReadItem(int& position) const;
    // An empty or unreadable item gives `defaultValue`.
    int ReadItemInt(int& position, int defaultValue) const;
    // Removes the first item and answers its text, or `defaultText` if the string does not start with one.
    ZoString PopItem(ZoTextView defaultText = {});
    // Whether the text starts like an item.
    [[nodiscard]] static bool IsItem(ZoTextView text);

private:
    [[nodiscard]] ZoStringBlock& GetBlock() const { return ZoStringBlock::Of(m_characters); }
    [[nodiscard]] bool Overlaps(std::wstring_view text) const;
    static int CheckLength(std::size_t length);
    // Copies and releases are the commonest operations on strings, so their usual case is inline: a block of this
    // module's that nobody is writing to is shared by counting it up, and let go of by counting it down.
    static wchar_t* ShareOrCopy(ZoStringBlock& source, IZoStringManager& manager);
    // The rest: an empty text, a locked block, another module's block.
    static wchar_t* CopyUnshareable(ZoStringBlock& source, IZoStringManager& manager);
    void AssignUnshareable(const ZoString& other);
    static void Release(ZoStringBlock& block);
    void Adopt(wchar_t* characters) { Release(ZoStringBlock::Of(std::exchange(m_characters, characters))); }
    void AppendSlowly(std::wstring_view text);
    void MapCharacters(wchar_t (*map)(wchar_t));

    wchar_t* m_characters;
};

template <>
inline constexpr bool kIsRelocatable<ZoString> = true;

// A run that ZoString::Tokenize or ZoString::GetTokenAt found.
struct ZoTextToken
{
    ZoString text;
    ZoTokenKind kind = ZoTokenKind::None;
    int start = 0;
};

[[nodiscard]] ZoString operator+(const ZoString& a, const ZoString& b);
[[nodiscard]] ZoString operator+(const ZoString& a, const wchar_t* b);
[[nodiscard]] ZoString operator+(const ZoString& a, wchar_t b);

inline wchar_t* ZoString::ShareOrCopy(ZoStringBlock& source, IZoStringManager& manager)
{
    // Another module's block is not shared: that module may be unloaded. Nor is a permanent one, which is never
    // counted: the only one that a copy may take is the empty string.
    const std::int32_t references = source.references.load(std::memory_order_relaxed);
    if (source.length == 0 || references == ZoStringBlock::kLocked || references == ZoStringBlock::kPermanent ||
        source.manager != &manager) [[unlikely]]
        return CopyUnshareable(source, manager);

    source.references.fetch_add(1, std::memory_order_relaxed);
    return source.GetCharacters();
}

inline void ZoString::Release(ZoStringBlock& block)
{
    const std::int32_t references = block.references.load(std::memory_order_acquire);
    if (references == ZoStringBlock::kPermanent)
        return;

    // The only holder, or the writer of a locked block, has nobody to race with and spares itself the atomic write.
    if (references > 1 && block.references.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    block.manager->Free(&block);
}

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): the shared-block test catches assignment to itself too.
inline ZoString& ZoString::operator=(const ZoString& other)
{
    if (m_characters == other.m_characters)
        return *this;

    ZoStringBlock& block = GetBlock();
    if (other.IsEmpty() || block.IsLocked()) [[unlikely]]
        AssignUnshareable(other);
    else
        Adopt(ShareOrCopy(other.GetBlock(), *block.manager));
    return *this;
}

// Building a string piece by piece is common enough for the case of a private block with room to be inline.
inline void ZoString::Append(std::wstring_view text)
{
    ZoStringBlock& block = GetBlock();
    const auto room = static_cast<std::size_t>(block.capacity - block.length);
    if (text.size() >= room || block.references.load(std::memory_order_acquire) != 1)
    {
        AppendSlowly(text);
        return;
    }

    wchar_t* target = m_characters + block.length;
    target[text.copy(target, text.size())] = L'\0';
    block.length += static_cast<int>(text.size());
}

inline ZoString& ZoString::operator+=(const ZoString& other)
{
    Append(other);
    return *this;
}

inline ZoString& ZoString::operator+=(const wchar_t* text)
{
    Append(text);
    return *this;
}

inline ZoString& ZoString::operator+=(std::wstring_view text)
{
    Append(text);
    return *this;
}

inline ZoString& ZoString::operator+=(wchar_t c)
{
    AppendChar(c);
    return *this;
}

template <typename... Args>
ZoString ZoString::Format(const wchar_t* format, const Args&... args)
{
    ZoString text;
    text.AppendFormat(format, args...);
    return text;
}

template <typename... Args>
void ZoString::AppendFormat(const wchar_t* format, const Args&... args)
{
    const ZoFormatArgList<sizeof...(Args)> list(args...);
    FormatArgs(format, list.GetCells(), list.GetCount(), *this);
}
