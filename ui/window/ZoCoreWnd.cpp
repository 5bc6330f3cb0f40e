#include "ui/window/ZoCoreWnd.h"

#include "core/ZoApp.h"
#include "core/host/HostServices.h"
#include "core/host/ZoBoundaryGuard.h"
#include "ui/window/ZoTimerId.h"
#include "ui/window/ZoWndGlobals.h"
#include "ui/window/ZoWndQueries.h"

#include <utility>

ZoCoreWnd::~ZoCoreWnd()
{
    // The derived parts are gone by now, so a probe may compare the pointer with its own but must not call through it.
    // Weak pointers, held by the host's libraries too, are probes of this kind.
    m_probes.NotifyAll([this](IZoWndDeleteProbe& probe) { probe.OnWndDeleted(this); });
    ReleaseOwnedObject();
}

void ZoCoreWnd::OnTimer(UINT_PTR id)
{
    switch (id)
    {
    case ZoTimerId::kMouseLeave:
        PollMouseLeave();
        break;
    case ZoTimerId::kHoverStart:
        static_cast<void>(StartHover());
        break;
    case ZoTimerId::kHoverSwitch:
        static_cast<void>(CheckHoverSwitch(HoverSwitch::AfterRest));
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
    // A foreign native window never passes through this framework's creation, so only its handle can tell.
    if (IsSubclassed())
        return IsWindow();
    if (m_state != ZoWndState::Created)
        return false;
    if (!includeParents)
        return true;

    // A native parent may be a wrapper, which never passes through creation.
    // Up to the top-level window and no further: the parent of a top-level window is only its owner.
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
    // OnInitialize records the application that made the window; a window of another application in the same process
    // answers false.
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

bool ZoCoreWnd::IsKindOfInChain(const char* name, bool includeParents) const
{
    if (!name || *name == '\0')
        return false;

    const auto isOtherKind = [name](const ZoWnd& parent) {
        return !parent.IsKindOfInChain(name, /*includeParents=*/false);
    };
    // AllParents answers whether every parent is of another kind, so its negation is true when one of them is of this.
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
    // A minimised top-level window keeps its children's visible flags, but nothing of them is on the screen.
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
    // Showing a window must not pull the activation away from the one that the user is working in.
    Show(visible ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void ZoCoreWnd::Hide()
{
    SetVisible(false);
}

void ZoCoreWnd::GetRectInHost(RECT& rect) const
{
    rect = GetRectInParent().Shifted(GetOffsetInHost());
}

void ZoCoreWnd::GetClientOrigin(POINT& point) const
{
    point = GetWindowRect().TopLeft();
}

void ZoCoreWnd::GetOffsetInHost(POINT& point) const
{
    ZoPoint offset;
    if (const ZoWndPtr host = GetNativeHost(ZoNativeHostSearch::FromParent))
    {
        // Each windowless level lies at its rectangle in its parent's client area, so the parents' offsets add up to
        // where this window's parent lies in the native host. For a button at (10, 5) in a panel at (20, 30) of a
        // dialog the offset is (20, 30), and the button's rectangle in the dialog starts at (30, 35).
        for (ZoWndPtr window = GetParent(); window.IsAlive() && !window.IsSame(host); window = window->GetParent())
            offset += window->GetRectInParent().TopLeft();
    }
    point = offset;
}

void ZoCoreWnd::ClientToScreenPoint(POINT& point) const
{
    point = ZoPoint(point) + GetClientOrigin();
}

void ZoCoreWnd::ClientToScreen(RECT& rect) const
{
    rect = ZoRect(rect).Shifted(GetClientOrigin());
}

void ZoCoreWnd::ScreenToClientPoint(POINT& point) const
{
    point = ZoPoint(point) - GetClientOrigin();
}

void ZoCoreWnd::ScreenToClient(RECT& rect) const
{
    rect = ZoRect(rect).Shifted(-GetClientOrigin());
}

void ZoCoreWnd::ClientToParentPoint(POINT& point) const
{
    point = ZoPoint(point) + GetRectInParent().TopLeft();
}

void ZoCoreWnd::ClientToParent(RECT& rect) const
{
    rect = ZoRect(rect).Shifted(GetRectInParent().TopLeft());
}

void ZoCoreWnd::ParentToClientPoint(POINT& point) const
{
    point = ZoPoint(point) - GetRectInParent().TopLeft();
}

void ZoCoreWnd::ParentToClient(RECT& rect) const
{
    rect = ZoRect(rect).Shifted(-GetRectInParent().TopLeft());
}

POINT* ZoCoreWnd::ClientPointToParent(POINT* result, POINT point) const
{
    return ZoReturn(result, ClientToParent(ZoPoint(point)));
}

POINT* ZoCoreWnd::ParentPointToClient(POINT* result, POINT point) const
{
    return ZoReturn(result, ParentToClient(ZoPoint(point)));
}

ZoWndPtr* ZoCoreWnd::GetNativeHost(ZoWndPtr* result, bool includeSelf) const
{
    // The parent of a top-level window is only its owner.
    if (IsTopLevel())
        return includeSelf ? ZoReturn(result, GetWeakPtr()) : ZoReturn(result);
    return ZoReturn(result, ZoGetNativeWindow(includeSelf ? GetWeakPtr() : GetParent()));
}

bool ZoCoreWnd::IsParentNativeHost() const
{
    return GetNativeHost(ZoNativeHostSearch::FromParent).IsSame(GetParent());
}

ZoWndPtr* ZoCoreWnd::GetTopLevel(ZoWndPtr* result) const
{
    for (ZoWndPtr window = GetWeakPtr(); window.IsAlive(); window = window->GetParent())
    {
        if (window->IsTopLevel())
            return ZoReturn(result, window);
    }
    return ZoReturn(result);
}

void ZoCoreWnd::SetFocus()
{
    if (IZoFocusTracker* tracker = GetHostFocusTracker())
        // The system knows only native windows; the host's focus tracker remembers which windowless control inside the
        // focused one has the keyboard, and raises OnSetFocus and OnKillFocus for them.
        tracker->SetFocus(this);
}

bool ZoCoreWnd::HasFocus(bool includeDescendants, bool includeWindowless) const
{
    IZoFocusTracker* const tracker = GetHostFocusTracker();
    return tracker != nullptr && tracker->HasFocus(GetWeakPtr(), includeDescendants, includeWindowless);
}

bool ZoCoreWnd::IsForegroundProcess() const
{
    return ZoIsForegroundProcessWnd(GetWeakPtr());
}

void ZoCoreWnd::AddDeleteProbe(IZoWndDeleteProbe* probe) const
{
    // One lock for all windows, not one per window: a probe on another thread may be taken off while this window is
    // being destroyed, and a lock of the window's own would go with it.
    const bool added = ZoGuardBoundary(L"ZoCoreWnd::AddDeleteProbe", false, [&] {
        m_probes.Add(probe, ZoWndGlobals::Get().probeLock);
        return true;
    });
    // A probe that is not on the list would not hear of the window's end, and go on using it: it hears now, so that a
    // weak pointer reads null and a guard reports the window gone.
    if (!added && probe)
        probe->OnWndDeleted(const_cast<ZoCoreWnd*>(this)); // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

ZoWndPtr* ZoCoreWnd::GetParent(ZoWndPtr* result) const
{
    return ZoGuardResult(L"ZoCoreWnd::GetParent", result, [&]() -> const ZoWndPtr& { return m_parent; });
}

void ZoCoreWnd::RemoveDeleteProbe(IZoWndDeleteProbe* probe) const
{
    m_probes.Remove(probe, ZoWndGlobals::Get().probeLock);
}

void ZoCoreWnd::SetOwnedObject(void* object, BYTE flags)
{
    // A window keeps one object at a time; the one it held goes first.
    ReleaseOwnedObject();
    m_ownedObject = object;
    m_ownedFlags = flags;
}

void ZoCoreWnd::ReleaseOwnedObject()
{
    // All is taken out before the release runs, so that a destructor that comes back here, or sets a new object,
    // finds nothing to release a second time.
    void* const object = std::exchange(m_ownedObject, nullptr);
    const BYTE flags = std::exchange(m_ownedFlags, ZoOwnedObject::kDelete);
    const auto deleteObject = std::exchange(m_deleteOwnedObject, nullptr);
    if (!object || (flags & ZoOwnedObject::kDelete) == 0)
        return;
    if (deleteObject)
        deleteObject(object);
    else if ((flags & ZoOwnedObject::kArray) != 0)
        ::operator delete[](object);
    else
        ::operator delete(object);
}

void ZoCoreWnd::SetParent(ZoByValue<ZoWndPtr> parent)
{
    const ZoReceivedCopy received(parent);
    m_parent = received;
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
    // Watching a window does not change it, so a const window hands out a weak pointer to itself.
    return const_cast<ZoCoreWnd*>(this);
}
