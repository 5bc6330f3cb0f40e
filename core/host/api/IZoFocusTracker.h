#pragma once

#include "core/ZoBoundary.h"

class ZoWndPtr;

// Knows which window has the keyboard focus, windowless controls included, and is the only source of their OnSetFocus
// and OnKillFocus events. Owned by the host; it holds windows weakly.
class IZoFocusTracker
{
public:
    virtual void SetFocus(const ZoWndPtr& window) = 0;
    // Without `includeWindowless`, the native window that hosts the focused control.
    virtual ZoWndPtr* GetFocus(ZoWndPtr* result, bool includeWindowless) = 0;
    // A template only so that ZoWndPtr need be complete where it is called, not here.
    template <class Ptr = ZoWndPtr>
    Ptr GetFocus(bool includeWindowless)
    {
        return ZoCallReturning<Ptr>([&](Ptr* result) { return GetFocus(result, includeWindowless); });
    }
    // With `includeWindowless` false, a focused windowless control also counts for the native window that hosts it.
    virtual bool HasFocus(const ZoWndPtr& window, bool includeDescendants, bool includeWindowless) = 0;
    // The innermost focused control strictly inside the window, or an empty pointer.
    virtual ZoWndPtr* GetFocusedChild(ZoWndPtr* result, const ZoWndPtr& window, bool forKeyboard) = 0;
    template <class Ptr = ZoWndPtr>
    Ptr GetFocusedChild(const ZoWndPtr& window, bool forKeyboard)
    {
        return ZoCallReturning<Ptr>([&](Ptr* result) { return GetFocusedChild(result, window, forKeyboard); });
    }

    // Native windows report WM_SETFOCUS and WM_KILLFOCUS here.
    virtual void OnSetFocus(const ZoWndPtr& window, const ZoWndPtr& previous) = 0;
    virtual void OnKillFocus(const ZoWndPtr& window, const ZoWndPtr& next) = 0;

protected:
    ~IZoFocusTracker() = default;
};
