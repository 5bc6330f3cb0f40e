#pragma once

#include "core/containers/ZoOwnedPtr.h"
#include "core/containers/ZoStringArray.h"
#include "ui/edit/IComboBoxDropDown.h"
#include "ui/report/IUniversalEditNotification.h"
#include "ui/window/ZoControlsWnd.h"
#include "ui/window/ZoFate.h"

#include <optional>

class ZoCheckbox;
class ZoComboBox;
class ZoListEditWnd;

// A small native window that edits one value, which passes in and out as text. It hosts and owns the control that
// suits the kind of value, and tells its owner when the user wants to move on or is done.
class CUniversalEditCtrl : public ZoControlsWnd
{
public:
    enum class Kind
    {
        Text,
        MultiLineText,
        Choice,
        // Names with check states, in the text form of ZoListEditWnd.
        List,
        // Up and Down stay with the combo box.
        ChoiceWithArrowKeys,
        // These two are edited like Choice; only the owner tells them apart.
        SecondChoice,
        ThirdChoice,
        // "1" or "0".
        Check,
    };

    // With `handlesEnter`, a text box keeps the key from the dialog around it.
    explicit CUniversalEditCtrl(bool handlesEnter) : m_handlesEnter(handlesEnter) {}
    ~CUniversalEditCtrl() override;

    // Options.
    // Not owned; null for none.
    void SetNotificationTarget(IUniversalEditNotification* target) { m_target = target; }
    // For a text box that is yet to be created.
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // Asks the owner to open the combo box's list as soon as it has shown the editor.
    bool GetDropDownOnStart() const { return m_dropDownOnStart; }
    void SetDropDownOnStart(bool on) { m_dropDownOnStart = on; }

    // One of these makes the window, hidden and without a size, and the child for its kind. Create is for Kind::Text.
    bool Create(const ZoWndPtr& parent, bool password, bool validateInput);
    bool CreateMultiLine(const ZoWndPtr& parent);
    bool CreateChoice(const ZoWndPtr& parent, ZoOwnedPtr<IComboBoxDropDown> choiceEditor, Kind kind = Kind::Choice);
    bool CreateList(const ZoWndPtr& parent);
    bool CreateCheck(const ZoWndPtr& parent, const ZoString& caption);

    Kind GetKind() const { return m_kind; }
    // The control that does the editing; null while there is no window.
    ZoWndPtr GetChild() const;
    // Null for the kinds that have none.
    ZoComboBox* GetComboBox() const;
    UniversalEditEndReason GetEndReason() const { return m_endReason; }

    // As one text, the values are joined with ';'. Only the list and the choice kinds look at the choices.
    void SetValue(const ZoString& text, const ZoStringArray* choices = nullptr);
    void SetValues(const ZoStringArray& values, const ZoStringArray* choices = nullptr);
    ZoString GetValue() const;
    ZoStringArray GetValues() const;
    // The first value that was ever set.
    ZoString GetFirstValue() const { return m_firstValue.value_or(ZoString()); }

    // ZoControlsWnd
    bool PreTranslateMessage(MSG* message) override;
    void OnLayout(CLayoutHelper& layout) override;
    using ZoWndEvents::OnSetFocus;
    void OnSetFocus(ZoByValue<ZoWndPtr> previous) override;
    using ZoWndEvents::OnKillFocus;
    void OnKillFocus(ZoByValue<ZoWndPtr> next) override;
    void OnUninitialize() override;
    using ZoWnd::GetIdealSize;
    SIZE& GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* request = nullptr) override;
    void SetFocus() override;

protected:
    // The handlers of the children's notifications.
    virtual void OnEditChanged();
    virtual void OnEditKillFocus();
    // The combo box's text was edited.
    virtual void OnChildChanged1() { static_cast<void>(Notify(UNIVERSAL_EDIT_CHANGED)); }
    // A choice was made in its list.
    virtual void OnChildChanged2() { static_cast<void>(Notify(UNIVERSAL_EDIT_CHANGED)); }
    // Its list drops down.
    virtual void OnChildEvent() { static_cast<void>(Notify(UNIVERSAL_EDIT_OTHER)); }
    virtual void OnEditExecute();
    virtual void OnEditCancel();
    virtual void OnChildFocusLost();
    // The check box was toggled.
    virtual void OnChildChanged3() { static_cast<void>(Notify(UNIVERSAL_EDIT_CHANGED)); }

private:
    bool CreateWindowFor(Kind kind, const ZoWndPtr& parent);
    bool CreateTextBox(Kind kind, const ZoWndPtr& parent);
    void BindEndKeys(ZoCallbackWnd& child);
    void SetChoices(const ZoStringArray& values, const ZoStringArray* choices);

    bool IsTextOrList() const;
    bool IsMoveKey(UINT key) const;
    bool LeavesArrowKeysToOwner() const;
    // Answers what the owner does, and false when it cannot be told.
    // Tells the owner, which may delete this editor, and answers whether the owner took the code.
    ZoSurvived<bool> Notify(UniversalEditCode code, UINT key = 0);

    Kind m_kind = Kind::Text;
    bool m_handlesEnter;
    bool m_readOnly = false;
    bool m_dropDownOnStart = false;
    IUniversalEditNotification* m_target = nullptr;

    ZoRect m_lastLayoutRect;
    std::optional<ZoString> m_firstValue;
    UniversalEditEndReason m_endReason = UNIVERSAL_EDIT_END_NONE;
    // On its way in, the focus leaves the child for a moment; that is no loss.
    bool m_inSetFocus = false;

    // At most one of the four exists.
    ZoTypedWndPtr<ZoEditCtrl> m_textBox;
    ZoTypedWndPtr<ZoCheckbox> m_checkbox;
    ZoTypedWndPtr<ZoListEditWnd> m_list;
    ZoTypedWndPtr<ZoComboBox> m_comboBox;
    ZoOwnedPtr<IComboBoxDropDown> m_choiceEditor;
};
