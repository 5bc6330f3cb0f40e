#pragma once

class ZoWnd;

// Something that wants to know when a window object is deleted: a weak pointer or a stack guard.
// It registers with ZoWnd::AddDeleteProbe and, unless the window died first, unregisters before it goes away.
// The host's libraries hold probes too and call them through the table, which therefore holds only the notification:
// no module deletes a probe through this interface.
class IZoWndDeleteProbe
{
public:
    // Called from the window's destructor, so the window must not be used.
    virtual void OnWndDeleted(ZoWnd* window) = 0;

protected:
    IZoWndDeleteProbe() = default;
    IZoWndDeleteProbe(const IZoWndDeleteProbe&) = default;
    IZoWndDeleteProbe& operator=(const IZoWndDeleteProbe&) = default;
    ~IZoWndDeleteProbe() = default;
};
