// The edit model's keys: shortcuts, Enter and Esc, and the caret moves.

#include "ui/edit/model/ZoEditCtrlData.h"

#include "core/system/ZoVirtualKey.h"
#include "ui/window/ZoCallbackWnd.h"

#include <algorithm>

namespace
{
// Maps keys to caret moves and to the model's commands. A key passes through OnKeyDown in a fixed
// order: the suggestions, the line moves of a multi-line control, the keys with a handler of their
// own, and last the shortcuts. The result says whether the key is consumed, and False lets it
// travel on to the dialog. Caret moves read the old selection first, then move one or both ends,
// and then repaint.
constexpr int kLinesPerPage = 8;

// How many lines down the key moves in a multi-line control; 0 for any other key.
int GetLineMove(UINT key)
{
    switch (key)
    {
    case VK_UP:
        return -1;
    case VK_DOWN:
        return 1;
    // A page is a fixed number of lines, whatever the height of the control.
    case VK_PRIOR:
        return -kLinesPerPage;
    case VK_NEXT:
        return kLinesPerPage;
    default:
        return 0;
    }
}

ZoSelectionEnds GetEndsToMove(bool shift)
{
    // With Shift the anchor stays put and the selection stretches to the caret; without it both
    // ends land on the same place.
    return shift ? ZoSelectionEnds::Caret : ZoSelectionEnds::Both;
}
} // namespace

ZoSurvived<bool> ZoEditCtrlData::OfferKeyToSuggestions(UINT /*key*/, ZoEditModifiers)
{
    if (WindowFate() == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();
    return false;
}

// A key that the model did not survive counts as consumed, except Enter and Esc, which go on as they always do;
// the wrapper tells its caller in either case.
bool ZoEditCtrlData::OnKeyDown(UINT key, ZoEditModifiers modifiers)
{
    if (const ZoSurvived<bool> offered = OfferKeyToSuggestions(key, modifiers); offered.IsGone() || offered.Value())
        return true;

    // In a single-line control, or when not editing, Down falls through to the switch and opens
    // the search menu. A line move is consumed even at the first or last line, where the caret
    // stays.
    if (const int lineCount = GetLineMove(key); lineCount != 0 && m_options.multiLine && m_editing)
    {
        OnLineKey(lineCount, modifiers.shift);
        return true;
    }

    switch (key)
    {
    // The dialog gets to see these two as well.
    case VK_RETURN:
        static_cast<void>(OnEnterKey());
        return false;
    case VK_ESCAPE:
        static_cast<void>(OnEscapeKey(modifiers.shift));
        return false;

    case VK_LEFT:
    case VK_RIGHT:
        static_cast<void>(
            OnLeftOrRightKey(key == VK_LEFT ? ZoEditDirection::Backward : ZoEditDirection::Forward, modifiers));
        return true;
    case VK_DOWN:
        static_cast<void>(OnDownKey());
        return true;
    case VK_HOME:
    case VK_END:
        OnHomeOrEndKey(key == VK_HOME ? ZoEditDirection::Backward : ZoEditDirection::Forward, modifiers);
        return true;
    case VK_TAB:
    {
        // Tab is used up only if it accepted a suggestion; otherwise it goes on.
        const ZoSurvived<bool> accepted = AcceptTypeAhead();
        return accepted.IsGone() || accepted.Value();
    }
    default:
    {
        const ZoSurvived<bool> handled = OnShortcutKey(key, modifiers);
        return handled.IsGone() || handled.Value();
    }
    }
}

ZoSurvived<bool> ZoEditCtrlData::OnShortcutKey(UINT key, ZoEditModifiers modifiers)
{
    // Zero without Ctrl matches none of the letters below, so a plain "x" is not taken for Cut.
    const UINT letter = modifiers.ctrl ? ZoVirtualKeyToChar(key, ZoShiftState::Shifted) : 0;

    if (key == VK_BACK)
        return Handled(Delete(ZoEditDirection::Backward));
    // Must come before the plain Delete test, which would otherwise catch Shift+Delete and remove
    // the text without copying it.
    if (letter == L'X' || (key == VK_DELETE && modifiers.shift))
        return Handled(Cut());
    if (key == VK_DELETE)
        return Handled(Delete(ZoEditDirection::Forward));
    if (letter == L'C' || (key == VK_INSERT && modifiers.ctrl))
    {
        Copy();
        return true;
    }
    if (letter == L'V' || (key == VK_INSERT && modifiers.shift))
        return Handled(Paste());
    if (letter == L'A')
    {
        SelectAll();
        return true;
    }
    if (letter == L'Z')
        return Handled(Undo());
    if (letter == L'Y')
        return Handled(Redo());
    if (letter == L'B')
        return Handled(ToggleBold());
    if (letter == L'I')
        return Handled(ToggleItalic());
    if (letter == L'U')
        return Handled(ToggleUnderline());
    return false;
}

ZoFate ZoEditCtrlData::OnEnterKey()
{
    if (m_options.notifyOnEnter && FireOnWindow(ZO_NOTIFY_EDIT_ENTER) == ZoFate::Gone)
        return ZoFate::Gone;

    // The first option that applies wins: a multi-line control that ends on Enter gets no line
    // break.
    if (m_options.endOnEnter)
        return EndEditing();
    if (m_options.multiLine)
        return InsertText(L"\n").Fate();
    if (m_selection.GetCaret().IsValid())
        return SignalExecute();
    return WindowFate();
}

ZoFate ZoEditCtrlData::OnEscapeKey(bool shift)
{
    if (shift)
        return IsReadOnly() ? WindowFate() : Clear();

    if (EndEditing() == ZoFate::Gone)
        return ZoFate::Gone;
    // EndEditing has committed the text by now, so the notice does not bring the old text back.
    return FireOnWindow(ZO_NOTIFY_CANCEL);
}

ZoFate ZoEditCtrlData::OnLeftOrRightKey(ZoEditDirection direction, ZoEditModifiers modifiers)
{
    const bool forward = direction == ZoEditDirection::Forward;
    if (forward)
    {
        // Right first accepts a suggested completion, and the key is then spent without a further
        // caret move.
        const ZoSurvived<bool> accepted = AcceptTypeAhead();
        if (accepted.IsGone())
            return ZoFate::Gone;
        if (accepted.Value())
            return ZoFate::Alive;
    }

    const bool hadSelection = m_selection.HasSelection();
    // A copy, since the moves below change the selection's own anchor.
    const ZoEditCtrlPosition anchor = m_selection.GetAnchor();
    // True if the anchor is the end that the key points to. With the anchor at 5 and the caret at
    // 2, Right drops the selection and puts the caret at 5, while Left makes an ordinary move from
    // the caret.
    const bool anchorLiesAhead = forward ? anchor > m_selection.GetCaret() : anchor < m_selection.GetCaret();

    if (modifiers.ctrl)
    {
        // Each end makes its own move, so a selection travels along.
        const auto move = forward ? &ZoEditCtrlSelection::MoveForward : &ZoEditCtrlSelection::MoveBackward;
        if (!modifiers.shift)
            (m_selection.*move)(ZO_MOVE_WORD, ZoSelectionEnds::Anchor);
        (m_selection.*move)(ZO_MOVE_WORD, ZoSelectionEnds::Caret);
    }
    else if (hadSelection && anchorLiesAhead && !modifiers.shift)
    {
        m_selection.MoveTo(anchor, ZoSelectionEnds::Both);
    }
    else
    {
        m_selection.MoveOnce(direction, GetEndsToMove(modifiers.shift));
    }
    ShowCaretMove(hadSelection);
    return WindowFate();
}

void ZoEditCtrlData::OnLineKey(int lineCount, bool shift)
{
    const std::span<const ZoRect> lines = m_layout.GetLines();
    if (lines.empty())
        return;

    const ZoEditCaretPlace place = m_selection.GetCaret().GetCaretX();
    const int line = std::clamp(place.line + lineCount, 0, static_cast<int>(lines.size()) - 1);
    if (line == place.line)
        return;

    const bool hadSelection = m_selection.HasSelection();
    const ZoPoint target(place.x, lines[line].Center().y);
    // The line rectangles do not include scrolling, so the offset is taken off to get the point as
    // it lies in the window.
    m_selection.SetFromPoint(target - m_scrollOffset, GetEndsToMove(shift), /*anyPiece=*/true);
    ShowCaretMove(hadSelection);
}

ZoFate ZoEditCtrlData::OnDownKey()
{
    // Ending the session first commits the text before the search menu opens.
    if (EndEditing() == ZoFate::Gone)
        return ZoFate::Gone;
    return ShowSearchMenu();
}

void ZoEditCtrlData::OnHomeOrEndKey(ZoEditDirection direction, ZoEditModifiers modifiers)
{
    // An existing selection widens the move: Shift+Home selects to the start of the line, and a
    // second press goes on to the start of the document.
    const bool withinLine = m_options.multiLine && !modifiers.ctrl && !m_selection.HasSelection();
    const ZoEditMoveMode mode = withinLine ? ZO_MOVE_LINE : ZO_MOVE_DOCUMENT;
    if (direction == ZoEditDirection::Backward)
        m_selection.MoveBackward(mode, GetEndsToMove(modifiers.shift));
    else
        m_selection.MoveForward(mode, GetEndsToMove(modifiers.shift));
    InvalidateWindow();
}

// Paints at once, so that the caret keeps up with a key that is held down.
void ZoEditCtrlData::ShowCaretMove(bool hadSelection)
{
    m_selection.Clamp();
    // A selection that has just vanished needs the repaint too, or its highlight would stay on
    // screen.
    if (hadSelection || m_selection.HasSelection())
        InvalidateWindow();
    UpdateCaret();
    if (GetWindow())
        GetWindow()->Update();
}
