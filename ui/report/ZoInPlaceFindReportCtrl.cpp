#include "ui/report/ZoInPlaceFindReportCtrl.h"

#include "core/host/ZoTranslate.h"
#include "ui/edit/ZoEditCtrl.h"
#include "ui/report/ZoInPlaceFindToolbarWnd.h"
#include "ui/report/ZoReportItemProbe.h"
#include "ui/report/ZoReportWeakItems.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <utility>

namespace
{
ZoString DescribeOutcome(int matchCount, ReportFind mode, bool wrapped)
{
    if (matchCount == 0)
        return ZoTranslate(L"No matches found");
    if (wrapped)
    {
        return ZoTranslate(mode == ReportFind::Previous ? L"Reached top of list, continued from bottom"
                                                        : L"Reached end of list, continued from top");
    }
    if (matchCount == 1)
        return {};
    return ZoString::Format(ZoTranslate(L"Found %s").c_str(), GetMatchCountText(matchCount).c_str());
}
} // namespace

ZoInPlaceFindToolbarWnd* ZoInPlaceFindReportCtrl::GetFindToolbar() const
{
    return m_toolbar.Get();
}

void ZoInPlaceFindReportCtrl::SetFindToolbarVisible(bool show)
{
    m_toolbarShown = show;
    if (UpdateLayout(/*force=*/true) == ZoFate::Alive && m_toolbar)
        m_toolbar->GetEdit().SetFocus();
}

void ZoInPlaceFindReportCtrl::PlaceFindToolbar(CLayoutHelper& layout)
{
    if (!m_toolbarShown || !IsWindow())
    {
        if (m_toolbar)
            RemoveControl(std::exchange(m_toolbar, nullptr));
        return;
    }

    if (!m_toolbar)
    {
        auto toolbar = std::make_unique<ZoInPlaceFindToolbarWnd>(*this);
        toolbar->Create(this);
        m_toolbar = AddOwnedControl(std::move(toolbar));
    }
    LayoutBottom(m_toolbar, layout, /*gap=*/0);
}

ZoStringArray ZoInPlaceFindReportCtrl::SplitSearchTerms(const ZoString& text) const
{
    ZoStringArray terms;
    terms.Split(text, L" ");
    return terms;
}

bool ZoInPlaceFindReportCtrl::ItemMatchesTerms(ZoReportCtrlItem* item, const ZoString& text)
{
    return (item != nullptr) && !item->IsRoot() && ItemMatchesText(text, *item);
}

bool ZoInPlaceFindReportCtrl::Find(ReportFind mode)
{
    ZoString message;
    if (m_findText.IsEmpty())
    {
        const ZoWndDeleteProbe probe(this);
        m_terms = {};
        if (SelectNone().IsGone() || probe.IsGone())
            return false;
    }
    else
    {
        if (UpdateLayout() == ZoFate::Gone)
            return false;
        const ZoSurvived<ZoString> outcome = SelectMatches(mode);
        if (outcome.IsGone())
            return false;
        message = outcome.Value();
    }

    if (m_toolbar)
        m_toolbar->SetMessage(message);
    Invalidate();
    return false;
}

ZoFate ZoInPlaceFindReportCtrl::Search(ReportFind mode)
{
    const ZoWndDeleteProbe probe(this);
    static_cast<void>(Find(mode)); // Always false.
    return probe.Fate();
}

ZoSurvived<ZoString> ZoInPlaceFindReportCtrl::SelectMatches(ReportFind mode)
{
    m_terms = SplitSearchTerms(m_findText);
    bool wrapped = false;
    const ZoReportWeakItems matches(*this, CollectMatches(mode, wrapped));

    if (EndSearch() == ZoFate::Gone)
        return ZoSurvived<ZoString>::Gone();
    const ZoWndDeleteProbe probe(this);
    if (ApplySelection(matches.GetRemaining(), {.ensureVisible = false}).IsGone() || probe.IsGone())
        return ZoSurvived<ZoString>::Gone();
    if (UpdateLayout() == ZoFate::Alive && RevealMatch(matches.GetFirst()) == ZoFate::Gone)
        return ZoSurvived<ZoString>::Gone();
    if (probe.IsGone())
        return ZoSurvived<ZoString>::Gone();
    return DescribeOutcome(matches.GetCount(), mode, wrapped);
}

ZoFate ZoInPlaceFindReportCtrl::EndSearch()
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { OnFindFinished(); });
}

ZoReportItemArray ZoInPlaceFindReportCtrl::CollectMatches(ReportFind mode, bool& wrapped)
{
    ZoReportItemArray matches;
    ZoReportCtrlItem* const start = GetSearchStart(mode, wrapped);
    for (ZoReportCtrlItem* item = start; item;)
    {
        if (ItemMatchesTerms(item, m_findText))
        {
            matches.Add(item);
            if (mode != ReportFind::All)
                break;
        }
        item = NextItemInTreeOrder(item, mode, wrapped);
        if (item == start)
            break;
    }
    return matches;
}

ZoReportCtrlItem* ZoInPlaceFindReportCtrl::GetFirstItemOfSearch(ReportFind mode) const
{
    return mode == ReportFind::Previous ? GetRoot().GetLastDescendant(ReportWalk::WholeTree)
                                        : GetRoot().GetFirstChild();
}

ZoReportCtrlItem* ZoInPlaceFindReportCtrl::GetSearchStart(ReportFind mode, bool& wrapped) const
{
    ZoReportCtrlItem* start = mode == ReportFind::All ? nullptr : GetFirstSelectedItem(ReportWalk::Expanded);
    if (start && mode != ReportFind::TextEdited)
        start = NextItemInTreeOrder(start, mode, wrapped);
    return start ? start : GetFirstItemOfSearch(mode);
}

ZoReportCtrlItem* ZoInPlaceFindReportCtrl::NextItemInTreeOrder(const ZoReportCtrlItem* item, ReportFind mode,
                                                               bool& wrapped) const
{
    ZoReportCtrlItem* next = nullptr;
    if (mode == ReportFind::Previous)
        next = item ? item->GetPrevInWalk(ReportWalk::WholeTree) : GetRoot().GetLastChild();
    else
        next = item ? item->GetNextInWalk(ReportWalk::WholeTree) : GetRoot().GetFirstChild();

    if (next || mode == ReportFind::All || wrapped)
        return next;
    wrapped = true;
    return GetFirstItemOfSearch(mode);
}

// A match that is out of view is shown with as much of its parent's branch as fits above it.
ZoFate ZoInPlaceFindReportCtrl::RevealMatch(ZoReportCtrlItem* match)
{
    if (!match)
        return ZoFate::Alive;

    const ZoReportItemProbe probe(*this, match);
    const ZoRect rect = GetItemRect(match);
    if (probe.IsItemGone())
        return probe.Fate();
    if (ClassifyRect(rect) != ReportRectPlace::Visible)
        static_cast<void>(Reveal(match->GetParent(), {.mode = ReportReveal::TopLeft}));
    if (!probe.IsItemGone() && Reveal(match, {.withChildren = true}).IsGone())
        return ZoFate::Gone;
    return probe.Fate();
}
