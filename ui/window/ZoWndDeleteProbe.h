#pragma once

#include "core/ZoBoundary.h"
#include "ui/window/IZoWndDeleteProbe.h"
#include "ui/window/ZoWnd.h"

// A stack guard around any call that may destroy a window: a notification, a focus change, a modal loop.
//
//     const ZoWndDeleteProbe probe(this);
//     FireCallback(ZO_NOTIFY_CLICK);
//     if (!probe.IsAlive())
//         return;
class ZoWndDeleteProbe final : private IZoWndDeleteProbe
{
public:
    // A probe for no window is never deleted and never alive.
    [[nodiscard]] explicit ZoWndDeleteProbe(const ZoWnd* window) : m_window(window)
    {
        if (m_window)
            m_window->AddDeleteProbe(this);
    }

    ~ZoWndDeleteProbe()
    {
        if (m_window && !m_deleted)
            m_window->RemoveDeleteProbe(this);
    }

    ZoWndDeleteProbe(const ZoWndDeleteProbe&) = delete;
    ZoWndDeleteProbe& operator=(const ZoWndDeleteProbe&) = delete;

    // The usual test: the object still exists and its window was not destroyed.
    [[nodiscard]] bool IsAlive() const { return m_window != nullptr && !m_deleted && m_window->IsWindow(); }

    // The object itself is gone. For code that has members to tidy up even after the window was destroyed.
    [[nodiscard]] bool IsDeleted() const { return m_deleted; }

private:
    void OnWndDeleted(ZoWnd*) override { m_deleted = true; }
    ZO_DELETING_DESTRUCTOR(ZoWndDeleteProbe)

    const ZoWnd* m_window;
    mutable bool m_deleted = false; // changes behind the back of a const probe
};
