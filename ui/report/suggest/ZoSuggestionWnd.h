#pragma once

#include "core/containers/ZoOwnedPtrArray.h"
#include "ui/report/suggest/ZoSuggestionCategory.h"
#include "ui/report/suggest/ZoSuggestionReportCtrl.h"
#include "ui/window/ZoPopupWnd.h"

class ZoSuggestion;

// Checks whether the user has moved away from the suggestions.
inline constexpr UINT_PTR SUGGESTION_TIMER_AUTO_HIDE = 1;
// Fills the list again after a category's search has finished.
inline constexpr UINT_PTR SUGGESTION_TIMER_REFILL = 2;

// The popup that shows the suggestions under or above their edit control. It never takes the activation, and holds
// one list. It keeps a reference to every result array whose results are rows of the list, so that the rows stay
// valid while the categories move on. The controller owns it.
class ZoSuggestionWnd : public ZoPopupWnd
{
public:
    ZO_WND_CLASS(ZoSuggestionWnd, ZoControlsWnd);

    static constexpr UINT kAutoHideIntervalMs = 250;
    static constexpr UINT kRefillDelayMs = 50;

    explicit ZoSuggestionWnd(ZoSuggestion* owner) : m_owner(owner) {}
    ~ZoSuggestionWnd() override;

    // Rebuilds the list from the categories' current results; answers whether it has any to show. False without a
    // list.
    [[nodiscard]] bool FillList();

    ZoSuggestionReportCtrl* GetList() const { return m_list.Get(); }

    // ZoPopupWnd
    void OnTimer(UINT_PTR id) override;
    void OnLayout(CLayoutHelper& layout) override;
    void OnInitialize() override;
    ZoSizingMode GetSizingMode() const override { return ZoSizingMode::NoFrame; }
    // Esc in an edit control ends its editing, and the edit control's owner decides what happens to the popup.
    void OnCancel() override;

private:
    struct Parent
    {
        ZoReportCtrlItem* item = nullptr; // null for the root
        bool isHeader = false;
    };

    Parent AddHeader(const ZoString& title, bool italic);
    void AddResultRow(const ZoSuggestionResultArray& results, int resultIndex, int categoryIndex,
                      ZoReportCtrlItem* parent);
    void AddResults(const ZoSuggestionResultArray& results, int categoryIndex, ZoReportCtrlItem* parent,
                    bool topResults);
    void SelectAfterFill();

    ZoSuggestion* m_owner;
    ZoTypedWndPtr<ZoSuggestionReportCtrl> m_list;
    ZoOwnedPtrArray<ZoSuggestionResultArrayPtr> m_shownArrays;
};
