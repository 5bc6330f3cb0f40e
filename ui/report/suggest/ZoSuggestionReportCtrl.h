#pragma once

#include "ui/report/ZoReportCtrlEx.h"

class ZoSuggestion;

// The list of the suggestion popup: a header row per category with the category's results below it. A row's data is
// its result, which the popup's shown arrays keep alive, and its second column the index of its category. A click or
// Enter on a result applies it.
class ZoSuggestionReportCtrl : public ZoReportCtrlEx
{
public:
    // The column that holds a result row's category index as decimal text.
    static constexpr int kCategoryColumn = 1;

    explicit ZoSuggestionReportCtrl(ZoSuggestion* owner) : m_owner(owner) {}

    // Applies the row's result through its category. False for a row without a result or category, such as a header
    // or a row that holds all results. Applying hides the popup, which deletes this list: touch nothing afterwards.
    bool ActivateResult(ZoReportCtrlItem* item);

protected:
    // ZoReportCtrl
    void OnItemClick(ZoReportCtrlItem* item, ZoPoint point) override;
    void OnItemActivate(ZoReportCtrlItem* item, ZoPoint point, bool byKeyboard) override;

private:
    ZoSuggestion* m_owner;
};
