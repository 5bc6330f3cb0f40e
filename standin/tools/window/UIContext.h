/*
 * Holds the services by value and hands out plain pointers to them, which are valid only as long
 * as the context and must not be deleted by callers.
 */
#pragma once

#include "core/host/api/IZoUIContext.h"
#include "standin/tools/window/FocusTracker.h"
#include "standin/tools/window/MessagePump.h"
#include "standin/tools/window/Scaling.h"
#include "standin/tools/window/WindowMap.h"

// Owns the four window services.
class UIContext final : public IZoUIContext
{
public:
    IZoMessagePump* GetMessagePump(bool) override { return &m_pump; }
    // Withholding the tracker only hides it: the object and its record live on.
    IZoFocusTracker* GetFocusTracker(bool) override { return m_hasFocusTracker ? &m_focusTracker : nullptr; }
    IZoWindowMap* GetWindowMap(bool) override { return &m_windows; }
    IZoScaling* GetScaling(bool) override { return &m_scaling; }

    void SetFocusTrackerAvailable(bool available) { m_hasFocusTracker = available; }
    void SetScaleFactor(double factor) { m_scaling.SetScaleFactor(factor); }

private:
    // Must stay ahead of m_pump, which keeps a reference to it.
    WindowMap m_windows;
    MessagePump m_pump{m_windows};
    FocusTracker m_focusTracker;
    Scaling m_scaling;
    bool m_hasFocusTracker = true;
};
