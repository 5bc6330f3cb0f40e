#pragma once

#include "core/ZoBoundary.h"
#include "core/system/ZoTimer.h"
#include "ui/controls/ITooltipGetInfo.h"
#include "ui/controls/ZoTooltipWnd.h"
#include "ui/controls/menu/MenuMetrics.h"
#include "ui/window/ZoDrawWnd.h"
#include "ui/window/ZoFate.h"

#include <memory>

class ZoMenu;
class ZoMenuManager;
struct ZoMenuItem;

// The popup window of one menu level, which owns it. It places and scrolls the items, turns input into calls to the
// manager, and ends the whole menu when the focus leaves. Any such call may delete it.
class ZoMenuWnd final : public ZoDrawWnd, public ITooltipGetInfo
{
public:
    ZO_WND_CLASS(ZoMenuWnd, ZoDrawWnd);

    explicit ZoMenuWnd(ZoMenu& menu);
    ~ZoMenuWnd() override;

    // ZoWndEvents
    void OnTimer(UINT_PTR id) override;
    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;
    void OnMouseMove(const ZoPoint& point) override;
    void OnLButtonClick(const ZoPoint& point) override { OnItemClick(ClientToScreen(point)); }
    void OnLButtonDblClk(const ZoPoint& point) override;
    void OnRButtonClick(const ZoPoint& point) override { OnItemClick(ClientToScreen(point)); }
    void OnMouseWheel(short delta, const ZoPoint& point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    using ZoWndEvents::OnKillFocus;
    void OnKillFocus(ZoByValue<ZoWndPtr> next) override;
    using ZoWndEvents::OnActivate;
    void OnActivate(UINT state, ZoByValue<ZoWndPtr> other, bool minimized) override;
    UINT GetCursorId(const ZoPoint&) override { return ZoCursorId::kArrow; }

    // ZoWnd
    void OnInitialize() override;
    void OnUninitialize() override;

    // Only hides the window, to be shown again, and answers whether it was visible.
    bool Close() override;

    // ZoMessageWnd
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ITooltipGetInfo
    [[nodiscard]] CTooltipKey GetKey(const ZoPoint& cursor) override;
    CTooltipContent GetInfo(const CTooltipKey& key) override;
    [[nodiscard]] ZoRect GetHotRect(const CTooltipKey& key, const ZoPoint& cursor) override;

    // Sizes the window for its items and shows it at a rectangle of the screen. The level's direction is the side that
    // it prefers going in, and the side that it took coming out.
    void PlaceAndShow(const ZoRect& anchor);

    // Over a scroll band this is the scroll item, whose command id then becomes that band's step.
    ZoMenuItem* HitTestItem(const ZoPoint& screen);

    ZoRect GetItemScreenRect(const ZoMenuItem& item) const;
    void EnsureItemVisible(const ZoMenuItem& item, int extraRows);
    // Moves the items by so many pixels, within the scroll range, and selects what then lies under the cursor. The
    // selection may end the menu, so it answers whether this window survived.
    ZoFate ScrollBy(int pixels);
    int GetScrollOffset() const { return m_scrollOffset; }
    bool HasScrollBands() const { return m_hasScrollBands; }
    const ZoTooltipWnd& GetTooltipWnd() const { return m_tooltip; }

private:
    ZoMenuManager& GetManager() const;

    // Placing and drawing.
    ZoFate CreateSourceControls();
    // The control of a source item, unless it has one already. That may end the menu.
    ZoFate CreateSourceControl(int index);
    ZoFate PlaceSourceControls();
    void ReleaseSource(ZoMenuItem& item);
    ZoRect ArrangeItems(const ZoRect& anchor, const ZoRect& monitor);
    ZoRect AddFrame(const ZoRect& content);
    void RepaintOwner() const;
    void CreateOverlay(const ZoRect& rect);
    ZoRect GetItemArea() const;
    const ZoMenuItem* FindItem(const CTooltipKey& key) const;

    // The focus. An empty pointer stands for whichever window has it.
    void CheckClose(const ZoWndPtr& focus);
    bool ShouldStayOpen(const ZoWndPtr& focus) const;
    bool IsCursorOverMenuOrOwner() const;
    bool IsFocusInMenu(const ZoWndPtr& focus) const;

    // The mouse and the keyboard. The item under the cursor becomes the hot one, which may end the menu, so the
    // library calls SetHotItem only through UpdateHotItem.
    void SetHotItem(bool force);
    // Sets the hot item as SetHotItem does, and answers whether this window survived.
    ZoFate UpdateHotItem(bool force);
    void OnItemClick(const ZoPoint& screen);
    bool SelectByCharacter(wchar_t character);
    void ExtendTypeAhead(wchar_t character);
    bool MatchesTyping(const ZoMenuItem& item, wchar_t character) const;
    int FindSearchStart() const;

    static constexpr UINT_PTR kFocusCheckTimer = 1;
    static constexpr UINT kFocusCheckInterval = 500;

    ZoMenu& m_menu;
    MenuMetrics m_metrics;
    int m_lineHeight = 0;
    int m_shortcutColumn = 0;
    bool m_hasScrollBands = false;
    int m_scrollOffset = 0;
    int m_maxScrollOffset = 0;
    bool m_placing = false;
    ZoTimer m_typeAheadStopwatch;
    ZoString m_typeAheadText;
    ZoBoundaryPtr<IZoImage> m_overlay;
    ZoTooltipWnd m_tooltip;
};
