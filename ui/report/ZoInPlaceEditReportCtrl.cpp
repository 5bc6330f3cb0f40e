#include "ui/report/ZoInPlaceEditReportCtrl.h"

#include "ui/edit/ZoComboBox.h"
#include "ui/report/CUniversalEditCtrl.h"
#include "ui/report/InPlaceEditorPlacement.h"
#include "ui/report/ZoReportItemProbe.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <utility>

namespace
{
constexpr int kEditorRevealMargin = 12;
constexpr int kNoListRow = -1;
} // namespace

ZoInPlaceEditReportCtrl::~ZoInPlaceEditReportCtrl()
{
    if (m_editor)
        m_editor->SetNotificationTarget(nullptr);
}

void ZoInPlaceEditReportCtrl::OnUninitialize()
{
    if (RemoveEditor() == ZoFate::Gone)
        return;

    ForgetEdit();
    ZoInPlaceFindReportCtrl::OnUninitialize();
}

CUniversalEditCtrl* ZoInPlaceEditReportCtrl::GetEditor() const
{
    return m_editor.Get();
}

bool ZoInPlaceEditReportCtrl::IsEditing(PendingEdit pending) const
{
    return m_editor || (pending == PendingEdit::Included && m_ending);
}

ZoString ZoInPlaceEditReportCtrl::GetCellText(const ZoReportCtrlItem* item, int column)
{
    return item ? item->GetText(column) : ZoString();
}

ZoRect ZoInPlaceEditReportCtrl::GetEditRect(ZoReportItemSpan items, int column)
{
    return !items.empty() && items.front() ? ClientToContent(GetCellTextRect(*items.front(), column)) : ZoRect();
}

std::unique_ptr<CUniversalEditCtrl> ZoInPlaceEditReportCtrl::CreateEditor(ZoReportItemSpan items, int column)
{
    if (items.empty())
        return nullptr;

    auto editor = std::make_unique<CUniversalEditCtrl>(/*handlesEnter=*/true);
    if (!editor->Create(this, /*password=*/false, /*validateInput=*/false))
        return nullptr;
    editor->SetValue(GetCellText(items.front(), column));
    return editor;
}

bool ZoInPlaceEditReportCtrl::SetItemsText(ZoReportItemSpan items, int column, const ZoString& text)
{
    // An item of a derived class may tell the owner of its new text.
    const ZoWndDeleteProbe probe(this);
    const ZoReportWeakItems targets(*this, items);
    for (int index = 0; !probe.IsDeleted() && index < targets.GetCount(); ++index)
    {
        if (ZoReportCtrlItem* item = targets.Get(index))
            item->SetText(text, column);
    }
    return true;
}

ZoSurvived<bool> ZoInPlaceEditReportCtrl::WriteItemsText(ZoReportItemSpan items, int column, const ZoString& text)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { return SetItemsText(items, column, text); });
}

// False also when the control did not survive.
bool ZoInPlaceEditReportCtrl::BeginEdit(ZoReportCtrlItem* item, int column)
{
    if (!item)
    {
        const ZoSurvived<bool> begun = EditItems(GetSelectedItems(), column);
        return !begun.IsGone() && begun.Value();
    }

    const ZoReportItemProbe probe(*this, item);
    static_cast<void>(Reveal(item, {.withChildren = true}));
    if (probe.IsItemGone() || HighlightOnPress(item, {.reveal = true}) == ZoFate::Gone || probe.IsItemGone())
        return false;
    const ZoSurvived<bool> begun = EditItems({&item, 1}, column);
    return !begun.IsGone() && begun.Value();
}

ZoSurvived<bool> ZoInPlaceEditReportCtrl::EditItem(ZoReportCtrlItem* item, int column)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { return BeginEdit(item, column); });
}

// False also when the control did not survive.
bool ZoInPlaceEditReportCtrl::BeginEditOnItems(ZoReportItemSpan items, int column)
{
    const ZoWndDeleteProbe probe(this);
    const ZoReportWeakItems targets(*this, items);
    if (StopEditing() == ZoFate::Gone || probe.IsGone() || !targets.GetFirst())
        return false;

    if (column == kNoColumn)
        column = m_cellColumn;
    if (!IsEditingEnabled(targets.GetRemaining(), column) || probe.IsGone())
        return false;

    m_beginning = true;
    ZoSurvived<bool> begun = OpenEditor(targets, column);
    if (!begun.IsGone() && begun.Value())
        begun = ShowEditor();
    if (begun.IsGone())
        return false;
    if (!begun.Value() && RemoveEditor() == ZoFate::Gone)
        return false;

    m_beginning = false;
    if (!begun.Value())
        ForgetEdit();
    return begun.Value();
}

ZoSurvived<bool> ZoInPlaceEditReportCtrl::EditItems(ZoReportItemSpan items, int column)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { return BeginEditOnItems(items, column); });
}

// An editor is opened only while the window lives.
ZoSurvived<bool> ZoInPlaceEditReportCtrl::OpenEditor(const ZoReportWeakItems& items, int column)
{
    // Gaining the focus may select an item, and so reach the owner.
    const ZoWndDeleteProbe probe(this);
    SetFocus();
    if (probe.IsDeleted())
        return ZoSurvived<bool>::Gone();
    if (!probe.IsGone() && RemoveEditor() == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();
    if (probe.IsGone())
        return false;
    if (UpdateLayout() == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();
    if (!items.GetFirst())
        return false;

    m_ending = false;
    m_editItems = items;
    m_editColumn = m_cellColumn = column;
    m_cellItem = items.GetFirst();
    SetWheelBlocked(true);

    std::unique_ptr<CUniversalEditCtrl> editor = CreateEditor(items.GetRemaining(), column);
    if (probe.IsDeleted())
        return ZoSurvived<bool>::Gone();
    if (probe.IsGone() || !editor || !editor->IsWindow())
        return false;

    editor->SetNotificationTarget(this);
    m_startText = editor->GetValue();
    m_editor = AddOwnedControl(std::move(editor));
    return true;
}

ZoSurvived<bool> ZoInPlaceEditReportCtrl::ShowEditor()
{
    // The editor goes with the control, so its pointer stops the steps; the probe tells which of the two went.
    const ZoReportItemProbe probe(*this);
    const ZoTypedWndPtr<CUniversalEditCtrl> editor = m_editor;
    const ZoRect cell = GetEditRect(m_editItems.GetRemaining(), m_editColumn);
    const ZoRect rect = PlaceEditorOverCell(cell, editor->GetIdealSize(), GetItemArea().Size());
    if (ScrollRectIntoView(rect, ReportReveal::NearestOrStart, kEditorRevealMargin, ReportScroll::Jump).IsGone() ||
        probe.IsGone())
        return ZoSurvived<bool>::Gone();
    if (!editor)
        return false;

    DestroyTooltip();
    editor->SetWindowPos(FitEditorIntoView(ContentToClient(rect), GetItemArea()), 0);
    if (editor)
        editor->SetVisible(true);
    if (editor)
        editor->SetFocus();
    if (editor && editor->GetDropDownOnStart() && editor->GetComboBox())
        editor->GetComboBox()->DropDown(ZoDropDownAction::Open, kNoListRow);
    if (editor)
        Update();
    if (probe.IsGone())
        return ZoSurvived<bool>::Gone();
    return true;
}

// The editor may hold the focus, and handing it on may reach the owner.
ZoFate ZoInPlaceEditReportCtrl::RemoveEditor()
{
    if (!m_editor)
        return ZoFate::Alive;
    return ZoWatched(ZoReportItemProbe(*this), [&] { RemoveControl(std::exchange(m_editor, nullptr)); });
}

void ZoInPlaceEditReportCtrl::ForgetEdit()
{
    m_editItems = {};
    m_editColumn = kNoColumn;
    m_cellItem = nullptr;
    SetWheelBlocked(false);
}

void ZoInPlaceEditReportCtrl::EndEdit(UniversalEditEndReason reason)
{
    if (std::exchange(m_ending, true))
        return;

    const ZoReportWeakItems items = m_editItems;
    const int column = m_editColumn;
    const std::optional<ZoString> text = GetTextToWriteBack(reason);
    if (RemoveEditor() == ZoFate::Gone)
        return;

    ClearHighlight();
    ForgetEdit();
    OnMouseClickCancel();

    const ZoReportItemArray targets = items.GetRemaining();
    if (text && !targets.IsEmpty())
    {
        const ZoSurvived<bool> changed = WriteItemsText(targets, column, *text);
        if (changed.IsGone())
            return;
        if (changed.Value() && RaiseChange(REPORT_CHANGE_TEXT) == ZoFate::Gone)
            return;
    }

    m_ending = false;
    if (IsWindow())
        SetFocus();
}

// Enter writes even an unchanged text, which gives all the edited items that of the first.
std::optional<ZoString> ZoInPlaceEditReportCtrl::GetTextToWriteBack(UniversalEditEndReason reason)
{
    if (!m_editor || reason == UNIVERSAL_EDIT_END_CANCEL)
        return std::nullopt;

    const ZoString text = m_editor->GetValue();
    if (text != m_startText || m_editor->GetEndReason() == UNIVERSAL_EDIT_END_ACCEPT || CommitsUnchangedText(text))
        return text;
    return std::nullopt;
}

ZoFate ZoInPlaceEditReportCtrl::FinishEdit(UniversalEditEndReason reason)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { EndEdit(reason); });
}

// The slot ends with the edit's end, so the fate is its wrapper's to tell.
void ZoInPlaceEditReportCtrl::CancelEdit()
{
    if (IsEditing(PendingEdit::Excluded))
        static_cast<void>(FinishEdit(UNIVERSAL_EDIT_END_NONE));
}

// The editor learns whether it survived from a probe of its own.
bool ZoInPlaceEditReportCtrl::OnUniversalEditNotify(CUniversalEditCtrl& editor, UniversalEditCode code, UINT key)
{
    if (!m_editor)
        return false;

    if (code == UNIVERSAL_EDIT_END || code == UNIVERSAL_EDIT_FOCUS_LOST)
        static_cast<void>(FinishEdit(editor.GetEndReason()));
    else if (code == UNIVERSAL_EDIT_MOVE)
        static_cast<void>(MoveEditWithKey(key));
    return true;
}

void ZoInPlaceEditReportCtrl::OnChange(std::uint32_t flags)
{
    // The editor would no longer lie over its cell.
    if (((flags & REPORT_CHANGE_SCROLL) != 0) && !m_beginning)
    {
        if (StopEditing() == ZoFate::Gone)
            return;
    }
    ZoInPlaceFindReportCtrl::OnChange(flags);
}

void ZoInPlaceEditReportCtrl::OnItemDestroyed(ZoReportCtrlItem& item)
{
    if (m_cellItem == &item)
        m_cellItem = nullptr;
    ZoInPlaceFindReportCtrl::OnItemDestroyed(item);
}
