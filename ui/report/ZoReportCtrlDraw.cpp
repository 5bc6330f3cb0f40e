/*
 * Gives the report control its look and keeps the screen in step with the layout: colors and the
 * default font come from the host, and changes to items, style or scroll position turn into
 * invalidations. During a scroll animation a redraw thread asks for the frames, UpdateVisualState
 * advances the animation, and AdjustInvalidRect fits the invalid area to it. The last scroll
 * position tells when the draw items need an update, and clearing it forces one. Several calls can
 * destroy the window, so a probe or a returned fate is checked before the code goes on.
 */
#include "ui/report/ZoReportCtrlDraw.h"

#include "core/containers/ZoOwnership.h"
#include "core/host/HostServices.h"
#include "ui/report/ZoRedrawThread.h"
#include "ui/report/ZoReportItemProbe.h"
#include "ui/window/ZoFontDescriptor.h"
#include "ui/window/ZoRedraw.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndQueries.h"

#include <utility>

namespace
{
constexpr float kScrollFramesPerSecond = 60.0f;

COLORREF ListColor(Palette index)
{
    return HostColor(index, L"List");
}
} // namespace

ZoReportCtrlDraw::ZoReportCtrlDraw(ReportTextStorage textStorage) : ZoReportCtrlLayout(textStorage)
{
    LoadColors();
}

ZoReportCtrlDraw::~ZoReportCtrlDraw() = default;

void ZoReportCtrlDraw::OnInitialize()
{
    ZoControlWnd::OnInitialize();
    // Nothing follows, and the window's slot cannot carry the fate.
    static_cast<void>(RefreshSkin());
}

void ZoReportCtrlDraw::OnUninitialize()
{
    StopScrollAnimation();
    // The base window only borrows the font, so it has to let go before m_font releases it.
    ZoControlWnd::SetFont(nullptr, ZoRedraw::Skip, ZoOwnership::Borrowed);
    m_font.Reset();
    ZoControlWnd::OnUninitialize();
}

void ZoReportCtrlDraw::SetAlternateRows(bool on)
{
    m_style.alternateRows = on;
    Invalidate();
}

void ZoReportCtrlDraw::SetTopLevelFont(int sizePercent, int weightPercent)
{
    m_style.topLevelFontSizePercent = sizePercent;
    m_style.topLevelFontWeightPercent = weightPercent;
    Invalidate();
}

void ZoReportCtrlDraw::SetImageList(ZoOwnedPtr<IZoReportImageList> imageList)
{
    m_imageList = std::move(imageList);
    Invalidate();
}

void ZoReportCtrlDraw::SetDrawItemProvider(ZoOwnedPtr<IZoReportDrawItemProvider> provider)
{
    m_drawItems.SetProvider(std::move(provider));
    // An empty value differs from every scroll position, so the next UpdateVisualState updates the
    // draw items even if nothing has scrolled.
    m_lastScroll.reset();
    Invalidate();
}

void ZoReportCtrlDraw::ReloadSkin()
{
    MarkChanged(REPORT_CHANGE_BEGIN);
    // Raised before the font and colors are replaced. The control may not survive it, and after
    // that no member may be touched.
    if (RaiseChange(REPORT_CHANGE_ALL) == ZoFate::Gone)
        return;

    SetFont(nullptr);
    LoadColors();
    if (m_style.treeLook)
        m_horzScrollbarMode = ZoScrollbarMode::Never;
}

ZoFate ZoReportCtrlDraw::RefreshSkin()
{
    // ReloadSkin returns nothing, so a probe made before it runs tells whether the control
    // outlived it.
    return ZoWatched(ZoReportItemProbe(*this), [&] { ReloadSkin(); });
}

void ZoReportCtrlDraw::LoadColors()
{
    ZoReportColors& colors = m_style.colors;
    colors = {.text = ListColor(Palette::ListText),
              .selectedText = ListColor(Palette::ListSelectedText),
              .hotText = ListColor(Palette::ListHotText),
              .dimmedText = ListColor(Palette::ListDimmedText),
              .background = ListColor(Palette::ListBack),
              .alternateRow = ListColor(Palette::ListAlternateBack),
              .selection = ListColor(Palette::ListSelection),
              .hotRow = ListColor(Palette::ListHotBack),
              .disabledRow = ListColor(Palette::ListDisabledBack)};
    if (!m_style.treeLook)
        return;

    // The tree look replaces six of the colors; dimmed text, alternate rows and disabled rows keep
    // those of the list.
    colors.text = HostColor(Palette::TreeText);
    colors.hotText = HostColor(Palette::TreeHotText);
    colors.selectedText = HostColor(Palette::TreeSelectedText);
    colors.background = HostColor(Palette::TreeBack);
    colors.hotRow = HostColor(Palette::TreeHotBack);
    colors.selection = HostColor(Palette::TreeSelection);
}

// A null model, or one that yields no descriptor, leads to the host's default font. If no font
// comes of it, the earlier text height and character width stay in use, and a new layout is marked
// all the same.
void ZoReportCtrlDraw::SetFont(const IZoFont* model)
{
    ZoFontDescriptor descriptor;
    if (!model || !model->GetDescriptor(descriptor))
        GetHostFontFactory().GetDefaultDescriptor(descriptor);

    ZoCreateFont(m_font, descriptor);
    ZoControlWnd::SetFont(m_font.Get(), ZoRedraw::Skip, ZoOwnership::Borrowed);
    if (m_font)
    {
        m_textHeight = m_font->GetHeight();
        m_charWidth = m_font->GetAverageCharWidth();
    }
    MarkChanged(REPORT_CHANGE_LAYOUT);
}

IZoFont* ZoReportCtrlDraw::GetFont() const
{
    IZoFont* font = ZoControlWnd::GetFont();
    return font ? font : GetHostFontFactory().GetDefaultFont();
}

void ZoReportCtrlDraw::OnChange(std::uint32_t flags)
{
    // One invalidation serves all the changes up to the next paint.
    if (flags != 0 && !std::exchange(m_invalidatePending, true))
        Invalidate();
    ZoReportCtrlLayout::OnChange(flags);
}

void ZoReportCtrlDraw::OnLayoutChanged()
{
    Invalidate();
    m_lastScroll.reset();
}

void ZoReportCtrlDraw::RemoveAllItems()
{
    // The draw items are cleared while the items they belong to still exist.
    m_drawItems.Clear();
    if (m_drawItems.IsOn())
        m_lastScroll.reset();
    ZoReportCtrlLayout::RemoveAllItems();
}

void ZoReportCtrlDraw::OnItemDestroyed(ZoReportCtrlItem& item)
{
    m_drawItems.Release(item);
    ZoReportCtrlLayout::OnItemDestroyed(item);
}

void ZoReportCtrlDraw::OnScrollAnimationStarted()
{
    // The thread lives for one animation and is dropped in OnScrollAnimationEnded.
    m_redrawThread = std::make_unique<ZoRedrawThread>(
        ZoRedrawThread::Settings{.target = this, .framesPerSecond = kScrollFramesPerSecond, .waitForPaint = true});
    m_redrawThread->Start();
}

void ZoReportCtrlDraw::OnScrollAnimationEnded()
{
    m_redrawThread.reset();
}

void ZoReportCtrlDraw::UpdateVisualState(const ZoPoint& cursor)
{
    if (UpdateLayout() == ZoFate::Gone)
        return;

    const ZoWndDeleteProbe probe(this);
    // While this is set, AdjustInvalidRect empties the rectangles that the step itself
    // invalidates, as the redraw thread asks for the next paint. If the step costs the control its
    // life, the return comes before the flag is written again.
    m_inAnimationStep = true;
    if (StepScrollAnimation().IsGone())
        return;
    m_inAnimationStep = false;

    if (m_lastScroll != GetDisplayedScroll())
    {
        m_lastScroll = GetDisplayedScroll();
        m_drawItems.Update(*this);
        StopAnimation();
        OnScrollPositionChanged();
    }
    if (!probe.IsGone())
        ZoControlWnd::UpdateVisualState(cursor);
}

void ZoReportCtrlDraw::AdjustInvalidRect(ZoRect& rect)
{
    // A paint has just begun, and the redraw thread will ask for the next.
    if (m_inAnimationStep)
        rect = {};
    // Any paint moves the rows on, so it must cover them all. The item area is the last pass's: a new pass repaints
    // everything anyway, and must not run from here, in the middle of a change.
    else if (IsScrollAnimating())
        rect = rect.Union(GetItemArea().Intersection(GetClientRect()));
}

ZoRect ZoReportCtrlDraw::GetPaintRect(const ZoReportCtrlItem& item)
{
    return GetItemRect(&item, {.scrolled = true, .toClient = true, .extended = true});
}

void ZoReportCtrlDraw::InvalidateItem(const ZoReportCtrlItem* item)
{
    // ContainsItem comes last because the layout pass may run hooks that remove the item.
    if (!item || UpdateLayout() == ZoFate::Gone || !ContainsItem(item))
        return;

    ZoRect rect = GetPaintRect(*item);
    // In the first column the repaint reaches to the left edge of the item area, while a tile
    // keeps to its own rectangle.
    if (item->GetColumn() == 0 && !item->IsTile())
        rect.left = GetItemArea().left;

    if (!item->IsTopLevel())
    {
        // Where the painted rectangle of the parent overlaps the item's, the parent decides how
        // the two are joined.
        const ZoRect parentRect = GetPaintRect(*item->GetParent());
        if (parentRect.Intersects(rect))
            item->GetParent()->UnionRect(rect, parentRect);
    }
    if (!rect.IsEmpty())
        InvalidateRect(rect);
}

void ZoReportCtrlDraw::OnTimer(UINT_PTR id)
{
    if (id == REPORT_TIMER_DRAW_ANIMATION)
        m_drawItems.Animate(ZoGetCursorClientPos(this), ZoIsMouseOverWnd(this));
    else
        ZoControlWnd::OnTimer(id);
}

ZoReportCtrlDrawItem* ZoReportCtrlDraw::FindDrawItemAt(ZoPoint point)
{
    // With draw items off the hit test is spared. An item that is hit may still have no draw item,
    // so callers must expect null.
    const ZoReportCtrlItem* item = m_drawItems.IsOn() ? HitTest(point).item : nullptr;
    return item ? m_drawItems.Find(item) : nullptr;
}

void ZoReportCtrlDraw::OnMouseMove(const ZoPoint& point)
{
    // The draw item hears of the move first and may destroy the window in answer, so the probe is
    // set up before it, and the base class is called only if the window remains.
    const ZoWndDeleteProbe probe(this);
    if (ZoReportCtrlDrawItem* drawItem = FindDrawItemAt(point))
        drawItem->OnMouseMove(point);
    if (!probe.IsGone())
        ZoControlWnd::OnMouseMove(point);
}

UINT ZoReportCtrlDraw::GetCursorId(const ZoPoint& point)
{
    ZoReportCtrlDrawItem* drawItem = FindDrawItemAt(point);
    const UINT cursorId = drawItem ? drawItem->GetCursorId(point) : ZoCursorId::kDefault;
    // The default cursor from a draw item leaves the choice to the base class, just as when there
    // is no draw item at the point.
    return cursorId != ZoCursorId::kDefault ? cursorId : ZoControlWnd::GetCursorId(point);
}
