// The edit model's editing session: activation, commit and its change notices, undo and redo, and the end of editing.

#include "ui/edit/model/ZoEditCtrlData.h"

#include "core/host/HostSettings.h"
#include "ui/edit/model/ZoOnScreenKeyboard.h"
#include "ui/window/ZoCallbackWnd.h"

// Carries an editing session from activation through its commits to its end. Activation first ends
// a session that is still running, then takes the focus and gives the caret a token to stand in.
// CommitChange compares the tokens with the last committed snapshot, and a difference becomes an
// undo state and, unless the caller asks for silence, a notice to the owner. Undo and redo put a
// recorded state back through that same commit. An owner's handler may destroy the window or
// delete the model, so steps that can reach one report a ZoFate, and after Gone a caller must not
// touch members unless a probe says that the model still exists.
ZoFate ZoEditCtrlData::WindowFate()
{
    const ZoWnd* window = GetWindow();
    return window != nullptr && window->IsDestroyed(/*includeDestroying=*/true) ? ZoFate::Gone : ZoFate::Alive;
}

ZoSurvived<bool> ZoEditCtrlData::Handled(ZoFate fate)
{
    // A command that found nothing to do still uses up its key: Ctrl+X in a read-only control is
    // handled.
    return fate == ZoFate::Gone ? ZoSurvived<bool>::Gone() : ZoSurvived<bool>(true);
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
    // The probe lives on the stack, so it can still be asked when the model, and m_activating with
    // it, has been deleted.
    const Probe probe(*this);
    m_activating = true;
    // Reactivating a running session does not select everything again, which would override the
    // position passed in.
    const ZoSurvived<bool> activated = Activate(position, selectAll && !m_editing);
    if (!probe.IsDeleted())
        m_activating = false;
    // False means refused as well as gone; a caller that must tell them apart watches the call, as
    // ResumeEditing does.
    return !activated.IsGone() && activated.Value();
}

ZoFate ZoEditCtrlData::ResumeEditing(ZoEditSelectMode selectMode)
{
    if (m_editing)
        return WindowFate();
    return ZoWatched(Probe(*this), [&] { return ActivateEditing(selectMode); }).Fate();
}

ZoSurvived<bool> ZoEditCtrlData::Activate(const std::optional<ZoEditCtrlPosition>& position, bool selectAll)
{
    // Read before EndEditing clears it: PrepareEditing is for a session that starts, not for one
    // that is merely restarted.
    const bool wasEditing = m_editing;
    if (EndEditing() == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();

    const bool canEdit = IsEnabled() && m_options.readOnly != ZoEditReadOnly::DisplayOnly;
    if (canEdit && !wasEditing && PrepareEditing() == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();

    // Set before the focus moves, so that handlers running inside SetFocus see the new state. They
    // may also change it, which is why the member and not canEdit is tested afterwards.
    m_editing = canEdit;
    if (GetWindow() != nullptr && ZoWatched(Probe(*this), [this] { GetWindow()->SetFocus(); }) == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();

    InvalidateWindow();
    if (!m_editing)
        return false;

    StartCaretBlink();
    if (position)
        m_selection.MoveTo(*position, ZoSelectionEnds::Both);
    if ((!position || !position->IsValid()) && EnsureCaretToken() == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();

    if (selectAll)
        SelectAll();
    m_selection.Clamp();
    if (!m_selection.GetCaret().IsValid() && EndEditing() == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();
    return m_editing;
}

ZoFate ZoEditCtrlData::EnsureCaretToken()
{
    const ZoEditCtrlPosition& caret = m_selection.GetCaret();
    // An empty control has no token for the caret, so it gets an empty one. A control that starts
    // a new token on activation gets one only if the caret's token holds text, so empty tokens do
    // not pile up.
    if (!caret.IsValid() || (StartsNewTokenOnActivate() && caret.GetTokenLength() > 0))
        m_tokens.InsertAt(caret.GetToken(), CreateTextToken({}));
    return CommitChange(ZoEditCommit::KeepEditing, ZoEditNotify::IfChanged);
}

ZoFate ZoEditCtrlData::EndEditing()
{
    const Probe probe(*this);
    const bool wasEditing = m_editing;
    // The commit below calls LeaveEditing again; with m_editing already cleared that call signals
    // nothing, so the owner hears of the end once.
    if (LeaveEditing() == ZoFate::Gone || !wasEditing)
        return probe.Fate();

    // The keyboard is the system's, and goes whatever became of the control.
    static_cast<void>(CommitChange(ZoEditCommit::EndEditing, ZoEditNotify::IfChanged));
    ShowOnScreenKeyboard(false);
    return probe.Fate();
}

// Alive also when there was no editing to leave: then no one was told anything.
ZoFate ZoEditCtrlData::LeaveEditing()
{
    EndDragSelection();
    if (!m_editing)
        return ZoFate::Alive;

    StopCaretBlink();
    // Cleared before the signal, so that a handler which calls EndEditing finds no session to
    // leave and does not signal again.
    m_editing = false;

    // The handler may show a message box, which repaints the control.
    if (!m_layout.IsCurrent())
        Relayout();

    return SignalEditingEnded();
}

void ZoEditCtrlData::EndDragSelection()
{
    m_dragSelecting = false;
    EndMouseCapture();
}

// IfChanged and Never both stop early when the text is the same; Never records a difference
// without announcing it, and Always records and announces even an unchanged text.
ZoFate ZoEditCtrlData::CommitChange(ZoEditCommit commit, ZoEditNotify notify)
{
    m_selection.Clamp();
    if (commit == ZoEditCommit::EndEditing && LeaveEditing() == ZoFate::Gone)
        return ZoFate::Gone;

    // Without tokens the caret has nowhere to stand, so the session stops here without the signal
    // that LeaveEditing sends.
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
        return WindowFate();
    }

    RecordChange();
    return notify != ZoEditNotify::Never ? AnnounceChange() : WindowFate();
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
    // Each recorded change drops the delayed notice still waiting, and AnnounceChange starts the
    // wait afresh, so a quick run of edits ends in one delayed notice.
    CancelPendingChange();
}

ZoFate ZoEditCtrlData::AnnounceChange()
{
    if (UpdateSuggestions() == ZoFate::Gone || SignalChanged() == ZoFate::Gone)
        return ZoFate::Gone;

    if (GetWindow())
        GetWindow()->SetTimer(ZO_EDIT_TIMER_CHANGE, GetChangeNotifyDelay());
    m_changePending = true;
    return ZoFate::Alive;
}

ZoFate ZoEditCtrlData::OnChangeTimer()
{
    // The flag decides, not the timer: a timer message already queued when the timer was killed
    // can still arrive.
    const bool wasPending = m_changePending;
    CancelPendingChange();
    return wasPending ? SignalChangedDelayed() : WindowFate();
}

void ZoEditCtrlData::CancelPendingChange()
{
    if (GetWindow())
        GetWindow()->KillTimer(ZO_EDIT_TIMER_CHANGE);
    m_changePending = false;
}

ZoFate ZoEditCtrlData::Undo()
{
    if (IsReadOnly() || !CanUndo())
        return WindowFate();

    const ZoEditCtrlState& state = m_undoHistory.StepBack();
    // Evaluated after the step back, so reaching the oldest state selects the whole text, while
    // states in between get their own selection back.
    return RestoreState(state, /*selectAll=*/!CanUndo());
}

ZoFate ZoEditCtrlData::Redo()
{
    if (IsReadOnly() || !CanRedo())
        return WindowFate();
    return RestoreState(m_undoHistory.StepForward(), /*selectAll=*/false);
}

// The probe tells a model whose window went, which still tidies its history, from one that was deleted.
ZoFate ZoEditCtrlData::RestoreState(const ZoEditCtrlState& state, bool selectAll)
{
    const Probe probe(*this);
    // The earlier value is put back at the end, so a restore nested in a handler does not switch
    // off the flag of the outer one.
    const bool wasRestoring = m_undoHistory.IsRestoring();
    m_undoHistory.SetRestoring(true);
    m_tokens.Assign(state.content.MakeTokens());

    if (CommitChange(ZoEditCommit::EndEditing, ZoEditNotify::IfChanged) == ZoFate::Alive)
    {
        // The owner's handler may have set another text meanwhile.
        m_selection = state.selection;
        m_selection.Clamp();
        if (selectAll)
            SelectAll();
        // Keep, because the default mode could select everything and lose the selection just
        // restored.
        ActivateEditing(ZoEditSelectMode::Keep);
    }
    if (!probe.IsDeleted())
        m_undoHistory.SetRestoring(wasRestoring);
    return probe.Fate();
}

void ZoEditCtrlData::NotifyExecute()
{
    static_cast<void>(FireOnWindow(ZO_NOTIFY_EXECUTE));
}

// By the model's own test of survival, which counts a window that is being destroyed as gone.
ZoFate ZoEditCtrlData::FireOnWindow(UINT code)
{
    ZoCallbackWnd* window = GetWindow();
    if (!window)
        return ZoFate::Alive;
    return ZoWatched(Probe(*this), [&] { static_cast<void>(window->Fire(code)); });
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
