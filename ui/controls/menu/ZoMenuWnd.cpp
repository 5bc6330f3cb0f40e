#include "ui/controls/menu/ZoMenuWnd.h"

#include "core/host/ZoTranslate.h"
#include "ui/controls/menu/IZoMenuSource.h"
#include "ui/controls/menu/MenuLayout.h"
#include "ui/controls/menu/MenuPainter.h"
#include "ui/controls/menu/ZoMenu.h"
#include "ui/controls/menu/ZoMenuManager.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/ZoMonitor.h"
#include "ui/window/ZoPlacement.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndGlobals.h"
#include "ui/window/ZoWndQueries.h"

#include <algorithm>

namespace
{
// In milliseconds.
constexpr int kTooltipDelay = 250;
constexpr int kTooltipAutoHide = 30000;

constexpr int kOverlayEdgeWidth = 2;
constexpr int kOverlayCornerRadius = 3;
constexpr int kOverlayOpacity = 40;

// Large enough, at 96 DPI, for any frame to show its full thickness.
constexpr int kTrialSide = 100;
} // namespace

ZoMenuWnd::ZoMenuWnd(ZoMenu& menu) : m_menu(menu) {}

ZoMenuWnd::~ZoMenuWnd()
{
    Destroy();
}

ZoMenuManager& ZoMenuWnd::GetManager() const
{
    return m_menu.GetManager();
}

void ZoMenuWnd::OnInitialize()
{
    ZoDrawWnd::OnInitialize();

    // A menu that opens under a resting cursor selects nothing.
    ZoWndGlobals::Get().menuCursorPoint = ZoGetCursorClientPos();

    m_tooltip.SetOwner(this);
    m_tooltip.SetSource(this);
    m_tooltip.GetOptions().showDelayMs = kTooltipDelay;
    m_tooltip.GetOptions().autoHideMs = kTooltipAutoHide;
    SetTimer(kFocusCheckTimer, kFocusCheckInterval);
}

void ZoMenuWnd::OnUninitialize()
{
    const ZoWndDeleteProbe probe(this);
    for (int index = 0; index < m_menu.GetItems().GetCount(); ++index)
    {
        ReleaseSource(*m_menu.GetItems()[index]);
        if (probe.IsDeleted())
            return;
    }
    m_tooltip.Destroy();
    ZoDrawWnd::OnUninitialize();
}

void ZoMenuWnd::ReleaseSource(ZoMenuItem& item)
{
    IZoMenuSource* source = item.GetSource();
    if (!source)
        return;

    RemoveControl(item.control);
    if (item.control)
        item.control->Destroy();
    item.control.Reset();

    const ZoWndDeleteProbe probe(this);
    source->OnMenuClosed();
    if (!probe.IsDeleted())
        item.ReleaseSource();
}

// Gone when a source ended the menu.
ZoFate ZoMenuWnd::CreateSourceControls()
{
    for (int index = 0; index < m_menu.GetItems().GetCount(); ++index)
    {
        if (CreateSourceControl(index) == ZoFate::Gone)
            return ZoFate::Gone;
    }
    return ZoFate::Alive;
}

// Makes the control again should the source have destroyed it meanwhile.
ZoFate ZoMenuWnd::CreateSourceControl(int index)
{
    ZoMenuItem& item = *m_menu.GetItems()[index];
    IZoMenuSource* source = item.GetSource();
    if (!source || item.control.IsAlive())
        return ZoFate::Alive;

    const ZoWndDeleteProbe probe(this);
    const ZoWndPtr control = source->CreateControl(this);
    if (probe.IsGone())
        return ZoFate::Gone;
    item.control = control;
    if (control.IsAlive() && FindControl(control) == kNoControl)
        AddControl(control, /*owned=*/false);
    return ZoFate::Alive;
}

void ZoMenuWnd::PlaceAndShow(const ZoRect& anchor)
{
    if (!IsWindow())
        return;

    m_placing = true;
    m_menu.RemoveScrollItem();
    if (m_menu.GetItems().IsEmpty())
        m_menu.AddItem(kNoMenuCommand, ZoTranslate(L"n/a"), ZO_MENU_DISABLED);
    if (CreateSourceControls() == ZoFate::Gone)
        return;

    const ZoMonitorArea monitor = ZoMonitor().GetNearest(ZoRect(anchor.TopLeft(), ZoSize(1, 1)));
    const ZoRect rect = AddFrame(ArrangeItems(anchor, monitor.full));
    CreateOverlay(rect);

    const ZoWndDeleteProbe probe(this);
    RepaintOwner();
    if (!probe.IsGone())
        SetWindowPos(ZoShiftInto(rect, monitor.work), SWP_SHOWWINDOW | ZoWndPos::kTopMost);
    if (!probe.IsGone())
        BringToForeground(/*force=*/false);
    if (probe.IsGone())
        return;

    m_placing = false;
    Invalidate();
}

// Lays the items out for the room that there is, and answers where the client area is to go.
ZoRect ZoMenuWnd::ArrangeItems(const ZoRect& anchor, const ZoRect& monitor)
{
    const bool isSubmenu = m_menu.GetParentItem() != nullptr;
    const int minimumWidth = isSubmenu ? 0 : anchor.Width();
    const MenuLayout layout(m_menu.GetItems(), GetManager().GetLook(), m_metrics);
    const ZoSize content = layout.CalcSize(MenuScrollBands::Without, minimumWidth);
    m_lineHeight = layout.GetLineHeight();
    m_shortcutColumn = layout.GetShortcutColumn();

    const MenuPlacement placement = MenuPlacement::Calculate({
        .anchor = anchor,
        .isSubmenu = isSubmenu,
        .contentSize = content,
        .maxHeight = m_menu.GetMaxHeight(),
        .topMargin = m_metrics.endMargin,
        .direction = m_menu.GetDirection(),
        .monitor = monitor,
    });
    m_menu.SetDirection(placement.direction);

    m_scrollOffset = 0;
    m_maxScrollOffset = 0;
    m_hasScrollBands = placement.rect.Height() < content.Height();
    if (m_hasScrollBands)
    {
        const int bottom = layout.CalcSize(MenuScrollBands::With, minimumWidth).Height() + m_metrics.scrollBand;
        m_maxScrollOffset = bottom - placement.rect.Height();
        m_menu.AddItem(0, {}, ZO_MENU_SCROLL);
    }
    return placement.rect;
}

// The host's skin may give the window a frame.
ZoRect ZoMenuWnd::AddFrame(const ZoRect& content)
{
    if (GetWindowRect().IsEmpty())
        SetWindowPos(ZoRect(ZoSize(ZoScale(kTrialSide), ZoScale(kTrialSide))), SWP_NOMOVE | SWP_NOACTIVATE);

    const int frameWidth = GetWindowRect().Width() - GetClientRect().Width();
    const int frameHeight = GetWindowRect().Height() - GetClientRect().Height();
    return {content.TopLeft() - ZoPoint(frameWidth / 2, frameHeight / 2),
            {content.Width() + frameWidth, content.Height() + frameHeight}};
}

// What the menu is about to cover has to be up to date, since a translucent menu shows it.
void ZoMenuWnd::RepaintOwner() const
{
    const ZoWndPtr owner = GetManager().GetOwner() ? GetManager().GetOwner() : ZoWndPtr(::GetDesktopWindow());
    if (const ZoWndPtr topLevel = owner->GetTopLevel())
        topLevel->Update();
}

void ZoMenuWnd::CreateOverlay(const ZoRect& rect)
{
    if (m_overlay)
        return;

    m_overlay = CreateHostImage();
    if (m_overlay && !m_overlay->CreateShape(rect, kOverlayEdgeWidth, kOverlayCornerRadius, kOverlayOpacity,
                                             /*color=*/0, /*hollow=*/true))
        m_overlay.reset();
}

// The client area between the scroll bands.
ZoRect ZoMenuWnd::GetItemArea() const
{
    return GetClientRect().Deflated(0, m_hasScrollBands ? m_metrics.scrollBand : 0);
}

bool ZoMenuWnd::OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor)
{
    const ZoMenuManager& manager = GetManager();
    const MenuPainter painter(buffer.GetCanvas(), manager.GetLook(), m_metrics,
                              {.hotItem = manager.GetHotItem(),
                               .showMnemonics = manager.AreMnemonicsShown(),
                               .scrollOffset = m_scrollOffset,
                               .shortcutColumn = m_shortcutColumn});
    painter.DrawBackground(GetClientRect(), m_menu.IsTranslucent(), m_overlay.get());

    if (const ZoScopedClip clip(buffer.GetCanvas(), GetItemArea()); !clip.IsEmpty())
    {
        const ZoRect inView = GetItemArea().Shifted(0, m_scrollOffset);
        for (const ZoMenuItem* item : m_menu.GetItems())
        {
            if (item->itemRect.Intersects(inView))
                painter.DrawItem(*item);
        }
    }
    if (m_hasScrollBands)
        painter.DrawScrollArrows(GetClientRect());

    if (CreateSourceControls() == ZoFate::Gone || PlaceSourceControls() == ZoFate::Gone)
        return false;
    DrawControls(buffer, update, cursor);
    return true;
}

// Gone when a source ended the menu.
ZoFate ZoMenuWnd::PlaceSourceControls()
{
    const ZoRect area = GetItemArea().Deflated(0, m_metrics.endMargin);
    const auto intoArea = [&](int y) { return std::max(std::min(y - m_scrollOffset, area.Bottom()), area.Top()); };

    const ZoWndDeleteProbe probe(this);
    for (int index = 0; !probe.IsGone() && index < m_menu.GetItems().GetCount(); ++index)
    {
        const ZoMenuItem& item = *m_menu.GetItems()[index];
        const ZoRect& rect = item.textRect;
        if (IZoMenuSource* source = item.GetSource(); source && item.control.IsAlive())
            source->PlaceControl({rect.left, intoArea(rect.top), rect.right, intoArea(rect.bottom)});
    }
    return probe.Fate();
}

ZoRect ZoMenuWnd::GetItemScreenRect(const ZoMenuItem& item) const
{
    return ClientToScreen(item.itemRect).Shifted(0, -m_scrollOffset);
}

CTooltipKey ZoMenuWnd::GetKey(const ZoPoint& cursor)
{
    return {.object = reinterpret_cast<std::uint64_t>(HitTestItem(cursor))};
}

// A key may outlive its item, so it is looked up rather than followed.
const ZoMenuItem* ZoMenuWnd::FindItem(const CTooltipKey& key) const
{
    const ZoOwnedPtrArray<ZoMenuItem>& items = m_menu.GetItems();
    return items.GetAt(items.Find(reinterpret_cast<const ZoMenuItem*>(key.object)));
}

CTooltipContent ZoMenuWnd::GetInfo(const CTooltipKey& key)
{
    const ZoMenuItem* item = FindItem(key);
    return item ? CTooltipContent{.text = item->thirdText} : CTooltipContent{};
}

ZoRect ZoMenuWnd::GetHotRect(const CTooltipKey& key, const ZoPoint& cursor)
{
    const ZoMenuItem* item = FindItem(key);
    return item ? GetItemScreenRect(*item) : ITooltipGetInfo::GetHotRect(key, cursor);
}
