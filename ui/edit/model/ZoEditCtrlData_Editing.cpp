// The edit model's editing session: activation, commit and its change notices, undo and redo, and the end of editing.

#include "ui/edit/model/ZoEditCtrlData.h"

#include "core/host/HostSettings.h"
#include "ui/edit/model/ZoOnScreenKeyboard.h"
#include "ui/window/ZoCallbackWnd.h"

bool ZoEditCtrlData::Probe::IsGone() const
{
    if (IsDeleted())
        return true;
    const ZoWnd* window = m_model.GetWindow();
    return window != nullptr && window->IsDestroyed(/*includeDestroying=*/true);
}

bool ZoEditCtrlData::IsEnabled()
{
    return GetWindow() == nullptr || GetWindow()->IsEnabled();
}

bool ZoEditCtrlData::ActivateEditing(ZoEditSelectMode selectMode)
{
    return ActivateEditing(std::nullopt, selectMode);
}

bool ZoEditCtrlData::ActivateEditing(const std::optional<ZoEditCtrlPosition>& position, ZoEditSelectMode selectMode)
{
    // Taking the focus leads back here.
    if (m_activating)
        return false;

    const bool selectAll = selectMode == ZoEditSelectMode::Default ? m_options.selectAllOnActivation
                                                                   : selectMode == ZoEditSelectMode::SelectAll;
    const Probe probe(*this);
    m_activating = true;
    const bool activated = Activate(position, selectAll && !m_editing);
    if (!probe.IsDeleted())
        m_activating = false;
    return activated;
}

void ZoEditCtrlData::ResumeEditing(ZoEditSelectMode selectMode)
{
    if (!m_editing)
        ActivateEditing(selectMode);
}

bool ZoEditCtrlData::Activate(const std::optional<ZoEditCtrlPosition>& position, bool selectAll)
{
    const Probe probe(*this);
    const bool wasEditing = m_editing;
    EndEditing();
    if (probe.IsGone())
        return false;

    const bool canEdit = IsEnabled() && m_options.readOnly != ZoEditReadOnly::DisplayOnly;
    if (canEdit && !wasEditing)
        OnBeginEditing();
    if (probe.IsGone())
        return false;

    m_editing = canEdit;
    if (GetWindow())
        GetWindow()->SetFocus();
    if (probe.IsGone())
        return false;

    InvalidateWindow();
    if (!m_editing)
        return false;

    StartCaretBlink();
    if (position)
        m_selection.MoveTo(*position, ZoSelectionEnds::Both);
    if (!position || !position->IsValid())
        EnsureCaretToken();
    if (probe.IsGone())
        return false;

    if (selectAll)
        SelectAll();
    m_selection.Clamp();
    if (!m_selection.GetCaret().IsValid())
        EndEditing();
    return !probe.IsGone() && m_editing;
}

void ZoEditCtrlData::EnsureCaretToken()
{
    const ZoEditCtrlPosition& caret = m_selection.GetCaret();
    if (!caret.IsValid() || (StartsNewTokenOnActivate() && caret.GetTokenLength() > 0))
        m_tokens.InsertAt(caret.GetToken(), CreateTextToken({}));
    CommitChange(ZoEditCommit::KeepEditing, ZoEditNotify::IfChanged);
}

void ZoEditCtrlData::EndEditing()
{
    const bool wasEditing = m_editing;
    if (!LeaveEditing() || !wasEditing)
        return;

    CommitChange(ZoEditCommit::EndEditing, ZoEditNotify::IfChanged);
    ShowOnScreenKeyboard(false);
}

// Answers whether the control survived its owner's handler.
bool ZoEditCtrlData::LeaveEditing()
{
    EndDragSelection();
    if (!m_editing)
        return true;

    StopCaretBlink();
    m_editing = false;

    // The handler may show a message box, which repaints the control.
    if (!m_layout.IsCurrent())
        Relayout();

    const Probe probe(*this);
    NotifyEditingEnded();
    return !probe.IsGone();
}

void ZoEditCtrlData::EndDragSelection()
{
    m_dragSelecting = false;
    EndMouseCapture();
}

void ZoEditCtrlData::CommitChange(ZoEditCommit commit, ZoEditNotify notify)
{
    m_selection.Clamp();
    if (commit == ZoEditCommit::EndEditing && !LeaveEditing())
        return;

    if (m_editing && m_tokens.GetCount() == 0)
    {
        StopCaretBlink();
        m_editing = false;
    }
    Relayout();

    if (notify != ZoEditNotify::Always && !DiffersFromCommittedText())
    {
        // No change to record. But the tokens may hold the text otherwise than the snapshot (split differently, or
        // changed where the output's transformation hides it), and the next snapshot is made from theirs.
        if (m_tokens.GetUncommittedChanges().GetScope() != ZoEditCtrlTokenList::ChangeScope::None)
            m_committedContent = m_committedContent.Updated(m_tokens);
        m_tokens.ForgetUncommittedChanges();
        return;
    }

    RecordChange();
    if (notify != ZoEditNotify::Never)
        AnnounceChange();
}

bool ZoEditCtrlData::DiffersFromCommittedText() const
{
    if (TransformsOutput())
        return GetText(ZoEditTextPart::Whole, ZO_TEXT_MARKUP) != m_committedOutput;
    return !m_committedContent.HasSameText(m_tokens);
}

void ZoEditCtrlData::RecordChange()
{
    m_committedContent = m_committedContent.Updated(m_tokens);
    m_tokens.ForgetUncommittedChanges();
    if (TransformsOutput())
        m_committedOutput = GetText(ZoEditTextPart::Whole, ZO_TEXT_MARKUP);
    m_undoHistory.AddUndoState({.content = m_committedContent, .selection = m_selection});
    CancelPendingChange();
}

void ZoEditCtrlData::AnnounceChange()
{
    const Probe probe(*this);
    UpdateSuggestions();
    if (!probe.IsGone())
        NotifyChanged();
    if (probe.IsGone())
        return;

    if (GetWindow())
        GetWindow()->SetTimer(ZO_EDIT_TIMER_CHANGE, GetChangeNotifyDelay());
    m_changePending = true;
}

void ZoEditCtrlData::OnChangeTimer()
{
    const bool wasPending = m_changePending;
    CancelPendingChange();
    if (wasPending)
        NotifyChangedDelayed();
}

void ZoEditCtrlData::CancelPendingChange()
{
    if (GetWindow())
        GetWindow()->KillTimer(ZO_EDIT_TIMER_CHANGE);
    m_changePending = false;
}

void ZoEditCtrlData::Undo()
{
    if (IsReadOnly() || !CanUndo())
        return;

    const ZoEditCtrlState& state = m_undoHistory.StepBack();
    RestoreState(state, /*selectAll=*/!CanUndo());
}

void ZoEditCtrlData::Redo()
{
    if (!IsReadOnly() && CanRedo())
        RestoreState(m_undoHistory.StepForward(), /*selectAll=*/false);
}

void ZoEditCtrlData::RestoreState(const ZoEditCtrlState& state, bool selectAll)
{
    const Probe probe(*this);
    const bool wasRestoring = m_undoHistory.IsRestoring();
    m_undoHistory.SetRestoring(true);
    m_tokens.Assign(state.content.MakeTokens());
    CommitChange(ZoEditCommit::EndEditing, ZoEditNotify::IfChanged);

    if (!probe.IsGone())
    {
        // The owner's handler may have set another text meanwhile.
        m_selection = state.selection;
        m_selection.Clamp();
        if (selectAll)
            SelectAll();
        ActivateEditing(ZoEditSelectMode::Keep);
    }
    if (!probe.IsDeleted())
        m_undoHistory.SetRestoring(wasRestoring);
}

void ZoEditCtrlData::NotifyExecute()
{
    FireOnWindow(ZO_NOTIFY_EXECUTE);
}

void ZoEditCtrlData::FireOnWindow(UINT code)
{
    if (GetWindow())
        GetWindow()->FireCallback(code);
}

void ZoEditCtrlData::ShowOnScreenKeyboard(bool show)
{
    if (GetHostSettingInt(OpenHostSettings(kHostPropertiesKey), L"On Screen Keyboard", 0) == 0)
        return;

    if (show)
        ZoOnScreenKeyboard::Show();
    else
        ZoOnScreenKeyboard::Hide();
}
