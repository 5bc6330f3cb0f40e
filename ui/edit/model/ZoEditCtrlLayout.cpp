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
constexpr std::uint32_t kCleanBreak = 0x40000000;  // a line feed after which no tag is open
constexpr std::uint32_t kStoredLabel = 0x20000000; // its offset is no place in the text, and never moves
constexpr std::uint32_t kStoredOnly = kCleanBreak | kStoredLabel;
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
    const ZoString text = tokens.GetText(change.token);
    if (!token || change.lengthBefore == 0 || text.IsEmpty())
        return false;

    const std::optional<Restart> restart = FindRestart(change, m_owner.MakeLexer(text));
    if (!restart)
        return false;

    const int oldLineCount = static_cast<int>(m_lines.size());
    PlaceGapAt(change, restart->piece);

    const int length = text.GetLength();
    Resync& resync = m_resync.emplace(Resync{.token = change.token,
                                             .lengthDelta = length - change.lengthBefore,
                                             .changeEnd = length - change.keptEnd,
                                             .lineBase = restart->line});
    m_newLines.clear();
    Pen pen = MakePen(rect);
    StartLine(pen);
    token->LayoutFrom(*this, restart->resume);
    WrapPieces(restart->piece, change.token, pen, /*endsToken=*/!HasCaughtUp());

    if (HasCaughtUp())
    {
        KeepTail(resync, oldLineCount);
        m_gapTokenLength = length;
    }
    else
        LayoutTokensAfter(change.token, restart->line, pen);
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

// The first piece that the change can touch: the one after the last line feed whose step lies before the change, and
// after which no tag was open; or the first piece of all.
std::optional<ZoEditCtrlLayout::Restart> ZoEditCtrlLayout::FindRestart(const ZoEditCtrlTokenList::TextChange& change,
                                                                       const ZoEditCtrlLexer& lexer) const
{
    for (int index = FindPiece(change.token, change.keptStart) - 1; index >= 0; --index)
    {
        const Piece& stored = m_store[GetStoreIndex(index)];
        if (stored.token != change.token)
            break;
        if ((stored.flags & kCleanBreak) == 0)
            continue;

        const Piece piece = GetStoredPiece(index);
        if (const int end = lexer.StepAt(piece.offset).end; end <= change.keptStart)
        {
            return Restart{.piece = index + 1,
                           .line = piece.line + 1,
                           .resume = {.offset = end,
                                      .format = piece.format == &m_baseFormat ? nullptr : piece.format,
                                      .flags = piece.flags & kLinkFlags}};
        }
    }

    // A token that begins in the middle of a line has no place to begin again but its start.
    if (change.token == 0)
        return Restart{};
    return std::nullopt;
}

// The new pieces have caught up with a kept line feed: the pieces and lines after it stay, moved as the lines before
// them grew or shrank.
void ZoEditCtrlLayout::KeepTail(const Resync& resync, int oldLineCount)
{
    const int caughtUp = m_gapEnd + resync.cursorPastGap;
    const int oldLine = m_store[caughtUp].line + oldLineCount;
    m_store[m_gapStart - 1].flags |= m_store[caughtUp].flags & ZO_PIECE_TOKEN_END;
    m_gapEnd = caughtUp + 1;

    // The line started after the new line feed is the kept one.
    m_newLines.pop_back();
    const ZoRect& newLine = m_newLines.back();
    const int shift = newLine.bottom - m_lines[oldLine].bottom;
    m_damage = {.all = false,
                .top = m_newLines.front().top,
                .bottom = shift == 0 ? newLine.bottom : std::numeric_limits<int>::max()};

    // The new lines take the place of those from the restart through the kept line feed's.
    const auto base = m_lines.begin() + resync.lineBase;
    const std::ptrdiff_t oldCount = oldLine + 1 - resync.lineBase;
    const std::ptrdiff_t newCount = std::ssize(m_newLines);
    if (newCount > oldCount)
        m_lines.insert(base + oldCount, newCount - oldCount, ZoRect());
    else
        m_lines.erase(base + newCount, base + oldCount);
    const auto tail = std::copy(m_newLines.begin(), m_newLines.end(), m_lines.begin() + resync.lineBase);
    if (shift != 0)
        std::for_each(tail, m_lines.end(), [shift](ZoRect& line) { line = line.Shifted(0, shift); });
}

void ZoEditCtrlLayout::FindCaughtUpPiece(Resync& resync, const Piece& piece)
{
    const int oldOffset = piece.offset - resync.lengthDelta;
    for (;; ++resync.cursorPastGap)
    {
        const int storeIndex = m_gapEnd + resync.cursorPastGap;
        if (storeIndex >= std::ssize(m_store) || m_store[storeIndex].token != resync.token)
        {
            resync.possible = false;
            return;
        }

        const Piece& old = m_store[storeIndex];
        if ((old.flags & kStoredLabel) != 0)
            continue;
        const int offset = old.offset + m_gapTokenLength;
        if (offset > oldOffset)
            return;
        if (offset == oldOffset && old.ch == L'\n' && (old.flags & kCleanBreak) != 0 && old.format == piece.format &&
            (old.flags & kLinkFlags) == (piece.flags & kLinkFlags))
        {
            resync.caughtUp = true;
            return;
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

void ZoEditCtrlLayout::AddPiece(const Piece& piece)
{
    Piece& added = NextSlot();
    added = piece;
    if (!added.format)
        added.format = &m_baseFormat;
    if (added.IsLabel())
        added.flags |= kStoredLabel;
    MeasurePiece(added);
}

void ZoEditCtrlLayout::AddLineBreak(const Piece& piece)
{
    AddPiece(piece);
    Piece& added = m_store[m_gapStart - 1];
    added.flags |= kCleanBreak;
    if (m_resync && m_resync->possible && !m_resync->caughtUp && added.offset >= m_resync->changeEnd)
        FindCaughtUpPiece(*m_resync, added);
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
    const int count = m_gapStart;
    const bool wraps = GetOptions().multiLine;
    int wordStart = start;
    int wordWidth = 0;
    const auto placeWord = [&](int end) {
        PlacePieces(wordStart, end, token, pen);
        wordStart = end;
        wordWidth = 0;
    };

    for (int index = start; index < count; ++index)
    {
        const Piece& piece = m_store[index];
        if (wraps && wordWidth + piece.width > pen.right - pen.left)
        {
            // A word that does not fit even an empty line is broken here.
            if (pen.left <= pen.area.left && pen.right >= pen.area.right)
                placeWord(index);
            StartLine(pen);
        }

        wordWidth += piece.width;
        if (piece.ch == L' ' || piece.ch == L'\n')
            placeWord(index + 1);
        if (piece.ch == L'\n')
            StartLine(pen);
    }
    placeWord(count);
    if (endsToken && count > 0)
        m_store[count - 1].flags |= ZO_PIECE_TOKEN_END;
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
