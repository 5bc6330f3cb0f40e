// The operations of ZoString that search through the host's string tools.

#include "core/text/ZoString.h"

#include "core/host/HostServices.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr ZoTextView kCommentOpen = L"<!--";
constexpr ZoTextView kCommentClose = L"-->";

struct ZoStringReplaceHit
{
    int pattern;
    int position;
};

// The index of the first match at or after `from`, or -1.
int FindNoCase(const IZoStringTools& tools, const ZoString& text, const wchar_t* pattern, int from)
{
    const int offset = tools.Find(text.c_str() + from, pattern, ZoFindFlags::kIgnoreCase);
    return offset < 0 ? -1 : from + offset;
}

bool HasMarkerAt(const ZoString& text, int position, ZoTextView marker)
{
    return ZoStringGlobals::CompareNoCaseN(text.c_str() + position, marker.data(), marker.GetLength()) == 0;
}

// The index of the marker that closes the one which ends at `position`, or -1.
int FindClosingMarker(const ZoString& text, int position, ZoTextView open, ZoTextView close, bool nested)
{
    int depth = 1;
    while (position < text.GetLength())
    {
        if (nested && !open.empty() && HasMarkerAt(text, position, open))
        {
            ++depth;
            position += open.GetLength();
        }
        else if (HasMarkerAt(text, position, close))
        {
            if (--depth == 0)
                return position;
            position += close.GetLength();
        }
        else
        {
            ++position;
        }
    }
    return -1;
}

// Adds the comment that opens at `start` and those inside it, in one pass. Adds nothing if it is never closed.
bool AddCommentWithNested(const ZoString& text, int start, ZoArray<ZoTextRange>& comments)
{
    const int first = comments.Add({.start = start});
    std::vector<int> unclosed = {first};
    int position = start + kCommentOpen.GetLength();
    while (!unclosed.empty() && position < text.GetLength())
    {
        if (HasMarkerAt(text, position, kCommentOpen))
        {
            unclosed.push_back(comments.Add({.start = position}));
            position += kCommentOpen.GetLength();
        }
        else if (HasMarkerAt(text, position, kCommentClose))
        {
            position += kCommentClose.GetLength();
            comments[unclosed.back()].end = position;
            unclosed.pop_back();
        }
        else
        {
            ++position;
        }
    }

    if (!unclosed.empty())
        comments.SetSize(first);
    return unclosed.empty();
}

// Searches exactly if there are no `tools`. Each pattern's next match is remembered until a hit passes it, so the text
// is read once for each pattern however many hits there are.
ZoArray<ZoStringReplaceHit> FindHits(const ZoString& text, std::span<const ZoReplacement> patterns,
                                     const IZoStringTools* tools)
{
    const auto findFrom = [&](const wchar_t* pattern, int from) {
        const int index = tools ? FindNoCase(*tools, text, pattern, from) : text.Find(pattern, from);
        return index < 0 ? text.GetLength() : index;
    };

    ZoArray<ZoStringReplaceHit> hits;
    std::vector<int> nextMatches(patterns.size(), -1);
    for (int position = 0; position < text.GetLength();)
    {
        for (std::size_t index = 0; index < patterns.size(); ++index)
        {
            if (nextMatches[index] < position)
                nextMatches[index] = findFrom(patterns[index].find, position);
        }

        const auto earliest = std::ranges::min_element(nextMatches);
        if (*earliest >= text.GetLength())
            break;

        const auto pattern = static_cast<int>(earliest - nextMatches.begin());
        hits.Add({.pattern = pattern, .position = *earliest});
        position = *earliest + ZoTextView(patterns[pattern].find).GetLength();
    }
    return hits;
}

// Hands `write` the pieces of the text that results from the hits, in order.
template <typename Write>
void ForEachPiece(std::wstring_view text, const ZoArray<ZoStringReplaceHit>& hits,
                  std::span<const ZoReplacement> patterns, const ZoReplaceOptions& options, Write write)
{
    std::size_t cursor = 0;
    for (const ZoStringReplaceHit& hit : hits)
    {
        const ZoReplacement& pattern = patterns[hit.pattern];
        const auto position = static_cast<std::size_t>(hit.position);
        const ZoTextView found = text.substr(position, ZoTextView(pattern.find).size());

        write(text.substr(cursor, position - cursor));
        write(options.prefix);
        write(options.keepFound ? found : ZoTextView(pattern.with));
        write(options.suffix);
        cursor = position + found.size();
    }
    write(text.substr(cursor));
}
} // namespace

int ZoString::ReplaceMulti(std::span<const ZoReplacement> patterns, const ZoReplaceOptions& options)
{
    const auto isEmpty = [](const ZoReplacement& pattern) { return ZoTextView(pattern.find).empty(); };
    if (patterns.empty() || std::ranges::any_of(patterns, isEmpty))
        return 0;

    const auto hits = FindHits(*this, patterns, options.caseSensitive ? nullptr : GetHostStringTools());
    if (hits.IsEmpty())
        return 0;

    std::size_t size = 0;
    ForEachPiece(View(), hits, patterns, options, [&](ZoTextView piece) { size += piece.size(); });

    const int length = CheckLength(size);
    ZoString result;
    wchar_t* target = result.GetBuffer(length);
    ForEachPiece(View(), hits, patterns, options,
                 [&](ZoTextView piece) { target = std::ranges::copy(piece, target).out; });
    result.ReleaseBuffer(length);

    *this = std::move(result);
    return hits.GetCount();
}

int ZoString::ReplaceMulti(std::initializer_list<ZoReplacement> patterns, const ZoReplaceOptions& options)
{
    return ReplaceMulti(std::span(patterns), options);
}

std::optional<ZoTextRange> ZoString::FindBetween(const wchar_t* open, const wchar_t* close, int from,
                                                 const ZoBetweenOptions& options) const
{
    const IZoStringTools* tools = GetHostStringTools();
    from = std::max(from, 0);
    if (!tools || from >= GetLength())
        return std::nullopt;

    const ZoTextView opening = open;
    const ZoTextView closing = close;
    const int openAt = FindNoCase(*tools, *this, opening.data(), from);
    if (openAt < 0)
        return std::nullopt;

    const int inside = openAt + opening.GetLength();
    const int start = options.includeMarkers ? openAt : inside;
    const int closeAt = FindClosingMarker(*this, inside, opening, closing, options.nested);
    if (closeAt >= 0)
        return ZoTextRange{start, options.includeMarkers ? closeAt + closing.GetLength() : closeAt};
    if (options.toEndIfUnclosed)
        return ZoTextRange{start, GetLength()};
    return std::nullopt;
}

ZoString ZoString::GetBetween(const wchar_t* open, const wchar_t* close, const ZoBetweenOptions& options) const
{
    const std::optional<ZoTextRange> range = FindBetween(open, close, 0, options);
    return range ? Mid(range->start, range->end - range->start) : ZoString();
}

ZoArray<ZoTextRange> ZoString::FindHTMLComments() const
{
    ZoArray<ZoTextRange> comments;
    const IZoStringTools* tools = GetHostStringTools();
    for (int position = 0; tools && position < GetLength();)
    {
        const int outermost = comments.GetCount();
        const int start = FindNoCase(*tools, *this, kCommentOpen.data(), position);
        if (start < 0 || !AddCommentWithNested(*this, start, comments))
            break;
        position = comments[outermost].end;
    }
    return comments;
}

int ZoString::RemoveHTMLComments()
{
    return RemoveRanges(FindHTMLComments());
}
