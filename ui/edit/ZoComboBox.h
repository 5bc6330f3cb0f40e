#pragma once

#include "core/system/ZoTimer.h"
#include "core/text/ZoString.h"
#include "ui/edit/IComboBoxDropDown.h"
#include "ui/edit/ZoEditCtrl.h"

enum class ZoDropDownAction
{
    Open,
    Close,
};

// An edit control with a drop-down list. The list itself is a provider's, which the combo box does not own; the combo
// box shows the provider's values joined by a separator, and runs the list between its ZO_NOTIFY_DROPDOWN_ codes.
class ZoComboBox : public ZoEditCtrl
{
public:
    ZO_WND_CLASS(ZoComboBox, ZoEditCtrl);

    // Null for none.
    void SetDropDownProvider(IComboBoxDropDown* provider) { m_provider = provider; }
    void SetSeparator(const ZoString& separator) { m_separator = separator; }

    // After a drop-down, fire ZO_NOTIFY_EXECUTE instead of returning to editing.
    void SetExecuteOnChoice(bool execute) { m_executeOnChoice = execute; }

    // A drop-down only notifies, for an owner that shows a list of its own.
    void SetNoList(bool noList) { m_noList = noList; }

    // Opening returns when the list has closed again, and may destroy the control. False when there was nothing to
    // open or close, and when the control did not survive. `index` is the row to start on, or -1.
    bool DropDown(ZoDropDownAction action, int index);

    // The provider's values, joined.
    ZoString GetValueText() const;

    // Splits the text and hands the values to the provider. The control's own text follows with UpdateText.
    void SetValues(const ZoString& text, const ZoStringArray* choices);
    // Answers whether the control survived its text's notices.
    ZoFate UpdateText();

    // Runs from the moment at which the list last closed.
    const ZoTimer& GetListClosedStopwatch() const { return m_listClosedStopwatch; }

    virtual bool HasFocusWithin(bool includeDescendants) const;

    bool HasDropDown() const override { return true; }

protected:
    void OnDropDown() override { DropDown(IsDropDownOpen() ? ZoDropDownAction::Close : ZoDropDownAction::Open, -1); }

private:
    // The steps of a drop-down. The list answers false when its provider stopped the drop-down.
    ZoSurvived<bool> RunList(int index);
    ZoFate TakeChoice(const ZoString& before);
    ZoFate LeaveDropDown(bool execute);
    ZoFate AnnounceListClosed(bool execute);

    ZoTimer m_listClosedStopwatch;
    IComboBoxDropDown* m_provider = nullptr;
    ZoString m_separator = L";";
    bool m_updatingText = false;
    bool m_executeOnChoice = false;
    bool m_noList = false;
};
