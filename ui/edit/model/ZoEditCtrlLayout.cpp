#include "ui/edit/model/ZoEditCtrlLayout.h"

#include "core/host/api/IZoFont.h"
#include "ui/edit/model/ZoEditCtrlData.h"

#include <algorithm>
#include <ranges>

namespace
{
constexpr wchar_t kPasswordCharacter = L'\u25CF';
} // namespace

void ZoEditCtrlLayout::LayoutText(const ZoRect& rect)
{
    const ZoEditCtrlTokenList& tokens = m_owner.GetTokens();
    ++m_layoutCount;
    m_revision = tokens.GetRevision();
    m_controlFont = &m_owner.GetTextFont();
    m_pieces.clear();
    m_lines.clear();
    m_formats.clear();

    const int fontHeight = m_controlFont->GetHeight();
    Pen pen{.area = rect, .lineHeight = fontHeight >= 0 ? fontHeight : std::max(rect.Height(), 0)};
    StartLine(pen);

    for (int token = 0; token < tokens.GetCount(); ++token)
    {
        const int start = static_cast<int>(m_pieces.size());
        tokens[token].Layout(*this);
        if (m_pieces.empty())
            AddPiece({});
        WrapPieces(start, token, pen);
    }

    if (GetOptions().multiLine)
        StartLine(pen);
    else
        CentreSingleLine(pen);
}

bool ZoEditCtrlLayout::IsCurrent() const
{
    return m_revision == m_owner.GetTokens().GetRevision();
}

std::span<const ZoEditCtrlLayout::Piece> ZoEditCtrlLayout::GetPieces() const
{
    return IsCurrent() ? m_pieces : std::span<const Piece>();
}

const ZoEditCtrlLayout::Piece* ZoEditCtrlLayout::GetPiece(int index) const
{
    return index >= 0 && index < std::ssize(GetPieces()) ? &m_pieces[index] : nullptr;
}

std::span<const ZoRect> ZoEditCtrlLayout::GetLines() const
{
    return IsCurrent() ? m_lines : std::span<const ZoRect>();
}

int ZoEditCtrlLayout::FindPiece(int token, int offset) const
{
    const auto indexes = std::views::iota(0, static_cast<int>(GetPieces().size()));
    const auto placeOf = [this](int index) { return std::pair(m_pieces[index].token, GetTextOffset(index)); };
    return static_cast<int>(std::ranges::lower_bound(indexes, std::pair(token, offset), {}, placeOf) - indexes.begin());
}

int ZoEditCtrlLayout::GetTextOffset(int pieceIndex) const
{
    while (pieceIndex > 0 && m_pieces[pieceIndex].IsLabel())
        --pieceIndex;
    return std::max(m_pieces[pieceIndex].offset, 0);
}

std::pair<int, int> ZoEditCtrlLayout::FindPiecesBetween(int top, int bottom) const
{
    const std::span<const Piece> pieces = GetPieces();
    const auto endsAbove = [&](const Piece& piece) { return m_lines[piece.line].bottom <= top; };
    const auto startsAboveBottom = [&](const Piece& piece) { return m_lines[piece.line].top < bottom; };

    const auto first = std::partition_point(pieces.begin(), pieces.end(), endsAbove);
    const auto last = std::partition_point(first, pieces.end(), startsAboveBottom);
    return {static_cast<int>(first - pieces.begin()), static_cast<int>(last - pieces.begin())};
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
    // With room to spare, or each typed character would move all pieces.
    if (const std::size_t needed = m_pieces.size() + count; needed > m_pieces.capacity())
        m_pieces.reserve(needed + needed / 4);
}

void ZoEditCtrlLayout::AddPiece(const Piece& piece)
{
    Piece& added = m_pieces.emplace_back(piece);
    if (!added.format)
        added.format = &m_baseFormat;
    MeasurePiece(added);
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
    if (piece.ch && GetOptions().password)
        return {kPasswordCharacter, 0};
    return {piece.ch, piece.ch2};
}

// A word is held back until its end shows which line it goes on.
void ZoEditCtrlLayout::WrapPieces(int start, int token, Pen& pen)
{
    const int count = static_cast<int>(m_pieces.size());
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
        const Piece& piece = m_pieces[index];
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
    m_pieces.back().flags |= ZO_PIECE_TOKEN_END;
}

void ZoEditCtrlLayout::PlacePieces(int start, int end, int token, Pen& pen)
{
    const bool rightToLeft = GetOptions().rightToLeft;
    const int line = static_cast<int>(m_lines.size()) - 1;
    ZoRect& lineRect = m_lines.back();

    for (Piece& piece : std::span(m_pieces).subspan(start, end - start))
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
    const int top = m_lines.empty() ? pen.area.top : m_lines.back().bottom;
    m_lines.emplace_back(pen.area.left, top, pen.area.right, top + pen.lineHeight);
    pen.left = pen.area.left;
    pen.right = pen.area.right;
}

void ZoEditCtrlLayout::CentreSingleLine(const Pen& pen)
{
    if (const int shift = (pen.right - pen.left) / 2; shift > 0 && m_owner.IsCentred())
    {
        for (Piece& piece : m_pieces)
            piece.x += GetOptions().rightToLeft ? -shift : shift;
    }

    ZoRect& line = m_lines.front();
    if (const int spare = pen.area.Height() - line.Height(); spare > 0 && m_lines.size() == 1)
        line = line.Shifted(0, spare / 2);
}
