#pragma once

class ZoWndPtr;

// Knows which window has the keyboard focus, windowless controls included, and is the only source of their OnSetFocus
// and OnKillFocus events. Owned by the host; it holds windows weakly.
class IZoFocusTracker
{
public:
    virtual void SetFocus(const ZoWndPtr& window) = 0;
    // Without `includeWindowless`, the native window that hosts the focused control.
    virtual ZoWndPtr GetFocus(bool includeWindowless) = 0;
    // With `includeWindowless` false, a focused windowless control also counts for the native window that hosts it.
    virtual bool HasFocus(const ZoWndPtr& window, bool includeDescendants, bool includeWindowless) = 0;
    // The innermost focused control strictly inside the window, or an empty pointer.
    virtual ZoWndPtr GetFocusedChild(const ZoWndPtr& window, bool forKeyboard) = 0;

    // Native windows report WM_SETFOCUS and WM_KILLFOCUS here.
    virtual void OnSetFocus(const ZoWndPtr& window, const ZoWndPtr& previous) = 0;
    virtual void OnKillFocus(const ZoWndPtr& window, const ZoWndPtr& next) = 0;

protected:
    ~IZoFocusTracker() = default;
};
