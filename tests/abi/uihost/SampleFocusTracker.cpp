#include "tests/abi/uihost/SampleFocusTracker.h"

#include "tests/abi/uihost/ArgumentStacks.h"

namespace
{
bool IsFrameworkWindow(const ZoWndPtr& window)
{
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
    return a && (a.Get() == b.Get() || (a.GetHandle() != nullptr && a.GetHandle() == b.GetHandle()));
}

// The parent of a popup is its owner.
bool IsInside(const ZoWndPtr& window, const ZoWndPtr& ancestor, bool crossPopups)
{
    for (ZoWndPtr step = window; step && (crossPopups || !step->IsTopLevel());)
    {
        step = step->GetParent();
        if (IsSameWindow(step, ancestor))
            return true;
    }
    return false;
}

// An event as the host raises it: the weak pointer is a copy made for the call, which the handler destroys.
struct FocusEvent
{
    enum class Kind
    {
        SetFocus,
        KillFocus,
    };

    Kind kind;
    ZoWnd* window;
    const ZoWndPtr& other;

    static void Raise(void* context)
    {
        const auto& event = *static_cast<const FocusEvent*>(context);
        if (event.kind == Kind::SetFocus)
            event.window->OnSetFocus(event.other);
        else
            event.window->OnKillFocus(event.other);
        // From this frame, which holds the copy that the handler was to destroy.
        GetArgumentStacks().Park();
    }
};

void RaiseFocusEvent(FocusEvent::Kind kind, ZoWnd& window, const ZoWndPtr& other)
{
    FocusEvent event{kind, &window, other};
    GetArgumentStacks().Run(FocusEvent::Raise, &event);
}
} // namespace

void SampleFocusTracker::SetFocus(const ZoWndPtr& window)
{
    if (!window)
        return;
    if (!IsFrameworkWindow(window))
    {
        ::SetFocus(window.GetHandle());
        return;
    }

    Record(window);
    const HWND handle = m_host.GetHandle();
    if (handle && ::GetFocus() != handle)
    {
        // On its way the native focus may visit the top-level window, which is no news to anyone.
        const bool wasMoving = m_movingNativeFocus;
        m_movingNativeFocus = true;
        ::SetFocus(handle);
        m_movingNativeFocus = wasMoving;
    }
    Announce({}, {});
}

ZoWndPtr SampleFocusTracker::GetFocus(bool includeWindowless)
{
    return FindFocus(includeWindowless);
}

ZoWndPtr SampleFocusTracker::FindFocus(bool includeWindowless) const
{
    if (m_focus.IsAlive())
        return includeWindowless ? m_focus : GetHost(m_focus);
    return m_host.IsAlive() ? m_host : ZoWndPtr();
}

bool SampleFocusTracker::HasFocus(const ZoWndPtr& window, bool includeDescendants, bool includeWindowless)
{
    const ZoWndPtr focus = FindFocus(/*includeWindowless=*/true);
    return IsSameWindow(focus, window) || (!includeWindowless && IsSameWindow(GetHost(focus), window)) ||
           (includeDescendants && IsInside(focus, window, /*crossPopups=*/true));
}

ZoWndPtr SampleFocusTracker::GetFocusedChild(const ZoWndPtr& window, bool)
{
    ZoWndPtr focus = FindFocus(/*includeWindowless=*/true);
    return IsInside(focus, window, /*crossPopups=*/false) ? focus : ZoWndPtr();
}

void SampleFocusTracker::OnSetFocus(const ZoWndPtr& window, const ZoWndPtr& previous)
{
    if (m_movingNativeFocus)
        return;
    if (!IsSameWindow(FindFocus(/*includeWindowless=*/false), window))
        Record(GetRegainingWindow(window));
    Announce(previous, {});
}

void SampleFocusTracker::OnKillFocus(const ZoWndPtr& window, const ZoWndPtr& next)
{
    if (m_movingNativeFocus || IsSameWindow(window, next) ||
        !IsSameWindow(FindFocus(/*includeWindowless=*/false), window))
        return;
    Record(IsFrameworkWindow(next) ? GetRegainingWindow(next) : ZoWndPtr());
    Announce(window, next);
}

void SampleFocusTracker::Clear()
{
    m_focus.Reset();
    m_host.Reset();
    m_announced.Reset();
    for (ZoWndPtr& control : m_lastControls)
        control.Reset();
}

void SampleFocusTracker::Record(const ZoWndPtr& window)
{
    m_focus = window;
    m_host = GetHost(window);
    if (!m_host)
        return;

    ZoWndPtr* free = nullptr;
    for (ZoWndPtr& control : m_lastControls)
    {
        if (control && IsSameWindow(GetHost(control), m_host))
            control.Reset();
        if (!control && !free)
            free = &control;
    }
    if (!m_focus->IsNative() && free)
        *free = m_focus;
    // A wrapper's code belongs to a module that may be unloaded while this tracker lives on.
    if (!IsFrameworkWindow(m_host))
        m_host.Reset();
}

void SampleFocusTracker::Announce(const ZoWndPtr& foreignPrevious, const ZoWndPtr& foreignNext)
{
    if (m_announced.Get() == m_focus.Get())
        return;

    const ZoWndPtr previous = m_announced;
    m_announced.Reset();
    if (previous.IsAlive())
        RaiseFocusEvent(FocusEvent::Kind::KillFocus, *previous.Get(), m_focus ? m_focus : foreignNext);

    // A handler that moved the focus again has announced that change by now.
    if (m_announced || !m_focus.IsAlive())
        return;
    m_announced = m_focus;
    RaiseFocusEvent(FocusEvent::Kind::SetFocus, *m_focus.Get(), previous ? previous : foreignPrevious);
}

ZoWndPtr SampleFocusTracker::GetRegainingWindow(const ZoWndPtr& host) const
{
    for (const ZoWndPtr& control : m_lastControls)
    {
        if (control.IsAlive() && IsSameWindow(GetHost(control), host))
            return control;
    }
    return host;
}
