#pragma once

#include "core/Win32.h"

class ZoWnd;

// Maps native handles to the window objects of every module in the process. Owned by the host; it owns no window.
class IZoWindowMap
{
public:
    virtual void Add(HWND handle, ZoWnd* window) = 0;
    virtual void Remove(HWND handle) = 0;
    // Null for a handle that is not mapped, unless `searchParents` finds a mapped window above it.
    virtual ZoWnd* Lookup(HWND handle, bool searchParents = false) const = 0;

protected:
    ~IZoWindowMap() = default;
};
