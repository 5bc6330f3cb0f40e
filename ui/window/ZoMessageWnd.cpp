#include "ui/window/ZoMessageWnd.h"

#include "core/host/HostServices.h"
#include "core/host/ZoBoundaryGuard.h"
#include "core/host/api/IZoMessagePump.h"
#include "core/host/api/IZoTools.h"
#include "core/host/api/IZoWindowMap.h"
#include "core/host/api/ZoPopupWindowList.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndMessages.h"

#include <utility>

namespace
{

WNDPROC GetProcedureOf(HWND handle)
{
    return reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(handle, GWLP_WNDPROC));
}

} // namespace

ZoMessageWnd::~ZoMessageWnd()
{
    Detach();
}

LRESULT ZoMessageWnd::Default()
{
    if (!GetHandle())
        return 0;
    return ::CallWindowProcW(m_previousProc, GetHandle(), m_currentMessage.id, m_currentMessage.wParam,
                             m_currentMessage.lParam);
}

LRESULT ZoMessageWnd::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages nest, and Default must still see the outer one when the inner one is done.
    const Message outer = std::exchange(m_currentMessage, {message, wParam, lParam});
    const ZoWndDeleteProbe probe(this);
    // The host's window procedure called this; a handler that fails answers 0, as an unhandled message would here.
    const LRESULT result = ZoGuardBoundary(L"ZoMessageWnd::ProcessMessage", LRESULT{0},
                                           [&] { return OnMessage(message, wParam, lParam); });
    if (probe.IsDeleted())
        return result;

    m_currentMessage = outer;
    // Done here, where no override can skip it: the system may give the handle to another window next.
    if (message == WM_NCDESTROY)
        Detach();
    return result;
}

void ZoMessageWnd::OnClose()
{
    Destroy();
}

void ZoMessageWnd::Attach(HWND handle)
{
    if (handle == GetHandle())
        return;

    if (GetHandle())
        GetHostWindowMap().Remove(GetHandle());
    ZoBasicWnd::Attach(handle);
    if (handle)
        GetHostWindowMap().Add(handle, this);
    else
        m_previousProc = ::DefWindowProcW;
}

void ZoMessageWnd::Detach()
{
    if (!GetHandle())
        return;

    GetLoadedZoTools()->GetPopupWindowList().Remove(GetHandle());
    Unsubclass();
    Attach(nullptr);
}

bool ZoMessageWnd::Subclass()
{
    if (!IsWindow())
        return false;

    const WNDPROC sharedProc = GetHostMessagePump().GetWindowProc();
    if (GetProcedureOf(GetHandle()) != sharedProc && !IsFrameworkWindow())
    {
        m_previousProc = GetProcedureOf(GetHandle());
        ::SetWindowLongPtrW(GetHandle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(sharedProc));
    }
    return true;
}

bool ZoMessageWnd::Unsubclass()
{
    const bool restore = m_previousProc != ::DefWindowProcW && IsFrameworkWindow();
    if (restore)
        GetHostMessagePump().RestoreWindowProc(GetHandle(), m_previousProc);
    m_previousProc = ::DefWindowProcW;
    return restore;
}

bool ZoMessageWnd::SubclassWindow(HWND handle)
{
    if (handle != GetHandle())
        Detach();
    Attach(handle);
    if (!Subclass())
        return false;

    SetState(ZoWndState::Subclassed);
    return true;
}

bool ZoMessageWnd::IsFrameworkWindow() const
{
    return IsWindow() && ::SendMessageW(GetHandle(), WM_ZO_GETWNDOBJECT, 0, 0) == reinterpret_cast<LRESULT>(this);
}

bool ZoMessageWnd::RemovePendingMessages(UINT message, PendingCount count)
{
    // Peeking delivers sent messages, which may delete this object. A null handle would mean every window.
    const HWND handle = GetHandle();
    bool removed = false;
    MSG pending;
    while (handle && ::PeekMessageW(&pending, handle, message, message, PM_REMOVE) != FALSE)
    {
        // The quit message passes every filter.
        if (pending.message == WM_QUIT && message != WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(pending.wParam));
            break;
        }
        removed = true;

        // WM_PAINT comes again for as long as the window is invalid.
        if (count == PendingCount::One || pending.message == WM_PAINT)
            break;
    }
    return removed;
}
