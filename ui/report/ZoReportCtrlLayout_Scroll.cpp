// Scrolling: the ranges, moving to a position or item, the animation, and saving and restoring the view.

#include "ui/report/ZoReportCtrlLayout.h"

#include "core/text/ZoNumberText.h"
#include "ui/report/ZoReportItemProbe.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Room after the last row, so that it is plain that the list ends there.
constexpr int kOverscroll = 20;
constexpr int kRevealMargin = 12;
// The glide is a rubber band towards the target; within the snap distance, a tenth of a pixel, it lands.
constexpr float kScrollSpeed = 12.0f;
constexpr float kScrollSnapDistance = 0.1f;

// The entries of a saved view state.
constexpr int kStateScrollX = 0;
constexpr int kStateScrollY = 1;
constexpr int kStateFirstPath = 2;

// The scroll positions along one axis that show a span, with its margin, at the view's start and at its end.
// The two positions bound every scroll position that shows the whole span with its margins. With a view 200 high, a
// margin of 12 and a row from 500 to 520: at 488 the row lies 12 below the top, at 332 it ends 12 above the bottom.
// From 0, the nearest position is 332; from 600 it is 488; at 400 the row is in view and nothing moves. The centre,
// 410, puts the row's middle (510) in the middle of the view. A span that is larger than the view has its end position
// beyond its start one, and does not fit.
class RevealSpan
{
public:
    RevealSpan(int start, int end, int viewExtent, int margin)
        : m_atStart(start - margin), m_atEnd(end - viewExtent + margin)
    {
    }

    [[nodiscard]] bool Fits() const { return m_atEnd < m_atStart; }
    [[nodiscard]] int GetStart() const { return m_atStart; }
    [[nodiscard]] int GetCenter() const { return m_atEnd + (m_atStart - m_atEnd) / 2; }
    [[nodiscard]] int GetNearest(int current) const { return std::clamp(current, m_atEnd, m_atStart); }

private:
    int m_atStart;
    int m_atEnd;
};

// Sideways, a span that does not fit is not centred as it is downwards: that would show the middle of a wide item and
// neither of its ends. It stays, or with NearestOrStart goes back to its start.
int GetRevealingX(const ZoRect& rect, const RevealSpan& span, ReportReveal mode, int current)
{
    switch (mode)
    {
    case ReportReveal::Nearest:
        return span.Fits() ? span.GetNearest(current) : current;
    case ReportReveal::Center:
        return span.GetCenter();
    case ReportReveal::TopLeft:
        return rect.left;
    case ReportReveal::NearestOrStart:
        return span.Fits() ? span.GetNearest(current) : std::min(current, span.GetStart());
    case ReportReveal::CenterVertically:
        break;
    }
    return current;
}

int GetRevealingY(const ZoRect& rect, const RevealSpan& span, ReportReveal mode, int current, bool visible)
{
    switch (mode)
    {
    case ReportReveal::Nearest:
        if (span.Fits())
            return span.GetNearest(current);
        // A tall item of which anything is in view stays put: moving it would only hide the part the user is looking
        // at.
        return visible ? current : span.GetCenter();
    case ReportReveal::TopLeft:
        return rect.top;
    case ReportReveal::NearestOrStart:
        return span.Fits() ? span.GetNearest(current) : span.GetStart();
    case ReportReveal::Center:
    case ReportReveal::CenterVertically:
        break;
    }
    return span.GetCenter();
}

std::uint32_t GetScrollChanges(ZoPoint before, ZoPoint after)
{
    return (before.x != after.x ? REPORT_CHANGE_SCROLL_X : 0) | (before.y != after.y ? REPORT_CHANGE_SCROLL_Y : 0);
}

// The item whose coming into view shows where the subtree of `item` ends.
ZoReportCtrlItem* GetSubtreeEnd(const ZoReportCtrlItem& item)
{
    if (item.GetNextSibling())
        return item.GetNextSibling();
    return item.IsExpanded() ? item.GetLastChild() : nullptr;
}
} // namespace

ZoPoint ZoReportCtrlLayout::GetDisplayedScroll() const
{
    if (m_snapping)
        return m_scrollTarget;

    const ZoVector3 position = m_displayedScroll.GetPosition();
    // The glide moves by fractions of a pixel; items are drawn at whole ones.
    return {std::lround(position.x), std::lround(position.y)};
}

int ZoReportCtrlLayout::GetHorzScrollRange()
{
    if (UpdateLayout() == ZoFate::Gone)
        return 0;
    return std::max(m_contentSize.Width() - m_itemArea.Width(), 0);
}

int ZoReportCtrlLayout::GetVertScrollRange()
{
    if (UpdateLayout() == ZoFate::Gone)
        return 0;
    const int excess = m_contentSize.Height() - m_itemArea.Height();
    // Only content that does not fit gets the overscroll; a list that fits does not scroll at all.
    return excess > 0 ? excess + kOverscroll : 0;
}

ZoSurvived<bool> ZoReportCtrlLayout::ScrollTo(int x, int y, ReportScroll scroll)
{
    if (UpdateLayout() == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();

    const ZoPoint before = m_scrollTarget;
    if (x != kKeepScroll && AllowsHorizontalScroll())
        m_scrollTarget.x = std::clamp(x, 0, GetHorzScrollRange());

    std::uint32_t changes = 0;
    if (y != kKeepScroll && AllowsVerticalScroll())
    {
        m_scrollTarget.y = std::clamp(y, 0, GetVertScrollRange());
        // A scroll that snaps back still counts, so that the scroll bar returns too.
        changes = GetScrollChanges(before, m_scrollTarget);
        // In fill mode a scroll always ends on one whole page: the one under the middle of the view, which is
        // selected too.
        if (m_fillMode && SnapToMiddleItem() == ZoFate::Gone)
            return ZoSurvived<bool>::Gone();
    }
    changes |= GetScrollChanges(before, m_scrollTarget);

    FollowScrollTarget(scroll);
    if (changes == 0)
        return false;

    if (RaiseChange(changes) == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();
    MarkChanged(REPORT_CHANGE_BEGIN);
    return true;
}

ZoFate ZoReportCtrlLayout::SnapToMiddleItem()
{
    // While the target moves to the page's top, hit tests must see the pages where the target puts them, not where the
    // glide happens to show them.
    m_snapping = true;
    if (ZoReportCtrlItem* item = HitTest(m_itemArea.Center()).item)
    {
        const int top = ItemRectToClient(item->GetRect()).top;
        m_scrollTarget.y = std::clamp(m_scrollTarget.Y() + top, 0, GetVertScrollRange());

        if (SelectItem(item, {.ensureVisible = false}).IsGone())
            return ZoFate::Gone;
    }
    m_snapping = false;
    return ZoFate::Alive;
}

void ZoReportCtrlLayout::FollowScrollTarget(ReportScroll scroll)
{
    if (GetDisplayedScroll() == m_scrollTarget && !m_displayedScroll.HasActions())
        return;

    const ZoVector3 target{.x = static_cast<double>(m_scrollTarget.x), .y = static_cast<double>(m_scrollTarget.y)};
    if (scroll == ReportScroll::Jump)
    {
        m_displayedScroll.ClearActions();
        m_displayedScroll.SetPosition(target);
        return;
    }

    // A running glide is turned towards the new target rather than restarted, so its speed carries on.
    m_displayedScroll.MoveTo(target, kScrollSpeed, kScrollSnapDistance);
    if (!m_animating)
    {
        m_animating = true;
        m_frameClock.Start();
        OnScrollAnimationStarted();
    }
}

ZoSurvived<bool> ZoReportCtrlLayout::StepScrollAnimation()
{
    const ZoPoint before = GetDisplayedScroll();
    // By the time since the last frame, so that a glide covers the same distance per second whether frames come at 60 a
    // second or at 20.
    m_displayedScroll.Advance(static_cast<float>(m_frameClock.GetElapsedMs(ZoTimerRead::AndRestart)));

    const std::uint32_t changes = GetScrollChanges(before, GetDisplayedScroll());
    if (changes != 0)
    {
        MarkChanged(REPORT_CHANGE_BEGIN);
        if (RaiseChange(changes) == ZoFate::Gone)
            return ZoSurvived<bool>::Gone();
    }

    if (!m_displayedScroll.HasActions())
        StopScrollAnimation();
    return changes != 0;
}

void ZoReportCtrlLayout::StopScrollAnimation()
{
    FollowScrollTarget(ReportScroll::Jump);
    if (std::exchange(m_animating, false))
        OnScrollAnimationEnded();
}

bool ZoReportCtrlLayout::EnsureRectVisible(const ZoRect& contentRect, ReportReveal mode, int margin,
                                           ReportScroll scroll)
{
    if (contentRect.IsZero() || UpdateLayout() == ZoFate::Gone)
        return false;

    const RevealSpan across(contentRect.left, contentRect.right, m_itemArea.Width(), margin);
    const RevealSpan down(contentRect.top, contentRect.bottom, m_itemArea.Height(), margin);
    const bool visible = ClassifyRect(contentRect) == ReportRectPlace::Visible;

    const int x = GetRevealingX(contentRect, across, mode, m_scrollTarget.x);
    const int y = GetRevealingY(contentRect, down, mode, m_scrollTarget.y, visible);
    // The margin may ask for a position before the content's start: the first row, at 0 with a margin of 12, asks for
    // -12.
    const ZoSurvived<bool> moved = ScrollTo(std::max(x, 0), std::max(y, 0), scroll);
    return moved.IsGone() || moved.Value();
}

ZoSurvived<bool> ZoReportCtrlLayout::ScrollRectIntoView(const ZoRect& contentRect, ReportReveal mode, int margin,
                                                        ReportScroll scroll)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { return EnsureRectVisible(contentRect, mode, margin, scroll); });
}

bool ZoReportCtrlLayout::RevealItem(ZoReportCtrlItem* item, const ZoReportRevealOptions& options)
{
    // Once the control is gone the answer means nothing; Reveal tells that apart.
    const ZoReportItemProbe probe(*this, item);
    if (UpdateLayout() == ZoFate::Gone || probe.IsItemGone() || m_itemArea.IsEmpty())
        return false;

    MarkChanged(REPORT_CHANGE_BEGIN);
    // An item inside a collapsed branch has no rectangle until the branch opens; opening may fill children on demand
    // and so reach the owner.
    for (ZoReportCtrlItem* ancestor = item->GetParent(); ancestor; ancestor = ancestor->GetParent())
    {
        if (ExpandItem(ancestor, ReportExpand::Expand).IsGone() || probe.IsItemGone())
            return false;
    }

    if (UpdateLayout() == ZoFate::Gone || probe.IsItemGone() || item->GetRect().IsEmpty())
        return false;

    // With full-width rows, the row counts as wide as the content, so that a reveal never scrolls sideways to a narrow
    // item's right edge.
    const ZoRect rect = WidenToContent(item->GetRect());
    // First the end of the subtree is brought in, then the item itself by the shortest way. The second step moves only
    // as far back as the item needs, so the item is always shown, and as much of its subtree below it as fits.
    if (options.withChildren && item->HasChildren() && Reveal(GetSubtreeEnd(*item)).IsGone())
        return false;
    if (probe.IsItemGone())
        return false;
    const ZoSurvived<bool> moved = ScrollRectIntoView(rect, options.mode, kRevealMargin, options.scroll);
    return moved.IsGone() || moved.Value();
}

ZoStringArray ZoReportCtrlLayout::SaveViewState(bool expanded)
{
    // What the user sees now, not where a running glide is going.
    const ZoPoint scroll = GetDisplayedScroll();
    ZoStringArray state;
    state.Add(ZoString::FromInt64(scroll.x));
    state.Add(ZoString::FromInt64(scroll.y));
    CollectExpandedPaths(state, expanded);
    return state;
}

void ZoReportCtrlLayout::RestoreViewState(const ZoStringArray& state, const ZoReportRestoreOptions& options)
{
    MarkChanged(REPORT_CHANGE_BEGIN);
    // The state lists only the branches in one state, so every branch is first put in the other one. Paths of items
    // that are gone are passed over.
    if (options.applyPaths && (ExpandAll(!options.expanded).IsGone() ||
                               ExpandPaths(state, kStateFirstPath, options.expanded) == ZoFate::Gone))
        return;
    // The scroll comes last, since its range depends on what is open. A refill restores in two calls, paths first, so
    // that the owner can adjust between them. Nothing follows it, and RestoreView tells the caller of a loss.
    if (options.applyScroll)
    {
        const int x = ZoTextToInt(state.GetAt(kStateScrollX));
        const int y = ZoTextToInt(state.GetAt(kStateScrollY));
        static_cast<void>(ScrollTo(x, y, ReportScroll::Animate));
    }
}

ZoFate ZoReportCtrlLayout::RestoreView(const ZoStringArray& state, const ZoReportRestoreOptions& options)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { RestoreViewState(state, options); });
}
