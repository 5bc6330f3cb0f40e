/*
 * Turns a click or an activation of a row into the application of its result, and leaves rows
 * without one to the base class.
 */
#include "ui/report/suggest/ZoSuggestionReportCtrl.h"

#include "core/text/ZoNumberText.h"
#include "ui/report/suggest/ZoSuggestion.h"
#include "ui/report/suggest/ZoSuggestionCategory.h"
#include "ui/report/suggest/ZoSuggestionResult.h"

bool ZoSuggestionReportCtrl::ActivateResult(ZoReportCtrlItem* item)
{
    if (!item || !m_owner)
        return false;
    // The cast relies on each row's data being either null or a ZoSuggestionResult.
    const auto* result = static_cast<const ZoSuggestionResult*>(item->GetData());
    ZoSuggestionCategory* category = m_owner->GetCategory(ZoTextToInt(GetItemText(item, kCategoryColumn)));
    if (!result || !category)
        return false;

    // The list, and with it the result, may be gone by the time the category has applied the copy.
    const std::unique_ptr<ZoSuggestionResult> chosen = result->Clone();
    category->Activate(chosen.get());
    return true;
}

void ZoSuggestionReportCtrl::OnItemClick(ZoReportCtrlItem* item, ZoPoint point)
{
    // The base handler may run only after false; after true this list may already be deleted, so
    // no member may be used.
    if (!ActivateResult(item))
        ZoReportCtrlEx::OnItemClick(item, point);
}

void ZoSuggestionReportCtrl::OnItemActivate(ZoReportCtrlItem* item, ZoPoint point, bool byKeyboard)
{
    if (!ActivateResult(item))
        ZoReportCtrlEx::OnItemActivate(item, point, byKeyboard);
}
