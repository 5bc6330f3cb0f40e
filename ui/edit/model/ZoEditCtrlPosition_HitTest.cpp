// Positions from points: which piece and character a point hits, and the caret's x on a line.

#include "ui/edit/model/ZoEditCtrlPosition.h"

#include "ui/edit/model/ZoEditCtrlData.h"

#include <algorithm>
#include <cmath>

namespace
{
using Piece = ZoEditCtrlTextDrawPiece;

// The piece whose centre is nearest, among those on the point's line or else among all; -1 if there is none.
int FindNearestPiece(const ZoEditCtrlLayout& layout, ZoPoint point, ZoEditHitOptions options)
{
    const ZoEditCtrlLayout::PieceList pieces = layout.GetPieces();
    const std::span<const ZoRect> lines = layout.GetLines();
    auto [first, last] = layout.FindPiecesBetween(point.y, point.y + 1);
    if (first == last && options.snap)
    {
        first = 0;
        last = static_cast<int>(pieces.size());
    }

    int nearest = -1;
    float nearestDistance = 0;
    for (int index = first; index < last; ++index)
    {
        const Piece piece = pieces[index];
        if (piece.IsLabel() && !options.anyPiece)
            continue;

        // The centre is a whole pixel: an odd width puts it left of the middle.
        const int centerX = piece.x + piece.width / 2;
        const double dx = centerX - point.x;
        const double dy = lines[piece.line].Center().y - point.y;
        const auto distance = static_cast<float>(std::sqrt(dx * dx + dy * dy));
        if (nearest < 0 || distance < nearestDistance)
        {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool IsLastOnItsLine(const ZoEditCtrlLayout::PieceList& pieces, int index)
{
    const int line = pieces[index].line;
    for (int next = index + 1; next < std::ssize(pieces); ++next)
    {
        if (const Piece piece = pieces[next]; piece.width > 0)
            return piece.line != line;
    }
    return true;
}
} // namespace

bool ZoEditCtrlPosition::FromPoint(ZoPoint point, ZoEditHitOptions options)
{
    MoveTo(-1, -1);
    if (m_owner->GetTokens().GetCount() == 0)
        return false;

    if (options.addScroll)
        point += m_owner->GetScrollOffset();

    const ZoEditCtrlLayout& layout = m_owner->GetLayout();
    if (!layout.GetPieces().empty() && HitOutsideText(point, options.snap))
        return true;

    if (const int index = FindNearestPiece(layout, point, options); index >= 0)
    {
        const Piece piece = layout.GetPieces()[index];
        if (options.snap || piece.GetRect(layout.GetLines()[piece.line]).Contains(point))
            HitPiece(index, point);
    }
    else if (options.snap)
    {
        MoveForward(ZO_MOVE_DOCUMENT);
    }
    return true;
}

// Answers whether the point lies before or after all text. With `snap` the position then goes to that end.
bool ZoEditCtrlPosition::HitOutsideText(ZoPoint point, bool snap)
{
    const ZoEditCtrlLayout::PieceList pieces = m_owner->GetLayout().GetPieces();
    const std::span<const ZoRect> lines = m_owner->GetLayout().GetLines();
    const ZoRect lastBox = pieces.back().GetRect(lines[pieces.back().line]);

    bool after = point.y > lastBox.bottom;
    bool before = point.y < lines[pieces.front().line].top;
    if (!after && !before && !m_owner->Options().multiLine)
    {
        // Right-to-left text runs the other way, from the right edge of the text area.
        const bool mirrored = m_owner->Options().rightToLeft;
        const ZoRect& textRect = m_owner->GetTextRect();
        after = (mirrored ? point.x < lastBox.left : point.x > lastBox.right) && point.y >= lastBox.top;
        before = mirrored ? point.x > textRect.right : point.x < textRect.left;
    }

    if (snap && after)
        MoveForward(ZO_MOVE_DOCUMENT);
    else if (snap && before)
        MoveBackward(ZO_MOVE_DOCUMENT);
    return after || before;
}

void ZoEditCtrlPosition::HitPiece(int index, ZoPoint point)
{
    const ZoEditCtrlLayout& layout = m_owner->GetLayout();
    const Piece piece = layout.GetPieces()[index];
    m_piece = index;
    m_token = piece.token;
    m_offset = layout.GetTextOffset(index);

    const int centre = (piece.width + 2 * piece.x) / 2;
    const bool onTrailingHalf = m_owner->Options().rightToLeft ? point.x < centre : point.x > centre;
    if (!onTrailingHalf || piece.width == 0 || piece.ch == L'\n')
        return;

    // After the last character of a wrapped line, the caret would show on the next line.
    const bool endsToken = m_offset + (piece.ch2 != L'\0' ? 2 : 1) >= GetTokenLength();
    if (endsToken || !IsLastOnItsLine(layout.GetPieces(), index))
        MoveChar(1);
}

ZoEditCaretPlace ZoEditCtrlPosition::GetCaretX() const
{
    const ZoEditCtrlLayout& layout = m_owner->GetLayout();
    const ZoEditCtrlLayout::PieceList pieces = layout.GetPieces();
    const int lineStart = layout.GetLines().empty() ? 0 : layout.GetLines().front().left;
    if (!IsValid() || pieces.empty())
        return {.x = lineStart};

    // An offset at which no piece begins is shown after the piece before it, or else before the token's first piece.
    int index = layout.FindPiece(m_token, m_offset);
    const bool found = index < std::ssize(pieces) && pieces[index].token == m_token;
    const bool isFirst = index == 0 || (found && pieces[index - 1].token != m_token);
    const bool after = !isFirst && !(found && pieces[index].offset == m_offset);
    if (after)
        --index;

    const Piece piece = pieces[index];
    if (after && piece.ch == L'\n')
        return {lineStart, piece.line + 1};
    return {after != m_owner->Options().rightToLeft ? piece.x + piece.width : piece.x, piece.line};
}

void ZoEditCtrlPosition::MoveToLineEdge(int direction)
{
    const ZoEditCtrlLayout& layout = m_owner->GetLayout();
    if (layout.GetPieces().empty())
        return;

    const ZoRect& line = layout.GetLines()[GetCaretX().line];
    const bool toLeft = (direction < 0) != m_owner->Options().rightToLeft;
    FromPoint({toLeft ? line.left : line.right, line.Center().y}, {.addScroll = false, .snap = true});
}
