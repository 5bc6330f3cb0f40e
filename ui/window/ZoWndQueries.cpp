#include "ui/window/ZoWndQueries.h"

#include "core/ZoApp.h"
#include "core/host/HostServices.h"
#include "core/host/api/IZoFocusTracker.h"
#include "core/host/api/IZoScaling.h"
#include "ui/window/ZoCompositeWnd.h"

#include <algorithm>

namespace
{

struct WindowSearch
{
    UINT flags = 0;
    HWND found = nullptr;
};

DWORD GetProcessOf(HWND handle)
{
    DWORD processId = 0;
    ::GetWindowThreadProcessId(handle, &processId);
    return processId;
}

bool MeetsConditions(HWND handle, UINT flags)
{
    if ((flags & FindWindowFlags::kOwnProcess) != 0)
    {
        if (GetProcessOf(handle) != ::GetCurrentProcessId())
            return false;
        if ((flags & FindWindowFlags::kOwnThread) != 0 &&
            ::GetWindowThreadProcessId(handle, nullptr) != ::GetCurrentThreadId())
            return false;
    }
    return (flags & FindWindowFlags::kVisible) == 0 || (::GetWindowLongW(handle, GWL_STYLE) & WS_VISIBLE) != 0;
}

BOOL CALLBACK ZoFindWindowProc(HWND handle, LPARAM data)
{
    auto& search = *reinterpret_cast<WindowSearch*>(data);
    if (MeetsConditions(handle, search.flags))
        search.found = handle;
    return search.found == nullptr ? TRUE : FALSE;
}

ZoString GetSelectedListBoxText(HWND handle)
{
    const LRESULT selection = ::SendMessageW(handle, LB_GETCURSEL, 0, 0);
    const LRESULT length = selection < 0 ? 0 : ::SendMessageW(handle, LB_GETTEXTLEN, selection, 0);
    if (length < 1)
        return {};

    // An owner-drawn list box stores a pointer-sized value instead of a text.
    ZoString text;
    wchar_t* buffer = text.GetBuffer(static_cast<int>(length + sizeof(LPARAM)));
    const LRESULT copied = ::SendMessageW(handle, LB_GETTEXT, selection, reinterpret_cast<LPARAM>(buffer));
    text.ReleaseBuffer(static_cast<int>(std::clamp<LRESULT>(copied, 0, length)));
    return text;
}

bool IsPointOverWnd(const ZoWndPtr& window, const ZoPoint& screenPoint)
{
    const ZoWndPtr target = ZoWindowFromPoint(screenPoint);
    if (!target)
        return window->GetWindowRect().Contains(screenPoint);
    return window->IsAncestorOf(target) || target->IsKindOfInChain("ZoTooltipWnd", /*includeParents=*/false);
}

} // namespace

HWND ZoFindWindow(UINT flags)
{
    WindowSearch search{.flags = flags};
    ::EnumWindows(ZoFindWindowProc, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool ZoIsDescendantWnd(const ZoWndPtr& window, const ZoWndPtr& ancestor, ZoParentChain chain)
{
    if (!ancestor)
        return false;

    for (ZoWndPtr current = window; current.IsAlive(); current = current->GetParent())
    {
        if (current.IsSame(ancestor))
            return true;
        if (chain == ZoParentChain::WithinTopLevel && current->IsTopLevel())
            break;
    }
    return false;
}

bool ZoIsForegroundProcessWnd(const ZoWndPtr& window)
{
    if (!window)
        return false;
    const DWORD processId = GetProcessOf(window->GetNativeHost(ZoNativeHostSearch::FromSelf).GetHandle());
    return processId != 0 && processId == GetProcessOf(::GetForegroundWindow());
}

ZoWndPtr ZoWindowFromPoint(const ZoPoint& screenPoint)
{
    const ZoRect native = GetHostScaling().RectToNative(ZoRect(screenPoint, ZoSize()), ZoCoordinateSpace::Screen);
    const ZoWndPtr window(::WindowFromPoint(native.TopLeft()));
    // Another module's window may name itself a composite too, but its fields are laid out by its own build: only
    // this library's windows are searched for controls. The answer comes through the table, which every module shares.
    const bool isOwn = window && window->GetAppId() == GetAppInstance();
    if (const auto* host = isOwn ? ZoWndCast<ZoCompositeWnd>(window.Get()) : nullptr)
    {
        if (ZoWnd* control =
                host->ControlFromPoint(host->ScreenToClient(screenPoint), ZoHitMode::Locate, {.deep = true}))
            return control;
    }
    return window;
}

bool ZoIsMouseOverWnd(const ZoWndPtr& window, const ZoPoint& screenPoint)
{
    if (!window.IsAlive() || !IsPointOverWnd(window, screenPoint == kAtCursor ? ZoGetCursorClientPos() : screenPoint))
        return false;

    const ZoWndPtr focus = ZoGetFocusWnd(ZoFocusDepth::NativeWindow);
    if (!window->GetTopLevel().IsSame(focus ? focus->GetTopLevel() : ZoWndPtr()) || !ZoIsForegroundProcessWnd(window))
        return false;

    const bool foreignMenuIsOpen = focus && !ZoIsDescendantWnd(focus, window, ZoParentChain::WithinTopLevel) &&
                                   focus->IsKindOfInChain("ZoMenuWnd", /*includeParents=*/true);
    return !foreignMenuIsOpen;
}

ZoString ZoGetWindowClassName(HWND handle)
{
    constexpr int kMaxLength = 256;
    wchar_t name[kMaxLength + 1];
    return {name, ::GetClassNameW(handle, name, kMaxLength + 1)};
}

ZoString ZoGetWindowText(HWND handle)
{
    const ZoString className = ZoGetWindowClassName(handle);
    if (className.IsEmpty())
        return {};
    if (className == L"ListBox")
        return GetSelectedListBoxText(handle);

    // A window of another process may have a text and yet report no length.
    constexpr int kBlindLength = 255;
    const int reportedLength = ::GetWindowTextLengthW(handle);
    const int length = reportedLength > 0 ? reportedLength : kBlindLength;
    ZoString text;
    text.ReleaseBuffer(::GetWindowTextW(handle, text.GetBuffer(length), length + 1));
    return text;
}

ZoWndPtr ZoGetNativeWindow(const ZoWndPtr& window)
{
    ZoWndPtr current = window;
    while (current && !current.GetHandle())
        current = current->GetParent();
    return current;
}

ZoWndPtr ZoGetFocusWnd(ZoFocusDepth depth)
{
    IZoFocusTracker* tracker = GetHostFocusTracker();
    return tracker ? tracker->GetFocus(depth == ZoFocusDepth::Innermost) : ZoWndPtr();
}

ZoRect ZoGetWindowRect(const ZoWndPtr& window)
{
    return window ? window->GetWindowRect() : ZoRect();
}

ZoPoint ZoGetCursorClientPos(const ZoWndPtr& window)
{
    ZoPoint native;
    ::GetCursorPos(&native);
    const ZoPoint cursor = GetHostScaling().PointFromNative(native, ZoCoordinateSpace::Screen);
    return window ? window->ScreenToClient(cursor) : cursor;
}
