#include "ui/report/ZoReportCtrlEx.h"

#include "core/host/HostServices.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/ZoKeyboard.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndQueries.h"

namespace
{
constexpr UINT kLassoScrollMs = 40;
// The list scrolls while the cursor is this near to its edge, or beyond.
constexpr int kLassoScrollMargin = 36;
// How far the lasso is drawn beyond the view: enough to keep the edges of its picture out of sight.
constexpr int kLassoOverhang = 16;

ZoPoint GetMessageScreenPoint()
{
    const DWORD position = ::GetMessagePos();
    return {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
}
} // namespace

void ZoReportCtrlEx::OnUninitialize()
{
    m_lasso.reset();
    ZoInPlaceEditReportCtrl::OnUninitialize();
}

void ZoReportCtrlEx::OnMouseClickBegin(const ZoPoint& point, ZoMouseButton button)
{
    m_pressPoint = point;
    ZoInPlaceEditReportCtrl::OnMouseClickBegin(point, button);
}

void ZoReportCtrlEx::OnMouseMove(const ZoPoint& point)
{
    const bool moved = point != GetLastMousePoint();
    const ZoWndDeleteProbe probe(this);
    ZoInPlaceEditReportCtrl::OnMouseMove(point);
    if (probe.IsGone() || UpdateLayout() == ZoFate::Gone)
        return;

    // The handler ends with the lasso's step.
    if (m_lasso)
    {
        static_cast<void>(UpdateLasso(point));
    }
    else if (moved && IsDragStart(point))
    {
        if (ShouldStartLasso(m_pressPoint))
            StartLasso();
        else if (GetPress().item)
            StartItemDrag(point);
    }
}

// A press becomes a drag when the cursor leaves the pressed cell.
bool ZoReportCtrlEx::IsDragStart(ZoPoint point)
{
    if (!IsFocusFromPress() || !(ZoIsKeyDown(VK_LBUTTON) || ZoIsKeyDown(VK_RBUTTON)))
        return false;

    const ZoReportHit hit = HitTest(point);
    return hit.item != GetPress().item || hit.column != GetPress().column;
}

void ZoReportCtrlEx::StartItemDrag(ZoPoint point)
{
    const ZoReportItemArray items = GetSelectedItems(ReportWalk::Expanded);
    m_dragItems = ZoReportWeakItems(*this, items);
    if (items.IsEmpty())
        return;

    ClearFocusFromPress();
    BeginDragItems(items, point);
}

bool ZoReportCtrlEx::ShouldStartLasso(ZoPoint)
{
    return m_lassoEnabled && (!ZoIsKeyDown(VK_LBUTTON) || (m_leftButtonLasso && !GetPress().itemWasSelected));
}

void ZoReportCtrlEx::StartLasso()
{
    const ZoPoint anchor = ClientToContent(m_pressPoint);
    m_lasso = Lasso{.anchor = anchor,
                    .corner = anchor,
                    .others = ZoIsKeyDown(VK_SHIFT) ? ReportOtherItems::Keep : ReportOtherItems::Deselect};
    SetTimer(REPORT_TIMER_LASSO_SCROLL, kLassoScrollMs);
    // Only the left button has taken it so far, and the release must arrive wherever it happens.
    SetCapture();
}

void ZoReportCtrlEx::OnTimer(UINT_PTR id)
{
    if (id != REPORT_TIMER_LASSO_SCROLL)
        ZoInPlaceEditReportCtrl::OnTimer(id);
    else if (m_lasso)
        static_cast<void>(UpdateLasso(ZoGetCursorClientPos(this))); // Nothing follows.
}

ZoFate ZoReportCtrlEx::UpdateLasso(ZoPoint point)
{
    if (!m_lasso)
        return ZoFate::Alive;

    // Copies, because the owner hears of each selection and may end the lasso.
    const Lasso before = *m_lasso;
    m_lasso->corner = ClientToContent(point);
    const Lasso now = *m_lasso;
    const bool changed = now.corner != before.corner;

    const ZoWndDeleteProbe probe(this);
    if (changed && now.others == ReportOtherItems::Keep &&
        SelectItemsInRect(before.GetRect(), ReportOtherItems::Keep, ReportSelect::Deselect) == ZoFate::Gone)
        return ZoFate::Gone;
    // The window may be destroyed while the control lives on.
    if (probe.IsGone() ||
        ScrollRectIntoView(ZoRect(now.corner, ZoSize(1, 1)), ReportReveal::Nearest, kLassoScrollMargin,
                           ReportScroll::Animate)
            .IsGone() ||
        probe.IsGone())
        return ZoFate::Gone;
    if (changed)
    {
        Invalidate();
        if (SelectItemsInRect(now.GetRect(), now.others, ReportSelect::Select) == ZoFate::Gone || probe.IsGone())
            return ZoFate::Gone;
    }
    Update();
    return probe.Fate();
}

ZoFate ZoReportCtrlEx::EndLasso()
{
    if (!m_lasso)
        return ZoFate::Alive;

    // The release must not click the item under the cursor, nor open its menu.
    OnMouseClickCancel();
    m_lasso.reset();
    KillTimer(REPORT_TIMER_LASSO_SCROLL);
    Invalidate();
    return ReportLassoEnd();
}

ZoFate ZoReportCtrlEx::ReportLassoEnd()
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { OnLassoEnd(); });
}

void ZoReportCtrlEx::OnLassoEnd()
{
    if (UpdateLayout() == ZoFate::Alive)
        RememberClickCell(ZoGetCursorClientPos(this));
}

void ZoReportCtrlEx::OnLButtonUp(const ZoPoint& point)
{
    if (EndLasso() == ZoFate::Alive)
        ZoInPlaceEditReportCtrl::OnLButtonUp(point);
}

void ZoReportCtrlEx::OnRButtonUp(const ZoPoint& point)
{
    if (EndLasso() == ZoFate::Alive)
        ZoInPlaceEditReportCtrl::OnRButtonUp(point);
}

void ZoReportCtrlEx::OnRButtonDown(const ZoPoint& point)
{
    if (UpdateLayout() == ZoFate::Gone)
        return;

    RememberClickCell(point);
    ZoInPlaceEditReportCtrl::OnRButtonDown(point);
}

void ZoReportCtrlEx::DrawOverlay(CGDIBuffer& buffer, const ZoRect& itemArea, const ZoRect&)
{
    if (!m_lasso)
        return;

    const ZoRect rect =
        ContentToClient(m_lasso->GetRect()).Intersection(itemArea.Inflated(kLassoOverhang, kLassoOverhang));
    if (IZoSkinElement* element = FindSkinElement(L"List", L"Lasso"); element && !rect.IsEmpty())
        element->Draw(buffer.GetCanvas(), rect, ZoSkinState::kNormal);
}

bool ZoReportCtrlEx::GetDragImage(ZoOwnedPtr<IZoImage>& image, ZoPoint& hotspot)
{
    if (UpdateLayout() == ZoFate::Gone)
        return true;

    const ZoReportItemArray items = m_dragItems.GetRemaining();
    const ZoRect client = GetClientRect();
    CGDIBuffer buffer;
    if (items.IsEmpty() || !buffer.Create(client.Width(), client.Height()))
        return true;

    IZoImage& canvas = buffer.GetCanvas();
    canvas.Fill(/*color=*/0, /*alpha=*/0);
    const CDrawContext context = MakeDrawContext(ReportPass::Content);
    for (const ZoReportCtrlItem* item : items)
        DrawItem(context, *item, canvas);

    const ZoSize nativeSize = GetHostScaling().RectToNative(client, ZoCoordinateSpace::Client).Size();
    image = CreateHostImage();
    image->SetGDIBufferMode(true);
    image->Create(nativeSize.cx, nativeSize.cy);
    canvas.SetDrawMode(ZoDrawMode::KeepAlpha);
    canvas.DrawTo(*image, ZoRect(nativeSize));

    hotspot = ScreenToClient(GetMessageScreenPoint());
    return true;
}

// The items that cannot be selected, and the root, have no index.
bool ZoReportCtrlEx::ItemMatchesText(const ZoString& pattern, ZoReportCtrlItem& item)
{
    const IZoStringTools* tools = GetHostStringTools();
    return (tools != nullptr) && GetItemIndex(&item) != ZoReportCtrlItem::kNone &&
           tools->Matches(item.GetText(GetCellColumn()).c_str(), pattern.c_str());
}
