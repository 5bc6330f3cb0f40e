#include "ui/edit/model/ZoEditCtrlLayout.h"

#include "core/host/api/IZoFont.h"
#include "ui/edit/model/ZoEditCtrlData.h"
#include "ui/edit/model/ZoEditCtrlTextToken.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace
{
constexpr wchar_t kPasswordCharacter = L'\u25CF';

// Flags of a stored piece that only the layout sees.
constexpr std::uint32_t kResumable = 0x40000000;   // the first of its step, with no tag open before it
constexpr std::uint32_t kStoredLabel = 0x20000000; // its offset is no place in the text, and never moves
constexpr std::uint32_t kFreshLine = 0x10000000;   // it begins a line, which nothing before it bears on
constexpr std::uint32_t kStoredOnly = kResumable | kStoredLabel | kFreshLine;
// A line at which a layout may begin again, or which it may take over as it was.
constexpr std::uint32_t kRestartLine = kResumable | kFreshLine;
constexpr std::uint32_t kLinkFlags = ZO_PIECE_LINK | ZO_PIECE_CTRL_LINK;

// Room made in the gap at once, so that a paragraph typed into does not move the pieces after it at every key.
constexpr std::size_t kLeastGapGrowth = 1024;
constexpr std::size_t kGapGrowthDivisor = 8;
} // namespace

void ZoEditCtrlLayout::LayoutText(const ZoRect& rect)
{
    ZoEditCtrlTokenList& tokens = m_owner.GetTokens();
    ++m_layoutCount;
    m_controlFont = &m_owner.GetTextFont();

    // The spell checker sees every word again after each layout.
    const Setting setting = GetSetting(rect);
    if (m_setting != setting || setting.spellChecked || !LayoutChange(rect))
        LayoutAll(rect);
    m_setting = setting;
    m_revision = tokens.GetRevision();
    tokens.ForgetChanges();
}

void ZoEditCtrlLayout::ClearSizeCache()
{
    m_baseFormat.ClearSizeCache();
    m_setting.reset();
}

ZoEditCtrlLayout::Setting ZoEditCtrlLayout::GetSetting(const ZoRect& rect) const
{
    return {.rect = rect,
            .font = m_controlFont,
            .fontHeight = m_controlFont->GetHeight(),
            .options = GetOptions().GetLayoutKey(),
            .centred = m_owner.IsCentred(),
            .spellChecked = m_owner.GetSpellChecker() != nullptr};
}

void ZoEditCtrlLayout::LayoutAll(const ZoRect& rect)
{
    m_store.clear();
    m_gapStart = m_gapEnd = 0;
    m_gapToken = -1;
    m_gapTokenLength = 0;
    m_lines.clear();
    m_formats.clear();
    m_damage = {};

    Pen pen = MakePen(rect);
    StartLine(pen);
    LayoutTokens(0, pen);
    if (GetOptions().multiLine)
        StartLine(pen);
    else
        CentreSingleLine(pen);
}

ZoEditCtrlLayout::Pen ZoEditCtrlLayout::MakePen(const ZoRect& rect) const
{
    const int fontHeight = m_controlFont->GetHeight();
    return {.area = rect, .lineHeight = fontHeight >= 0 ? fontHeight : std::max(rect.Height(), 0)};
}

void ZoEditCtrlLayout::LayoutTokens(int first, Pen& pen)
{
    const ZoEditCtrlTokenList& tokens = m_owner.GetTokens();
    for (int token = first; token < tokens.GetCount(); ++token)
    {
        const int start = m_gapStart;
        tokens[token].Layout(*this);
        if (GetPieceCount() == 0)
            AddPiece({});
        WrapPieces(start, token, pen, /*endsToken=*/true);
    }
}

// Answers false, having changed nothing, where only a full layout will do.
bool ZoEditCtrlLayout::LayoutChange(const ZoRect& rect)
{
    const ZoEditCtrlTokenList& tokens = m_owner.GetTokens();
    // The pieces are as they were, but whatever led to a layout may show.
    if (tokens.GetChangeScope() == ZoEditCtrlTokenList::ChangeScope::None)
    {
        m_damage = {};
        return true;
    }

    // A single line is centred as a whole.
    const ZoEditCtrlTokenList::TextChange& change = tokens.GetTextChange();
    if (tokens.GetChangeScope() != ZoEditCtrlTokenList::ChangeScope::OneToken || !GetOptions().multiLine ||
        !tokens.IsValidIndex(change.token))
        return false;

    const auto* token = dynamic_cast<const ZoEditCtrlTextToken*>(&tokens[change.token]);
    const int length = tokens.GetLength(change.token);
    if (!token || change.lengthBefore == 0 || length == 0)
        return false;

    const std::optional<Restart> restart = FindRestart(change);
    if (!restart)
        return false;

    PlaceGapAt(change, restart->piece);
    Resync& resync = m_resync.emplace(Resync{.pen = MakePen(rect),
                                             .token = change.token,
                                             .lengthDelta = length - change.lengthBefore,
                                             .changeEnd = length - change.keptEnd,
                                             .lineBase = restart->line});
    m_newLines.clear();
    StartLine(resync.pen);
    BeginWrap(restart->piece, change.token, resync.pen);
    token->LayoutFrom(*this, restart->resume);
    resync.wrapping = false;

    if (HasCaughtUp())
    {
        KeepTail(resync);
        m_gapTokenLength = length;
    }
    else
    {
        EndWrap(resync.pen, /*endsToken=*/true);
        resync.possible = false;
        LayoutTokensAfter(change.token, restart->line, resync.pen);
    }
    m_resync.reset();
    return true;
}

// Puts the gap before the piece at which the changed token is laid out anew.
void ZoEditCtrlLayout::PlaceGapAt(const ZoEditCtrlTokenList::TextChange& change, int piece)
{
    // The gap serves one token at a time.
    if (m_gapToken != change.token)
    {
        MoveGap(GetPieceCount());
        m_gapToken = change.token;
        m_gapTokenLength = change.lengthBefore;
    }
    MoveGap(piece);
    // The line feed before the restart ends the token only if nothing follows it now.
    if (m_gapStart > 0)
        m_store[m_gapStart - 1].flags &= ~ZO_PIECE_TOKEN_END;
}

// The change reaches the end of its token, and the tokens after it may begin elsewhere now: they are laid out anew
// too, and the new lines take the place of the old ones from the restart's line on.
void ZoEditCtrlLayout::LayoutTokensAfter(int token, int restartLine, Pen& pen)
{
    const int top = m_newLines.front().top;
    m_gapEnd = static_cast<int>(m_store.size());
    m_gapToken = -1;
    m_gapTokenLength = 0;
    LayoutTokens(token + 1, pen);
    StartLine(pen);
    m_lines.resize(restartLine);
    m_lines.insert(m_lines.end(), m_newLines.begin(), m_newLines.end());
    m_damage = {.all = false, .top = top, .bottom = std::numeric_limits<int>::max()};
}

// The piece that begins the nearest line, at which a layout may begin again, before the line of the first piece that
// the change can touch: the break before that line depends on the first word of the line after it, which the change
// may have made shorter or longer. Or the first piece of all.
std::optional<ZoEditCtrlLayout::Restart> ZoEditCtrlLayout::FindRestart(
    const ZoEditCtrlTokenList::TextChange& change) const
{
    // The piece before the first at the change may belong to a step that the change reaches into.
    const int touched = FindPiece(change.token, change.keptStart) - 1;
    if (touched >= 0 && m_store[GetStoreIndex(touched)].token == change.token)
    {
        const int touchedLine = GetStoredPiece(touched).line;
        for (int index = touched - 1; index >= 0; --index)
        {
            const Piece& stored = m_store[GetStoreIndex(index)];
            if (stored.token != change.token)
                break;
            if ((stored.flags & kRestartLine) != kRestartLine)
                continue;

            const Piece piece = GetStoredPiece(index);
            if (piece.line >= touchedLine)
                continue;
            return Restart{.piece = index,
                           .line = piece.line,
                           .resume = {.offset = piece.offset,
                                      .format = piece.format == &m_baseFormat ? nullptr : piece.format,
                                      .flags = piece.flags & kLinkFlags}};
        }
    }

    // A token that begins in the middle of a line has no place to begin again but its start.
    if (change.token == 0)
        return Restart{};
    return std::nullopt;
}

// The new pieces have caught up with a kept line: the pieces and lines from it on stay, moved as the lines before them
// grew or shrank.
void ZoEditCtrlLayout::KeepTail(const Resync& resync)
{
    const int oldLine = m_store[resync.oldStart].line + static_cast<int>(m_lines.size());
    m_gapStart = resync.newStart;
    m_gapEnd = resync.oldStart;

    // The line begun for the new piece is the kept one, which now begins where that line did.
    const int top = m_newLines.back().top;
    m_newLines.pop_back();
    const int shift = top - m_lines[oldLine].top;
    m_damage = {.all = false,
                .top = m_newLines.empty() ? top : m_newLines.front().top,
                .bottom = shift == 0 ? top : std::numeric_limits<int>::max()};

    // The new lines take the place of those from the restart up to the kept one.
    const auto base = m_lines.begin() + resync.lineBase;
    const std::ptrdiff_t oldCount = oldLine - resync.lineBase;
    const std::ptrdiff_t newCount = std::ssize(m_newLines);
    if (newCount > oldCount)
        m_lines.insert(base + oldCount, newCount - oldCount, ZoRect());
    else
        m_lines.erase(base + newCount, base + oldCount);
    const auto tail = std::copy(m_newLines.begin(), m_newLines.end(), m_lines.begin() + resync.lineBase);
    if (shift != 0)
        std::for_each(tail, m_lines.end(), [shift](ZoRect& line) { line = line.Shifted(0, shift); });
}

// Whether the new piece, which begins a fresh line, begins it where a kept piece began a fresh line: the text from
// there on is as it was, and so are the state of the markup and the wrapping, so the layout from there on would be too.
bool ZoEditCtrlLayout::CatchUpAt(Resync& resync, int index)
{
    const Piece& piece = m_store[index];
    if (!resync.possible || (piece.flags & kResumable) == 0 || piece.offset < resync.changeEnd)
        return false;

    const int oldOffset = piece.offset - resync.lengthDelta;
    for (;; ++resync.cursorPastGap)
    {
        const int storeIndex = m_gapEnd + resync.cursorPastGap;
        if (storeIndex >= std::ssize(m_store) || m_store[storeIndex].token != resync.token)
        {
            resync.possible = false;
            return false;
        }

        const Piece& old = m_store[storeIndex];
        if ((old.flags & kStoredLabel) != 0)
            continue;
        const int offset = old.offset + m_gapTokenLength;
        if (offset > oldOffset)
            return false;
        if (offset == oldOffset && (old.flags & kRestartLine) == kRestartLine && old.format == piece.format &&
            (old.flags & kLinkFlags) == (piece.flags & kLinkFlags))
        {
            resync.caughtUp = true;
            resync.newStart = index;
            resync.oldStart = storeIndex;
            return true;
        }
    }
}

bool ZoEditCtrlLayout::IsCurrent() const
{
    return m_revision == m_owner.GetTokens().GetRevision();
}

ZoEditCtrlLayout::PieceList ZoEditCtrlLayout::GetPieces() const
{
    return {*this, IsCurrent() ? GetPieceCount() : 0};
}

std::optional<ZoEditCtrlLayout::Piece> ZoEditCtrlLayout::GetPiece(int index) const
{
    if (index >= 0 && index < std::ssize(GetPieces()))
        return GetStoredPiece(index);
    return std::nullopt;
}

std::span<const ZoRect> ZoEditCtrlLayout::GetLines() const
{
    return IsCurrent() ? m_lines : std::span<const ZoRect>();
}

int ZoEditCtrlLayout::FindPiece(int token, int offset) const
{
    const auto indexes = std::views::iota(0, GetPieceCount());
    const auto placeOf = [this](int index) { return std::pair(GetStoredPiece(index).token, GetTextOffset(index)); };
    return static_cast<int>(std::ranges::lower_bound(indexes, std::pair(token, offset), {}, placeOf) - indexes.begin());
}

int ZoEditCtrlLayout::GetTextOffset(int pieceIndex) const
{
    while (pieceIndex > 0 && GetStoredPiece(pieceIndex).IsLabel())
        --pieceIndex;
    return std::max(GetStoredPiece(pieceIndex).offset, 0);
}

std::pair<int, int> ZoEditCtrlLayout::FindPiecesBetween(int top, int bottom) const
{
    const auto indexes = std::views::iota(0, static_cast<int>(GetPieces().size()));
    const auto lineOf = [this](int index) -> const ZoRect& { return m_lines[GetStoredPiece(index).line]; };
    const auto endsAbove = [&](int index) { return lineOf(index).bottom <= top; };
    const auto startsAboveBottom = [&](int index) { return lineOf(index).top < bottom; };

    const auto first = std::ranges::partition_point(indexes, endsAbove);
    const auto last = std::ranges::partition_point(std::ranges::subrange(first, indexes.end()), startsAboveBottom);
    return {static_cast<int>(first - indexes.begin()), static_cast<int>(last - indexes.begin())};
}

ZoEditCtrlLayout::Piece ZoEditCtrlLayout::GetStoredPiece(int index) const
{
    Piece piece = m_store[GetStoreIndex(index)];
    if (index >= m_gapStart)
        MakeAbsolute(piece);
    piece.flags &= ~kStoredOnly;
    return piece;
}

ZoEditCtrlLayout::Piece& ZoEditCtrlLayout::NextSlot()
{
    if (m_gapStart == m_gapEnd)
    {
        if (m_gapEnd == std::ssize(m_store))
        {
            m_store.emplace_back();
            ++m_gapEnd;
        }
        else
        {
            const std::size_t growth = std::max(kLeastGapGrowth, m_store.size() / kGapGrowthDivisor);
            m_store.insert(m_store.begin() + m_gapEnd, growth, Piece{});
            m_gapEnd += static_cast<int>(growth);
        }
    }
    return m_store[m_gapStart++];
}

// Moves the gap to the place before the piece of that index.
void ZoEditCtrlLayout::MoveGap(int index)
{
    const auto store = m_store.begin();
    if (index < m_gapStart)
    {
        const int count = m_gapStart - index;
        std::move_backward(store + index, store + m_gapStart, store + m_gapEnd);
        m_gapStart = index;
        m_gapEnd -= count;
        for (Piece& piece : std::span(m_store).subspan(m_gapEnd, count))
            MakeRelative(piece);
    }
    else if (index > m_gapStart)
    {
        const int count = index - m_gapStart;
        std::move(store + m_gapEnd, store + m_gapEnd + count, store + m_gapStart);
        for (Piece& piece : std::span(m_store).subspan(m_gapStart, count))
            MakeAbsolute(piece);
        m_gapStart = index;
        m_gapEnd += count;
    }
}

void ZoEditCtrlLayout::MakeRelative(Piece& piece) const
{
    piece.line -= static_cast<int>(m_lines.size());
    if (piece.token != m_gapToken)
        return;
    if ((piece.flags & kStoredLabel) != 0)
        piece.tagPosition -= m_gapTokenLength;
    else
        piece.offset -= m_gapTokenLength;
}

void ZoEditCtrlLayout::MakeAbsolute(Piece& piece) const
{
    piece.line += static_cast<int>(m_lines.size());
    if (piece.token != m_gapToken)
        return;
    if ((piece.flags & kStoredLabel) != 0)
        piece.tagPosition += m_gapTokenLength;
    else
        piece.offset += m_gapTokenLength;
}

const ZoEditCtrlOptions& ZoEditCtrlLayout::GetOptions() const
{
    return m_owner.Options();
}

ZoEditCtrlTextDrawFormat& ZoEditCtrlLayout::GetFormat(const ZoEditCtrlTextStyle& style)
{
    return m_formats.try_emplace(style, style).first->second;
}

void ZoEditCtrlLayout::ReservePieces(int count)
{
    // With room to spare, or each typed character would move all pieces. A partial layout makes room in its gap.
    if (const std::size_t needed = m_store.size() + count; !m_resync && needed > m_store.capacity())
        m_store.reserve(needed + needed / 4);
}

void ZoEditCtrlLayout::AddPiece(const Piece& piece, ResumeHere resume)
{
    if (HasCaughtUp())
        return;

    Piece& added = NextSlot();
    added = piece;
    if (!added.format)
        added.format = &m_baseFormat;
    if (added.IsLabel())
        added.flags |= kStoredLabel;
    if (resume == ResumeHere::Yes)
        added.flags |= kResumable;
    MeasurePiece(added);

    if (m_resync && m_resync->wrapping)
        WrapPiece(m_gapStart - 1, m_resync->pen);
}

void ZoEditCtrlLayout::MeasurePiece(Piece& piece)
{
    const auto [ch, ch2] = GetShownCharacter(piece);
    const ZoSize size = piece.format->Measure(ch, ch2, m_controlFont);
    piece.width = size.cx;
    piece.height = size.cy;
}

std::pair<wchar_t, wchar_t> ZoEditCtrlLayout::GetShownCharacter(const Piece& piece) const
{
    if (piece.ch != L'\0' && GetOptions().password)
        return {kPasswordCharacter, 0};
    return {piece.ch, piece.ch2};
}

// A word is held back until its end shows which line it goes on. The pieces from `start` are the last ones before the
// gap.
void ZoEditCtrlLayout::WrapPieces(int start, int token, Pen& pen, bool endsToken)
{
    BeginWrap(start, token, pen);
    for (int index = start, count = m_gapStart; index < count; ++index)
        WrapPiece(index, pen);
    EndWrap(pen, endsToken);
}

void ZoEditCtrlLayout::BeginWrap(int start, int token, Pen& pen) const
{
    pen.token = token;
    pen.wordStart = start;
    pen.wordWidth = 0;
    pen.fresh = pen.left == pen.area.left && pen.right == pen.area.right;
}

void ZoEditCtrlLayout::WrapPiece(int index, Pen& pen)
{
    if (pen.fresh && index == pen.wordStart)
    {
        m_store[index].flags |= kFreshLine;
        if (m_resync && CatchUpAt(*m_resync, index))
            return;
    }
    pen.fresh = false;

    const Piece& piece = m_store[index];
    if (GetOptions().multiLine && pen.wordWidth + piece.width > pen.right - pen.left)
    {
        // A word that does not fit even an empty line is broken here.
        if (pen.left <= pen.area.left && pen.right >= pen.area.right)
            PlaceWord(index, pen);
        StartLine(pen);

        // The word goes on the new line. Unless it is already wider than a line, it goes there as it would on any
        // empty line, and the wrapping from it on owes nothing to what came before.
        if (pen.wordWidth + piece.width <= pen.right - pen.left)
        {
            m_store[pen.wordStart].flags |= kFreshLine;
            if (m_resync && CatchUpAt(*m_resync, pen.wordStart))
                return;
        }
    }

    pen.wordWidth += m_store[index].width;
    const wchar_t ch = m_store[index].ch;
    if (ch == L' ' || ch == L'\n')
        PlaceWord(index + 1, pen);
    if (ch == L'\n')
    {
        StartLine(pen);
        pen.fresh = true;
        pen.wordStart = index + 1;
    }
}

void ZoEditCtrlLayout::EndWrap(Pen& pen, bool endsToken)
{
    const int count = m_gapStart;
    PlaceWord(count, pen);
    if (endsToken && count > 0)
        m_store[count - 1].flags |= ZO_PIECE_TOKEN_END;
}

void ZoEditCtrlLayout::PlaceWord(int end, Pen& pen)
{
    PlacePieces(pen.wordStart, end, pen.token, pen);
    pen.wordStart = end;
    pen.wordWidth = 0;
}

void ZoEditCtrlLayout::PlacePieces(int start, int end, int token, Pen& pen)
{
    const bool rightToLeft = GetOptions().rightToLeft;
    std::vector<ZoRect>& lines = GetLinesBeingMade();
    const int line = (m_resync ? m_resync->lineBase : 0) + static_cast<int>(lines.size()) - 1;
    ZoRect& lineRect = lines.back();

    for (Piece& piece : std::span(m_store).subspan(start, end - start))
    {
        piece.token = token;
        piece.line = line;
        if (rightToLeft)
            piece.x = pen.right -= piece.width;
        else
            piece.x = std::exchange(pen.left, pen.left + piece.width);
        lineRect.bottom = std::max(lineRect.Bottom(), lineRect.Top() + piece.height);
    }
}

void ZoEditCtrlLayout::StartLine(Pen& pen)
{
    std::vector<ZoRect>& lines = GetLinesBeingMade();
    int top = pen.area.top;
    if (!lines.empty())
        top = lines.back().bottom;
    else if (m_resync && m_resync->lineBase > 0)
        top = m_lines[m_resync->lineBase - 1].bottom;
    lines.emplace_back(pen.area.left, top, pen.area.right, top + pen.lineHeight);
    pen.left = pen.area.left;
    pen.right = pen.area.right;
}

void ZoEditCtrlLayout::CentreSingleLine(const Pen& pen)
{
    if (const int shift = (pen.right - pen.left) / 2; shift > 0 && m_owner.IsCentred())
    {
        for (Piece& piece : std::span(m_store).first(m_gapStart))
            piece.x += GetOptions().rightToLeft ? -shift : shift;
    }

    ZoRect& line = m_lines.front();
    if (const int spare = pen.area.Height() - line.Height(); spare > 0 && m_lines.size() == 1)
        line = line.Shifted(0, spare / 2);
}
