/*
 * Keeps one record of the focus that covers windowless controls as well as native windows, and
 * tells framework windows when it changes. A change comes in through SetFocus or through the
 * notifications OnSetFocus and OnKillFocus, and passes through Record before Announce. Announce
 * compares the record with the window it told last, so a change that arrives twice is announced
 * once.
 */
#include "standin/tools/window/FocusTracker.h"

#include "core/system/ZoScopedValue.h"
#include "ui/window/ZoWnd.h"

#include <algorithm>

namespace
{
bool IsFrameworkWindow(const ZoWndPtr& window)
{
    // False for null too, so callers need not test for it first.
    return window && window->GetState() != ZoWndState::Wrapper;
}

// The window itself when it is native.
ZoWndPtr GetHost(const ZoWndPtr& window)
{
    ZoWndPtr host = window;
    while (host && !host->IsNative())
        host = host->GetParent();
    return host;
}

bool IsSameWindow(const ZoWndPtr& a, const ZoWndPtr& b)
{
    // Two objects can stand for one native window, hence the comparison of handles. Two null
    // handles are no match, or windows without a handle would all look the same. Null equals
    // nothing, not even null.
    return a && (a.Get() == b.Get() || ((a.GetHandle() != nullptr) && a.GetHandle() == b.GetHandle()));
}

// The parent of a popup is its owner.
bool IsInside(const ZoWndPtr& window, const ZoWndPtr& ancestor, bool crossPopups)
{
    // The walk steps up before it compares, so a window is not found inside itself by its own
    // address. Without crossPopups it ends at the first top-level window and never reaches that
    // window's owner.
    for (ZoWndPtr step = window; step && (crossPopups || !step->IsTopLevel());)
    {
        step = step->GetParent();
        if (IsSameWindow(step, ancestor))
            return true;
    }
    return false;
}
} // namespace

void FocusTracker::SetFocus(const ZoWndPtr& window)
{
    if (!window)
        return;
    const HWND handle = GetHost(window).GetHandle();
    if (!IsFrameworkWindow(window))
    {
        ::SetFocus(handle);
        return;
    }

    // Has to come before the native call, which delivers its focus messages before it returns. The
    // notifications are ignored while the flag is set, so the change is announced once, below.
    // Between two controls of one native window the handle already has the focus, and only the
    // announcement is left to do.
    Record(window);
    if (handle && ::GetFocus() != handle)
    {
        // On its way the native focus may visit the top-level window, which is no news to anyone.
        const ZoScopedValue moving(m_movingNativeFocus, true);
        ::SetFocus(handle);
    }
    Announce({}, {});
}

ZoWndPtr* FocusTracker::GetFocus(ZoWndPtr* result, bool includeWindowless)
{
    return ZoReturn(result, FindFocus(includeWindowless));
}

ZoWndPtr FocusTracker::FindFocus(bool includeWindowless) const
{
    if (m_focus.IsAlive())
        return includeWindowless ? m_focus : GetHost(m_focus);
    return m_host.IsAlive() ? m_host : ZoWndPtr();
}

bool FocusTracker::HasFocus(const ZoWndPtr& window, bool includeDescendants, bool includeWindowless)
{
    const ZoWndPtr focus = FindFocus(/*includeWindowless=*/true);
    return IsSameWindow(focus, window) || (!includeWindowless && IsSameWindow(GetHost(focus), window)) ||
           (includeDescendants && IsInside(focus, window, /*crossPopups=*/true));
}

ZoWndPtr* FocusTracker::GetFocusedChild(ZoWndPtr* result, const ZoWndPtr& window, bool)
{
    const ZoWndPtr focus = FindFocus(/*includeWindowless=*/true);
    return ZoReturn(result, IsInside(focus, window, /*crossPopups=*/false) ? focus : ZoWndPtr());
}

void FocusTracker::OnSetFocus(const ZoWndPtr& window, const ZoWndPtr& previous)
{
    if (m_movingNativeFocus)
        return;
    // When the recorded host itself gets the native focus, the record stays, since it may name a
    // windowless control in that host.
    if (!IsSameWindow(FindFocus(/*includeWindowless=*/false), window))
        Record(GetRegainingWindow(window));
    Announce(previous, {});
}

void FocusTracker::OnKillFocus(const ZoWndPtr& window, const ZoWndPtr& next)
{
    // A loss reported by a window other than the recorded host is out of date and must not clear
    // the newer record.
    if (m_movingNativeFocus || IsSameWindow(window, next) ||
        !IsSameWindow(FindFocus(/*includeWindowless=*/false), window))
        return;
    Record(IsFrameworkWindow(next) ? GetRegainingWindow(next) : ZoWndPtr());
    Announce(window, next);
}

void FocusTracker::Record(const ZoWndPtr& window)
{
    m_focus = window;
    m_host = GetHost(window);
    if (!m_host)
        return;

    // Leaves at most one entry for each host. When the native window itself takes the focus
    // nothing is added back, so its earlier control is forgotten.
    std::erase_if(m_lastControls,
                  [&](const ZoWndPtr& control) { return !control || IsSameWindow(GetHost(control), m_host); });
    if (!m_focus->IsNative())
        m_lastControls.push_back(m_focus);
    // A wrapper's code belongs to a module that may be unloaded while this tracker lives on.
    if (!IsFrameworkWindow(m_host))
        m_host.Reset();
}

void FocusTracker::Announce(const ZoWndPtr& foreignPrevious, const ZoWndPtr& foreignNext)
{
    if (m_announced.Get() == m_focus.Get())
        return;

    const ZoWndPtr previous = m_announced;
    // Cleared before the handler runs, so that a nested change does not send OnKillFocus to the
    // same window again. If it is set afterwards, a nested call has done the announcing.
    m_announced.Reset();
    if (previous.IsAlive())
        previous->OnKillFocus(ZoWndPtr(m_focus ? m_focus : foreignNext));

    // A handler that moved the focus again has announced that change by now.
    if (m_announced || !m_focus.IsAlive())
        return;
    m_announced = m_focus;
    m_focus->OnSetFocus(previous ? previous : foreignPrevious);
}

ZoWndPtr FocusTracker::GetRegainingWindow(const ZoWndPtr& host) const
{
    const auto found = std::ranges::find_if(m_lastControls, [&](const ZoWndPtr& control) {
        return control.IsAlive() && IsSameWindow(GetHost(control), host);
    });
    return found != m_lastControls.end() ? *found : host;
}
