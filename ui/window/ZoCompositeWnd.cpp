#include "ui/window/ZoCompositeWnd.h"

#include "core/host/HostServices.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/ZoControlWnd.h"
#include "ui/window/ZoScopedClip.h"
#include "ui/window/ZoScopedOrigin.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <algorithm>
#include <utility>

namespace
{
// The first window of the process finds no skin yet.
void EnsureSkin()
{
    IZoTools* const tools = GetLoadedZoTools();
    if (!tools || GetHostSkin())
        return;

    if (IZoSkin* skin = tools->GetSkin(/*create=*/true))
    {
        skin->Load();
        skin->SetCreationFlag(false);
    }
}

void DestroyAndDelete(const ZoWndPtr& control)
{
    if (control)
        control->Destroy();

    // It may have deleted itself by now; and a wrapper belongs to the pointer.
    if (control && control->GetState() != ZoWndState::Wrapper)
        ZoBoundaryDeleter()(control.Get());
}

void DrawControl(ZoWnd& control, CGDIBuffer& buffer, const ZoPoint& cursor)
{
    const ZoRect rect = control.GetRectInParent();
    const ZoScopedClip clip(buffer.GetCanvas(), rect);
    if (clip.IsEmpty())
        return;

    const ZoScopedOrigin origin(buffer.GetCanvas(), rect.TopLeft());
    control.OnDraw(buffer, ZoRect(rect.Size()), control.ParentPointToClient(cursor));
}
} // namespace

void ZoCompositeWnd::OnInitialize()
{
    ZoLayoutWnd::OnInitialize();
    EnsureSkin();
}

void ZoCompositeWnd::OnUninitialize()
{
    const ZoWndDeleteProbe probe(this);
    DestroyAllControls();
    if (probe.IsDeleted())
        return;

    KillAllControlTimers();
    ZoLayoutWnd::OnUninitialize();
}

// The records leave the window first, so that a child's last words cannot disturb the walk.
void ZoCompositeWnd::DestroyAllControls()
{
    const std::vector<CControl> controls = std::exchange(m_controls, {});
    m_labels.clear();
    DropCaptureControl();

    for (const CControl& record : controls)
    {
        if (record.owned)
            DestroyAndDelete(record.control);
    }
}

bool ZoCompositeWnd::AddControl(ZoByValue<ZoWndPtr> controlCopy, bool owned)
{
    const ZoReceivedCopy controlReceived(controlCopy);
    const ZoWndPtr& control = controlReceived.Value();
    if (!control)
        return false;

    m_controls.push_back({.control = control, .tabIndex = GetControlCount(), .moveCountAtStart = {}, .owned = owned});
    return true;
}

ZoWnd* ZoCompositeWnd::GetControlAt(int position) const
{
    return position >= 0 && position < GetControlCount() ? m_controls[position].control.Get() : nullptr;
}

int ZoCompositeWnd::FindControl(const ZoWndPtr& control) const
{
    const auto found =
        std::ranges::find_if(m_controls, [&](const CControl& record) { return record.control.IsSame(control); });
    return found != m_controls.end() ? static_cast<int>(found - m_controls.begin()) : kNoControl;
}

bool ZoCompositeWnd::RemoveControl(const ZoWndPtr& control)
{
    return RemoveControlAt(FindControl(control), /*destroyOwned=*/true);
}

bool ZoCompositeWnd::RemoveControlAt(int position, bool destroyOwned)
{
    if (position < 0 || position >= GetControlCount())
        return false;

    // The record goes first: removing a label that was added earlier would shift its position.
    const CControl record = m_controls[position];
    m_controls.erase(m_controls.begin() + position);
    KillControlTimers(record.control.Get());

    const ZoWndDeleteProbe probe(this);
    for (const ZoWndPtr& label : DetachLabels(record.control))
    {
        if (!probe.IsDeleted())
            RemoveControl(label);
    }
    if (!probe.IsDeleted() && m_captureControl.Get() == record.control.Get())
        DropCaptureControl();

    if (record.owned && destroyOwned)
        DestroyAndDelete(record.control);
    return true;
}

bool ZoCompositeWnd::ReparentControl(ZoByValue<ZoWndPtr> controlCopy, ZoCompositeWnd& newParent)
{
    const ZoReceivedCopy controlReceived(controlCopy);
    const ZoWndPtr& control = controlReceived.Value();
    if (&newParent == this)
        return true;
    if (!control)
        return false;
    if (control->GetParent().Get() == &newParent)
        return true;

    // Inside itself, the control would have a parent chain without an end.
    const int position = FindControl(control);
    if (position == kNoControl || control->IsAncestorOf(&newParent))
        return false;

    // Copies, because the labels' destruction and the native windows' moves call out.
    const CControl record = m_controls[position];
    const ZoWndPtr target(&newParent);

    if (record.control->IsKindOf(ZoControlWnd::kClassName))
        MoveControlTimers(*record.control, target);
    RemoveControlAt(position, /*destroyOwned=*/false);
    if (record.control)
        record.control->SetParent(target);
    if (record.control)
        ReattachDescendants(*record.control);
    return target && target->AddControl(record.control, record.owned);
}

void ZoCompositeWnd::ReattachDescendants(ZoWnd& window)
{
    const ZoWndDeleteProbe probe(&window);
    window.ReattachToParent();
    if (probe.IsDeleted())
        return;

    if (auto* composite = ZoWndCast<ZoCompositeWnd>(&window))
        composite->ForEachControl(&ZoCompositeWnd::ReattachDescendants);
}

bool ZoCompositeWnd::IsAncestorOf(ZoByValue<ZoWndPtr> otherCopy) const
{
    const ZoReceivedCopy otherReceived(otherCopy);
    const ZoWndPtr& other = otherReceived.Value();
    for (ZoWndPtr window = other; window; window = window->GetParent())
    {
        if (window.Get() == this)
            return true;
    }
    return false;
}

bool ZoCompositeWnd::NeedsLayout() const
{
    const auto needsLayout = [](const CControl& record) { return record.control && record.control->NeedsLayout(); };
    return ZoLayoutWnd::NeedsLayout() || std::ranges::any_of(m_controls, needsLayout);
}

void ZoCompositeWnd::OnBeginLayout()
{
    for (CControl& record : m_controls)
        record.moveCountAtStart = record.control ? std::optional(record.control->GetMoveCount()) : std::nullopt;
}

void ZoCompositeWnd::OnLayout(CLayoutHelper&)
{
    LayoutAttachedLabels();
}

void ZoCompositeWnd::OnEndLayout()
{
    if (m_hideUnplaced && PlacesControls())
        HideUnplacedControls();
}

void ZoCompositeWnd::HideUnplacedControls()
{
    const ZoWndDeleteProbe probe(this);
    for (int position = 0; !probe.IsGone() && position < GetControlCount(); ++position)
    {
        const std::optional<int> moveCountAtStart = std::exchange(m_controls[position].moveCountAtStart, {});
        ZoWnd* const control = GetControlAt(position);
        if (control != nullptr && moveCountAtStart == control->GetMoveCount() && control->IsVisible())
            control->Hide();
    }
}

void ZoCompositeWnd::UpdateVisualState(const ZoPoint& cursor)
{
    ForEachControl(
        [&](ZoWnd& control) { control.GetWndEvents()->UpdateVisualState(control.ParentPointToClient(cursor)); });
}

void ZoCompositeWnd::DrawControls(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor)
{
    if (m_controls.empty() || update.IsEmpty() || !buffer.HasDC())
        return;

    // The clip says what is being painted; a canvas without one is in no paint.
    if (ZoRect clip; !buffer.GetCanvas().GetClipRect(clip))
        return;

    ForEachControl([&](ZoWnd& control) {
        if (control.IsVisible() && control.IsKindOf(ZoControlWnd::kClassName))
            DrawControl(control, buffer, cursor);
    });
}
