#include "ui/edit/ZoComboBox.h"

#include "ui/window/ZoKeyboard.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndQueries.h"

#include <utility>

bool ZoComboBox::DropDown(ZoDropDownAction action, int index)
{
    const bool open = action == ZoDropDownAction::Open;
    if (open == IsDropDownOpen())
        return false;

    if (open)
    {
        const ZoString before = GetValueText();
        if (const ZoSurvived<bool> listed = RunList(index); listed.IsGone() || !listed.Value())
            return false;
        if (TakeChoice(before) == ZoFate::Gone)
            return false;
        const bool execute = m_executeOnChoice;
        if (LeaveDropDown(execute) == ZoFate::Gone)
            return false;
        // The drop-down is over; what the owner does on hearing so does not change the answer.
        static_cast<void>(AnnounceListClosed(execute));
        return true;
    }

    Invalidate();
    if (m_provider)
        m_provider->CloseDropDown();
    return true;
}

ZoSurvived<bool> ZoComboBox::RunList(int index)
{
    const ZoWndDeleteProbe probe(this);
    SetFocus();
    if (probe.IsGone() || HideSuggestions() == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();

    SetDropDownOpen(true);
    Invalidate();
    if (Fire(ZO_NOTIFY_DROPDOWN_OPEN) == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();

    bool stop = false;
    if (m_provider && !m_noList)
        m_provider->RunDropDown(index, GetWindowRect(), stop);
    if (probe.IsGone())
        return ZoSurvived<bool>::Gone();
    return !stop;
}

ZoFate ZoComboBox::TakeChoice(const ZoString& before)
{
    if (UpdateText() == ZoFate::Gone)
        return ZoFate::Gone;
    if (GetValueText() == before)
        return ZoFate::Alive;
    if (Fire(ZO_NOTIFY_DROPDOWN_CHANGED) == ZoFate::Gone)
        return ZoFate::Gone;
    return HideSuggestions();
}

// `execute` is the setting as the list closed: the notices that follow may change it.
ZoFate ZoComboBox::LeaveDropDown(bool execute)
{
    const ZoWndDeleteProbe probe(this);
    SetDropDownOpen(false);
    m_listClosedStopwatch.Start();
    Invalidate();

    // A loss of the focus was ignored while the list was open, and is made up for now.
    if (const ZoWndPtr focused = ZoGetFocusWnd(ZoFocusDepth::Innermost); !focused)
        SetFocus();
    else if (!HasFocusWithin(/*includeDescendants=*/true))
        OnKillFocus(focused);

    if (!probe.IsGone() && !execute)
    {
        MoveCaretToEnd();
        ActivateEditing(ZoEditSelectMode::Keep);
    }
    return probe.Fate();
}

ZoFate ZoComboBox::AnnounceListClosed(bool execute)
{
    if (Fire(ZO_NOTIFY_DROPDOWN_CLOSE) == ZoFate::Gone)
        return ZoFate::Gone;

    // A choice made with Tab moves on to the next control instead.
    if (execute && !ZoIsKeyDown(VK_TAB))
        return Fire(ZO_NOTIFY_EXECUTE);
    return ZoFate::Alive;
}

ZoString ZoComboBox::GetValueText() const
{
    ZoStringArray values;
    if (m_provider)
        m_provider->GetValues(values);
    return values.Join(m_separator);
}

void ZoComboBox::SetValues(const ZoString& text, const ZoStringArray* choices)
{
    if (!m_provider)
        return;

    ZoStringArray values;
    values.Split(text, m_separator);
    m_provider->SetValues(values, choices);
}

ZoFate ZoComboBox::UpdateText()
{
    Invalidate();
    // A change that the text's own notice makes is shown when that notice returns.
    if (std::exchange(m_updatingText, true))
        return ZoFate::Alive;

    // The flag is the object's, and is cleared also when only the window was destroyed.
    const ZoWndDeleteProbe probe(this);
    static_cast<void>(AssignText(GetValueText(), ZoEditNotify::IfChanged, ZoEditInput::Plain));
    if (!probe.IsDeleted())
        m_updatingText = false;
    return probe.Fate();
}

bool ZoComboBox::HasFocusWithin(bool includeDescendants) const
{
    return HasFocus(includeDescendants, /*includeWindowless=*/true);
}
