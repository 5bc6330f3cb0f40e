#include "ui/report/ZoReportCtrl.h"

#include "core/host/HostServices.h"
#include "core/host/HostSettings.h"
#include "core/host/ZoBoundaryGuard.h"
#include "ui/report/ZoReportItemProbe.h"
#include "ui/window/ZoKeyboard.h"
#include "ui/window/ZoNotify.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndMessages.h"
#include "ui/window/ZoWndQueries.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int kBorderHeight = 2;
constexpr int kHorzLineStep = 10;
constexpr int kLinesPerPage = 16;

bool IsBarNeeded(ZoScrollbar* bar, ZoScrollbarMode mode, const ZoRect& itemArea)
{
    if (!bar)
        return false;
    bar->SetOwnerRect(itemArea);
    return bar->IsShown() || mode == ZoScrollbarMode::Always;
}

bool IsTooltipWindow(const ZoWndPtr& window)
{
    const HWND handle = window.GetHandle();
    return (handle != nullptr) && ZoGetWindowClassName(handle).EqualsNoCase(kTooltipWindowClass);
}

// The select-all and invert commands keep the rest of the selection when their parameter is not zero.
ReportOtherItems OtherItemsFor(LPARAM parameter)
{
    return parameter != 0 ? ReportOtherItems::Keep : ReportOtherItems::Deselect;
}
} // namespace

ZoReportCtrl::ZoReportCtrl(ReportTextStorage textStorage) : ZoReportCtrlDraw(textStorage), m_scrollbars(GetHostSkin())
{
}

bool ZoReportCtrl::Create(const ZoWndPtr& parent, const ZoRect& rect)
{
    if (!ZoReportCtrlDraw::Create(parent))
        return false;

    SetTabStop(true);
    if (!rect.IsEmpty())
        SetWindowPos(rect, 0);
    return true;
}

void ZoReportCtrl::OnInitialize()
{
    ZoReportCtrlDraw::OnInitialize();
    CreateScrollbars();
}

void ZoReportCtrl::CreateScrollbars()
{
    m_scrollbars.Create(*this);
    if (!m_scrollbars.IsCreated())
        return;

    ZoScrollbar& vertical = *m_scrollbars.GetVertical();
    ZoScrollbar& horizontal = *m_scrollbars.GetHorizontal();
    // A bar's notification is a handler's last act, so the control's fate ends there.
    AddScrollCallback(vertical, *this, [](ZoReportCtrl& self) { static_cast<void>(self.FollowVerticalBar()); });
    AddScrollCallback(horizontal, *this, [](ZoReportCtrl& self) { static_cast<void>(self.FollowHorizontalBar()); });

    const bool enlarge = GetHostSettingInt(OpenHostSettings(kHostPropertiesKey), L"List Enlarge Scrollbars", 0) != 0;
    vertical.SetEnlargeOnHover(enlarge);
    horizontal.SetEnlargeOnHover(enlarge);
}

void ZoReportCtrl::OnUninitialize()
{
    StopScrollAnimation();

    const ZoWndDeleteProbe probe(this);
    static_cast<void>(ClearItems());
    if (!probe.IsDeleted())
        ZoReportCtrlDraw::OnUninitialize();
}

void ZoReportCtrl::OnShowWindow(bool show, UINT status)
{
    if (!show)
        OnMouseClickCancel();
    ZoReportCtrlDraw::OnShowWindow(show, status);
}

void ZoReportCtrl::OnTimer(UINT_PTR id)
{
    if (id == REPORT_TIMER_DEFERRED_PRESS)
    {
        KillTimer(id);
        static_cast<void>(OnDeferredPress()); // The timer's handler ends with the press.
    }
    else if (id == REPORT_TIMER_TYPING)
    {
        OnTypingTick();
    }
    else
    {
        ZoReportCtrlDraw::OnTimer(id);
    }
}

void ZoReportCtrl::OnLayout(CLayoutHelper&)
{
    LayoutAttachedLabels();
    if (RaiseChange(REPORT_CHANGE_BEGIN) == ZoFate::Alive)
        static_cast<void>(RaiseChange(REPORT_CHANGE_SIZE)); // the handler ends here
}

void ZoReportCtrl::OnLayoutChanged()
{
    OnMouseClickCancel();
    ZoReportCtrlDraw::OnLayoutChanged();
}

SIZE& ZoReportCtrl::GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest*)
{
    if (UpdateLayout() == ZoFate::Gone)
        return ideal = SIZE{};
    ZoSize size = GetIdealSize(ReportMargins::Without);
    size.cy += (HasBorder() ? ZoScale(kBorderHeight) : 0) + GetInsets().top + GetInsets().bottom;
    return ideal = size;
}

HFONT ZoReportCtrl::OnGetFont()
{
    return GetFont()->GetHFONT();
}

// The refill goes on while the control object lives, also when only its window was destroyed: its items are a model
// of their own. So the fates of the refill's steps tell of the object alone.
void ZoReportCtrl::Reload()
{
    if (StartUpdate(/*removeAll=*/true) == ZoFate::Gone || FillItems() == ZoFate::Gone)
        return;
    static_cast<void>(FinishUpdate()); // Nothing follows.
}

ZoFate ZoReportCtrl::Refill()
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { Reload(); });
}

void ZoReportCtrl::BeginUpdate(bool removeAll)
{
    m_inUpdate = true;
    if (RaiseChange(REPORT_CHANGE_BEGIN) == ZoFate::Gone)
        return;
    m_savedViewState = SaveViewState();
    if (removeAll)
        static_cast<void>(ClearItems());
}

ZoFate ZoReportCtrl::StartUpdate(bool removeAll)
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { BeginUpdate(removeAll); });
}

ZoFate ZoReportCtrl::FillItems()
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { Populate(); });
}

void ZoReportCtrl::EndUpdate()
{
    const ZoWndDeleteProbe probe(this);
    const ZoStringArray state = std::exchange(m_savedViewState, {});
    if (RestoreView(state, {.applyScroll = false}) == ZoFate::Gone || probe.IsDeleted() ||
        FinishFilling() == ZoFate::Gone)
        return;
    static_cast<void>(RestoreView(state, {.applyPaths = false})); // the probe below tells
    if (!probe.IsDeleted())
        m_inUpdate = false;
}

ZoFate ZoReportCtrl::FinishUpdate()
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { EndUpdate(); });
}

ZoFate ZoReportCtrl::FinishFilling()
{
    return ZoWatched(ZoReportItemProbe(*this), [&] { OnAfterPopulate(); });
}

LRESULT ZoReportCtrl::OnAppMessage(WPARAM wParam, LPARAM lParam)
{
    // The message's answer cannot carry the fate, and this handler touches nothing after the command.
    const ZoSurvived<bool> done = RunCommand(static_cast<int>(wParam), lParam);
    return static_cast<LRESULT>(done.IsGone() || done.Value());
}

bool ZoReportCtrl::OnCommand(int id, LPARAM parameter)
{
    switch (id)
    {
    case REPORT_CMD_SELECT_ALL:
        if (GetSingleSelection())
            return false;
        static_cast<void>(SelectAll(ReportSelect::Select, OtherItemsFor(parameter)));
        return true;

    case REPORT_CMD_INVERT_SELECTION:
        static_cast<void>(SelectAll(ReportSelect::Toggle, OtherItemsFor(parameter)));
        return true;

    case REPORT_CMD_SELECT_NONE:
        static_cast<void>(SelectNone());
        return true;

    case REPORT_CMD_SKIN_CHANGED:
    {
        const ZoWndDeleteProbe probe(this);
        static_cast<void>(RefreshSkin());
        if (!probe.IsGone())
            Invalidate();
        return true;
    }

    case -REPORT_CMD_SELECT_ALL:
    case -REPORT_CMD_INVERT_SELECTION:
    case -REPORT_CMD_SELECT_NONE:
        return true;

    default:
        return false;
    }
}

ZoSurvived<bool> ZoReportCtrl::RunCommand(int id, LPARAM parameter)
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { return OnCommand(id, parameter); });
}

void ZoReportCtrl::OnSetFocus(ZoByValue<ZoWndPtr> previous)
{
    const ZoReceivedCopy received(previous);
    ZoGuardBoundary(L"ZoReportCtrl::OnSetFocus", [&] {
        // The selection changes its colour with the focus.
        Invalidate();
        if (SelectsFirstItemOnFocus() && !m_focusFromPress && !GetFirstSelectedItem(ReportWalk::Expanded))
        {
            if (ZoReportCtrlItem* first = FirstSelectableItem())
                static_cast<void>(SelectItem(first, {.ensureVisible = false}));
        }
    });
}

void ZoReportCtrl::OnKillFocus(ZoByValue<ZoWndPtr> nextCopy)
{
    const ZoReceivedCopy nextReceived(nextCopy);
    const ZoWndPtr& next = nextReceived.Value();
    ZoGuardBoundary(L"ZoReportCtrl::OnKillFocus", [&] {
        Invalidate();
        // The focus handler ends with the notice.
        if (IsWindow() && !IsAncestorOf(next) && !IsTooltipWindow(next))
            static_cast<void>(ReportFocusLost());
    });
}

// These slots end with the notification, so the fate is their wrappers' to tell.
void ZoReportCtrl::NotifyFocusLost()
{
    static_cast<void>(Fire(ZO_NOTIFY_KILLFOCUS));
}

ZoFate ZoReportCtrl::ReportFocusLost()
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { NotifyFocusLost(); });
}

void ZoReportCtrl::OnSelectionChanged()
{
    static_cast<void>(Fire(ZO_NOTIFY_SELECTION_CHANGED));
}

void ZoReportCtrl::OnItemActivate(ZoReportCtrlItem*, ZoPoint, bool)
{
    static_cast<void>(Fire(ZO_NOTIFY_ITEM_ACTIVATE));
}

ZoFate ZoReportCtrl::ActivateItem(ZoReportCtrlItem* item, ZoPoint point, bool byKeyboard)
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { OnItemActivate(item, point, byKeyboard); });
}

void ZoReportCtrl::OnCheckChanged(ZoReportCtrlItem& item)
{
    static_cast<void>(Fire(ZO_NOTIFY_CHECK_CHANGED, reinterpret_cast<UINT_PTR>(&item)));
}

bool ZoReportCtrl::SelectsOnCheck() const
{
    return ZoReportCtrlDraw::SelectsOnCheck() && !ZoIsKeyDown(VK_CONTROL);
}

ZoFate ZoReportCtrl::ToggleCheck(ZoReportCtrlItem& item)
{
    const ReportCheck state = GetCheckState(item);
    if (state == ReportCheck::Locked)
        return ZoFate::Alive;

    return CheckItem(&item, state == ReportCheck::Checked ? ReportCheck::Unchecked : ReportCheck::Checked).Fate();
}

void ZoReportCtrl::ProcessChanges()
{
    if (!GetCheckBoxes() || ((GetChangeFlags() & REPORT_CHANGE_CHECKED) == 0))
        return;

    if (RaiseChange(REPORT_CHANGE_BEGIN) == ZoFate::Gone)
        return;
    std::optional<ReportCheck> combined;
    for (ZoReportCtrlItem* item = GetRoot().GetFirstChild(); item; item = item->GetNextSibling())
        AggregateCheck(*item, combined);
    if (GetTriStateChecks())
        GetRoot().SetCheck(combined.value_or(ReportCheck::Unchecked));
}

void ZoReportCtrl::OnItemDestroyed(ZoReportCtrlItem& item)
{
    if (m_press.item == &item)
        m_press.item = nullptr;
    ZoReportCtrlDraw::OnItemDestroyed(item);
}

// Taking the focus back closes a menu that is open for the item.
void ZoReportCtrl::OnHighlightedItemRemoved(ZoReportCtrlItem*)
{
    if (m_pressHookRunning && IsWindow())
        SetFocus();
}

bool ZoReportCtrl::HasVScrollbar() const
{
    return m_alwaysVScrollbar || m_scrollbars.IsVerticalShown();
}

ZoReportScrollbarThickness ZoReportCtrl::GetScrollbarThickness()
{
    if (!m_scrollbars.IsCreated())
        return {};
    return {.verticalWidth = m_scrollbars.GetVertical()->GetThickness(),
            .horizontalHeight = m_scrollbars.GetHorizontal()->GetThickness()};
}

bool ZoReportCtrl::NeedsHScrollbar(const ZoRect& itemArea)
{
    return IsBarNeeded(m_scrollbars.GetHorizontal(), GetHorzScrollbarMode(), itemArea);
}

bool ZoReportCtrl::NeedsVScrollbar(const ZoRect& itemArea)
{
    return IsBarNeeded(m_scrollbars.GetVertical(), GetVertScrollbarMode(), itemArea);
}

void ZoReportCtrl::UpdateScrollbars()
{
    // A list initialiser runs in order, so each range brings the layout up to date before the rest is read.
    const CScrollbarHelper::Axis horizontal{.mode = GetHorzScrollbarMode(),
                                            .range = GetHorzScrollRange(),
                                            .position = GetScrollTarget().x,
                                            .page = GetItemArea().Width(),
                                            .line = kHorzLineStep};
    const CScrollbarHelper::Axis vertical{.mode = GetVertScrollbarMode(),
                                          .range = GetVertScrollRange(),
                                          .position = GetScrollTarget().y,
                                          .page = GetItemArea().Height(),
                                          .line = std::max(GetItemArea().Height() / kLinesPerPage, 1)};
    m_scrollbars.SetScrollInfo(*this, horizontal, vertical,
                               IsFillMode() ? CScrollbarHelper::VerticalStep::Pages
                                            : CScrollbarHelper::VerticalStep::Lines);
}

void ZoReportCtrl::PlaceScrollbars(const ZoReportScrollbarRects& rects)
{
    if (m_scrollbars.IsCreated())
        m_scrollbars.Place(rects.vertical, rects.horizontal, rects.corner);
}

// The scroll slots end with the scroll, so the fate is their wrappers' to tell.
void ZoReportCtrl::OnVertScroll()
{
    static_cast<void>(FollowScrollbar(kKeepScroll, m_scrollbars.GetVertical()->GetPos()));
}

ZoFate ZoReportCtrl::FollowVerticalBar()
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { OnVertScroll(); });
}

void ZoReportCtrl::OnHorzScroll()
{
    static_cast<void>(FollowScrollbar(m_scrollbars.GetHorizontal()->GetPos(), kKeepScroll));
}

ZoFate ZoReportCtrl::FollowHorizontalBar()
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { OnHorzScroll(); });
}

ZoFate ZoReportCtrl::FollowScrollbar(int x, int y)
{
    const ZoWndDeleteProbe probe(this);
    if (ScrollTo(x, y, ReportScroll::Animate).IsGone() || probe.IsGone())
        return ZoFate::Gone;
    Update();
    return ZoFate::Alive;
}

// The answer is always true, so the auto-scroll window keeps scrolling until it ends itself.
bool ZoReportCtrl::ScrollBy(int dx, int dy)
{
    static_cast<void>(ScrollBars(dx, dy)); // Nothing follows.
    return true;
}

ZoFate ZoReportCtrl::ScrollBars(int dx, int dy)
{
    // The bars learn of a scroll or a change only with the layout. Each bar answers its own fate; the probe tells this
    // control's.
    const ZoWndDeleteProbe probe(this);
    if (UpdateLayout() == ZoFate::Gone)
        return ZoFate::Gone;
    if (m_scrollbars.IsCreated())
        static_cast<void>(m_scrollbars.GetVertical()->ScrollBy(dy));
    if (!probe.IsGone() && m_scrollbars.IsCreated())
        static_cast<void>(m_scrollbars.GetHorizontal()->ScrollBy(dx));
    return probe.Fate();
}

void ZoReportCtrl::OnTouchScroll(int deltaY)
{
    static_cast<void>(ScrollBars(0, deltaY)); // Nothing follows.
}
