/*
 * Guards a table of plain pointers with one lock; it owns no window, so removing an entry deletes
 * nothing.
 */
#pragma once

#include "core/host/api/IZoWindowMap.h"
#include "core/system/ZoCriticalSection.h"

#include <unordered_map>

// The windows of all threads, by handle.
class WindowMap final : public IZoWindowMap
{
public:
    void Add(HWND handle, ZoWnd* window) override;
    void Remove(HWND handle) override;
    ZoWnd* Lookup(HWND handle, bool searchParents = false) const override;

private:
    // Mutable because the const Lookup has to take it too.
    mutable ZoCriticalSection m_lock;
    std::unordered_map<HWND, ZoWnd*> m_windows;
};
