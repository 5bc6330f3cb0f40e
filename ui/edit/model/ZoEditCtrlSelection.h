#pragma once

#include "core/ZoPoint.h"
#include "ui/edit/model/ZoEditCtrlPosition.h"

#include <span>

// Which ends of a selection an operation moves. With both, the caret moves and the anchor joins it.
enum class ZoSelectionEnds
{
    Caret = 1,
    Anchor = 2,
    Both = 3
};

// The way a key deletes or moves along the text: Backspace and Delete, Left and Right, Home and End. None is for a
// deletion that takes a selection alone: without one, nothing is deleted and nothing moves.
enum class ZoEditDirection
{
    Backward = -1,
    None = 0,
    Forward = 1
};

// The caret of an edit control, where typing happens, and the anchor at the other end of the selected text; either may
// come first. It is a value that refers to its model. The moves scroll what they moved into view.
class ZoEditCtrlSelection
{
public:
    explicit ZoEditCtrlSelection(ZoEditCtrlData& owner) : m_owner(&owner), m_caret(owner), m_anchor(owner) {}

    [[nodiscard]] const ZoEditCtrlPosition& GetCaret() const { return m_caret; }
    [[nodiscard]] const ZoEditCtrlPosition& GetAnchor() const { return m_anchor; }
    [[nodiscard]] const ZoEditCtrlPosition& GetStart() const { return m_anchor < m_caret ? m_anchor : m_caret; }
    [[nodiscard]] const ZoEditCtrlPosition& GetEnd() const { return m_anchor < m_caret ? m_caret : m_anchor; }

    [[nodiscard]] bool HasSelection() const;
    [[nodiscard]] bool IsAllSelected() const;

    // These two do not scroll.
    void Set(const ZoEditCtrlPosition& caret, const ZoEditCtrlPosition& anchor);
    void Clamp();

    void MoveTo(const ZoEditCtrlPosition& position, ZoSelectionEnds ends);
    void MoveOnce(ZoEditDirection direction, ZoSelectionEnds ends, unsigned flags = 0);
    void MoveBy(int count, ZoSelectionEnds ends, unsigned flags = 0);
    void MoveBackward(ZoEditMoveMode mode, ZoSelectionEnds ends);
    void MoveForward(ZoEditMoveMode mode, ZoSelectionEnds ends);
    void SetFromPoint(ZoPoint point, ZoSelectionEnds ends, bool anyPiece = false);

    // Deletes the selected text, or without any the character in that direction. At least one token remains. The
    // caller commits the change.
    void DeleteSelection(ZoEditDirection direction);

    // Follows the removal of ranges, given in text order, from a token.
    void AdjustAfterDeletion(int token, std::span<const ZoTextRange> removed);

private:
    [[nodiscard]] const ZoEditCtrlPosition& GetMovingEnd(ZoSelectionEnds ends) const;

    ZoEditCtrlData* m_owner;
    ZoEditCtrlPosition m_caret;
    ZoEditCtrlPosition m_anchor;
};
