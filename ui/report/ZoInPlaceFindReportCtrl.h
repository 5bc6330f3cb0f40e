#pragma once

#include "ui/report/ZoTooltipReportCtrl.h"

class ZoInPlaceFindToolbarWnd;

enum class ReportFind
{
    // Forwards from the selection, which stays while it still matches.
    TextEdited,
    Next,
    Previous,
    All,
};

// The level that searches the items, collapsed ones included, and selects what it finds. The user drives it from a
// toolbar below the items, a child that exists only while it is shown. No key opens it: that is the owner's choice.
class ZoInPlaceFindReportCtrl : public ZoTooltipReportCtrl
{
public:
    using ZoTooltipReportCtrl::ZoTooltipReportCtrl;

    // Showing it also puts the focus into its edit box.
    void SetFindToolbarVisible(bool show);
    // Null while it is closed.
    ZoInPlaceFindToolbarWnd* GetFindToolbar() const;

    // The text outlasts the toolbar, which starts with it when it is opened again.
    const ZoString& GetFindText() const { return m_findText; }
    void SetFindText(const ZoString& text) { m_findText = text; }

    // Always answers false: the outcome shows in the selection and in the toolbar's message.
    bool Find(ReportFind mode);
    // Searches and answers whether the control survived the selection of the matches.
    ZoFate Search(ReportFind mode);

    // One step of a search. It goes round the end once, except in a search for all, and then sets `wrapped`.
    // The step back from the first item leads to the root.
    ZoReportCtrlItem* NextItemInTreeOrder(const ZoReportCtrlItem* item, ReportFind mode, bool& wrapped) const;

protected:
    virtual ZoStringArray SplitSearchTerms(const ZoString& text) const;
    // Null and the root match nothing.
    virtual bool ItemMatchesTerms(ZoReportCtrlItem* item, const ZoString& text);
    // After each search, before the selection changes.
    virtual void OnFindFinished() {}
    // Runs the hook and answers whether the control survived it.
    ZoFate EndSearch();

    // The words of the last search, for a derived control to mark.
    const ZoStringArray& GetSearchTerms() const { return m_terms; }

    // ZoReportCtrlLayout
    void PlaceFindToolbar(CLayoutHelper& layout) override;

private:
    ZoReportCtrlItem* GetFirstItemOfSearch(ReportFind mode) const;
    ZoReportCtrlItem* GetSearchStart(ReportFind mode, bool& wrapped) const;
    ZoReportItemArray CollectMatches(ReportFind mode, bool& wrapped);
    // Answers the message for the toolbar.
    // The message that tells the outcome.
    ZoSurvived<ZoString> SelectMatches(ReportFind mode);
    ZoFate RevealMatch(ZoReportCtrlItem* match);

    bool m_toolbarShown = false;
    ZoString m_findText;
    ZoTypedWndPtr<ZoInPlaceFindToolbarWnd> m_toolbar;
    ZoStringArray m_terms;
};
