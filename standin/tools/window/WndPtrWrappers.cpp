#include "standin/tools/window/OwnWindowMap.h"
#include "ui/window/ZoWnd.h"

#include <cstddef>
#include <new>

// This library has no window framework of its own, so every wrapper that its weak pointers hold was made by a module
// that has one. It finds the owner of a handle in its own window map, and has a wrapper copied by the module that made
// it, through the window's own interface.

ZoWnd* ZoWndPtr::FindOwnerOf(const ZoWnd& wrapper)
{
    const IZoWindowMap* const map = FindOwnWindowMap();
    ZoWnd* const window = map ? map->Lookup(wrapper.GetHandle()) : nullptr;
    return window && window->GetState() != ZoWndState::Wrapper ? window : nullptr;
}

ZoWnd* ZoWndPtr::NewWrapperLike(const ZoWnd& wrapper)
{
    // A wrapper is its own native host, and a weak pointer set to a wrapper makes a wrapper of its own for the same
    // handle. The pointer that the wrapper's module makes so is taken apart here rather than copied, since a copy
    // would ask for yet another wrapper.
    alignas(ZoWndPtr) std::byte storage[sizeof(ZoWndPtr)];
    ZoWndPtr* const self = wrapper.GetNativeHost(std::launder(reinterpret_cast<ZoWndPtr*>(storage)), true);
    ZoWnd* const made = self->m_kind == Kind::Owning ? self->m_target : nullptr;
    if (made)
    {
        self->m_target = nullptr;
        self->m_kind = Kind::Empty;
    }
    self->ZoWndPtr::~ZoWndPtr();
    return made;
}
