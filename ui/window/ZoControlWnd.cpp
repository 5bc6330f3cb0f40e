#include "ui/window/ZoControlWnd.h"

#include "core/containers/ZoOwnership.h"
#include "core/host/HostServices.h"
#include "ui/window/ZoRedraw.h"
#include "ui/window/ZoWndDeleteProbe.h"

bool ZoControlWnd::Create(const ZoWndPtr& parent)
{
    const ZoWndDeleteProbe probe(this);
    // Creating a live control again starts it afresh. Its uninitialising may reach other windows, which may delete it.
    Destroy();
    if (probe.IsDeleted())
        return false;

    // While OnInitialize runs, the control already counts as a window, so that it can make and add its children; it
    // counts as created only once they are all there.
    SetState(ZoWndState::Creating);
    SetParent(parent);
    // The thread that creates a control owns it, as the thread of a native window does.
    m_threadId = ::GetCurrentThreadId();
    OnInitialize();
    if (probe.IsDeleted())
        return false;

    SetState(ZoWndState::Created);
    return true;
}

bool ZoControlWnd::Destroy()
{
    if (GetState() != ZoWndState::Created)
        return true;

    const ZoWndDeleteProbe probe(this);
    // While OnUninitialize runs, a model that watches its window (the edit control's) counts itself as gone already,
    // and does not call out again.
    SetState(ZoWndState::Destroying);
    OnUninitialize();
    if (!probe.IsDeleted())
        SetState(ZoWndState::Destroyed);
    return true;
}

bool ZoControlWnd::IsWindow() const
{
    return GetState() == ZoWndState::Creating || GetState() == ZoWndState::Created;
}

DWORD ZoControlWnd::GetProcessId() const
{
    return ::GetCurrentProcessId();
}

bool ZoControlWnd::OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor)
{
    DrawControls(buffer, update, cursor);
    return true;
}

void ZoControlWnd::OnMouseMove(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoCallbackWnd::OnMouseMove(point);
    if (probe.IsGone())
        return;

    // Asked on every move, so that a control can say something else for each part of itself.
    const ZoString text = GetTooltipText(point);
    m_tooltip.Set(text, GetTooltipObject(point),
                  {.obeySetting = TooltipObeysSetting(), .ignoreCover = TooltipIgnoresCover()});
    if (!probe.IsGone())
        m_tooltip.RelayMouseMove(*this);
}

void ZoControlWnd::OnMouseLeave()
{
    // The tooltip window goes, not only out of sight, so that a control keeps no popup while the mouse is elsewhere;
    // the next hover makes a fresh one.
    DestroyTooltip();
}

void ZoControlWnd::Enable(bool enable)
{
    // A disabled control is drawn dimmed.
    if (m_enabled.exchange(enable) != enable)
        Invalidate();
}

bool ZoControlWnd::IsEnabled(bool includeParents) const
{
    return m_enabled && (!includeParents || AllParents([](const ZoWnd& parent) { return parent.IsEnabled(); }));
}

void ZoControlWnd::Show(int showCommand)
{
    const bool visible = showCommand == SW_SHOW || showCommand == SW_SHOWNOACTIVATE;
    // Any other command is taken as done and changes nothing. The comparison reads the control's own flag, not its
    // parents', which Show does not change.
    if ((!visible && showCommand != SW_HIDE) || visible == ZoCoreWnd::IsVisible())
        return;

    const ZoWndDeleteProbe probe(this);
    SetVisibleFlag(visible);
    ShowNativeDescendants(visible);
    if (!probe.IsDeleted())
        OnShowWindow(visible, 0);
    if (!probe.IsDeleted())
        Invalidate();
}

// The system doesn't know that a native window sits inside this control, so it would leave it as it is.
void ZoControlWnd::ShowNativeDescendants(bool visible)
{
    ForEachControl([visible](ZoWnd& child) {
        if (auto* control = ZoWndCast<ZoControlWnd>(&child))
            control->ShowNativeDescendants(visible);
        else if (child.IsNative() && !child.IsTopLevel())
            child.SetVisible(visible);
    });
}

void ZoControlWnd::SetWindowPos(const ZoRect& rect, UINT flags, ZoByValue<ZoWndPtr> insertAfter)
{
    // A windowless control has no place in the z-order of native windows.
    const ZoReceivedCopy received(insertAfter);
    const ZoWndDeleteProbe probe(this);
    if (rect != m_rect || NeedsLayout())
    {
        m_rect = rect;
        RecalcLayout();
        if (probe.IsDeleted())
            return;
    }

    if ((flags & SWP_SHOWWINDOW) != 0)
        SetVisible(true);
    else if ((flags & SWP_HIDEWINDOW) != 0)
        Hide();

    if (!probe.IsDeleted())
        // Counted even when nothing moved: the parent's layout tells by the count which children it placed, and hides
        // the others when it is asked to.
        CountMove();
}

bool ZoControlWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    // Only bits: no native window has to learn of them.
    m_style = (m_style & ~remove) | add;
    return true;
}

void ZoControlWnd::GetWindowRect(RECT& rect) const
{
    const ZoWndPtr parent = GetParent();
    rect = parent ? m_rect.Shifted(parent->GetClientOrigin()) : m_rect;
}

void ZoControlWnd::GetClientRect(RECT& rect) const
{
    rect = ZoRect(m_rect.Size());
}

// allChildren is not passed on: it would have the native host repaint all of itself.
void ZoControlWnd::Invalidate(bool updateNow, const ZoRect* rect, bool)
{
    if (!IsWindow() || !HasVisibleArea())
        return;

    ZoRect invalid = rect ? GetClientRect().Intersection(*rect) : GetClientRect();
    // A control may need more repainted than it was told, such as all its rows while they glide.
    AdjustInvalidRect(invalid);
    if (invalid.IsEmpty())
        return;

    if (const ZoWndPtr parent = GetParent())
    {
        const ZoRect inParent = ClientToParent(invalid);
        parent->Invalidate(updateNow, &inParent);
    }
}

void ZoControlWnd::Update()
{
    if (const ZoWndPtr parent = GetParent())
        parent->Update();
}

void ZoControlWnd::SetParent(ZoByValue<ZoWndPtr> parentCopy)
{
    const ZoReceivedCopy parentReceived(parentCopy);
    const ZoWndPtr& parent = parentReceived.Value();
    if (const ZoWndPtr oldParent = GetParent())
        // A windowless control's timers run on its parent's, so a new parent takes them over; they would otherwise fire
        // at a window that no longer holds the control.
        oldParent->MoveControlTimers(*this, parent);
    ZoCallbackWnd::SetParent(ZoCopyForCallee(parent));
}

bool ZoControlWnd::HasCapture() const
{
    const ZoWndPtr parent = GetParent();
    // The native host holds the mouse; the parent remembers which child it is for, and routes the mouse there.
    return parent && parent->GetCaptureControl() == this;
}

void ZoControlWnd::SetCapture()
{
    if (const ZoWndPtr parent = GetParent())
        parent->SetCaptureControl(this);
}

void ZoControlWnd::ReleaseCapture()
{
    if (HasCapture())
        GetParent()->SetCaptureControl(nullptr);
}

void ZoControlWnd::SetTimer(UINT_PTR id, UINT milliseconds)
{
    if (const ZoWndPtr parent = GetParent())
        parent->SetControlTimer(*this, id, milliseconds);
}

void ZoControlWnd::KillTimer(UINT_PTR id)
{
    if (const ZoWndPtr parent = GetParent())
        parent->KillControlTimer(*this, id);
}

bool ZoControlWnd::IsTabStop() const
{
    // A control that is disabled, hidden or of no size cannot take the focus, so TAB passes over it.
    return m_tabStop && IsWindow() && IsEnabled() && HasVisibleArea();
}

bool ZoControlWnd::RedrawAnimated(UINT milliseconds, const ZoRect* rect)
{
    const ZoWndPtr parent = GetParent();
    if (!parent)
        return false;

    // Fades belong to the native host, which keeps the picture of the area before the change; an empty rectangle stands
    // for the whole control.
    const ZoRect inParent = ClientToParent(rect && !rect->IsEmpty() ? *rect : GetClientRect());
    return parent->RedrawAnimated(milliseconds, &inParent);
}

void ZoControlWnd::StopAnimation()
{
    if (const ZoWndPtr parent = GetParent())
        parent->StopAnimation();
}

void ZoControlWnd::CreateFont(int sizePercent, UINT weightPercent, bool italic)
{
    SetFont(GetHostFontFactory().CreateFont(sizePercent, weightPercent, italic), ZoRedraw::Skip, ZoOwnership::Owned);
}

void ZoControlWnd::SetFont(IZoFont* font, ZoRedraw redraw, ZoOwnership ownership)
{
    m_font.Reset(font, ownership);
    if (redraw == ZoRedraw::Invalidate)
        Invalidate();
}

void ZoControlWnd::SetTooltipText(const ZoString& text)
{
    m_tooltip.Set(text, nullptr);
}
