// Painting the item area: its background, and each item with its check box and image.

#include "ui/report/ZoReportCtrlDraw.h"

#include "core/host/HostServices.h"
#include "ui/report/CThreadParallelizer.h"
#include "ui/report/ZoRedrawThread.h"
#include "ui/report/ZoSoftEdges.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/ZoBackgroundInfo.h"
#include "ui/window/ZoScopedClip.h"
#include "ui/window/ZoWndQueries.h"

namespace
{
constexpr wchar_t kTreeSection[] = L"Tree";
constexpr wchar_t kTreeBackground[] = L"Background";

const wchar_t* GetCheckBoxGlyph(ReportCheck state)
{
    if (state == ReportCheck::Checked)
        return ZoStateImageNames::kChecked;
    return state == ReportCheck::Mixed ? ZoStateImageNames::kGrayedCheck : ZoStateImageNames::kUnchecked;
}

// Empty when there is no canvas or it has no clip.
ZoRect GetPaintClip(const CGDIBuffer& buffer)
{
    ZoRect clip;
    if (buffer.HasCanvas())
        buffer.GetCanvas().GetClipRect(clip);
    return clip;
}
} // namespace

// Draws the items of one pass for the parallel loop.
class ZoReportCtrlDraw::ZoReportCtrlDrawWorker final : public IThreadParallelizerWorker
{
public:
    ZoReportCtrlDrawWorker(const ZoReportCtrlDraw& control, const CDrawContext& context, ZoReportItemSpan items,
                           IZoImage& canvas)
        : m_control(control), m_context(context), m_items(items), m_canvas(canvas)
    {
    }

    void DoWork(int index, int /*worker*/) override { m_control.DrawItem(m_context, *m_items[index], m_canvas); }

private:
    const ZoReportCtrlDraw& m_control;
    const CDrawContext& m_context;
    ZoReportItemSpan m_items;
    IZoImage& m_canvas;
};

bool ZoReportCtrlDraw::OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor)
{
    if (GetChangeFlags() != 0)
    {
        ProcessChanges();
        ClearChangeFlags();
        m_invalidatePending = false;
    }
    if (UpdateLayout() == ZoFate::Gone)
        return true;

    const ZoRect clip = GetPaintClip(buffer);
    if (clip.Intersects(GetItemArea()))
        DrawItemArea(buffer, clip);
    if (HasBorder() && buffer.HasCanvas())
        buffer.Draw3dRect(GetClientRect(), m_style.colors.text, m_style.colors.text);
    DrawControls(buffer, update, cursor);

    if (m_redrawThread)
        m_redrawThread->OnPainted();
    return true;
}

ZoReportCtrlDraw::CDrawContext ZoReportCtrlDraw::MakeDrawContext(ReportPass pass) const
{
    const ZoPoint cursor = ZoGetCursorClientPos();
    return {.pass = pass,
            .screenCursor = cursor,
            .clientCursor = ScreenToClient(cursor),
            .mouseOver = ZoIsMouseOverWnd(GetWeakPtr()),
            .disabled = !IsEnabled(),
            .focused = IsFocusedForDrawing()};
}

void ZoReportCtrlDraw::DrawItemArea(CGDIBuffer& buffer, const ZoRect& clip)
{
    IZoImage& canvas = buffer.GetCanvas();
    const CDrawContext context = MakeDrawContext(ReportPass::Under);
    DrawBackground(buffer, GetBorderedRect(), clip, context.disabled);

    const int scrollY = GetDisplayedScroll().y;
    ZoSoftEdges softEdges;
    softEdges.Build(canvas, GetItemArea(), clip, {.top = scrollY > 0, .bottom = scrollY < GetVertScrollRange()});

    DrawItems(canvas, context, clip);
    DrawOverlay(buffer, GetItemArea(), clip);
    softEdges.Draw(canvas);
}

void ZoReportCtrlDraw::DrawBackground(CGDIBuffer& buffer, const ZoRect& rect, const ZoRect& clip, bool disabled)
{
    ZoBackgroundInfo background;
    IZoSkin* skin = GetHostSkin();
    if (m_style.treeLook && skin && skin->HasElement(kTreeSection, kTreeBackground))
        background.SetSkinElement(kTreeSection, kTreeBackground, ZoSkinState::kNormal);
    else
        background.SetColor(disabled ? m_style.colors.disabledRow : m_style.colors.background);
    background.Paint(*this, buffer, rect, clip);
}

ZoReportCtrlDraw::PaintList ZoReportCtrlDraw::CollectItemsToDraw(const ZoRect& clip)
{
    PaintList list;
    ZoReportCtrlItem* item = NextVisibleItem(nullptr);
    if (!item)
        return list;

    // A gap between two rows belongs to the upper one, which may itself be out of view.
    if (ZoReportCtrlItem* previous = item->GetPrevInWalk(ReportWalk::Expanded); !previous->IsRoot())
        item = previous;

    for (; item; item = NextVisibleItem(item))
    {
        // The row's background also covers its indentation.
        ZoRect rect = GetPaintRect(*item);
        if (item->GetColumn() == 0)
            rect.left = GetItemArea().left;
        if (rect.Intersects(clip))
            (item->CanDrawInParallel() ? list.parallel : list.local).Add(item);
    }
    return list;
}

void ZoReportCtrlDraw::DrawItems(IZoImage& canvas, CDrawContext context, const ZoRect& clip)
{
    const PaintList list = CollectItemsToDraw(clip);
    // Rows that are partly scrolled out must not show in the insets.
    const ZoScopedClip itemClip(canvas, GetItemArea());

    CThreadParallelizer parallelizer(GetDrawThreadCount(), ZoComInitializer::Kind::None);
    ZoReportCtrlDrawWorker worker(*this, context, list.parallel, canvas);
    for (const ReportPass pass : {ReportPass::Under, ReportPass::Content, ReportPass::Over})
    {
        context.pass = pass;
        for (const ZoReportCtrlItem* item : list.local)
            DrawItem(context, *item, canvas);
        parallelizer.Run(worker, list.parallel.GetCount() - 1);
    }
}

bool ZoReportCtrlDraw::DrawItem(const CDrawContext& context, const ZoReportCtrlItem& item, IZoImage& canvas) const
{
    ZoReportCtrlDrawItem* drawItem = m_drawItems.Find(&item);
    if (!drawItem)
        return item.Draw(*this, context, canvas);
    if (context.pass != ReportPass::Content)
        return false;

    drawItem->Begin(/*restart=*/false);
    drawItem->Paint(canvas, {.selected = LooksSelected(item),
                             .focused = context.focused,
                             .hot = context.mouseOver && drawItem->GetRect().Contains(context.clientCursor),
                             .disabled = context.disabled});
    return true;
}

void ZoReportCtrlDraw::DrawCheckBox(ReportCheck state, IZoImage& canvas, const ZoRect& rect) const
{
    if (IZoStateImages* images = GetHostStateImages())
        images->Draw(images->GetIndex(GetCheckBoxGlyph(state)), canvas, rect);
}

void ZoReportCtrlDraw::DrawItemImage(int image, IZoImage& canvas, const ZoRect& rect) const
{
    if (m_imageList)
        m_imageList->Draw(canvas, rect, image, /*keepSize=*/false, /*keepMargins=*/true, /*opacity=*/1.0);
    else if (IZoStateImages* images = GetHostStateImages())
        images->Draw(image, canvas, rect);
}
