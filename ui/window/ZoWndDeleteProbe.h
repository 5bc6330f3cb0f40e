#pragma once

#include "core/ZoBoundary.h"
#include "ui/window/IZoWndDeleteProbe.h"
#include "ui/window/ZoFate.h"
#include "ui/window/ZoWnd.h"

// A stack guard around any call that may destroy a window: a notification, a focus change, a modal loop.
//
//     const ZoWndDeleteProbe probe(this);
//     ShowMenu();
//     if (probe.IsGone())
//         return ZoFate::Gone;
//
// Every probe of the library speaks alike: IsGone says the caller may not go on and Fate says it as a result; what a
// probe tells beyond that (IsDeleted here: the object itself, not only its window) has the same polarity.
class ZoWndDeleteProbe final : private IZoWndDeleteProbe
{
public:
    // A probe for no window is never deleted and always gone.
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

    // The usual test: the object was deleted or its window destroyed.
    [[nodiscard]] bool IsGone() const { return m_window == nullptr || m_deleted || !m_window->IsWindow(); }
    [[nodiscard]] ZoFate Fate() const { return IsGone() ? ZoFate::Gone : ZoFate::Alive; }

    // The object itself was deleted. For code that has members to tidy up even after the window was destroyed.
    [[nodiscard]] bool IsDeleted() const { return m_deleted; }

private:
    void OnWndDeleted(ZoWnd*) override { m_deleted = true; }
    ZO_DELETING_DESTRUCTOR(ZoWndDeleteProbe)

    const ZoWnd* m_window;
    mutable bool m_deleted = false; // changes behind the back of a const probe
};
