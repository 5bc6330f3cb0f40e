#include "ui/window/ZoControlWnd.h"

#include "core/host/HostServices.h"

bool ZoControlWnd::Create(const ZoWndPtr& parent)
{
    const ZoWndDeleteProbe probe(this);
    Destroy();
    if (probe.IsDeleted())
        return false;

    SetState(ZoWndState::Creating);
    SetParent(parent);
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
    if (!probe.IsAlive())
        return;

    const ZoString text = GetTooltipText(point);
    m_tooltip.Set(text, GetTooltipObject(point), TooltipObeysSetting(), TooltipIgnoresCover());
    if (probe.IsAlive())
        m_tooltip.RelayMouseMove(*this);
}

void ZoControlWnd::OnMouseLeave()
{
    DestroyTooltip();
}

bool ZoControlWnd::Enable(bool enable)
{
    const bool wasEnabled = m_enabled.exchange(enable);
    if (wasEnabled != enable)
        Invalidate();
    return wasEnabled;
}

bool ZoControlWnd::IsEnabled(bool includeParents) const
{
    return m_enabled && (!includeParents || AllParents([](const ZoWnd& parent) { return parent.IsEnabled(); }));
}

bool ZoControlWnd::Show(int showCommand)
{
    const bool visible = showCommand == SW_SHOW || showCommand == SW_SHOWNOACTIVATE;
    if ((!visible && showCommand != SW_HIDE) || visible == ZoCoreWnd::IsVisible())
        return true;

    const ZoWndDeleteProbe probe(this);
    SetVisibleFlag(visible);
    ShowNativeDescendants(visible);
    if (!probe.IsDeleted())
        OnShowWindow(visible, 0);
    if (!probe.IsDeleted())
        Invalidate();
    return true;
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

bool ZoControlWnd::SetWindowPos(const ZoRect& rect, UINT flags, const ZoWndPtr&)
{
    const ZoWndDeleteProbe probe(this);
    if (rect != m_rect || NeedsLayout())
    {
        m_rect = rect;
        RecalcLayout();
        if (probe.IsDeleted())
            return true;
    }

    if (flags & SWP_SHOWWINDOW)
        SetVisible(true);
    else if (flags & SWP_HIDEWINDOW)
        Hide();

    if (!probe.IsDeleted())
        CountMove();
    return true;
}

bool ZoControlWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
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

void ZoControlWnd::SetParent(const ZoWndPtr& parent)
{
    if (const ZoWndPtr oldParent = GetParent())
        oldParent->MoveControlTimers(*this, parent);
    ZoCallbackWnd::SetParent(parent);
}

bool ZoControlWnd::HasCapture() const
{
    const ZoWndPtr parent = GetParent();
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

bool ZoControlWnd::KillTimer(UINT_PTR id)
{
    const ZoWndPtr parent = GetParent();
    return parent && parent->KillControlTimer(*this, id);
}

bool ZoControlWnd::IsTabStop() const
{
    return m_tabStop && IsWindow() && IsEnabled() && HasVisibleArea();
}

bool ZoControlWnd::RedrawAnimated(UINT milliseconds, const ZoRect* rect)
{
    const ZoWndPtr parent = GetParent();
    if (!parent)
        return false;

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
    SetFont(GetHostFontFactory().CreateFont(sizePercent, weightPercent, italic), /*redraw=*/false, /*owned=*/true);
}

void ZoControlWnd::SetFont(IZoFont* font, bool redraw, bool owned)
{
    m_font.Reset(font, owned);
    if (redraw)
        Invalidate();
}

void ZoControlWnd::SetTooltipText(const ZoString& text)
{
    m_tooltip.Set(text, nullptr, /*obeySetting=*/true, /*ignoreCover=*/false);
}
