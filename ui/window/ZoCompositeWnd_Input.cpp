// Routing the mouse, keys and input-method messages to the child control that should have them.

#include "ui/window/ZoCompositeWnd.h"

#include "core/host/HostServices.h"
#include "ui/window/ZoControlWnd.h"
#include "ui/window/ZoKeyboard.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <functional>
#include <ranges>

namespace
{
// Where the system puts a context menu that the keyboard asked for.
constexpr ZoPoint kKeyboardMenuPoint{-1, -1};
} // namespace

ZoWnd* ZoCompositeWnd::GetCaptureControl() const
{
    return m_captureControl.Get();
}

void ZoCompositeWnd::SetCaptureControl(ZoWnd* control)
{
    m_captureControl = control;
    if (control)
        SetCapture();
    else
        ReleaseCapture();
}

// For a control that went away. Another window may have taken the mouse since, and is left to keep it.
void ZoCompositeWnd::DropCaptureControl()
{
    if (m_captureControl.IsEmpty())
        return;

    m_captureControl.Reset();
    if (HasCapture())
        ReleaseCapture();
}

ZoWnd* ZoCompositeWnd::ControlFromPoint(const ZoPoint& point, ZoHitMode mode, HitOptions options) const
{
    if (options.useCapture && m_captureControl.IsAlive())
        return m_captureControl.Get();

    for (const CControl& record : std::views::reverse(m_controls))
    {
        auto* const control = ZoWndCast<ZoControlWnd>(record.control.Get());
        if (!control || !control->HitTestFromParent(point, mode))
            continue;

        ZoWnd* const inner =
            options.deep ? control->ControlFromPoint(control->ParentPointToClient(point), mode, options) : nullptr;
        return inner ? inner : control;
    }
    return nullptr;
}

// Gives a mouse event to the child that it belongs to, if any, and answers whether this window lived through that.
template <class Deliver>
ZoFate ZoCompositeWnd::RouteMouse(const ZoPoint& point, ZoHitMode mode, Deliver deliver)
{
    const ZoWndDeleteProbe probe(this);
    if (!m_captureControl.IsAlive())
        DropCaptureControl();
    if (probe.IsGone())
        return ZoFate::Gone;

    if (ZoWnd* target = ControlFromPoint(point, mode, {.useCapture = true}))
        std::invoke(deliver, *target, target->ParentPointToClient(point));
    return probe.Fate();
}

void ZoCompositeWnd::OnMouseMoveMessage(const ZoPoint& point)
{
    if (RouteMouse(point, ZoHitMode::Move, &ZoWnd::OnMouseMoveMessage) == ZoFate::Alive)
        ZoLayoutWnd::OnMouseMoveMessage(point);
}

void ZoCompositeWnd::OnLButtonDown(const ZoPoint& point)
{
    if (RouteMouse(point, ZoHitMode::Click, &ZoWnd::OnLButtonDown) == ZoFate::Alive)
        ZoLayoutWnd::OnLButtonDown(point);
}

void ZoCompositeWnd::OnLButtonUp(const ZoPoint& point)
{
    if (RouteMouse(point, ZoHitMode::Click, &ZoWnd::OnLButtonUp) == ZoFate::Alive)
        ZoLayoutWnd::OnLButtonUp(point);
}

void ZoCompositeWnd::OnMButtonDown(const ZoPoint& point)
{
    if (RouteMouse(point, ZoHitMode::Click, &ZoWnd::OnMButtonDown) == ZoFate::Alive)
        ZoLayoutWnd::OnMButtonDown(point);
}

void ZoCompositeWnd::OnMButtonUp(const ZoPoint& point)
{
    if (RouteMouse(point, ZoHitMode::Click, &ZoWnd::OnMButtonUp) == ZoFate::Alive)
        ZoLayoutWnd::OnMButtonUp(point);
}

void ZoCompositeWnd::OnRButtonDown(const ZoPoint& point)
{
    if (RouteMouse(point, ZoHitMode::Click, &ZoWnd::OnRButtonDown) == ZoFate::Alive)
        ZoLayoutWnd::OnRButtonDown(point);
}

void ZoCompositeWnd::OnRButtonUp(const ZoPoint& point)
{
    if (RouteMouse(point, ZoHitMode::Click, &ZoWnd::OnRButtonUp) == ZoFate::Alive)
        ZoLayoutWnd::OnRButtonUp(point);
}

void ZoCompositeWnd::OnXButtonDown(const ZoPoint& point, UINT button)
{
    if (RouteMouse(point, ZoHitMode::Click, [=](ZoWnd& target, ZoPoint at) { target.OnXButtonDown(at, button); }) ==
        ZoFate::Alive)
        Default();
}

void ZoCompositeWnd::OnXButtonUp(const ZoPoint& point, UINT button)
{
    if (RouteMouse(point, ZoHitMode::Click, [=](ZoWnd& target, ZoPoint at) { target.OnXButtonUp(at, button); }) ==
        ZoFate::Alive)
        Default();
}

void ZoCompositeWnd::OnMouseWheel(short delta, const ZoPoint& point)
{
    if (RouteMouse(point, ZoHitMode::Click, [=](ZoWnd& target, ZoPoint at) { target.OnMouseWheel(delta, at); }) ==
        ZoFate::Alive)
        Default();
}

void ZoCompositeWnd::OnMouseHWheel(short delta, const ZoPoint& point)
{
    if (RouteMouse(point, ZoHitMode::Click, [=](ZoWnd& target, ZoPoint at) { target.OnMouseHWheel(delta, at); }) ==
        ZoFate::Alive)
        Default();
}

bool ZoCompositeWnd::IsPressOnChild(const ZoPoint& point) const
{
    return ControlFromPoint(point, ZoHitMode::Click, {.useCapture = true}) != nullptr;
}

bool ZoCompositeWnd::IsClickContinuation(const ZoPoint& point, ZoMouseButton button, bool checkTime)
{
    return ZoLayoutWnd::IsClickContinuation(point, button, checkTime) && !(checkTime && IsPressOnChild(point));
}

void ZoCompositeWnd::OnMouseClickBegin(const ZoPoint& point, ZoMouseButton button)
{
    // A press on a child also ends this window's last sequence, or the release would count as one more of its clicks.
    if (IsPressOnChild(point))
        ZoLayoutWnd::OnMouseClickCancel();
    else
        ZoLayoutWnd::OnMouseClickBegin(point, button);
}

UINT ZoCompositeWnd::GetCursorId(const ZoPoint& point)
{
    ZoWnd* const target = ControlFromPoint(point, ZoHitMode::Move, {.useCapture = true});
    return target ? target->GetCursorId(target->ParentPointToClient(point)) : ZoCursorId::kDefault;
}

bool ZoCompositeWnd::OnContextMenu(ZoByValue<ZoWndPtr> windowCopy, const ZoPoint& screen)
{
    const ZoReceivedCopy windowReceived(windowCopy);
    const ZoWndPtr& window = windowReceived.Value();
    const ZoWndPtr target = screen == kKeyboardMenuPoint
                                ? GetFocusedChild(FocusPurpose::Keyboard)
                                : ControlFromPoint(ScreenToClient(screen), ZoHitMode::Click, {.useCapture = true});
    return target && target->OnContextMenu(window, screen);
}

ZoWndPtr ZoCompositeWnd::GetFocusedChild(FocusPurpose purpose) const
{
    IZoFocusTracker* const tracker = GetHostFocusTracker();
    return tracker ? tracker->GetFocusedChild(GetWeakPtr(), purpose == FocusPurpose::Keyboard) : ZoWndPtr();
}

// The default handling runs even after a child took the key: it cannot say whether it did.
ZoFate ZoCompositeWnd::RouteKey(KeyEvent event, UINT key, UINT repeat, UINT flags)
{
    const ZoWndDeleteProbe probe(this);
    if (const ZoWndPtr target = GetFocusedChild(FocusPurpose::Keyboard))
        std::invoke(event, *target, key, repeat, flags);
    if (probe.IsGone())
        return ZoFate::Gone;
    Default();
    return probe.Fate();
}

void ZoCompositeWnd::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // TAB is still passed on afterwards, to the control that has just got the focus.
    if (key == VK_TAB && m_handlesTab && MoveTabFocus(ZoIsKeyDown(VK_SHIFT)).IsGone())
        return;
    static_cast<void>(RouteKey(&ZoWndEvents::OnKeyDown, key, repeat, flags));
}

void ZoCompositeWnd::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    static_cast<void>(RouteKey(&ZoWndEvents::OnKeyUp, key, repeat, flags));
}

void ZoCompositeWnd::OnChar(UINT character, UINT repeat, UINT flags)
{
    static_cast<void>(RouteKey(&ZoWndEvents::OnChar, character, repeat, flags));
}

bool ZoCompositeWnd::RouteIme(ImeEvent event, WPARAM wParam, LPARAM lParam)
{
    const ZoWndPtr target = GetFocusedChild(FocusPurpose::Other);
    return target && std::invoke(event, *target, wParam, lParam);
}

bool ZoCompositeWnd::OnIMESetContext(WPARAM wParam, LPARAM lParam)
{
    return RouteIme(&ZoWndEvents::OnIMESetContext, wParam, lParam);
}

bool ZoCompositeWnd::OnIMENotify(WPARAM wParam, LPARAM lParam)
{
    return RouteIme(&ZoWndEvents::OnIMENotify, wParam, lParam);
}

bool ZoCompositeWnd::OnIMEChar(WPARAM wParam, LPARAM lParam)
{
    return RouteIme(&ZoWndEvents::OnIMEChar, wParam, lParam);
}

bool ZoCompositeWnd::OnIMERequest(WPARAM wParam, LPARAM lParam)
{
    return RouteIme(&ZoWndEvents::OnIMERequest, wParam, lParam);
}

bool ZoCompositeWnd::OnIMEComposition(WPARAM wParam, LPARAM lParam)
{
    return RouteIme(&ZoWndEvents::OnIMEComposition, wParam, lParam);
}

bool ZoCompositeWnd::OnIMEStartComposition(WPARAM wParam, LPARAM lParam)
{
    return RouteIme(&ZoWndEvents::OnIMEStartComposition, wParam, lParam);
}

bool ZoCompositeWnd::OnIMEEndComposition(WPARAM wParam, LPARAM lParam)
{
    return RouteIme(&ZoWndEvents::OnIMEEndComposition, wParam, lParam);
}
