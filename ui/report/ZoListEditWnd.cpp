#include "ui/report/ZoListEditWnd.h"

#include "core/containers/ZoStringArraySort.h"
#include "core/host/HostServices.h"
#include "core/host/ZoBoundaryGuard.h"
#include "core/host/ZoTranslate.h"
#include "ui/controls/menu/ZoMenuManager.h"
#include "ui/edit/ZoComboBox.h"
#include "ui/report/ZoColumnReportCtrl.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <utility>

namespace
{
// Between the combo box and the rows; follows the DPI.
constexpr int kGap = 2;
// The editor asks for this much room for its header and rows, in lines of text.
constexpr int kIdealListLines = 10;

ReportCheck ToCheck(int state)
{
    if (state == ZoListEditValue::kChecked)
        return ReportCheck::Checked;
    return state == ZoListEditValue::kMixed ? ReportCheck::Mixed : ReportCheck::Unchecked;
}

int ToState(ReportCheck check)
{
    if (check == ReportCheck::Checked)
        return ZoListEditValue::kChecked;
    return check == ReportCheck::Mixed ? ZoListEditValue::kMixed : ZoListEditValue::kUnchecked;
}
} // namespace

// The combo box's list: a menu of the choices.
class ZoListEditWnd::CChoiceMenu final : public IComboBoxDropDown
{
public:
    explicit CChoiceMenu(ZoComboBox& comboBox) : m_comboBox(comboBox) {}

    void GetValues(ZoStringArray& values) const override { values.Append(m_values); }

    void SetValues(const ZoStringArray& values, const ZoStringArray* choices, int /*flags*/) override
    {
        m_values = values;
        if (choices)
            m_choices = *choices;
    }

    void RunDropDown(int /*index*/, const ZoRect& screenRect, bool& stop, bool /*modal*/) override
    {
        // Without a choice, what has been typed stays.
        m_values = {m_comboBox.GetText()};
        if (m_choices.IsEmpty())
            return;

        ZoMenuManager manager;
        IZoMenu* menu = manager.CreateMenu(&m_comboBox);
        for (int index = 0; index < m_choices.GetCount(); ++index)
            menu->AddItem(index, EscapeMnemonics(m_choices[index]));

        const ZoWndDeleteProbe probe(&m_comboBox);
        m_runningMenu = &manager;
        const int chosen = manager.Track(screenRect).choice.commandId;
        stop = probe.IsGone();
        if (stop)
            return;

        m_runningMenu = nullptr;
        if (m_choices.IsValidIndex(chosen))
            m_values = {m_choices[chosen]};
    }

    void CloseDropDown() override
    {
        if (m_runningMenu)
            m_runningMenu->Dismiss();
    }

private:
    static ZoString EscapeMnemonics(ZoString text)
    {
        text.ReplaceMulti({{L"&", L"&&"}});
        return text;
    }

    ZoComboBox& m_comboBox;
    ZoStringArray m_values;
    ZoStringArray m_choices;
    ZoMenuManager* m_runningMenu = nullptr;
};

// The rows. Like the combo box above them, they report Enter and Esc.
class ZoListEditWnd::CRowList final : public ZoColumnReportCtrl
{
public:
    using ZoColumnReportCtrl::OnKeyDown;

    bool WantsKey(UINT key) const override { return key == VK_ESCAPE || ZoColumnReportCtrl::WantsKey(key); }

    void OnKeyDown(UINT key, UINT repeat, UINT flags) override
    {
        if (key == VK_RETURN)
            static_cast<void>(Fire(ZO_NOTIFY_EXECUTE));
        else if (key == VK_ESCAPE)
            static_cast<void>(Fire(ZO_NOTIFY_CANCEL));
        else
            ZoColumnReportCtrl::OnKeyDown(key, repeat, flags);
    }
};

ZoListEditWnd::ZoListEditWnd() = default;

ZoListEditWnd::~ZoListEditWnd() = default;

ZoColumnReportCtrl* ZoListEditWnd::GetList() const
{
    return m_list.Get();
}

ZoComboBox* ZoListEditWnd::GetComboBox() const
{
    return m_comboBox.Get();
}

void ZoListEditWnd::OnInitialize()
{
    ZoControlWnd::OnInitialize();
    CreateComboBox();
    CreateList();

    for (ZoCallbackWnd* child : std::initializer_list<ZoCallbackWnd*>{GetComboBox(), GetList()})
    {
        AddCallback(*child, *this, ZO_NOTIFY_CANCEL,
                    [](ZoListEditWnd& self) { static_cast<void>(self.Fire(ZO_NOTIFY_CANCEL)); });
        AddCallback(*child, *this, ZO_NOTIFY_KILLFOCUS, &ZoListEditWnd::OnChildFocusLost);
    }
    FillList();
}

void ZoListEditWnd::CreateComboBox()
{
    auto comboBox = std::make_unique<ZoComboBox>();
    comboBox->Create(this);
    comboBox->Options().consumeEnter = true;
    m_choiceMenu = std::make_unique<CChoiceMenu>(*comboBox);
    comboBox->SetDropDownProvider(m_choiceMenu.get());

    m_comboBox = AddOwnedControl(std::move(comboBox));
    AddCallback(*m_comboBox, *this, ZO_NOTIFY_EXECUTE, &ZoListEditWnd::OnNameEntered);
}

void ZoListEditWnd::CreateList()
{
    std::unique_ptr<ZoColumnReportCtrl> list = std::make_unique<CRowList>();
    list->Create(this, {});
    list->SetBorder(true);
    list->SetCheckBoxes(true);
    list->SetSingleSelection(true);

    m_list = AddOwnedControl(std::move(list));
    AddCallback(*m_list, *this, ZO_NOTIFY_CHECK_CHANGED, &ZoListEditWnd::OnRowChecked);
    AddCallback(*m_list, *this, ZO_NOTIFY_EXECUTE,
                [](ZoListEditWnd& self) { static_cast<void>(self.Fire(ZO_NOTIFY_EXECUTE)); });
}

void ZoListEditWnd::OnLayout(CLayoutHelper& layout)
{
    if (!m_comboBox || !m_list)
        return;

    LayoutTop(m_comboBox, layout, ZoScale(kGap));
    LayoutFill(m_list, layout);
    static_cast<void>(m_list->SizeColumns(0, 0, ReportColumnSizing::Equal));
}

SIZE& ZoListEditWnd::GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* request)
{
    if (!m_comboBox)
        return ZoControlWnd::GetIdealSize(ideal, request);

    ZoSize size = m_comboBox->GetIdealSize(request);
    size.cy += ZoScale(kGap) + GetTextLinesHeight(kIdealListLines);
    return ideal = size;
}

void ZoListEditWnd::OnSetFocus(ZoByValue<ZoWndPtr> previous)
{
    const ZoReceivedCopy received(previous);
    ZoGuardBoundary(L"ZoListEditWnd::OnSetFocus", [&] {
        if (m_comboBox)
            m_comboBox->SetFocus();
    });
}

void ZoListEditWnd::OnChildFocusLost()
{
    if (!HasFocus(/*includeDescendants=*/true, /*includeWindowless=*/true))
        static_cast<void>(Fire(ZO_NOTIFY_KILLFOCUS));
}

void ZoListEditWnd::SetValue(const ZoString& text, const ZoStringArray* choices)
{
    ParseValue(text);
    if (choices)
    {
        m_choices = *choices;
        ZoStringArraySort(m_choices);
        if (m_comboBox)
        {
            m_comboBox->SetValues({}, &m_choices);
            static_cast<void>(m_comboBox->UpdateText()); // a child of this window, followed by its pointer
        }
    }
    m_value.MergeChoices(m_choices);
    FillList();
}

void ZoListEditWnd::SetDisplayMode(DisplayMode mode)
{
    if (std::exchange(m_displayMode, mode) != mode)
        FillList();
}

void ZoListEditWnd::FillList()
{
    if (!m_list)
        return;

    // The list is this window's own child, whose changes reach only this window.
    static_cast<void>(m_list->RaiseChange(REPORT_CHANGE_BEGIN));
    static_cast<void>(m_list->ClearItems());
    if (ZoReportCtrlHeader* header = m_list->GetHeader())
        header->RemoveAllColumns();
    m_list->AddColumn(ZoTranslate(L"Name"));

    const bool showChoices = m_displayMode == DisplayMode::Choices;
    for (const ZoListEditValue::Entry& entry : showChoices ? m_value.LookUpChoices(m_choices) : m_value.GetEntries())
    {
        if (entry.name.IsEmpty() && !showChoices)
            continue;

        std::unique_ptr<ZoReportCtrlItem> row = m_list->CreateItem();
        row->SetText(entry.name);
        row->SetCheck(ToCheck(entry.state));
        m_list->InsertItem(std::move(row));
    }
    static_cast<void>(m_list->RaiseChange(REPORT_CHANGE_CHECKED));
    static_cast<void>(m_list->SizeColumns(0, 0, ReportColumnSizing::Equal));
}

// Enter on an empty combo box means that the user is done.
void ZoListEditWnd::OnNameEntered()
{
    ZoString name = m_comboBox->GetText();
    name.Trim();
    if (name.IsEmpty())
    {
        static_cast<void>(Fire(ZO_NOTIFY_EXECUTE));
        return;
    }

    m_value.SetState(name, ZoListEditValue::kChecked);
    // A child of this window, followed by its pointer.
    static_cast<void>(m_comboBox->AssignText({}, ZoEditNotify::IfChanged, ZoEditInput::Plain));
    FillList();
    // The list is this window's own child, whose notices reach only this window's handlers.
    static_cast<void>(
        m_list->SelectItem(m_list->FindChildByText(name, &m_list->GetRoot(), ReportTextMatch::IgnoreCase)));
    static_cast<void>(Fire(ZO_NOTIFY_EDIT_CHANGED));
}

void ZoListEditWnd::OnRowChecked(ZoCallbackEvent& event)
{
    const auto& row = *reinterpret_cast<const ZoReportCtrlItem*>(event.data);
    const int state = ToState(row.GetCheck());
    if (m_displayMode == DisplayMode::Choices)
        m_value.SetState(row.GetText(), state);
    else
        m_value.SetStateOfNamedEntry(m_list->GetItemIndex(&row), state);
    static_cast<void>(Fire(ZO_NOTIFY_EDIT_CHANGED));
}
