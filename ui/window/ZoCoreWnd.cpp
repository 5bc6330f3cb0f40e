#include "ui/window/ZoCoreWnd.h"

#include "core/ZoApp.h"
#include "core/host/HostServices.h"
#include "ui/window/ZoWndGlobals.h"
#include "ui/window/ZoWndQueries.h"

#include <utility>

ZoCoreWnd::~ZoCoreWnd()
{
    m_probes.NotifyAll([this](IZoWndDeleteProbe& probe) { probe.OnWndDeleted(this); });
}

void ZoCoreWnd::OnTimer(UINT_PTR id)
{
    switch (id)
    {
    case ZoTimerId::kMouseLeave:
        PollMouseLeave();
        break;
    case ZoTimerId::kHoverStart:
        StartHover();
        break;
    case ZoTimerId::kHoverSwitch:
        CheckHoverSwitch(/*force=*/false);
        break;
    case ZoTimerId::kDeferredUpdate:
        Update();
        break;
    default:
        Default();
        break;
    }
}

bool ZoCoreWnd::IsCreated(bool includeParents) const
{
    if (IsSubclassed())
        return IsWindow();
    if (m_state != ZoWndState::Created)
        return false;
    if (!includeParents)
        return true;

    // A native parent may be a wrapper, which never passes through creation.
    for (ZoWndPtr window = GetParent(); window; window = window->GetParent())
    {
        if (!window->IsNative() && !window->IsCreated())
            return false;
        if (window->IsTopLevel())
            break;
    }
    return true;
}

bool ZoCoreWnd::IsDestroyed(bool includeDestroying) const
{
    return m_state == ZoWndState::Destroyed || (includeDestroying && m_state == ZoWndState::Destroying);
}

bool ZoCoreWnd::IsOwnThread() const
{
    return GetThreadId() == ::GetCurrentThreadId();
}

bool ZoCoreWnd::IsOwnProcess() const
{
    return GetProcessId() == ::GetCurrentProcessId();
}

bool ZoCoreWnd::IsOwnApp() const
{
    return m_appId == GetAppInstance();
}

void ZoCoreWnd::OnInitialize()
{
    m_appId = GetAppInstance();
}

void ZoCoreWnd::OnUninitialize()
{
    KillTimer(ZoTimerId::kMouseLeave);
    m_appId = nullptr;
}

bool ZoCoreWnd::IsKindOfInChain(std::string_view name, bool includeParents) const
{
    if (name.empty())
        return false;

    const auto isOtherKind = [name](const ZoWnd& parent) {
        return !parent.IsKindOfInChain(name, /*includeParents=*/false);
    };
    return IsKindOf(name) || (includeParents && !AllParents(isOtherKind));
}

bool ZoCoreWnd::IsVisible(bool includeParents, bool requireArea) const
{
    if (!m_visible)
        return false;
    if (includeParents && !AllParents([](const ZoWnd& parent) { return parent.IsVisible(); }))
        return false;
    if (!requireArea)
        return true;

    const ZoWndPtr topLevel = GetTopLevel();
    return !(topLevel && topLevel->IsIconic()) && !GetClientRect().IsEmpty();
}

bool ZoCoreWnd::AcceptsHitTest(ZoHitMode mode, bool includeParents) const
{
    if (mode == ZoHitMode::Any)
        return true;

    const auto accepts = [mode](const ZoWnd& parent) { return parent.AcceptsHitTest(mode, /*includeParents=*/false); };
    return IsEnabled() && IsVisible() && (!includeParents || AllParents(accepts));
}

bool ZoCoreWnd::HasVisibleArea() const
{
    return IsVisible() && !GetClientRect().IsEmpty();
}

void ZoCoreWnd::SetVisible(bool visible)
{
    Show(visible ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void ZoCoreWnd::Hide()
{
    SetVisible(false);
}

ZoRect ZoCoreWnd::GetRectInHost() const
{
    return GetRectInParent().Shifted(GetOffsetInHost());
}

ZoPoint ZoCoreWnd::GetClientOrigin() const
{
    return GetWindowRect().TopLeft();
}

ZoPoint ZoCoreWnd::GetOffsetInHost() const
{
    const ZoWndPtr host = GetNativeHost(/*includeSelf=*/false);
    if (!host)
        return {};

    ZoPoint offset;
    for (ZoWndPtr window = GetParent(); window.IsAlive() && !window.IsSame(host); window = window->GetParent())
        offset += window->GetRectInParent().TopLeft();
    return offset;
}

ZoRect ZoCoreWnd::ClientToScreen(const ZoRect& rect) const
{
    return rect.Shifted(GetClientOrigin());
}

ZoPoint ZoCoreWnd::ClientToScreen(const ZoPoint& point) const
{
    return point + GetClientOrigin();
}

ZoRect ZoCoreWnd::ScreenToClient(const ZoRect& rect) const
{
    return rect.Shifted(-GetClientOrigin());
}

ZoPoint ZoCoreWnd::ScreenToClient(const ZoPoint& point) const
{
    return point - GetClientOrigin();
}

ZoRect ZoCoreWnd::ClientToParent(const ZoRect& rect) const
{
    return rect.Shifted(GetRectInParent().TopLeft());
}

ZoRect ZoCoreWnd::ParentToClient(const ZoRect& rect) const
{
    return rect.Shifted(-GetRectInParent().TopLeft());
}

ZoPoint ZoCoreWnd::ClientPointToParent(const ZoPoint& point) const
{
    return point + GetRectInParent().TopLeft();
}

ZoPoint ZoCoreWnd::ParentPointToClient(const ZoPoint& point) const
{
    return point - GetRectInParent().TopLeft();
}

ZoWndPtr ZoCoreWnd::GetNativeHost(bool includeSelf) const
{
    // The parent of a top-level window is only its owner.
    if (IsTopLevel())
        return includeSelf ? GetWeakPtr() : ZoWndPtr();
    return ZoGetNativeWindow(includeSelf ? GetWeakPtr() : GetParent());
}

bool ZoCoreWnd::IsParentNativeHost() const
{
    return GetNativeHost(/*includeSelf=*/false).IsSame(GetParent());
}

ZoWndPtr ZoCoreWnd::GetTopLevel() const
{
    for (ZoWndPtr window = GetWeakPtr(); window.IsAlive(); window = window->GetParent())
    {
        if (window->IsTopLevel())
            return window;
    }
    return {};
}

void ZoCoreWnd::SetFocus()
{
    if (IZoFocusTracker* tracker = GetHostFocusTracker())
        tracker->SetFocus(this);
}

bool ZoCoreWnd::HasFocus(bool includeDescendants, bool includeWindowless) const
{
    IZoFocusTracker* const tracker = GetHostFocusTracker();
    return tracker && tracker->HasFocus(GetWeakPtr(), includeDescendants, includeWindowless);
}

bool ZoCoreWnd::IsForegroundProcess() const
{
    return ZoIsForegroundProcessWnd(GetWeakPtr());
}

void ZoCoreWnd::AddDeleteProbe(IZoWndDeleteProbe* probe) const
{
    m_probes.Add(probe, ZoWndGlobals::Get().probeLock);
}

void ZoCoreWnd::RemoveDeleteProbe(IZoWndDeleteProbe* probe) const
{
    m_probes.Remove(probe, ZoWndGlobals::Get().probeLock);
}

void ZoCoreWnd::SetOwnedObject(std::shared_ptr<void> object)
{
    m_ownedObject = std::move(object);
}

bool ZoCoreWnd::HitTest(const ZoPoint& point, ZoHitMode mode) const
{
    return GetClientRect().Contains(point) && AcceptsHitTest(mode, /*includeParents=*/false);
}

bool ZoCoreWnd::HitTestFromParent(const ZoPoint& parentPoint, ZoHitMode mode) const
{
    return HitTest(ParentPointToClient(parentPoint), mode);
}

ZoWndPtr ZoCoreWnd::GetWeakPtr() const
{
    return const_cast<ZoCoreWnd*>(this);
}
