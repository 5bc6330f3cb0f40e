#include "ui/report/suggest/ZoSuggestionWnd.h"

#include "core/host/ZoTranslate.h"
#include "ui/edit/ZoEditCtrl.h"
#include "ui/report/suggest/ZoSuggestion.h"
#include "ui/report/suggest/ZoSuggestionReportCtrlHeaderItem.h"
#include "ui/window/ZoNotify.h"
#include "ui/window/ZoWndDeleteProbe.h"

ZoSuggestionWnd::~ZoSuggestionWnd()
{
    // The rows point into the shown arrays, so the list goes first.
    Destroy();
}

void ZoSuggestionWnd::OnInitialize()
{
    ZoPopupWnd::OnInitialize();

    m_list = AddOwnedControl(std::make_unique<ZoSuggestionReportCtrl>(m_owner));
    m_list->Create(this, {});
    m_list->SetPartOptions({.reserveExpanderSpace = true});
    m_list->SetHorzScrollbarMode(ZoScrollbarMode::Never);
    m_list->SetAlternateRows(true);
    m_list->SetBorder(true);
    m_list->SetCellNavigation(true);
    m_list->SetAutoExpand(true);
    SetTimer(SUGGESTION_TIMER_AUTO_HIDE, kAutoHideIntervalMs);
}

void ZoSuggestionWnd::OnTimer(UINT_PTR id)
{
    switch (id)
    {
    case SUGGESTION_TIMER_AUTO_HIDE:
        // May delete this popup.
        m_owner->CheckAutoHide();
        break;
    case SUGGESTION_TIMER_REFILL:
        KillTimer(id);
        m_owner->FillAndPositionWindow();
        break;
    default:
        ZoPopupWnd::OnTimer(id);
    }
}

void ZoSuggestionWnd::OnLayout(CLayoutHelper& layout)
{
    ZoPopupWnd::OnLayout(layout);
    if (m_list)
        LayoutFill(m_list, layout);
}

void ZoSuggestionWnd::OnCancel()
{
    ZoEditCtrl* edit = ZoWndCast<ZoEditCtrl>(m_owner->GetAnchor().Get());
    if (!edit)
    {
        Close();
        return;
    }

    const ZoWndDeleteProbe probe(edit);
    if (edit->EndEditing() == ZoFate::Alive && !probe.IsGone())
        static_cast<void>(edit->Fire(ZO_NOTIFY_CANCEL)); // Nothing follows.
}

bool ZoSuggestionWnd::FillList()
{
    if (!m_list)
        return false;

    ZoSuggestionReportCtrl& list = *m_list;
    // The list is this window's own child, whose changes reach only this window.
    static_cast<void>(list.RaiseChange(REPORT_CHANGE_BEGIN));
    bool shown = false;
    static_cast<void>(list.ClearItems());
    m_shownArrays.RemoveAll();

    const int exclusive = m_owner->GetExclusiveCategory();
    bool anySearching = false;
    bool anyHeader = false;
    const auto& categories = m_owner->GetCategories();
    for (int index = 0; index < categories.GetCount(); ++index)
    {
        if (exclusive != -1 && index != exclusive)
            continue;

        ZoSuggestionCategory& category = *categories[index];
        const ZoAutoLock lock(category.GetLock());
        const ZoSearchProgress progress =
            category.IsFinished() ? ZoSearchProgress::Finished : ZoSearchProgress::Searching;
        anySearching = anySearching || progress == ZoSearchProgress::Searching;
        const ZoSuggestionResultArray& results = *category.GetCurrent();
        m_shownArrays.Add(std::make_unique<ZoSuggestionResultArrayPtr>(category.GetCurrent()));

        const int count = results.GetCount();
        if (count == 0 && !category.ShowWhenEmpty())
            continue;

        const ZoSuggestionTitle title = category.GetTitle(progress, count);
        const Parent parent = title.text.IsEmpty() ? Parent{} : AddHeader(title.text, title.italic);
        anyHeader = anyHeader || parent.isHeader;
        AddResults(results, index, parent.item, category.ShowTopResults());
        static_cast<void>(list.ExpandItem(parent.item, ReportExpand::Expand));
        shown = true;
    }

    if (list.GetItemCount() == list.GetNotSelectableCount() && anySearching)
    {
        AddHeader(ZoTranslate(L"Searching..."), /*italic=*/false);
        anyHeader = true;
    }

    // Results line up under their headers; without headers they need no room on their left.
    ZoReportPartOptions parts = list.GetPartOptions();
    parts.topLevelExpanders = !anyHeader;
    parts.reserveExpanderSpace = anyHeader;
    list.SetPartOptions(parts);

    static_cast<void>(list.ScrollTo(ZoReportCtrlLayout::kKeepScroll, 0, ReportScroll::Jump));
    SelectAfterFill();
    return shown;
}

ZoSuggestionWnd::Parent ZoSuggestionWnd::AddHeader(const ZoString& title, bool italic)
{
    auto header = std::make_unique<ZoSuggestionReportCtrlHeaderItem>(*m_list, title, italic);
    header->SetFlag(REPORT_ITEM_NOT_SELECTABLE);
    return {.item = m_list->InsertItem(std::move(header)), .isHeader = true};
}

void ZoSuggestionWnd::AddResultRow(const ZoSuggestionResultArray& results, int resultIndex, int categoryIndex,
                                   ZoReportCtrlItem* parent)
{
    ZoSuggestionResult* result = results[resultIndex];
    std::unique_ptr<ZoReportCtrlItem> row = m_list->CreateItem();
    m_list->SetItemText(*row, result->GetText());
    m_list->SetItemText(*row, ZoString::FromInt64(categoryIndex), ZoSuggestionReportCtrl::kCategoryColumn);
    row->SetData(result);
    m_list->InsertItem(std::move(row), parent);
}

void ZoSuggestionWnd::AddResults(const ZoSuggestionResultArray& results, int categoryIndex, ZoReportCtrlItem* parent,
                                 bool topResults)
{
    const int count = results.GetCount();
    if (!topResults)
    {
        for (int index = 0; index < count; ++index)
            AddResultRow(results, index, categoryIndex, parent);
        return;
    }

    for (const int index : results.GetTopResults())
    {
        if (index >= 0 && index < count)
            AddResultRow(results, index, categoryIndex, parent);
    }
    if (count <= ZoSuggestionResultArray::kTopCount)
        return;

    // All of them, in a row that opens on demand.
    const ZoString format = ZoTranslate(results.IsTruncated() ? L"See first %d results" : L"See all %d results");
    std::unique_ptr<ZoReportCtrlItem> allRow = m_list->CreateItem();
    m_list->SetItemText(*allRow, ZoString::Format(format.c_str(), count));
    ZoReportCtrlItem* all = m_list->InsertItem(std::move(allRow), parent);
    for (int index = 0; index < count; ++index)
        AddResultRow(results, index, categoryIndex, all);
}

void ZoSuggestionWnd::SelectAfterFill()
{
    ZoSuggestionReportCtrl& list = *m_list;
    if (!m_owner->SelectsFirstResult())
    {
        static_cast<void>(list.SelectNone());
        return;
    }
    ZoReportCtrlItem* first = list.FirstSelectableItem();
    static_cast<void>(list.SelectItem(first ? first : list.GetRoot().GetFirstChild()));
}
