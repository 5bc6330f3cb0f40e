#include "ui/window/ZoBasicWnd.h"

#include "core/containers/ZoOwnership.h"
#include "core/host/HostServices.h"
#include "core/host/ZoBoundaryGuard.h"
#include "core/host/api/IZoFont.h"
#include "core/host/api/IZoFontFactory.h"
#include "core/host/api/IZoScaling.h"
#include "ui/window/ZoControlWnd.h"
#include "ui/window/ZoRedraw.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndMessages.h"
#include "ui/window/ZoWndQueries.h"

#include <utility>

ZoBasicWnd::ZoBasicWnd(HWND handle)
{
    if (handle)
    {
        ZoBasicWnd::Attach(handle);
        SetState(ZoWndState::Wrapper);
    }
}

void ZoBasicWnd::Attach(HWND handle)
{
    m_handle = handle;
    m_clipRegion.reset();
    m_lastSize = {};
    CacheStyle(handle ? ZoBasicWnd::GetStyle() : 0);
}

void ZoBasicWnd::CacheStyle(DWORD style)
{
    SetVisibleFlag((style & WS_VISIBLE) != 0);
    m_isChild = (style & WS_CHILD) != 0;
}

void ZoBasicWnd::OnSizeMessage(UINT type, int cx, int cy)
{
    if (type == SIZE_RESTORED && m_lastSize == ZoSize(cx, cy))
        return;

    m_lastSize = {cx, cy};
    const ZoWndDeleteProbe probe(this);
    OnSize(type, cx, cy);
    if (!probe.IsGone())
        RecalcLayout();
}

LRESULT ZoBasicWnd::OnUnhandledMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (const ZoSurvived<bool> consumed = OfferMessage(message, wParam, lParam, result);
        consumed.IsGone() || consumed.Value())
        return result;
    return message == WM_ZO_APPMESSAGE ? OnAppMessage(wParam, lParam) : 0;
}

void ZoBasicWnd::OnTimerEvent(UINT id)
{
    GetWndEvents()->OnTimer(id);
}

bool ZoBasicWnd::IsWindow() const
{
    return m_handle != nullptr && ::IsWindow(m_handle) != FALSE;
}

DWORD& ZoBasicWnd::GetThreadId(DWORD& threadId) const
{
    return threadId = ::GetWindowThreadProcessId(m_handle, nullptr);
}

DWORD ZoBasicWnd::GetProcessId() const
{
    DWORD processId = 0;
    ::GetWindowThreadProcessId(m_handle, &processId);
    return processId;
}

bool ZoBasicWnd::Close()
{
    if (!IsWindow())
        return false;
    SendMessage(WM_CLOSE);
    return true;
}

bool ZoBasicWnd::Destroy()
{
    return m_handle == nullptr || ::DestroyWindow(m_handle) != FALSE;
}

ZoString* ZoBasicWnd::GetWindowClassName(ZoString* result) const
{
    return ZoReturn(result, ZoGetWindowClassName(m_handle));
}

bool ZoBasicWnd::IsZoomed() const
{
    return ::IsZoomed(m_handle) != FALSE;
}

bool ZoBasicWnd::IsIconic() const
{
    return ::IsIconic(m_handle) != FALSE;
}

void ZoBasicWnd::Enable(bool enable)
{
    ::EnableWindow(m_handle, enable ? TRUE : FALSE);
}

bool ZoBasicWnd::IsEnabled(bool includeParents) const
{
    if (::IsWindowEnabled(m_handle) == FALSE)
        return false;

    for (ZoWndPtr parent = includeParents ? GetParent() : nullptr; parent; parent = parent->GetParent())
    {
        if (!parent->IsEnabled())
            return false;
    }
    return true;
}

void ZoBasicWnd::Show(int showCommand)
{
    const bool visible = showCommand != SW_HIDE && !IsInsideHiddenControl();
    SetVisibleFlag(visible);

    const ZoWndDeleteProbe probe(this);
    ::ShowWindow(m_handle, visible ? showCommand : SW_HIDE);
    if (!probe.IsGone() && IsVisible() && !std::exchange(m_firstShowDone, true))
        OnFirstShow();
}

// The system knows nothing of windowless parents, so it would show a child of a hidden one.
bool ZoBasicWnd::IsInsideHiddenControl() const
{
    for (ZoWndPtr parent = GetParent(); ZoWndCast<ZoControlWnd>(parent.Get()); parent = parent->GetParent())
    {
        if (!parent->IsVisible())
            return true;
    }
    return false;
}

ZoString* ZoBasicWnd::GetText(ZoString* result) const
{
    return ZoGuardResult(L"ZoBasicWnd::GetText", result, [&] { return ZoGetWindowText(m_handle); });
}

void ZoBasicWnd::SetText(const ZoString& text)
{
    ::SetWindowTextW(m_handle, text.c_str());
}

DWORD ZoBasicWnd::GetStyle() const
{
    return ::GetWindowLongW(m_handle, GWL_STYLE);
}

DWORD ZoBasicWnd::GetExStyle() const
{
    return ::GetWindowLongW(m_handle, GWL_EXSTYLE);
}

bool ZoBasicWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags)
{
    return ModifyStyleWord(GWL_STYLE, remove, add, swpFlags);
}

bool ZoBasicWnd::ModifyExStyle(DWORD remove, DWORD add, UINT swpFlags)
{
    return ModifyStyleWord(GWL_EXSTYLE, remove, add, swpFlags);
}

bool ZoBasicWnd::ModifyStyleWord(int index, DWORD remove, DWORD add, UINT swpFlags)
{
    const HWND handle = m_handle; // the change sends messages, which may delete this object
    const DWORD oldStyle = ::GetWindowLongW(handle, index);
    const DWORD newStyle = (oldStyle & ~remove) | add;
    if (newStyle == oldStyle || !IsWindow())
        return false;

    if (index == GWL_STYLE)
        CacheStyle(newStyle);
    ::SetWindowLongW(handle, index, static_cast<LONG>(newStyle));
    if (swpFlags != 0)
        ::SetWindowPos(handle, nullptr, 0, 0, 0, 0, swpFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

LRESULT ZoBasicWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageW(m_handle, message, wParam, lParam);
}

bool ZoBasicWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Without a handle the message would go to the thread.
    return m_handle != nullptr && ::PostMessageW(m_handle, message, wParam, lParam) != FALSE;
}

void ZoBasicWnd::Invalidate(bool updateNow, const ZoRect* rect, bool allChildren)
{
    if (!IsWindow())
        return;

    const UINT flags = RDW_INVALIDATE | RDW_ERASE | (updateNow ? RDW_UPDATENOW : 0);
    if (allChildren)
    {
        ::RedrawWindow(m_handle, nullptr, nullptr, flags | RDW_ALLCHILDREN);
        return;
    }

    const ZoRect target = rect && !rect->IsEmpty() ? *rect : GetClientRect();
    const ZoRect native = GetHostScaling().RectToNative(target, ZoCoordinateSpace::Client);
    ::RedrawWindow(m_handle, &native, nullptr, flags);
}

void ZoBasicWnd::Update()
{
    if (m_handle)
        ::UpdateWindow(m_handle);
}

ZoWndPtr* ZoBasicWnd::GetParent(ZoWndPtr* result) const
{
    return ZoGuardResult(L"ZoBasicWnd::GetParent", result, [&] {
        if (m_handle && !GetCachedParent())
            CacheParent(ZoWndPtr(::GetParent(m_handle)));
        return GetCachedParent();
    });
}

void ZoBasicWnd::SetParent(ZoByValue<ZoWndPtr> parentCopy)
{
    const ZoReceivedCopy parentReceived(parentCopy);
    const ZoWndPtr& parent = parentReceived.Value();
    // The cache may be out of date, or name a control that has since moved to another host.
    if (parent.IsSame(GetCachedParent()))
    {
        CacheParent({});
        if (parent.IsSame(GetParent()))
            return;
    }

    ZoCallbackWnd::SetParent(ZoCopyForCallee(parent));
    const HWND nativeParent = ZoGetNativeWindow(parent).GetHandle();
    m_isChild = nativeParent != nullptr;
    ::SetParent(m_handle, nativeParent);
}

void ZoBasicWnd::ReattachToParent()
{
    SetParent(GetParent());
}

bool ZoBasicWnd::IsAncestorOf(ZoByValue<ZoWndPtr> otherCopy) const
{
    const ZoReceivedCopy otherReceived(otherCopy);
    const ZoWndPtr& other = otherReceived.Value();
    if (other.IsAlive())
        return ZoIsDescendantWnd(other, GetWeakPtr(), ZoParentChain::ThroughOwners);
    return other && ZoCallbackWnd::IsAncestorOf(ZoCopyForCallee(other));
}

ZoWndPtr* ZoBasicWnd::GetLastActivePopup(ZoWndPtr* result) const
{
    return ZoReturn(result, ::GetLastActivePopup(m_handle));
}

bool ZoBasicWnd::HasCapture() const
{
    return m_handle != nullptr && ::GetCapture() == m_handle;
}

void ZoBasicWnd::SetCapture()
{
    ::SetCapture(m_handle);
}

void ZoBasicWnd::ReleaseCapture()
{
    ::ReleaseCapture();
}

void ZoBasicWnd::BringToForeground(bool force, int)
{
    if (!IsVisible())
        return;

    const ZoWndDeleteProbe probe(this);
    ::LockSetForegroundWindow(LSFW_UNLOCK);
    if (force)
        ForceToForeground();
    else if (const ZoWndPtr topLevel = GetTopLevel(); topLevel.IsAlive())
        ::SetForegroundWindow(topLevel.GetHandle());

    if (!probe.IsGone() && !HasFocus(/*includeDescendants=*/true, /*includeWindowless=*/false))
        SetFocus();
}

// The system lets only the foreground thread change the foreground window, so this thread joins it for a moment.
void ZoBasicWnd::ForceToForeground()
{
    const HWND handle = m_handle; // activation may delete this object
    const DWORD ownThread = ::GetCurrentThreadId();
    const DWORD foregroundThread = ::GetWindowThreadProcessId(::GetForegroundWindow(), nullptr);
    const bool joined = foregroundThread != 0 && ::AttachThreadInput(ownThread, foregroundThread, TRUE) != FALSE;
    ::SetForegroundWindow(handle);
    if (joined)
        ::AttachThreadInput(ownThread, foregroundThread, FALSE);

    const bool topMost = (::GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    ::SetWindowPos(handle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    ::SetForegroundWindow(handle);
    if (!topMost)
        ::SetWindowPos(handle, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    ::LockSetForegroundWindow(LSFW_LOCK);
}

void ZoBasicWnd::SetTimer(UINT_PTR id, UINT milliseconds)
{
    // Without a handle the system would start a thread timer that nobody can stop.
    if (m_handle)
        ::SetTimer(m_handle, id, milliseconds, nullptr);
}

void ZoBasicWnd::KillTimer(UINT_PTR id)
{
    if (m_handle)
        ::KillTimer(m_handle, id);
}

bool ZoBasicWnd::WantsKey(UINT key) const
{
    const LRESULT code = ::SendMessageW(m_handle, WM_GETDLGCODE, 0, 0);
    if (key == VK_TAB)
        return (code & DLGC_WANTTAB) != 0;
    return key >= VK_LEFT && key <= VK_DOWN && (code & DLGC_WANTARROWS) != 0;
}

bool ZoBasicWnd::IsTabStop() const
{
    return IsWindow() && IsEnabled() && IsVisible() && (GetStyle() & WS_TABSTOP) != 0 && !GetWindowRect().IsEmpty();
}

ZoFontHolder ZoBasicWnd::GetFont() const
{
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(m_handle, WM_GETFONT, 0, 0));
    return {GetHostFontFactory().FromHFONT(font), ZoOwnership::Owned};
}

void ZoBasicWnd::SetFont(IZoFont* font, ZoRedraw redraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->GetHFONT() : nullptr),
                redraw == ZoRedraw::Invalidate ? TRUE : FALSE);
}
