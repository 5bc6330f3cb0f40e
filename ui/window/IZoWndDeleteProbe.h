#pragma once

class ZoWnd;

// Something that wants to know when a window object is deleted: a weak pointer or a stack guard.
// It registers with ZoWnd::AddDeleteProbe and, unless the window died first, unregisters before it goes away.
// The host's libraries hold probes too and call them through the table, which the host declares with the deleting
// destructor behind the notification. No module deletes a probe through it, but the slot keeps the tables alike.
class IZoWndDeleteProbe
{
public:
    // Called from the window's destructor, so the window must not be used.
    virtual void OnWndDeleted(ZoWnd* window) = 0;

    // The deleting destructor (core/ZoBoundary.h).
    virtual void* DeletingDestructor(unsigned int flags) = 0;

protected:
    IZoWndDeleteProbe() = default;
    IZoWndDeleteProbe(const IZoWndDeleteProbe&) = default;
    IZoWndDeleteProbe& operator=(const IZoWndDeleteProbe&) = default;
    ~IZoWndDeleteProbe() = default;
};
