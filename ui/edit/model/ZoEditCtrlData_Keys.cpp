// The edit model's keys: shortcuts, Enter and Esc, and the caret moves.

#include "ui/edit/model/ZoEditCtrlData.h"

#include "core/system/ZoVirtualKey.h"
#include "ui/window/ZoCallbackWnd.h"

#include <algorithm>

namespace
{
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
    return shift ? ZoSelectionEnds::Caret : ZoSelectionEnds::Both;
}
} // namespace

bool ZoEditCtrlData::OnKeyDown(UINT key, ZoEditModifiers modifiers)
{
    const Probe probe(*this);
    if (OfferKeyToSuggestions(key, modifiers) || probe.IsGone())
        return true;

    if (const int lineCount = GetLineMove(key); lineCount != 0 && m_options.multiLine && m_editing)
    {
        OnLineKey(lineCount, modifiers.shift);
        return true;
    }

    switch (key)
    {
    // The dialog gets to see these two as well.
    case VK_RETURN:
        OnEnterKey();
        return false;
    case VK_ESCAPE:
        OnEscapeKey(modifiers.shift);
        return false;

    case VK_LEFT:
    case VK_RIGHT:
        OnLeftOrRightKey(key == VK_LEFT ? ZoEditDirection::Backward : ZoEditDirection::Forward, modifiers);
        return true;
    case VK_DOWN:
        OnDownKey();
        return true;
    case VK_HOME:
    case VK_END:
        OnHomeOrEndKey(key == VK_HOME ? ZoEditDirection::Backward : ZoEditDirection::Forward, modifiers);
        return true;
    case VK_TAB:
        return AcceptTypeAhead();
    default:
        return OnShortcutKey(key, modifiers);
    }
}

bool ZoEditCtrlData::OnShortcutKey(UINT key, ZoEditModifiers modifiers)
{
    const UINT letter = modifiers.ctrl ? ZoVirtualKeyToChar(key, ZoShiftState::Shifted) : 0;

    if (key == VK_BACK)
        Delete(ZoEditDirection::Backward);
    else if (letter == L'X' || (key == VK_DELETE && modifiers.shift))
        Cut();
    else if (key == VK_DELETE)
        Delete(ZoEditDirection::Forward);
    else if (letter == L'C' || (key == VK_INSERT && modifiers.ctrl))
        Copy();
    else if (letter == L'V' || (key == VK_INSERT && modifiers.shift))
        Paste();
    else if (letter == L'A')
        SelectAll();
    else if (letter == L'Z')
        Undo();
    else if (letter == L'Y')
        Redo();
    else if (letter == L'B')
        ToggleBold();
    else if (letter == L'I')
        ToggleItalic();
    else if (letter == L'U')
        ToggleUnderline();
    else
        return false;
    return true;
}

void ZoEditCtrlData::OnEnterKey()
{
    const Probe probe(*this);
    if (m_options.notifyOnEnter)
        FireOnWindow(ZO_NOTIFY_EDIT_ENTER);
    if (probe.IsGone())
        return;

    if (m_options.endOnEnter)
        EndEditing();
    else if (m_options.multiLine)
        InsertText(L"\n");
    else if (m_selection.GetCaret().IsValid())
        NotifyExecute();
}

void ZoEditCtrlData::OnEscapeKey(bool shift)
{
    if (shift)
    {
        if (!IsReadOnly())
            Clear();
        return;
    }

    const Probe probe(*this);
    EndEditing();
    if (!probe.IsGone())
        FireOnWindow(ZO_NOTIFY_CANCEL);
}

void ZoEditCtrlData::OnLeftOrRightKey(ZoEditDirection direction, ZoEditModifiers modifiers)
{
    const bool forward = direction == ZoEditDirection::Forward;
    if (forward && AcceptTypeAhead())
        return;

    const bool hadSelection = m_selection.HasSelection();
    const ZoEditCtrlPosition anchor = m_selection.GetAnchor();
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
    m_selection.SetFromPoint(target - m_scrollOffset, GetEndsToMove(shift), /*anyPiece=*/true);
    ShowCaretMove(hadSelection);
}

void ZoEditCtrlData::OnDownKey()
{
    const Probe probe(*this);
    EndEditing();
    if (!probe.IsGone())
        ShowSearchMenu();
}

void ZoEditCtrlData::OnHomeOrEndKey(ZoEditDirection direction, ZoEditModifiers modifiers)
{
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
    if (hadSelection || m_selection.HasSelection())
        InvalidateWindow();
    UpdateCaret();
    if (GetWindow())
        GetWindow()->Update();
}
