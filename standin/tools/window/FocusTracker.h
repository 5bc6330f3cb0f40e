#pragma once

#include "core/host/api/IZoFocusTracker.h"
#include "ui/window/ZoWndPtr.h"

#include <vector>

// Follows the keyboard focus of the user-interface thread. The new focus is recorded before any window hears of it,
// and every handler may move it again or delete either window.
class FocusTracker final : public IZoFocusTracker
{
public:
    void SetFocus(const ZoWndPtr& window) override;
    ZoWndPtr* GetFocus(ZoWndPtr* result, bool includeWindowless) override;
    using IZoFocusTracker::GetFocus;
    bool HasFocus(const ZoWndPtr& window, bool includeDescendants, bool includeWindowless) override;
    ZoWndPtr* GetFocusedChild(ZoWndPtr* result, const ZoWndPtr& window, bool forKeyboard) override;
    using IZoFocusTracker::GetFocusedChild;
    void OnSetFocus(const ZoWndPtr& window, const ZoWndPtr& previous) override;
    void OnKillFocus(const ZoWndPtr& window, const ZoWndPtr& next) override;

private:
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
    std::vector<ZoWndPtr> m_lastControls;
    bool m_movingNativeFocus = false;
};
