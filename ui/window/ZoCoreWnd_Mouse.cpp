// The core window's mouse: enter and leave, presses and click sequences, and hover.

#include "ui/window/ZoCoreWnd.h"

#include "core/host/HostServices.h"
#include "ui/window/ZoKeyboard.h"
#include "ui/window/ZoTimerId.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndGlobals.h"
#include "ui/window/ZoWndMessages.h"
#include "ui/window/ZoWndQueries.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr UINT kLeavePollMs = 50;

constexpr UINT kHoverDelayMs = 200;
constexpr UINT kHoverAtOnceMs = 1;
constexpr UINT kHoverSwitchPollMs = 100;
constexpr double kHoverSwitchRestMs = 751;

constexpr int kClickRadius = 8;
constexpr UINT kMinDoubleClickMs = 50;
constexpr UINT kMaxDoubleClickMs = 5000;

constexpr int kSingleClick = 1;
constexpr int kDoubleClick = 2;
constexpr int kTripleClick = 3;

bool IsMenuOpen()
{
    return ::FindWindowW(kMenuWindowClass, nullptr) != nullptr;
}

// No new hover starts, in any window, until the mouse has left this point.
void SuppressHoverAtCursor()
{
    ZoWndGlobals::Get().lastHoverPoint = ZoGetCursorClientPos();
}
} // namespace

void ZoCoreWnd::OnMouseMoveMessage(const ZoPoint& point)
{
    if (point != m_lastMousePoint)
    {
        const ZoWndDeleteProbe probe(this);
        OnMouseMove(point);
        if (probe.IsGone())
            return;
        m_lastMousePoint = point;
    }
    Default();
}

void ZoCoreWnd::OnMouseMove(const ZoPoint& point)
{
    if (!m_mouseInside)
    {
        m_mouseInside = true;
        const ZoWndDeleteProbe probe(this);
        OnMouseEnter(point);
        if (probe.IsGone())
            return;
        SetTimer(ZoTimerId::kMouseLeave, kLeavePollMs);
    }
    static_cast<void>(TrackHoverOnMove(point)); // nothing follows
}

void ZoCoreWnd::PollMouseLeave()
{
    if (!HasCapture() && !GetWindowRect().Contains(ZoGetCursorClientPos()))
        NotifyMouseLeave();
}

void ZoCoreWnd::NotifyMouseLeave()
{
    m_mouseInside = false;
    m_lastMousePoint = kNoMousePoint;

    const ZoWndDeleteProbe probe(this);
    OnMouseLeave();
    if (!probe.IsGone())
        KillTimer(ZoTimerId::kMouseLeave);
}

void ZoCoreWnd::OnLButtonDown(const ZoPoint& point)
{
    static_cast<void>(PressButton(point, ZoMouseButton::Left));
}

void ZoCoreWnd::OnLButtonUp(const ZoPoint& point)
{
    static_cast<void>(ReleaseButton(point, ZoMouseButton::Left));
}

void ZoCoreWnd::OnMButtonDown(const ZoPoint& point)
{
    static_cast<void>(PressButton(point, ZoMouseButton::Middle));
}

void ZoCoreWnd::OnMButtonUp(const ZoPoint& point)
{
    static_cast<void>(ReleaseButton(point, ZoMouseButton::Middle));
}

void ZoCoreWnd::OnRButtonDown(const ZoPoint& point)
{
    static_cast<void>(PressButton(point, ZoMouseButton::Right));
}

void ZoCoreWnd::OnRButtonUp(const ZoPoint& point)
{
    static_cast<void>(ReleaseButton(point, ZoMouseButton::Right));
}

ZoFate ZoCoreWnd::PressButton(const ZoPoint& point, ZoMouseButton button)
{
    const ZoWndDeleteProbe probe(this);
    Default();
    if (probe.IsGone())
        return ZoFate::Gone;
    if (button == ZoMouseButton::Left && TrackHoverOnPress(point) == ZoFate::Gone)
        return ZoFate::Gone;

    if (IsClickContinuation(point, button, /*checkTime=*/true))
        ++m_clickCount;
    else
        OnMouseClickBegin(point, button);
    return probe.Fate();
}

ZoFate ZoCoreWnd::ReleaseButton(const ZoPoint& point, ZoMouseButton button)
{
    // For the right button the default handling runs the context menu.
    const ZoWndDeleteProbe probe(this);
    Default();
    if (probe.IsGone())
        return ZoFate::Gone;

    if (IsClickContinuation(point, button, /*checkTime=*/false))
        OnMouseClick(point, button, m_clickCount);
    else
        OnMouseClickCancel();
    return probe.Fate();
}

bool ZoCoreWnd::IsClickContinuation(const ZoPoint& point, ZoMouseButton button, bool checkTime)
{
    if (m_clickCount < kSingleClick || m_clickButton != button)
        return false;

    const ZoPoint moved = point - m_clickPoint;
    if (std::hypot(moved.X(), moved.Y()) > ZoScale(kClickRadius))
        return false;

    return !checkTime ||
           m_clickStopwatch.GetElapsedMs() <= std::clamp(::GetDoubleClickTime(), kMinDoubleClickMs, kMaxDoubleClickMs);
}

void ZoCoreWnd::OnMouseClickBegin(const ZoPoint& point, ZoMouseButton button)
{
    m_clickCount = kSingleClick;
    m_clickButton = button;
    m_clickPoint = point;
}

void ZoCoreWnd::OnMouseClickCancel()
{
    m_clickCount = 0;
    m_clickButton = ZoMouseButton::None;
}

// The count is left as it is, so a fourth quick click still belongs to the sequence and raises nothing.
void ZoCoreWnd::OnMouseClick(const ZoPoint& point, ZoMouseButton button, int count)
{
    if (RaiseClick(point, button, count) == ZoFate::Gone)
        return;
    m_lastClickPoint = point;
    m_clickStopwatch.Start();
}

// A fast series of left clicks counts up to a triple click, unless every one of them is to be a single click.
ZoFate ZoCoreWnd::RaiseClick(const ZoPoint& point, ZoMouseButton button, int count)
{
    const bool isLeft = button == ZoMouseButton::Left;
    if (isLeft && count == kDoubleClick && !m_singleClicks)
        return RaiseDoubleClick(point);

    const ZoWndDeleteProbe probe(this);
    if (isLeft && (count == kSingleClick || m_singleClicks))
        OnLButtonClick(point);
    else if (isLeft && count == kTripleClick)
        OnLButtonTripleClick(point);
    else if (button == ZoMouseButton::Middle && count == kSingleClick)
        OnMButtonClick(point);
    else if (button == ZoMouseButton::Right && count == kSingleClick)
        OnRButtonClick(point);
    return probe.Fate();
}

// Our window classes don't ask the system for double clicks, so the host's message filters are offered one made here.
// It carries the click point, that of the press that began the sequence, from which its reach is measured too.
ZoFate ZoCoreWnd::RaiseDoubleClick(const ZoPoint& point)
{
    MSG message{};
    message.hwnd = GetHandle();
    message.message = WM_LBUTTONDBLCLK;
    message.lParam = MAKELPARAM(m_clickPoint.x, m_clickPoint.y);

    const ZoWndDeleteProbe probe(this);
    const bool consumed = GetHostMessagePump().RouteMessage(message, /*dispatch=*/false, /*includeParents=*/true);
    if (!consumed && !probe.IsGone())
        OnLButtonDblClk(point);
    return probe.Fate();
}

ZoFate ZoCoreWnd::TrackHoverOnMove(const ZoPoint& point)
{
    const ZoHoverItem item = GetHoverItem(point);
    if (item == kNoHoverItem || ClientToScreen(point) == ZoWndGlobals::Get().lastHoverPoint)
        return ZoFate::Alive;

    if (CheckHoverSwitch(HoverSwitch::AfterRest) == ZoFate::Gone)
        return ZoFate::Gone;
    if (item != m_hoverItem)
        ScheduleHover(item, m_hoverItem != kNoHoverItem ? kHoverAtOnceMs : kHoverDelayMs);
    return ZoFate::Alive;
}

ZoFate ZoCoreWnd::TrackHoverOnPress(const ZoPoint& point)
{
    const ZoHoverItem item = GetHoverItem(point);
    if (item != kNoHoverItem && m_hoverItem == kNoHoverItem)
    {
        ScheduleHover(item, kHoverAtOnceMs);
        return ZoFate::Alive;
    }

    // The point is the process's, so it is recorded also when this window went.
    const ZoFate fate = CheckHoverSwitch(HoverSwitch::AfterRest);
    SuppressHoverAtCursor();
    return fate;
}

void ZoCoreWnd::ScheduleHover(ZoHoverItem item, UINT delayMilliseconds)
{
    m_hoverCandidate = item;
    SetTimer(ZoTimerId::kHoverStart, delayMilliseconds);
}

ZoFate ZoCoreWnd::StartHover()
{
    KillTimer(ZoTimerId::kHoverStart);

    if (m_hoverItem != kNoHoverItem)
    {
        // The running hover is further up the stack: end it, and try again once it has unwound.
        if (CheckHoverSwitch(HoverSwitch::Now) == ZoFate::Gone)
            return ZoFate::Gone;
        SetTimer(ZoTimerId::kHoverStart, kHoverAtOnceMs);
        return ZoFate::Alive;
    }

    if (m_hoverCandidate == kNoHoverItem || GetHoverItem(ZoGetCursorClientPos(this)) != m_hoverCandidate ||
        !ZoIsMouseOverWnd(this))
        return ZoFate::Alive;

    m_hoverItem = m_hoverCandidate;
    m_hoverStopwatch.Start();
    SetTimer(ZoTimerId::kHoverSwitch, kHoverSwitchPollMs);
    // The hover's bookkeeping is undone also when only the window went, while the object stays.
    const ZoWndDeleteProbe probe(this);
    OnHover(m_hoverItem);

    SuppressHoverAtCursor();
    if (probe.IsDeleted())
        return ZoFate::Gone;
    m_hoverItem = kNoHoverItem;
    KillTimer(ZoTimerId::kHoverSwitch);
    return probe.Fate();
}

ZoFate ZoCoreWnd::CheckHoverSwitch(HoverSwitch when)
{
    if (when == HoverSwitch::AfterRest && m_hoverItem == kNoHoverItem)
        return ZoFate::Alive;

    if (!IsMenuOpen())
    {
        KillHoverTimers();
        return ZoFate::Alive;
    }

    if (when == HoverSwitch::AfterRest)
    {
        if (!WantsHoverSwitch())
            m_hoverStopwatch.Start();
        if (m_hoverStopwatch.GetElapsedMs() < kHoverSwitchRestMs)
            return ZoFate::Alive;
    }

    // Losing the focus closes the menu, which ends the running OnHover.
    const ZoWndDeleteProbe probe(this);
    SetFocus();
    if (probe.IsGone())
        return ZoFate::Gone;
    KillHoverTimers();
    return ZoFate::Alive;
}

bool ZoCoreWnd::WantsHoverSwitch() const
{
    const ZoPoint cursor = ZoGetCursorClientPos();
    if (GetHoverItem(ScreenToClient(cursor)) == m_hoverItem || ZoIsKeyDown(VK_LBUTTON))
        return false;

    const ZoWndPtr underCursor = ZoWindowFromPoint(cursor);
    return !underCursor || !underCursor->IsKindOfInChain("ZoMenuWnd", /*includeParents=*/true);
}

void ZoCoreWnd::KillHoverTimers()
{
    KillTimer(ZoTimerId::kHoverSwitch);
    KillTimer(ZoTimerId::kHoverStart);
}
