// ZoString's editing and slicing.

#include "core/text/ZoString.h"

#include "core/text/ZoNumberText.h"

#include <algorithm>
#include <cwctype>

namespace
{
constexpr const wchar_t* kLineBreakCharacters = L"\r\n";

int ToIndex(std::size_t position)
{
    return position == std::wstring_view::npos ? -1 : static_cast<int>(position);
}

template <typename Predicate>
void TrimWhile(ZoString& text, Predicate isDropped)
{
    // For two blanks, "ab" and a blank, this drops 2 at the start and 1 at the end. If everything
    // is dropped, `first` is the end, the loop never runs, and the whole length counts as the
    // start.
    const wchar_t* first = std::find_if_not(text.begin(), text.end(), isDropped);
    const wchar_t* last = text.end();
    while (last != first && isDropped(last[-1]))
        --last;
    text.DeleteEnds(static_cast<int>(first - text.begin()), static_cast<int>(text.end() - last));
}

// Whether the text between the parentheses of "name (12)" continues a series of names.
bool IsSeriesNumber(std::wstring_view text)
{
    constexpr std::size_t kMaxDigits = 4;
    // Four digits at most keep the number far from overflow when it is raised by one. "0" and
    // "007" do not count as series numbers, but a year such as "2024" does.
    return !text.empty() && text.size() <= kMaxDigits && !text.starts_with(L'0') &&
           std::ranges::all_of(text, ZoStringGlobals::IsDigit);
}

ZoString Concatenate(const ZoString& a, ZoTextView b)
{
    // Appending to a shared copy makes a block of just the right size.
    ZoString result = a;
    result.Append(b);
    return result;
}
} // namespace

void ZoString::SetAt(int index, wchar_t c)
{
    const int length = GetLength();
    if (index < 0 || index >= length)
        return;

    GetBuffer(length)[index] = c;
    ReleaseBuffer(length);
}

void ZoString::Append(const ZoString& other)
{
    // Assigning to an empty string can share the other's block, where appending would copy its
    // characters.
    if (IsEmpty())
        *this = other;
    else
        Append(other.View());
}

void ZoString::AppendSlowly(std::wstring_view text)
{
    // Inserting at the end moves no characters, and brings Insert's handling of overlap and
    // length.
    Insert(GetLength(), text);
}

int ZoString::Insert(int index, ZoTextView text)
{
    const int length = GetLength();
    if (text.empty() || index < 0 || index > length)
        return length;
    // Text from this very string would be moved or overwritten while it is being inserted, so a
    // separate copy is inserted instead.
    if (Overlaps(text))
        return Insert(index, ZoString(text));

    // The sum is made in size_t, where two int lengths cannot overflow.
    const int newLength = CheckLength(View().size() + text.size());
    wchar_t* buffer = GetBuffer(newLength);
    // The tail moves right over itself, so it is copied from its end. Inserting "cd" at 2 in
    // "abef" first moves "ef" to 4, then fills 2 and 3.
    std::copy_backward(buffer + index, buffer + length, buffer + newLength);
    std::ranges::copy(text, buffer + index);
    ReleaseBuffer(newLength);
    return newLength;
}

int ZoString::InsertChar(int index, wchar_t c)
{
    // The view is of the parameter, which is a copy, so it never overlaps the string.
    return Insert(index, std::wstring_view(&c, 1));
}

int ZoString::Delete(int index, int count)
{
    const int length = GetLength();
    if (index < 0 || index >= length || count < 1)
        return length;

    // Deleting 100 characters at 3 from a text of 5 removes 2 and answers 3, the new length.
    count = std::min(count, length - index);
    wchar_t* buffer = GetBuffer(length);
    std::copy(buffer + index + count, buffer + length, buffer + index);
    ReleaseBuffer(length - count);
    return length - count;
}

void ZoString::DeleteEnds(int atStart, int atEnd)
{
    atStart = std::clamp(atStart, 0, GetLength());
    // The end gets only what the start leaves: with a length of 5, 4 and 3 become 4 and 1, and the
    // string ends up empty.
    atEnd = std::clamp(atEnd, 0, GetLength() - atStart);
    // The source lies within this string's own text, so Assign must cope with that overlap.
    if (atStart + atEnd > 0)
        Assign(m_characters + atStart, GetLength() - atStart - atEnd);
}

int ZoString::ReplaceChar(wchar_t from, wchar_t to)
{
    // Counting first answers 0 without asking for a buffer when nothing would change, including
    // when both characters are the same.
    const int count = from == to ? 0 : static_cast<int>(std::ranges::count(*this, from));
    if (count == 0)
        return 0;

    const int length = GetLength();
    wchar_t* buffer = GetBuffer(length);
    std::replace(buffer, buffer + length, from, to);
    ReleaseBuffer(length);
    return count;
}

void ZoString::ReplaceLineBreaks(ZoTextView with)
{
    if (FindLineBreak() < 0)
        return;

    ZoString result;
    for (int index = 0; index < GetLength(); ++index)
    {
        const wchar_t c = m_characters[index];
        // A CR at the very end is compared with the terminator. `c` remains the CR after the skip,
        // so the pair is replaced once, while LF followed by CR is replaced twice.
        if (c == L'\r' && m_characters[index + 1] == L'\n')
            ++index;

        if (c == L'\r' || c == L'\n')
            result.Append(with);
        else
            result.AppendChar(c);
    }
    *this = std::move(result);
}

// Ranges must come in ascending order of their starts, since the cursor never goes back. They may
// overlap or run past the end. From "abcdef", the ranges 1 to 3 and 2 to 4 leave "aef". The answer
// is the number of ranges, not of characters removed.
int ZoString::RemoveRanges(std::span<const ZoTextRange> ranges)
{
    if (ranges.empty())
        return 0;

    const int length = GetLength();
    wchar_t* buffer = GetBuffer(length);
    int kept = 0;
    int cursor = 0;
    const auto keepUpTo = [&](int end) {
        // `kept` never passes `cursor`, so the text can be compacted in its own buffer.
        for (; cursor < std::min(end, length); ++cursor)
            buffer[kept++] = buffer[cursor];
    };

    for (const ZoTextRange& range : ranges)
    {
        keepUpTo(range.start);
        cursor = std::max(cursor, range.end);
    }
    keepUpTo(length);
    ReleaseBuffer(kept);
    return static_cast<int>(ranges.size());
}

void ZoString::MapCharacters(wchar_t (*map)(wchar_t))
{
    const int length = GetLength();
    // Text that the map leaves alone returns before a buffer is requested. The first changed
    // character is mapped again below, so the map must depend on its argument alone.
    const auto first = std::ranges::find_if(*this, [map](wchar_t c) { return map(c) != c; }) - begin();
    if (first == length)
        return;

    wchar_t* buffer = GetBuffer(length);
    std::transform(buffer + first, buffer + length, buffer + first, map);
    ReleaseBuffer(length);
}

void ZoString::MakeUpper()
{
    MapCharacters([](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
}

void ZoString::MakeLower()
{
    // The same folding as in CompareNoCase, so the result is the form that comparisons use.
    MapCharacters(ZoStringGlobals::ToLower);
}

void ZoString::Trim()
{
    TrimWhile(*this, ZoStringGlobals::IsSpace);
}

void ZoString::TrimChar(wchar_t c)
{
    TrimWhile(*this, [c](wchar_t other) { return other == c; });
}

void ZoString::AppendFolder(ZoTextView name)
{
    if (name.ends_with(L'\\'))
        name.remove_suffix(1);
    // Copied before the edits below, which could move or change the text if the name is a view of
    // this string.
    const ZoString folder(name);

    // Two backslashes alone are the start of a network path.
    if (!IsEmpty() && *this != L"\\\\")
    {
        // "C:\dir" has 0 trailing backslashes and gains one; with 3, two are deleted. A string of
        // backslashes alone finds -1, so all of them count as trailing.
        const int trailing = GetLength() - 1 - ToIndex(View().find_last_not_of(L'\\'));
        if (trailing == 0)
            AppendChar(L'\\');
        else
            DeleteEnds(0, trailing - 1);
    }

    if (!folder.IsEmpty())
    {
        Append(folder);
        AppendChar(L'\\');
    }
}

void ZoString::IncrementNumberSuffix()
{
    // "x (12)" has its parenthesis at 2, so 6 - 2 - 2 = 2 characters are taken and the result is
    // "x (13)". "x (9999)" becomes "x (10000)", whose five digits are no series number, so the
    // next call appends " (1)".
    const int open = EndsWith(L")") ? ReverseFind(L'(') : -1;
    const ZoString number = open >= 0 ? Mid(open + 1, GetLength() - open - 2) : ZoString();
    if (IsSeriesNumber(number.View()))
        *this = Format(L"%s(%d)", Left(open), ZoTextToInt(number) + 1);
    else
        Append(L" (1)");
}

ZoString ZoString::Left(int count) const
{
    return Mid(0, count);
}

ZoString ZoString::Right(int count) const
{
    return Mid(GetLength() - std::clamp(count, 0, GetLength()));
}

ZoString ZoString::Mid(int start) const
{
    return Mid(start, GetLength());
}

ZoString ZoString::Mid(int start, int count) const
{
    start = std::clamp(start, 0, GetLength());
    // The count is limited by what follows the clamped start, and a negative start does not
    // shorten it: from -2, 3 characters of "abcde" are "abc".
    count = std::clamp(count, 0, GetLength() - start);
    return count == GetLength() ? *this : ZoString(std::wstring_view(begin() + start, begin() + start + count));
}

ZoString ZoString::BeforeFirstOf(ZoTextView set, ZoIfNoneFound ifNone, int extra) const
{
    const int index = ToIndex(View().find_first_of(set));
    if (index < 0)
        return ifNone == ZoIfNoneFound::Whole ? *this : ZoString();
    // `extra` widens the result past the cut: "a.b.c" with "." gives "a", or "a." with 1.
    // AfterLastOf widens to the left, giving "c" or ".c".
    return Left(index + extra);
}

ZoString ZoString::AfterLastOf(ZoTextView set, ZoIfNoneFound ifNone, int extra) const
{
    const int index = ToIndex(View().find_last_of(set));
    if (index < 0)
        return ifNone == ZoIfNoneFound::Whole ? *this : ZoString();
    return Right(GetLength() - index - 1 + extra);
}

int ZoString::Find(ZoTextView text, int from) const
{
    // A negative start searches from 0, and one past the end finds nothing, even for an empty
    // text.
    return ToIndex(View().find(text, static_cast<std::size_t>(std::max(from, 0))));
}

int ZoString::Find(wchar_t c, int from) const
{
    return ToIndex(View().find(c, static_cast<std::size_t>(std::max(from, 0))));
}

int ZoString::ReverseFind(wchar_t c) const
{
    return ToIndex(View().rfind(c));
}

int ZoString::FindLineBreak() const
{
    return ToIndex(View().find_first_of(kLineBreakCharacters));
}

ZoString operator+(const ZoString& a, const ZoString& b)
{
    return Concatenate(a, b);
}

ZoString operator+(const ZoString& a, const wchar_t* b)
{
    return Concatenate(a, b);
}

ZoString operator+(const ZoString& a, wchar_t b)
{
    return Concatenate(a, std::wstring_view(&b, 1));
}
