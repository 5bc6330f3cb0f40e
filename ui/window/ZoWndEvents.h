#pragma once

#include "core/Win32.h"
#include "core/ZoBoundary.h"
#include "core/ZoPoint.h"
#include "core/ZoRect.h"
#include "core/containers/ZoOwnedPtr.h"
#include "ui/window/ZoWndPtr.h"

class CGDIBuffer;
class IZoImage;
struct CLayoutHelper;

enum class ZoMouseButton
{
    None,
    Left,
    Middle,
    Right,
};

// The event handlers of a window: one for each window message and for each event that the framework makes up from
// them. Points are in the window's client coordinates and in logical units unless their name says otherwise.
// Any handler may destroy its window; whoever raises an event takes a ZoWndDeleteProbe first.
// A weak pointer that the host passes by value arrives as a ZoByValue (core/ZoBoundary.h): an override receives it
// with ZoReceivedCopy, which destroys the caller's copy, and raises the event with the inline of the natural shape.
class ZoWndEvents
{
public:
    ZoWndEvents(const ZoWndEvents&) = delete;
    ZoWndEvents& operator=(const ZoWndEvents&) = delete;

    // Hands the message being processed to the previous window procedure; 0 for a windowless control.
    virtual LRESULT Default() { return 0; }

    // Offered each message by the host's pump before it is dispatched; true consumes it.
    virtual bool PreTranslateMessage(MSG* /*message*/) { return false; }

    // The entry from the host's shared window procedure.
    virtual LRESULT ProcessMessage(UINT /*message*/, WPARAM, LPARAM) { return 0; }

    // Life cycle and frame.
    virtual bool OnCreate(CREATESTRUCTW*) { return true; }
    virtual void OnDestroy() { Default(); }
    virtual void OnClose() { Default(); }
    virtual void OnNcDestroy() { Default(); }
    virtual void OnNcCalcSize(bool /*calcValidRects*/, NCCALCSIZE_PARAMS*) { Default(); }
    virtual void OnShowWindow(bool /*show*/, UINT /*status*/) { Default(); }
    virtual void OnEnable(bool /*enabled*/) { Default(); }
    virtual void OnWindowPosChanging(WINDOWPOS*) { Default(); }
    virtual void OnWindowPosChanged(WINDOWPOS*) { Default(); }
    virtual void OnTimer(UINT_PTR /*id*/) { Default(); }

    // Painting. A paint starts with UpdateVisualState, where a control settles its hot or pressed look; OnDraw then
    // answers whether it drew.
    virtual void OnPaint(HDC, const ZoRect& /*update*/) {}
    virtual bool OnDraw(CGDIBuffer&, const ZoRect& /*update*/, const ZoPoint& /*cursor*/) { return true; }
    virtual void UpdateVisualState(const ZoPoint& /*cursor*/) {}

    // The three steps of a layout pass.
    virtual void OnBeginLayout() {}
    virtual void OnLayout(CLayoutHelper&) {}
    virtual void OnEndLayout() {}

    // Size. OnSizeMessage sees every WM_SIZE, OnSize only a real change.
    virtual void OnSizeMessage(UINT /*type*/, int /*cx*/, int /*cy*/) {}
    virtual void OnSize(UINT /*type*/, int /*cx*/, int /*cy*/) { Default(); }
    virtual void OnSizing(UINT /*edge*/, RECT*) { Default(); }
    virtual void OnMoving(RECT*) { Default(); }
    virtual void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }

    // Mouse. OnMouseMoveMessage sees every move, OnMouseMove only one to a new point.
    virtual void OnMouseMoveMessage(const ZoPoint&) { Default(); }
    virtual void OnMouseMove(const ZoPoint&) {}
    virtual void OnMouseEnter(const ZoPoint&) {}
    virtual void OnMouseLeave() {}
    virtual void OnLButtonDown(const ZoPoint&) { Default(); }
    virtual void OnLButtonUp(const ZoPoint&) { Default(); }
    virtual void OnMButtonDown(const ZoPoint&) { Default(); }
    virtual void OnMButtonUp(const ZoPoint&) { Default(); }
    virtual void OnRButtonDown(const ZoPoint&) { Default(); }
    virtual void OnRButtonUp(const ZoPoint&) { Default(); }
    virtual void OnXButtonDown(const ZoPoint&, UINT /*button*/) { Default(); }
    virtual void OnXButtonUp(const ZoPoint&, UINT /*button*/) { Default(); }

    // Clicks. A press begins or continues a sequence; a release completes a click or cancels the sequence.
    virtual void OnMouseClickBegin(const ZoPoint&, ZoMouseButton) {}
    virtual void OnMouseClickCancel() {}
    virtual void OnMouseClick(const ZoPoint&, ZoMouseButton, int /*count*/) {}
    virtual void OnLButtonClick(const ZoPoint&) {}
    virtual void OnLButtonDblClk(const ZoPoint&) {}
    virtual void OnLButtonTripleClick(const ZoPoint&) {}
    virtual void OnMButtonClick(const ZoPoint&) {}
    virtual void OnRButtonClick(const ZoPoint&) {}

    virtual void OnMouseWheel(short /*delta*/, const ZoPoint&) { Default(); }
    virtual void OnMouseHWheel(short /*delta*/, const ZoPoint&) { Default(); }
    virtual void OnCaptureChanged(ZoByValue<ZoWndPtr> newCapture)
    {
        const ZoReceivedCopy received(newCapture);
        Default();
    }
    void OnCaptureChanged(const ZoWndPtr& newCapture) { OnCaptureChanged(ZoCopyForCallee(newCapture)); }
    virtual LRESULT OnNcHitTest(const ZoPoint& /*screen*/) { return Default(); }
    virtual void OnNcMouseMove(const ZoPoint& /*screen*/) { Default(); }

    // Keyboard, pen and native scroll bars.
    virtual void OnKeyDown(UINT /*key*/, UINT /*repeat*/, UINT /*flags*/) { Default(); }
    virtual void OnKeyUp(UINT /*key*/, UINT /*repeat*/, UINT /*flags*/) { Default(); }
    virtual void OnChar(UINT /*character*/, UINT /*repeat*/, UINT /*flags*/) { Default(); }
    virtual void OnFlick(const ZoPoint&, int /*direction*/) {}
    virtual void OnVScroll(UINT /*code*/, UINT /*position*/, ZoByValue<ZoWndPtr> bar)
    {
        const ZoReceivedCopy received(bar);
        Default();
    }
    void OnVScroll(UINT code, UINT position, const ZoWndPtr& bar) { OnVScroll(code, position, ZoCopyForCallee(bar)); }
    virtual void OnHScroll(UINT /*code*/, UINT /*position*/, ZoByValue<ZoWndPtr> bar)
    {
        const ZoReceivedCopy received(bar);
        Default();
    }
    void OnHScroll(UINT code, UINT position, const ZoWndPtr& bar) { OnHScroll(code, position, ZoCopyForCallee(bar)); }

    // Answers whether it was handled. The point is (-1, -1) when the keyboard asked for the menu.
    virtual bool OnContextMenu(ZoByValue<ZoWndPtr> window, const ZoPoint& /*screen*/)
    {
        const ZoReceivedCopy received(window);
        return false;
    }
    bool OnContextMenu(const ZoWndPtr& window, const ZoPoint& screen)
    {
        return OnContextMenu(ZoCopyForCallee(window), screen);
    }

    // Focus and activation. The first two come from the host's focus tracker alone.
    virtual void OnSetFocus(ZoByValue<ZoWndPtr> previous) { const ZoReceivedCopy received(previous); }
    void OnSetFocus(const ZoWndPtr& previous) { OnSetFocus(ZoCopyForCallee(previous)); }
    virtual void OnKillFocus(ZoByValue<ZoWndPtr> next) { const ZoReceivedCopy received(next); }
    void OnKillFocus(const ZoWndPtr& next) { OnKillFocus(ZoCopyForCallee(next)); }
    virtual void OnActivateApp(bool /*active*/, DWORD /*threadId*/) { Default(); }
    virtual void OnActivate(UINT /*state*/, ZoByValue<ZoWndPtr> other, bool /*minimized*/)
    {
        const ZoReceivedCopy received(other);
        Default();
    }
    void OnActivate(UINT state, const ZoWndPtr& other, bool minimized)
    {
        OnActivate(state, ZoCopyForCallee(other), minimized);
    }
    virtual bool OnNcActivate(bool /*active*/) { return Default() != 0; }

    // The number of the system cursor to show at the point (see ZoCursorId); 0 leaves the default one.
    virtual UINT GetCursorId(const ZoPoint&) { return 0; }

    // Queries and system broadcasts.
    virtual HFONT OnGetFont() { return reinterpret_cast<HFONT>(Default()); }
    virtual UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
    virtual void OnDrawClipboard() { Default(); }
    virtual void OnChangeCbChain(ZoByValue<ZoWndPtr> removed, ZoByValue<ZoWndPtr> next)
    {
        const ZoReceivedCopy receivedRemoved(removed);
        const ZoReceivedCopy receivedNext(next);
        Default();
    }
    void OnChangeCbChain(const ZoWndPtr& removed, const ZoWndPtr& next)
    {
        OnChangeCbChain(ZoCopyForCallee(removed), ZoCopyForCallee(next));
    }
    virtual bool OnQueryEndSession() { return Default() != 0; }
    virtual void OnEndSession(bool /*ending*/) { Default(); }
    virtual LRESULT OnPowerBroadcast(WPARAM /*event*/) { return Default(); }
    virtual LRESULT OnDeviceChange(WPARAM /*event*/, LPARAM /*data*/) { return Default(); }
    virtual void OnDisplayChange(UINT /*bitsPerPixel*/, int /*cx*/, int /*cy*/) { Default(); }
    virtual void OnSysColorChange() { Default(); }
    virtual void OnHotKey(WPARAM /*id*/, LPARAM /*keys*/) { Default(); }

    // The picture of what is being dragged out of the window, and the cursor's place in it. False without drag support.
    virtual bool GetDragImage(ZoOwnedPtr<IZoImage>& /*image*/, ZoPoint& /*hotspot*/) { return false; }

    // Commands and touch.
    virtual LRESULT OnAppCommand(WPARAM, LPARAM) { return Default(); }
    virtual LRESULT OnSysCommand(WPARAM, LPARAM) { return Default(); }
    virtual LRESULT OnAppMessage(WPARAM, LPARAM) { return 0; }
    virtual void OnTouchScroll(int /*deltaY*/) {}
    virtual void OnGesture(GESTUREINFO*) {}
    [[nodiscard]] virtual bool WantsTouchInput() const { return false; }
    virtual void OnCommand(UINT /*id*/, UINT /*code*/) {}
    virtual void OnCustomCommand(UINT /*id*/) {}
    virtual void OnNotify(UINT /*idFrom*/, UINT /*code*/, NMHDR*, LRESULT* /*result*/) {}

    // Nothing raises this; it keeps its place in the table that the host calls through.
    virtual bool OnUnusedEvent() { return false; }

    virtual LRESULT OnUnhandledMessage(UINT /*message*/, WPARAM, LPARAM) { return 0; }

    // Input method and DPI. Each answers whether it handled the message.
    virtual bool OnIMESetContext(WPARAM, LPARAM) { return false; }
    virtual bool OnIMENotify(WPARAM, LPARAM) { return false; }
    virtual bool OnIMEChar(WPARAM, LPARAM) { return false; }
    virtual bool OnIMERequest(WPARAM, LPARAM) { return false; }
    virtual bool OnIMEComposition(WPARAM, LPARAM) { return false; }
    virtual bool OnIMEStartComposition(WPARAM, LPARAM) { return false; }
    virtual bool OnIMEEndComposition(WPARAM, LPARAM) { return false; }
    virtual bool OnDpiChanged(UINT /*dpi*/, const ZoRect& /*suggested*/) { return false; }

protected:
    ZoWndEvents() = default;
    ~ZoWndEvents() = default;
};

// Answers for GetCursorId: the numbers behind the system's IDC_ names.
namespace ZoCursorId
{
inline constexpr UINT kDefault = 0;
inline constexpr UINT kArrow = 32512;
inline constexpr UINT kIBeam = 32513;
inline constexpr UINT kSizeWestEast = 32644;
inline constexpr UINT kSizeNorthSouth = 32645;
inline constexpr UINT kSizeAll = 32646;
inline constexpr UINT kHand = 32649;
} // namespace ZoCursorId
