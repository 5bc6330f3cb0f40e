/*
 * Moves the two ends of an edit control's selection and deletes what lies between them. The moves
 * by character, run, word or line copy the end that GetMovingEnd picks, let ZoEditCtrlPosition
 * work out the new place, and hand it to MoveTo, which stores it and scrolls to it.
 * DeleteSelection changes the model's tokens first and then joins both ends at the place of the
 * deletion.
 */
#include "ui/edit/model/ZoEditCtrlSelection.h"

#include "ui/edit/model/ZoEditCtrlData.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

bool ZoEditCtrlSelection::HasSelection() const
{
    // Two invalid ends select nothing, even if they differ.
    return m_caret != m_anchor && (m_caret.IsValid() || m_anchor.IsValid());
}

bool ZoEditCtrlSelection::IsAllSelected() const
{
    return HasSelection() && GetStart() == m_owner->GetDocumentStart() && GetEnd() >= m_owner->GetDocumentEnd();
}

void ZoEditCtrlSelection::Set(const ZoEditCtrlPosition& caret, const ZoEditCtrlPosition& anchor)
{
    // The arguments may be the ends themselves, the other way round.
    std::tie(m_caret, m_anchor) = std::pair(caret, anchor);
}

void ZoEditCtrlSelection::Clamp()
{
    m_caret.Clamp();
    m_anchor.Clamp();
}

void ZoEditCtrlSelection::MoveTo(const ZoEditCtrlPosition& position, ZoSelectionEnds ends)
{
    // An invalid position stands for the start of the document.
    const ZoEditCtrlPosition target = position.IsValid() ? position : m_owner->GetDocumentStart();
    if (ends != ZoSelectionEnds::Anchor)
        m_caret = target;
    if (ends != ZoSelectionEnds::Caret)
        m_anchor = target;
    m_owner->EnsureVisible(target);
}

void ZoEditCtrlSelection::MoveOnce(ZoEditDirection direction, ZoSelectionEnds ends, unsigned flags)
{
    MoveBy(static_cast<int>(direction), ends, flags);
}

void ZoEditCtrlSelection::MoveBy(int count, ZoSelectionEnds ends, unsigned flags)
{
    ZoEditCtrlPosition position = GetMovingEnd(ends);
    if ((flags & ZO_MOVECHAR_RAW) != 0)
    {
        // Raw steps are plain arithmetic on the offset and stop at the token's edges: from offset
        // 2, a count of -5 gives 0.
        const int offset = std::clamp(position.GetOffset() + count, 0, position.GetTokenLength());
        position = ZoEditCtrlPosition(*m_owner, position.GetToken(), offset);
    }
    else
    {
        // The size of the count sets the number of steps and its sign their direction: -3 makes
        // three steps backward.
        for (int step = 0; step < std::abs(count); ++step)
            position.MoveChar(count, flags);
    }
    MoveTo(position, ends);
}

void ZoEditCtrlSelection::MoveBackward(ZoEditMoveMode mode, ZoSelectionEnds ends)
{
    ZoEditCtrlPosition position = GetMovingEnd(ends);
    position.MoveBackward(mode);
    MoveTo(position, ends);
}

void ZoEditCtrlSelection::MoveForward(ZoEditMoveMode mode, ZoSelectionEnds ends)
{
    ZoEditCtrlPosition position = GetMovingEnd(ends);
    position.MoveForward(mode);
    MoveTo(position, ends);
}

void ZoEditCtrlSelection::SetFromPoint(ZoPoint point, ZoSelectionEnds ends, bool anyPiece)
{
    MoveTo(ZoEditCtrlPosition(*m_owner, point, {.snap = true, .anyPiece = anyPiece}), ends);
}

void ZoEditCtrlSelection::DeleteSelection(ZoEditDirection direction)
{
    const int step = static_cast<int>(direction);
    // The ends may be invalid or out of range, and the start copied next is where the deletion
    // begins.
    Clamp();
    ZoEditCtrlPosition position = GetStart();
    if (IsAllSelected())
    {
        // An empty token stays, so that editing goes on.
        m_owner->GetTokens().RemoveAll();
        m_owner->GetTokens().InsertAt(0, m_owner->CreateTextToken({}));
    }
    else if (HasSelection())
    {
        position.DeleteUpTo(GetEnd());
    }
    else if (!position.DeleteChar(step))
    {
        // With nothing to delete, the position still moves one character that way; a step of 0
        // leaves it in place.
        position.MoveChar(step);
    }
    MoveTo(position, ZoSelectionEnds::Both);
}

void ZoEditCtrlSelection::AdjustAfterDeletion(int token, std::span<const ZoTextRange> removed)
{
    // From the back, so that each range still means what it did.
    for (const ZoTextRange& range : std::views::reverse(removed))
    {
        // With characters 2-3 and 6-7 removed, an end at 9 goes to 7 and then to 5. From the
        // front, it would be at 7 when the range 6-7 came, and seem to lie inside it.
        if (m_caret.GetToken() == token)
            m_caret.AdjustAfterDeletion(range);
        if (m_anchor.GetToken() == token)
            m_anchor.AdjustAfterDeletion(range);
    }
}

const ZoEditCtrlPosition& ZoEditCtrlSelection::GetMovingEnd(ZoSelectionEnds ends) const
{
    return ends == ZoSelectionEnds::Anchor ? m_anchor : m_caret;
}
