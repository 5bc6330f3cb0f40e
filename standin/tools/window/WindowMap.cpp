/*
 * Registers window objects by handle under one lock, and finds the map that belongs to this
 * module's tools.
 */
#include "standin/tools/window/WindowMap.h"

#include "standin/tools/Tools.h"
#include "standin/tools/window/OwnWindowMap.h"

void WindowMap::Add(HWND handle, ZoWnd* window)
{
    const ZoAutoLock lock(m_lock);
    // Adding a handle again replaces its window.
    m_windows[handle] = window;
}

void WindowMap::Remove(HWND handle)
{
    const ZoAutoLock lock(m_lock);
    m_windows.erase(handle);
}

ZoWnd* WindowMap::Lookup(HWND handle, bool searchParents) const
{
    const ZoAutoLock lock(m_lock);
    // The handle itself is tried first, then its parents if asked, so the nearest registered
    // window wins.
    for (; handle; handle = searchParents ? ::GetParent(handle) : nullptr)
    {
        if (const auto found = m_windows.find(handle); found != m_windows.end())
            return found->second;
    }
    return nullptr;
}

IZoWindowMap* FindOwnWindowMap()
{
    Tools* const tools = Tools::Find();
    return tools ? tools->GetUIContext(/*create=*/false)->GetWindowMap(/*create=*/false) : nullptr;
}
