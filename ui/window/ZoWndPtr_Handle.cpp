#include "ui/window/ZoWndPtr.h"

#include "core/host/HostServices.h"
#include "ui/window/ZoBasicWnd.h"

// All that turns a native handle into a window. It is kept apart from the rest of ZoWndPtr because it needs the host's
// window map and the native window class, which the host's own libraries cannot link.

namespace
{
ZoWnd* FindFrameworkWindow(HWND handle)
{
    ZoWnd* const window = GetHostWindowMap().Lookup(handle);
    return window && window->GetState() != ZoWndState::Wrapper ? window : nullptr;
}

ZoWnd* NewWrapper(HWND handle)
{
    return std::make_unique<ZoBasicWnd>(handle).release();
}
} // namespace

void ZoWndPtr::SetHandle(HWND handle)
{
    if (!handle)
    {
        Reset();
        return;
    }
    if (handle == GetHandle())
        return;

    if (ZoWnd* window = FindFrameworkWindow(handle))
        Set(window);
    else
        Replace(NewWrapper(handle), Kind::Owning);
}

ZoWnd* ZoWndPtr::FindOwnerOf(const ZoWnd& wrapper)
{
    return FindFrameworkWindow(wrapper.GetHandle());
}

ZoWnd* ZoWndPtr::NewWrapperLike(const ZoWnd& wrapper)
{
    return NewWrapper(wrapper.GetHandle());
}
