#include "ui/window/ZoWnd.h"

// This library has no window framework of its own, so every wrapper that its weak pointers take over was made by the
// plug-in's library, which answers for its handle and makes the new wrapper.

ZoWnd* ZoWndPtr::FindOwnerOf(const ZoWnd& wrapper)
{
    return wrapper.FindHandleOwner();
}

ZoWnd* ZoWndPtr::NewWrapperLike(const ZoWnd& wrapper)
{
    return wrapper.CreateWrapper();
}
