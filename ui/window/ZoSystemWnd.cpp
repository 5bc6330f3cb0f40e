#include "ui/window/ZoSystemWnd.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoMessagePump.h"
#include "core/host/api/IZoTools.h"
#include "core/host/api/ZoPopupWindowList.h"
#include "ui/window/CTransparentWindowHelper.h"
#include "ui/window/ZoWindowCreation.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndQueries.h"

#include <utility>

ZoSystemWnd::~ZoSystemWnd()
{
    // A subclassed window is somebody else's; the level below gives it back.
    if (!IsSubclassed())
        ZoSystemWnd::Destroy();
}

bool ZoSystemWnd::Create(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, const ZoRect& rect,
                         const ZoWndPtr& parent)
{
    if (IsWindow())
        return false;

    CacheParent(parent.IsAlive() ? parent : nullptr);
    const HWND nativeParent = parent.IsAlive() ? ZoGetNativeWindow(parent).GetHandle() : nullptr;
    const ZoWndDeleteProbe probe(this);
    const ZoWindowCreationScope creation(*this);
    const ZoString registeredName = ZoRegisterWindowClass(className, GetHostMessagePump().GetWindowProc());
    ZoAttachPendingWindow(::CreateWindowExW(exStyle, registeredName.c_str(), title, style, rect.left, rect.top,
                                            rect.Width(), rect.Height(), nativeParent, nullptr, ZoGetWindowInstance(),
                                            nullptr));
    if (probe.IsGone())
    {
        if (!probe.IsDeleted())
            Detach();
        return false;
    }

    SetVisibleFlag((GetStyle() & WS_VISIBLE) != 0);
    if ((exStyle & WS_EX_TRANSPARENT) != 0)
        CTransparentWindowHelper().MakeLayered(this);
    return !probe.IsGone();
}

bool ZoSystemWnd::OnCreate(CREATESTRUCTW*)
{
    const ZoWndDeleteProbe probe(this);
    SetState(ZoWndState::Creating);
    OnInitialize();
    if (probe.IsDeleted())
        return true;

    SetState(ZoWndState::Created);
    if (!IsWindow())
    {
        // Destroyed while it was being initialised, too early for the usual clean-up.
        Uninitialize();
    }
    else if (WantsClipboardViewer())
    {
        m_isClipboardViewer = true;
        const HWND next = ::SetClipboardViewer(GetHandle());
        if (!probe.IsGone())
            m_nextClipboardViewer.SetHandle(next);
    }
    return true;
}

void ZoSystemWnd::OnDestroy()
{
    const ZoWndDeleteProbe probe(this);
    if (std::exchange(m_isClipboardViewer, false))
        ::ChangeClipboardChain(GetHandle(), std::exchange(m_nextClipboardViewer, nullptr).GetHandle());
    if (!probe.IsGone() && IsCreated() && !IsSubclassed())
        Uninitialize();
    if (!probe.IsGone())
        Default();
}

void ZoSystemWnd::OnChangeCbChain(ZoByValue<ZoWndPtr> removedCopy, ZoByValue<ZoWndPtr> nextCopy)
{
    const ZoReceivedCopy removedReceived(removedCopy);
    const ZoWndPtr& removed = removedReceived.Value();
    const ZoReceivedCopy nextReceived(nextCopy);
    const ZoWndPtr& next = nextReceived.Value();
    const ZoWndDeleteProbe probe(this);
    Default();
    if (probe.IsGone() || !m_nextClipboardViewer)
        return;

    if (m_nextClipboardViewer.IsSame(removed))
        m_nextClipboardViewer = next;
    else
        m_nextClipboardViewer->SendMessage(WM_CHANGECBCHAIN, reinterpret_cast<WPARAM>(removed.GetHandle()),
                                           reinterpret_cast<LPARAM>(next.GetHandle()));
}

bool ZoSystemWnd::Destroy()
{
    const ZoWndDeleteProbe probe(this);
    if (IsCreated())
        Uninitialize();
    if (probe.IsDeleted())
        return true;
    if (!IsWindow())
    {
        Detach();
        return false;
    }

    // The host must not find the popup in its list while the focus moves on to another window.
    GetLoadedZoTools()->GetPopupWindowList().Remove(GetHandle());
    const bool destroyed = ::DestroyWindow(GetHandle()) != FALSE;
    if (probe.IsDeleted())
        return destroyed;

    Detach();
    if (destroyed)
        OnPostDestroy();
    return destroyed;
}

void ZoSystemWnd::Uninitialize()
{
    const ZoWndDeleteProbe probe(this);
    SetState(ZoWndState::Destroying);
    OnUninitialize();
    if (!probe.IsDeleted())
        SetState(ZoWndState::Destroyed);
}

bool ZoSystemWnd::OnEraseBkgnd(HDC)
{
    return Default() != 0;
}

bool ZoSystemWnd::OnSetCursor(const ZoWndPtr&, int, int)
{
    const UINT cursorId = GetCursorId(ZoGetCursorClientPos(this));
    if (cursorId == ZoCursorId::kDefault)
        return false;
    SetSystemCursor(cursorId);
    return true;
}

void ZoSystemWnd::SetSystemCursor(UINT cursorId)
{
    ::SetCursor(::LoadCursorW(nullptr, MAKEINTRESOURCEW(cursorId)));
}
