#pragma once

#include "tests/abi/uihost/HostWindow.h"

// The focus tracker as the host declares it, in slot order.
class IZoFocusTracker
{
public:
    virtual void SetFocus(const ZoWndPtr& window) = 0;
    virtual ZoWndPtr GetFocus(bool includeWindowless) = 0;
    virtual bool HasFocus(const ZoWndPtr& window, bool includeDescendants, bool includeWindowless) = 0;
    virtual ZoWndPtr GetFocusedChild(const ZoWndPtr& window, bool forKeyboard) = 0;
    virtual void OnSetFocus(const ZoWndPtr& window, const ZoWndPtr& previous) = 0;
    virtual void OnKillFocus(const ZoWndPtr& window, const ZoWndPtr& next) = 0;

protected:
    ~IZoFocusTracker() = default;
};

// Follows the keyboard focus of the user-interface thread, windowless controls included, and is the only source of
// their focus events, which it raises with the weak pointer by value. The new focus is recorded before any window
// hears of it, and every handler may move it again or delete either window.
class SampleFocusTracker final : public IZoFocusTracker
{
public:
    void SetFocus(const ZoWndPtr& window) override;
    ZoWndPtr GetFocus(bool includeWindowless) override;
    bool HasFocus(const ZoWndPtr& window, bool includeDescendants, bool includeWindowless) override;
    ZoWndPtr GetFocusedChild(const ZoWndPtr& window, bool forKeyboard) override;
    void OnSetFocus(const ZoWndPtr& window, const ZoWndPtr& previous) override;
    void OnKillFocus(const ZoWndPtr& window, const ZoWndPtr& next) override;

    // Forgets every window, so that nothing of the tracker's is registered with one.
    void Clear();

private:
    static constexpr int kMaxNativeWindows = 64;

    [[nodiscard]] ZoWndPtr FindFocus(bool includeWindowless) const;
    void Record(const ZoWndPtr& window);
    // The foreign windows are passed to the handlers when no framework window is on that side of the change.
    void Announce(const ZoWndPtr& foreignPrevious, const ZoWndPtr& foreignNext);
    [[nodiscard]] ZoWndPtr GetRegainingWindow(const ZoWndPtr& host) const;

    ZoWndPtr m_focus;
    // The native window of m_focus, which keeps the focus should that control die.
    ZoWndPtr m_host;
    // The window that has had OnSetFocus and is yet to get OnKillFocus.
    ZoWndPtr m_announced;
    // For each native window, the windowless control that last had the focus in it.
    ZoWndPtr m_lastControls[kMaxNativeWindows];
    bool m_movingNativeFocus = false;
};
