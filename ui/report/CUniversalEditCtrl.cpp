#include "ui/report/CUniversalEditCtrl.h"

#include "core/host/ZoBoundaryGuard.h"
#include "core/text/ZoNumberText.h"
#include "ui/controls/ZoCheckbox.h"
#include "ui/edit/ZoComboBox.h"
#include "ui/report/ZoListEditWnd.h"
#include "ui/window/ZoKeyboard.h"
#include "ui/window/ZoNotify.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndQueries.h"

#include <algorithm>
#include <utility>

namespace
{
// The editor is a native window of its own, so that it lies above the cells that the report control draws and gets the
// keys before the dialog around it does (PreTranslateMessage). It never activates its top-level window.
constexpr wchar_t kWindowClass[] = L"Quorvane Universal Edit Class";
constexpr wchar_t kSeparator[] = L";";
constexpr int kIdealWidthInCharacters = 12;
// A note edited over a single row still gets room for a few lines; the owner's edit rectangle is only the least.
constexpr int kMinMultiLineCount = 6;
} // namespace

CUniversalEditCtrl::~CUniversalEditCtrl()
{
    Destroy();
}

bool CUniversalEditCtrl::CreateWindowFor(Kind kind, const ZoWndPtr& parent)
{
    if (!ZoControlsWnd::Create(WS_EX_NOACTIVATE, kWindowClass, L"", WS_CHILD | WS_CLIPCHILDREN, {}, parent))
        return false;

    m_kind = kind;
    // The first layout of the new window must place its child, whatever rectangle an earlier window had.
    m_lastLayoutRect = {};
    return true;
}

void CUniversalEditCtrl::BindEndKeys(ZoCallbackWnd& child)
{
    AddCallback(child, *this, ZO_NOTIFY_EXECUTE, &CUniversalEditCtrl::OnEditExecute);
    AddCallback(child, *this, ZO_NOTIFY_CANCEL, &CUniversalEditCtrl::OnEditCancel);
}

bool CUniversalEditCtrl::CreateTextBox(Kind kind, const ZoWndPtr& parent)
{
    if (!CreateWindowFor(kind, parent))
        return false;

    m_textBox = CreateEditCtrl({});
    m_textBox->WindowOptions().idealWidthInCharacters = kIdealWidthInCharacters;
    ZoEditCtrlOptions& options = m_textBox->Options();
    options.multiLine = kind == Kind::MultiLineText;
    options.readOnly = m_readOnly ? ZoEditReadOnly::DisplayOnly : ZoEditReadOnly::Editable;
    // Without it, Enter would also reach the dialog that holds the report control, and end it.
    options.consumeEnter = m_handlesEnter;

    BindEndKeys(*m_textBox);
    AddCallback(*m_textBox, *this, ZO_NOTIFY_KILLFOCUS, &CUniversalEditCtrl::OnEditKillFocus);
    AddCallback(*m_textBox, *this, ZO_NOTIFY_EDIT_CHANGED, &CUniversalEditCtrl::OnEditChanged);
    return true;
}

bool CUniversalEditCtrl::Create(const ZoWndPtr& parent, bool password, bool validateInput)
{
    if (!CreateTextBox(Kind::Text, parent))
        return false;

    m_textBox->Options().password = password;
    m_textBox->Options().validateInput = validateInput;
    return true;
}

bool CUniversalEditCtrl::CreateMultiLine(const ZoWndPtr& parent)
{
    return CreateTextBox(Kind::MultiLineText, parent);
}

bool CUniversalEditCtrl::CreateChoice(const ZoWndPtr& parent, ZoOwnedPtr<IComboBoxDropDown> choiceEditor, Kind kind)
{
    if (!choiceEditor || !CreateWindowFor(kind, parent))
        return false;

    m_choiceEditor = std::move(choiceEditor);
    m_comboBox = AddOwnedControl(std::make_unique<ZoComboBox>());
    m_comboBox->Create(this);
    m_comboBox->SetDropDownProvider(m_choiceEditor.Get());
    m_comboBox->Options().consumeEnter = m_handlesEnter;

    BindEndKeys(*m_comboBox);
    AddCallback(*m_comboBox, *this, ZO_NOTIFY_KILLFOCUS, &CUniversalEditCtrl::OnChildFocusLost);
    AddCallback(*m_comboBox, *this, ZO_NOTIFY_EDIT_CHANGED, &CUniversalEditCtrl::OnChildChanged1);
    AddCallback(*m_comboBox, *this, ZO_NOTIFY_DROPDOWN_CHANGED, &CUniversalEditCtrl::OnChildChanged2);
    AddCallback(*m_comboBox, *this, ZO_NOTIFY_DROPDOWN_OPEN, &CUniversalEditCtrl::OnChildEvent);
    return true;
}

bool CUniversalEditCtrl::CreateList(const ZoWndPtr& parent)
{
    if (!CreateWindowFor(Kind::List, parent))
        return false;

    auto list = std::make_unique<ZoListEditWnd>();
    static_cast<ZoControlWnd&>(*list).Create(this);
    m_list = AddOwnedControl(std::move(list));

    // The list editor reports the same as a text box does, for the whole of itself.
    BindEndKeys(*m_list);
    AddCallback(*m_list, *this, ZO_NOTIFY_KILLFOCUS, &CUniversalEditCtrl::OnEditKillFocus);
    AddCallback(*m_list, *this, ZO_NOTIFY_EDIT_CHANGED, &CUniversalEditCtrl::OnEditChanged);
    return true;
}

bool CUniversalEditCtrl::CreateCheck(const ZoWndPtr& parent, const ZoString& caption)
{
    if (!CreateWindowFor(Kind::Check, parent))
        return false;

    m_checkbox = AddOwnedControl(std::make_unique<ZoCheckbox>());
    m_checkbox->Create(this, caption);
    // A check box does not say when it loses the focus, so the editor keeps it.
    m_checkbox->SetTabStop(false);
    AddCallback(*m_checkbox, *this, ZO_NOTIFY_CLICK, &CUniversalEditCtrl::OnChildChanged3);
    return true;
}

void CUniversalEditCtrl::OnUninitialize()
{
    // The focus is handed back to the parent before the focused child goes; otherwise it would fall to no window at
    // all, and the keyboard would be dead until the user clicked. Taking the focus may reach the owner.
    const ZoWndDeleteProbe probe(this);
    if (const ZoWndPtr parent = GetParent();
        parent && HasFocus(/*includeDescendants=*/true, /*includeWindowless=*/true))
        parent->SetFocus();
    if (!probe.IsDeleted())
        ZoControlsWnd::OnUninitialize();
}

ZoWndPtr CUniversalEditCtrl::GetChild() const
{
    // Each kind has exactly one child, and it is the first.
    return GetControlAt(0);
}

ZoComboBox* CUniversalEditCtrl::GetComboBox() const
{
    return m_comboBox.Get();
}

void CUniversalEditCtrl::SetValue(const ZoString& text, const ZoStringArray* choices)
{
    SetValues(text.IsEmpty() ? ZoStringArray() : ZoStringArray{text}, choices);
}

void CUniversalEditCtrl::SetValues(const ZoStringArray& values, const ZoStringArray* choices)
{
    const ZoString text = values.Join(kSeparator);
    if (!m_firstValue)
        m_firstValue = text;

    if (m_textBox)
    {
        const ZoWndDeleteProbe probe(this);
        // The box's pointer and this probe tell what is left.
        static_cast<void>(m_textBox->AssignText(text, ZoEditNotify::IfChanged, ZoEditInput::Plain));
        // A single-line value stands selected, so that typing replaces it as in any cell editor; a note keeps its text
        // as it is. SetText has notified the owner, hence the probe.
        if (!probe.IsGone() && m_kind == Kind::Text)
            m_textBox->SelectAll();
    }
    else if (m_list)
    {
        m_list->SetValue(text, choices);
    }
    else if (m_comboBox)
    {
        SetChoices(values, choices);
    }
    else if (m_checkbox)
    {
        // Any number but 0 counts as checked; GetValues writes back "1" or "0".
        m_checkbox->SetCheck(ZoTextToInt(text) != 0 ? ZoCheckState::Checked : ZoCheckState::Unchecked);
    }
}

void CUniversalEditCtrl::SetChoices(const ZoStringArray& values, const ZoStringArray* choices)
{
    const ZoWndDeleteProbe probe(this);
    m_choiceEditor->SetValues(values, choices);
    // The provider holds the values; the combo box shows them joined, and its text change notifies the owner.
    if (m_comboBox->UpdateText() == ZoFate::Alive && !probe.IsGone())
        m_comboBox->SelectAll();
}

ZoString CUniversalEditCtrl::GetValue() const
{
    return GetValues().Join(kSeparator);
}

ZoStringArray CUniversalEditCtrl::GetValues() const
{
    ZoStringArray values;
    if (m_textBox)
        values.Add(m_textBox->GetText());
    else if (m_list)
        values.Add(m_list->GetValue());
    else if (m_comboBox)
        m_choiceEditor->GetValues(values);
    else if (m_checkbox)
        values.Add(m_checkbox->GetCheck() == ZoCheckState::Checked ? L"1" : L"0");
    return values;
}

SIZE& CUniversalEditCtrl::GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* request)
{
    const ZoWndPtr child = GetChild();
    if (!child)
        return ideal = {kNoIdealSize, kNoIdealSize};

    ZoSize size = child->GetIdealSize(request);
    if (m_kind == Kind::MultiLineText)
        size.cy = std::max(size.Height(), GetTextLinesHeight(kMinMultiLineCount));
    return ideal = size;
}

void CUniversalEditCtrl::OnLayout(CLayoutHelper& layout)
{
    const ZoWndPtr child = GetChild();
    // Every layout of the parent reaches here, but only a new rectangle places the child again: the step below takes
    // the focus, and would pull it back from the combo box's open list at each repaint.
    if (!child || layout.remaining.IsEmpty() || layout.remaining == m_lastLayoutRect)
        return;

    const ZoWndDeleteProbe probe(this);
    m_lastLayoutRect = layout.remaining;
    LayoutFill(child, layout);
    if (!probe.IsGone())
        // A new or moved editor brings its top-level window forward and takes the focus, so that the user can type at
        // once.
        BringToForeground(/*force=*/false);
}

void CUniversalEditCtrl::SetFocus()
{
    const ZoWndDeleteProbe probe(this);
    // On its way in, the focus passes through this window before the child takes it; the kill-focus handlers ignore
    // that moment.
    m_inSetFocus = true;
    ZoControlsWnd::SetFocus();
    if (!probe.IsDeleted())
        m_inSetFocus = false;
}

void CUniversalEditCtrl::OnSetFocus(ZoByValue<ZoWndPtr> previous)
{
    const ZoReceivedCopy received(previous);
    ZoGuardBoundary(L"CUniversalEditCtrl::OnSetFocus", [&] {
        // The check box takes no focus (see CreateCheck): this window holds it in the check box's place.
        if (const ZoWndPtr child = GetChild(); child && m_kind != Kind::Check)
            child->SetFocus();
    });
}

void CUniversalEditCtrl::OnKillFocus(ZoByValue<ZoWndPtr> next)
{
    const ZoReceivedCopy received(next);
    ZoGuardBoundary(L"CUniversalEditCtrl::OnKillFocus", [&] {
        if (m_kind == Kind::Check)
            OnChildFocusLost();
    });
}

bool CUniversalEditCtrl::PreTranslateMessage(MSG* message)
{
    return ZoGuardBoundary(L"CUniversalEditCtrl::PreTranslateMessage", false, [&]() -> bool {
        if (!message || message->message != WM_KEYDOWN)
            return false;

        const auto key = static_cast<UINT>(message->wParam);
        // Tab moves to the next cell unless the focused control uses it itself; when the owner does not move, Tab goes
        // on to the dialog as usual.
        if (key == VK_TAB)
        {
            const ZoWndPtr focused = ZoGetFocusWnd(ZoFocusDepth::Innermost);
            if (focused && focused->WantsKey(key))
                return false;
            const ZoSurvived<bool> moved = Notify(UNIVERSAL_EDIT_MOVE, key);
            return moved.IsGone() || moved.Value();
        }
        if (!IsMoveKey(key))
            return false;

        // The other move keys are taken even when the owner has nowhere to go, so that they never reach the dialog.
        static_cast<void>(Notify(UNIVERSAL_EDIT_MOVE, key));
        return true;
    });
}

bool CUniversalEditCtrl::IsMoveKey(UINT key) const
{
    switch (key)
    {
    // In a note these keys move inside the text. In a single line Page Up and Down mean nothing, and Home and End
    // keep their use unless Ctrl is held; those move the editor to another cell.
    case VK_PRIOR:
    case VK_NEXT:
        return m_kind != Kind::MultiLineText;
    case VK_HOME:
    case VK_END:
        return m_kind != Kind::MultiLineText && ZoIsKeyDown(VK_CONTROL);
    case VK_UP:
    case VK_DOWN:
        return LeavesArrowKeysToOwner();
    default:
        return false;
    }
}

bool CUniversalEditCtrl::LeavesArrowKeysToOwner() const
{
    // A single-line text box has no use for Up and Down. A combo box keeps them while its list or its suggestions are
    // open, with Shift, and for good in Kind::ChoiceWithArrowKeys.
    if (!m_comboBox)
        return m_kind == Kind::Text;
    return m_kind != Kind::ChoiceWithArrowKeys && !m_comboBox->IsDropDownOpen() &&
           !m_comboBox->IsSuggestionPopupVisible(ZoSuggestionRow::Any) && !ZoIsKeyDown(VK_SHIFT);
}

bool CUniversalEditCtrl::IsTextOrList() const
{
    return m_kind == Kind::Text || m_kind == Kind::MultiLineText || m_kind == Kind::List;
}

void CUniversalEditCtrl::OnEditChanged()
{
    if (IsTextOrList())
        static_cast<void>(Notify(UNIVERSAL_EDIT_CHANGED));
}

void CUniversalEditCtrl::OnEditKillFocus()
{
    // Only a focus that has left this window and the native windows inside it counts; a move between the list editor's
    // own children is no loss.
    if (IsTextOrList() && !m_inSetFocus && !HasFocus(/*includeDescendants=*/true, /*includeWindowless=*/false))
        static_cast<void>(Notify(UNIVERSAL_EDIT_FOCUS_LOST));
}

void CUniversalEditCtrl::OnChildFocusLost()
{
    // The combo box reports a loss when its list takes the focus; the focus is lost only when it went outside the
    // editor.
    if (!m_inSetFocus && !ZoIsDescendantWnd(ZoGetFocusWnd(ZoFocusDepth::Innermost), this, ZoParentChain::ThroughOwners))
        static_cast<void>(Notify(UNIVERSAL_EDIT_FOCUS_LOST));
}

void CUniversalEditCtrl::OnEditExecute()
{
    m_endReason = UNIVERSAL_EDIT_END_ACCEPT;
    // Ctrl+Enter accepts and goes on to the next cell in one step; the owner treats it as a move with the Enter key.
    if (ZoIsKeyDown(VK_CONTROL))
        static_cast<void>(Notify(UNIVERSAL_EDIT_MOVE, VK_RETURN));
    else
        static_cast<void>(Notify(UNIVERSAL_EDIT_END));
}

void CUniversalEditCtrl::OnEditCancel()
{
    m_endReason = UNIVERSAL_EDIT_END_CANCEL;
    static_cast<void>(Notify(UNIVERSAL_EDIT_END));
}

// The handlers that tell the owner end with it, so they leave the editor's fate to the caller of the handler.
ZoSurvived<bool> CUniversalEditCtrl::Notify(UniversalEditCode code, UINT key)
{
    // An editor that is being created or destroyed tells nothing: the owner would act on a window that is not there.
    if (!m_target || !IsCreated(/*includeParents=*/true))
        return false;

    return ZoWatched(ZoWndDeleteProbe(this), [&] { return m_target->OnUniversalEditNotify(*this, code, key); });
}
