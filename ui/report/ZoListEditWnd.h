#pragma once

#include "ui/report/ZoListEditValue.h"
#include "ui/window/ZoControlWnd.h"

#include <memory>

class ZoColumnReportCtrl;
class ZoComboBox;

// Edits a list value: a combo box that adds a typed or chosen name, above rows with check boxes. It owns both.
// It tells its owner of ZO_NOTIFY_EDIT_CHANGED, ZO_NOTIFY_EXECUTE (Enter), ZO_NOTIFY_CANCEL (Esc) and
// ZO_NOTIFY_KILLFOCUS; the owner's handlers may delete it.
class ZoListEditWnd : public ZoControlWnd
{
public:
    ZO_WND_CLASS(ZoListEditWnd, ZoControlWnd);

    // What there is a row for.
    enum class DisplayMode
    {
        Entries,
        Choices,
    };

    ZoListEditWnd();
    ~ZoListEditWnd() override;

    // Shows the value, with the choices that it lacks as unchecked entries. Null keeps the present choices.
    void SetValue(const ZoString& text, const ZoStringArray* choices);
    // The list value text.
    ZoString GetValue() const { return m_value.ToText(); }
    // Only replaces the value; the rows follow with FillList.
    bool ParseValue(const ZoString& text) { return m_value.Parse(text); }
    void FillList();

    void SetDisplayMode(DisplayMode mode);

    // Both are null unless the editor is a live window.
    ZoColumnReportCtrl* GetList() const;
    ZoComboBox* GetComboBox() const;

    // ZoControlWnd
    void OnInitialize() override;
    void OnLayout(CLayoutHelper& layout) override;
    using ZoWndEvents::OnSetFocus;
    void OnSetFocus(ZoByValue<ZoWndPtr> previous) override;
    using ZoWnd::GetIdealSize;
    SIZE& GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* request = nullptr) override;

private:
    class CChoiceMenu;
    class CRowList;

    void CreateComboBox();
    void CreateList();
    void OnNameEntered();
    void OnRowChecked(ZoCallbackEvent& event);
    void OnChildFocusLost();

    ZoListEditValue m_value;
    // Sorted.
    ZoStringArray m_choices;
    DisplayMode m_displayMode = DisplayMode::Entries;

    std::unique_ptr<CChoiceMenu> m_choiceMenu;
    ZoTypedWndPtr<ZoComboBox> m_comboBox;
    ZoTypedWndPtr<ZoColumnReportCtrl> m_list;
};
