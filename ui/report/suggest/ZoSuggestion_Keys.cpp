// The keys that a suggestion popup takes from its edit control: moving, accepting and escaping.

#include "ui/report/suggest/ZoSuggestion.h"

#include "ui/report/suggest/ZoSuggestionWnd.h"
#include "ui/window/ZoKeyboard.h"

bool ZoSuggestion::OnKeyDown(UINT key, bool /*ctrl*/, bool /*shift*/)
{
    if (!IsPopupVisible())
        return false;

    const bool shift = ZoIsKeyDown(VK_SHIFT);
    switch (key)
    {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
        if (shift || ZoIsKeyDown(VK_CONTROL))
            return false;
        OnMoveKey(key);
        return true;
    case VK_TAB:
        return (GetSelectedRow() != nullptr) && AcceptSelection();
    case VK_RETURN:
        return OnEnterKey(shift);
    case VK_ESCAPE:
        // With Shift the edit control gets the key as well.
        OnEscapeKey();
        return !shift;
    default:
        return false;
    }
}

// Moving up from the first result, or down from the last, leaves the list.
void ZoSuggestion::OnMoveKey(UINT key)
{
    ZoSuggestionReportCtrl& list = *m_popup->GetList();
    ZoReportCtrlItem* selected = GetSelectedRow();
    if (key == VK_UP && selected && selected == list.FirstSelectableItem())
    {
        Hide();
        return;
    }
    if (key == VK_DOWN && selected && selected == list.GetRoot().GetLastDescendant(ReportWalk::Expanded))
    {
        if (selected->HasChildren() && !selected->IsExpanded())
            static_cast<void>(list.ExpandItem(selected, ReportExpand::Toggle));
        else if (list.GetDisplayedScroll().y <= 0)
            Hide();
        return;
    }

    // The keys walk the rows without opening the one that holds all results.
    const bool autoExpand = list.GetAutoExpand();
    list.SetAutoExpand(false);
    if (list.HandleKey(key, ZoReportCtrl::KeyInput::Key).IsGone())
        return;
    list.SetAutoExpand(autoExpand);
}

bool ZoSuggestion::OnEnterKey(bool shift)
{
    ZoSuggestionReportCtrl& list = *m_popup->GetList();
    if (shift)
    {
        ZoReportCtrlItem* first = list.FirstSelectableItem();
        static_cast<void>(list.SelectItem(first ? first : list.GetRoot().GetFirstChild()));
    }
    if (GetSelectedRow())
        return AcceptSelection();
    Hide();
    return false;
}

// An exclusive category starts over from the same text; otherwise the popup goes.
bool ZoSuggestion::OnEscapeKey()
{
    if (m_popup->IsWindow() && GetExclusiveCategory() != -1)
    {
        StopCategories(StopMode::KeepCaches);
        const ZoString text = m_text;
        const ZoWndPtr anchor = m_anchor;
        return Update(text, anchor);
    }
    Hide();
    return true;
}

bool ZoSuggestion::AcceptSelection()
{
    ZoReportCtrlItem* row = GetSelectedRow();
    if (!row)
    {
        Hide();
        return false;
    }

    ZoSuggestionReportCtrl& list = *m_popup->GetList();
    if (row->HasChildren())
        static_cast<void>(list.ExpandItem(row, ReportExpand::Toggle));
    else
        list.ActivateResult(row); // may delete the list and this controller
    return true;
}
