// Dispatching native messages to the window's handlers, by kind.

#include "ui/window/ZoMessageWnd.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoFocusTracker.h"
#include "core/host/api/IZoScaling.h"
#include "core/system/ZoTimer.h"
#include "core/system/ZoUser32Functions.h"
#include "ui/window/ZoTouchScroller.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndMessages.h"
#include "ui/window/ZoWndQueries.h"

#include <array>
#include <vector>

namespace
{

constexpr UINT kTabletFlickMessage = 0x02CB; // WM_TABLET_FLICK
constexpr UINT kCustomCommandCode = 0x1800;
// What a disabled owner hands on when it brings its popup forward; only the host reads it.
constexpr int kAttentionForegroundHint = -2000;

int SignedLowWord(LPARAM value)
{
    return static_cast<short>(LOWORD(value));
}

int SignedHighWord(LPARAM value)
{
    return static_cast<short>(HIWORD(value));
}

ZoPoint GetRawPoint(LPARAM lParam)
{
    return {SignedLowWord(lParam), SignedHighWord(lParam)};
}

ZoPoint GetLogicalPoint(LPARAM lParam)
{
    return GetHostScaling().PointFromNative(GetRawPoint(lParam), ZoCoordinateSpace::Client);
}

template <class Parameter>
ZoWndPtr ToWindow(Parameter parameter)
{
    return ZoWndPtr(reinterpret_cast<HWND>(parameter));
}

int GetFlickDirection(WPARAM flickData)
{
    constexpr int kDirectionShift = 5;
    constexpr WPARAM kDirectionMask = 7;
    return static_cast<int>((flickData >> kDirectionShift) & kDirectionMask);
}

void ScrollByTouch(const TOUCHINPUT& touch)
{
    // One stroke for all windows: a finger may cross from one to the next.
    static ZoTouchScroller s_scroller;
    static ZoTimer s_stopwatch;

    const ZoPoint point(TOUCH_COORD_TO_PIXEL(touch.x), TOUCH_COORD_TO_PIXEL(touch.y));
    const ZoWndPtr window = ZoWindowFromPoint(point);
    if (!window)
        return;

    const int step =
        s_scroller.Step(window->ScreenToClient(point).y, s_stopwatch.GetElapsedMs(ZoTimerRead::AndRestart));
    if (step != 0)
        window->OnTouchScroll(step);
}

void HandleTouch(UINT count, HTOUCHINPUT input)
{
    const ZoUser32Functions user32;
    std::vector<TOUCHINPUT> touches(count);
    if (!user32.GetTouchInputInfo ||
        user32.GetTouchInputInfo(input, count, touches.data(), sizeof(TOUCHINPUT)) == FALSE)
        return;

    for (const TOUCHINPUT& touch : touches)
        ScrollByTouch(touch);
    if (user32.CloseTouchInputHandle)
        user32.CloseTouchInputHandle(input);
}

std::optional<GESTUREINFO> ReadGesture(HGESTUREINFO handle)
{
    const ZoUser32Functions user32;
    GESTUREINFO gesture{};
    gesture.cbSize = sizeof(gesture);
    if (user32.GetGestureInfo && user32.GetGestureInfo(handle, &gesture) != FALSE)
        return gesture;
    return std::nullopt;
}

} // namespace

template <class Handler>
LRESULT ZoMessageWnd::HandleOrDefault(LRESULT handledResult, Handler handler)
{
    const ZoWndDeleteProbe probe(this);
    if (handler())
        return handledResult;
    return !probe.IsGone() ? Default() : 0;
}

LRESULT ZoMessageWnd::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (const ZoSurvived<bool> consumed = OfferMessage(message, wParam, lParam, result);
        consumed.IsGone() || consumed.Value())
        return result;
    if (message == WM_ZO_GETWNDOBJECT)
        return reinterpret_cast<LRESULT>(this);

    static constexpr std::array kFamilies{
        &ZoMessageWnd::DispatchMouse,    &ZoMessageWnd::DispatchKeyboard,  &ZoMessageWnd::DispatchInputMethod,
        &ZoMessageWnd::DispatchTouch,    &ZoMessageWnd::DispatchLifeCycle, &ZoMessageWnd::DispatchActivation,
        &ZoMessageWnd::DispatchGeometry, &ZoMessageWnd::DispatchCommand,   &ZoMessageWnd::DispatchBroadcast};
    for (const auto family : kFamilies)
    {
        if (const std::optional<LRESULT> answer = (this->*family)({message, wParam, lParam}))
            return *answer;
    }

    const ZoWndDeleteProbe probe(this);
    result = OnUnhandledMessage(message, wParam, lParam);
    return result == 0 && !probe.IsGone() ? Default() : result;
}

// One line for each message reads as the table that it is.
// clang-format off

std::optional<LRESULT> ZoMessageWnd::DispatchMouse(const Message& message)
{
    const auto point = [&] { return GetLogicalPoint(message.lParam); };
    const short wheelDelta = GET_WHEEL_DELTA_WPARAM(message.wParam);
    switch (message.id)
    {
    case WM_MOUSEMOVE:      OnMouseMoveMessage(point()); return 0;
    case WM_LBUTTONDOWN:    OnLButtonDown(point()); return 0;
    case WM_LBUTTONUP:      OnLButtonUp(point()); return 0;
    case WM_LBUTTONDBLCLK:  OnLButtonDblClk(point()); return 0;
    case WM_RBUTTONDOWN:    OnRButtonDown(point()); return 0;
    case WM_RBUTTONUP:      OnRButtonUp(point()); return 0;
    case WM_MBUTTONDOWN:    OnMButtonDown(point()); return 0;
    case WM_MBUTTONUP:      OnMButtonUp(point()); return 0;
    case WM_XBUTTONDOWN:    OnXButtonDown(point(), HIWORD(message.wParam)); return 0;
    case WM_XBUTTONUP:      OnXButtonUp(point(), HIWORD(message.wParam)); return 0;
    case WM_MOUSEWHEEL:     OnMouseWheelMessage(wheelDelta, ScreenToClient(point())); return 0;
    case WM_MOUSEHWHEEL:    OnMouseHWheel(wheelDelta, ScreenToClient(point())); return 0;
    case WM_CAPTURECHANGED: OnCaptureChanged(ToWindow(message.lParam)); return 0;
    case WM_NCMOUSEMOVE:    OnNcMouseMove(point()); return 0;
    case WM_NCHITTEST:      return OnNcHitTest(point());
    case WM_SETCURSOR:      return HandleSetCursor(message);
    case WM_CONTEXTMENU:
        return HandleOrDefault(0, [&] { return OnContextMenu(ToWindow(message.wParam), GetRawPoint(message.lParam)); });
    default:                return std::nullopt;
    }
}

std::optional<LRESULT> ZoMessageWnd::DispatchKeyboard(const Message& message)
{
    const auto key = static_cast<UINT>(message.wParam);
    switch (message.id)
    {
    case WM_KEYDOWN:    OnKeyDown(key, LOWORD(message.lParam), HIWORD(message.lParam)); return 0;
    case WM_KEYUP:      OnKeyUp(key, LOWORD(message.lParam), HIWORD(message.lParam)); return 0;
    case WM_CHAR:       OnChar(key, LOWORD(message.lParam), HIWORD(message.lParam)); return 0;
    case WM_HOTKEY:     OnHotKey(message.wParam, message.lParam); return 0;
    case WM_GETDLGCODE: return OnGetDlgCode();
    default:            return std::nullopt;
    }
}

std::optional<LRESULT> ZoMessageWnd::DispatchInputMethod(const Message& message)
{
    const auto raise = [&](bool (ZoWndEvents::*event)(WPARAM, LPARAM)) {
        return HandleOrDefault(1, [&] { return (GetWndEvents()->*event)(message.wParam, message.lParam); });
    };
    switch (message.id)
    {
    case WM_IME_STARTCOMPOSITION: return raise(&ZoWndEvents::OnIMEStartComposition);
    case WM_IME_ENDCOMPOSITION:   return raise(&ZoWndEvents::OnIMEEndComposition);
    case WM_IME_COMPOSITION:      return raise(&ZoWndEvents::OnIMEComposition);
    case WM_IME_SETCONTEXT:       return raise(&ZoWndEvents::OnIMESetContext);
    case WM_IME_NOTIFY:           return raise(&ZoWndEvents::OnIMENotify);
    case WM_IME_CHAR:             return raise(&ZoWndEvents::OnIMEChar);
    case WM_IME_REQUEST:          return raise(&ZoWndEvents::OnIMERequest);
    default:                      return std::nullopt;
    }
}

std::optional<LRESULT> ZoMessageWnd::DispatchLifeCycle(const Message& message)
{
    switch (message.id)
    {
    case WM_CREATE:     return HandleCreate(reinterpret_cast<CREATESTRUCTW*>(message.lParam));
    case WM_CLOSE:      OnClose(); return 0;
    case WM_DESTROY:    OnDestroy(); return 0;
    case WM_NCDESTROY:  OnNcDestroy(); return 0;
    case WM_PAINT:      HandlePaint(); return 0;
    case WM_ERASEBKGND: return OnEraseBkgnd(reinterpret_cast<HDC>(message.wParam));
    case WM_GETFONT:    return reinterpret_cast<LRESULT>(OnGetFont());
    case WM_TIMER:
        if (IsCreated(/*includeParents=*/true))
            OnTimer(static_cast<UINT>(message.wParam));
        return 0;
    default:            return std::nullopt;
    }
}

std::optional<LRESULT> ZoMessageWnd::DispatchActivation(const Message& message)
{
    const auto [id, wParam, lParam] = message;
    switch (id)
    {
    case WM_ACTIVATE:    OnActivate(LOWORD(wParam), ToWindow(lParam), HIWORD(wParam) != 0); return 0;
    case WM_ACTIVATEAPP: OnActivateApp(wParam != 0, static_cast<DWORD>(lParam)); return 0;
    case WM_NCACTIVATE:  return OnNcActivate(wParam != 0);
    case WM_ENABLE:      OnEnable(wParam != 0); return 0;
    case WM_SHOWWINDOW:  OnShowWindow(wParam != 0, static_cast<UINT>(lParam)); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:   return HandleFocusChange(message);
    default:             return std::nullopt;
    }
}

std::optional<LRESULT> ZoMessageWnd::DispatchGeometry(const Message& message)
{
    const WPARAM wParam = message.wParam;
    const LPARAM lParam = message.lParam;
    switch (message.id)
    {
    case WM_SIZE:
        OnSizeMessage(static_cast<UINT>(wParam), SignedLowWord(lParam), SignedHighWord(lParam));
        return 0;
    case WM_SIZING:            OnSizing(static_cast<UINT>(wParam), reinterpret_cast<RECT*>(lParam)); return 0;
    case WM_MOVING:            OnMoving(reinterpret_cast<RECT*>(lParam)); return 0;
    case WM_GETMINMAXINFO:     HandleGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_WINDOWPOSCHANGING: OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)); return 0;
    case WM_WINDOWPOSCHANGED:  OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam)); return 0;
    case WM_NCCALCSIZE:        OnNcCalcSize(wParam != 0, reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)); return 0;
    case WM_DPICHANGED:
        return HandleOrDefault(0, [&] {
            return OnDpiChanged(HIWORD(wParam), lParam != 0 ? ZoRect(*reinterpret_cast<const RECT*>(lParam)) : ZoRect());
        });
    default:                   return std::nullopt;
    }
}

std::optional<LRESULT> ZoMessageWnd::DispatchCommand(const Message& message)
{
    const auto [id, wParam, lParam] = message;
    LRESULT result = 0;
    switch (id)
    {
    case WM_COMMAND:       return HandleCommand(LOWORD(wParam), HIWORD(wParam));
    case WM_SYSCOMMAND:    return OnSysCommand(wParam, lParam);
    case WM_APPCOMMAND:    return HandleAppCommand(message);
    case WM_ZO_APPMESSAGE: return OnAppMessage(wParam, lParam);
    case WM_HSCROLL:       OnHScroll(LOWORD(wParam), HIWORD(wParam), ToWindow(lParam)); return 0;
    case WM_VSCROLL:       OnVScroll(LOWORD(wParam), HIWORD(wParam), ToWindow(lParam)); return 0;
    case WM_NOTIFY:
        if (auto* header = reinterpret_cast<NMHDR*>(lParam))
            OnNotify(static_cast<UINT>(header->idFrom), header->code, header, &result);
        return result;
    default:               return std::nullopt;
    }
}

std::optional<LRESULT> ZoMessageWnd::DispatchBroadcast(const Message& message)
{
    const auto [id, wParam, lParam] = message;
    switch (id)
    {
    case WM_QUERYENDSESSION: return OnQueryEndSession();
    case WM_ENDSESSION:      OnEndSession(wParam != 0); return 0;
    case WM_SYSCOLORCHANGE:  OnSysColorChange(); return 0;
    case WM_DISPLAYCHANGE:   OnDisplayChange(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_POWERBROADCAST:  return OnPowerBroadcast(wParam);
    case WM_DEVICECHANGE:    return OnDeviceChange(static_cast<UINT>(wParam), lParam);
    case WM_DRAWCLIPBOARD:   OnDrawClipboard(); return 0;
    case WM_CHANGECBCHAIN:   OnChangeCbChain(ToWindow(wParam), ToWindow(lParam)); return 0;
    default:                 return std::nullopt;
    }
}

// clang-format on

std::optional<LRESULT> ZoMessageWnd::DispatchTouch(const Message& message)
{
    switch (message.id)
    {
    case WM_TOUCH:
        HandleTouch(LOWORD(message.wParam), reinterpret_cast<HTOUCHINPUT>(message.lParam));
        return 0;
    case WM_GESTURE:
        // The default procedure closes the gesture's handle, so it always gets the message.
        return HandleOrDefault(0, [&] {
            if (auto gesture = ReadGesture(reinterpret_cast<HGESTUREINFO>(message.lParam)))
                OnGesture(&*gesture);
            return false;
        });
    case kTabletFlickMessage:
        OnFlick(GetRawPoint(message.lParam), GetFlickDirection(message.wParam));
        return 1;
    default:
        return std::nullopt;
    }
}

LRESULT ZoMessageWnd::HandleCreate(CREATESTRUCTW* create)
{
    constexpr LRESULT kRefuseCreation = -1;
    const ZoWndDeleteProbe probe(this);
    const LRESULT result = OnCreate(create) && !probe.IsGone() ? Default() : kRefuseCreation;
    if (!probe.IsGone() && WantsTouchInput())
    {
        const ZoUser32Functions user32;
        if (user32.RegisterTouchWindow)
            user32.RegisterTouchWindow(GetHandle(), 0);
    }
    return result;
}

LRESULT ZoMessageWnd::HandleFocusChange(const Message& message)
{
    return HandleOrDefault(0, [&] {
        IZoFocusTracker* tracker = GetHostFocusTracker();
        if (tracker && message.id == WM_SETFOCUS)
            tracker->OnSetFocus(this, ToWindow(message.wParam));
        else if (tracker)
            tracker->OnKillFocus(this, ToWindow(message.wParam));
        return false;
    });
}

LRESULT ZoMessageWnd::HandleSetCursor(const Message& message)
{
    const int hitTest = SignedLowWord(message.lParam);
    const int mouseMessage = SignedHighWord(message.lParam);

    // This is all that a window disabled by a modal popup learns of a click.
    const bool isPress =
        mouseMessage == WM_LBUTTONDOWN || mouseMessage == WM_RBUTTONDOWN || mouseMessage == WM_MBUTTONDOWN;
    if (hitTest == HTERROR && isPress)
    {
        DrawAttentionToPopup();
        return 0;
    }
    return HandleOrDefault(1, [&] { return OnSetCursor(ToWindow(message.wParam), hitTest, mouseMessage); });
}

void ZoMessageWnd::DrawAttentionToPopup()
{
    const ZoWndPtr popup = GetLastActivePopup();
    if (!popup || !popup->IsEnabled())
        return;
    if (!popup->HasFocus(/*includeDescendants=*/true, /*includeWindowless=*/true))
    {
        popup->BringToForeground(/*force=*/false, kAttentionForegroundHint);
        return;
    }

    constexpr UINT kFlashCount = 3;
    constexpr DWORD kFlashIntervalMs = 150;
    FLASHWINFO flash{sizeof(flash), popup.GetHandle(), FLASHW_ALL, kFlashCount, kFlashIntervalMs};
    ::MessageBeep(MB_ICONEXCLAMATION);
    ::FlashWindowEx(&flash);
}

LRESULT ZoMessageWnd::HandleCommand(UINT id, UINT code)
{
    if (IsSubclassed())
        return Default();
    if (!IsCreated(/*includeParents=*/true))
        return 0;

    if (code == kCustomCommandCode)
        OnCustomCommand(id);
    else
        OnCommand(id, code);
    return 0;
}

LRESULT ZoMessageWnd::HandleAppCommand(const Message& message)
{
    const ZoWndDeleteProbe probe(this);
    const LRESULT result = Default();
    return result == 0 && !probe.IsGone() ? OnAppCommand(message.wParam, message.lParam) : result;
}

void ZoMessageWnd::HandlePaint()
{
    const HWND handle = GetHandle();
    const ZoWndDeleteProbe probe(this);
    PAINTSTRUCT paint{};
    ::BeginPaint(handle, &paint);
    if (!probe.IsGone() && !m_painting)
    {
        m_painting = true;
        OnPaint(paint.hdc, paint.rcPaint);
        if (!probe.IsDeleted())
            m_painting = false;
    }
    ::EndPaint(handle, &paint);
}

void ZoMessageWnd::HandleGetMinMaxInfo(MINMAXINFO& info)
{
    const ZoSize minimum = GetMinTrackSize();
    if (minimum.cx != kNoIdealSize)
        info.ptMinTrackSize.x = minimum.cx;
    if (minimum.cy != kNoIdealSize)
        info.ptMinTrackSize.y = minimum.cy;
    OnGetMinMaxInfo(&info);
}
