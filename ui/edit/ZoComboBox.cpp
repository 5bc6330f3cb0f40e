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
        return RunList(index) && TakeChoice(before) && LeaveDropDown();
    }

    Invalidate();
    if (m_provider)
        m_provider->CloseDropDown();
    return true;
}

bool ZoComboBox::RunList(int index)
{
    const ZoWndDeleteProbe probe(this);
    SetFocus();
    if (!probe.IsGone())
        HideSuggestions();
    if (probe.IsGone())
        return false;

    SetDropDownOpen(true);
    Invalidate();
    FireCallback(ZO_NOTIFY_DROPDOWN_OPEN);

    bool stop = false;
    if (!probe.IsGone() && m_provider && !m_noList)
        m_provider->RunDropDown(index, GetWindowRect(), stop);
    return !stop && !probe.IsGone();
}

bool ZoComboBox::TakeChoice(const ZoString& before)
{
    const ZoWndDeleteProbe probe(this);
    UpdateText();
    if (!probe.IsGone() && GetValueText() != before)
    {
        FireCallback(ZO_NOTIFY_DROPDOWN_CHANGED);
        if (!probe.IsGone())
            HideSuggestions();
    }
    return !probe.IsGone();
}

bool ZoComboBox::LeaveDropDown()
{
    const ZoWndDeleteProbe probe(this);
    const bool execute = m_executeOnChoice;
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
    if (probe.IsGone())
        return false;

    FireCallback(ZO_NOTIFY_DROPDOWN_CLOSE);

    // A choice made with Tab moves on to the next control instead.
    if (!probe.IsGone() && execute && !ZoIsKeyDown(VK_TAB))
        FireCallback(ZO_NOTIFY_EXECUTE);
    return true;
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

void ZoComboBox::UpdateText()
{
    Invalidate();
    if (std::exchange(m_updatingText, true))
        return;

    const ZoWndDeleteProbe probe(this);
    SetText(GetValueText());
    if (!probe.IsDeleted())
        m_updatingText = false;
}

bool ZoComboBox::HasFocusWithin(bool includeDescendants) const
{
    return HasFocus(includeDescendants, /*includeWindowless=*/true);
}
