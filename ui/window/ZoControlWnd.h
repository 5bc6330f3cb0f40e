#pragma once

#include "core/containers/ZoOwnership.h"
#include "ui/window/ZoCallbackWnd.h"
#include "ui/window/ZoFontHolder.h"
#include "ui/window/ZoRedraw.h"

#include <atomic>
#include <memory>

class IZoFont;
class IZoImage;
class ZoTooltipWnd;

// When a control's tooltip window may show the tooltip. The defaults are a plain control's.
struct ZoTooltipShowRules
{
    bool obeySetting = true;  // the user can switch the tooltip off
    bool ignoreCover = false; // it shows even while the owner's window is not the active one
};

// The base of every windowless control. It keeps a rectangle in its parent's client area, is drawn into the host's
// buffer, and leaves all that needs a native window (repainting, capture, timers, fades) to its parent.
// Create it under the parent, then add it there; the parent normally owns it.
class ZoControlWnd : public ZoCallbackWnd
{
public:
    ZO_WND_CLASS(ZoControlWnd, ZoCallbackWnd);

    // The control's tooltip: what it says, and the window that shows it, which is owned and made on first need.
    // Its operations are defined with the tooltip window.
    class CTooltip
    {
    public:
        static constexpr UINT kDefaultDelay = 750;
        static constexpr ZoPoint kNoPosition{-1, -1};

        CTooltip();
        ~CTooltip();

        // Stores the text and the image (not owned). A window that exists gets them and the rules, and is updated
        // at once.
        void Set(const ZoString& text, IZoImage* object, const ZoTooltipShowRules& rules = {});

        // Passes a mouse move on to the window, which is made first if there is something to show.
        void RelayMouseMove(ZoControlWnd& owner);

        // Has the window, if there is one, show the tooltip without waiting for the delay.
        void Show();

        void DeleteWindow();

        [[nodiscard]] const ZoString& GetText() const { return m_text; }
        [[nodiscard]] ZoTooltipWnd* GetTooltipWnd() const { return m_window.get(); }
        void SetDelay(UINT milliseconds) { m_delay = milliseconds; }
        void SetPosition(const ZoPoint& screen) { m_position = screen; }

    private:
        void FillDefaultSource();

        ZoString m_text;
        IZoImage* m_object = nullptr;
        std::unique_ptr<ZoTooltipWnd> m_window;
        UINT m_delay = kDefaultDelay;
        ZoPoint m_position = kNoPosition;
    };

    ZoControlWnd() = default;

    // ZoWndEvents. A control draws itself and then calls this OnDraw for its children.
    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;
    void OnMouseMove(const ZoPoint& point) override;
    void OnMouseLeave() override;

    // ZoWnd
    using ZoWnd::GetClientRect;
    using ZoWnd::GetRectInParent;
    using ZoWnd::GetThreadId;
    using ZoWnd::GetWindowRect;
    using ZoWnd::SetParent;
    using ZoWnd::SetWindowPos;
    bool IsWindow() const override;
    DWORD& GetThreadId(DWORD& threadId) const override { return threadId = m_threadId; }
    DWORD GetProcessId() const override;
    bool Destroy() override;
    void Enable(bool enable) override;
    bool IsEnabled(bool includeParents = false) const override;
    void Show(int showCommand) override; // knows SW_HIDE, SW_SHOWNOACTIVATE and SW_SHOW only
    void SetWindowPos(const ZoRect& rect, UINT flags, ZoByValue<ZoWndPtr> insertAfter) override;
    DWORD GetStyle() const override { return m_style; }
    bool ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0) override;
    void GetWindowRect(RECT& rect) const override;
    void GetClientRect(RECT& rect) const override;
    void GetRectInParent(RECT& rect) const override { rect = m_rect; }
    void Invalidate(bool updateNow = false, const ZoRect* rect = nullptr, bool allChildren = false) override;
    void Update() override;
    void SetParent(ZoByValue<ZoWndPtr> parent) override;
    bool HasCapture() const override;
    void SetCapture() override;
    void ReleaseCapture() override;
    void SetTimer(UINT_PTR id, UINT milliseconds) override;
    void KillTimer(UINT_PTR id) override;
    bool IsTabStop() const override;
    bool RedrawAnimated(UINT milliseconds, const ZoRect* rect = nullptr) override;
    void StopAnimation() override;

    // Brings the control to life under the parent. It does not add it to the parent's children.
    virtual bool Create(const ZoWndPtr& parent);

    // Lets a control widen or empty the client rectangle that is about to be invalidated.
    virtual void AdjustInvalidRect(ZoRect&) {}

    // The font stays the control's. Null stands for the image library's default font.
    virtual IZoFont* GetFont() const { return m_font.Get(); }
    virtual void CreateFont(int sizePercent, UINT weightPercent, bool italic);
    virtual void SetFont(IZoFont* font, ZoRedraw redraw, ZoOwnership ownership);

    // The tooltip. The delay applies from the next time it appears; CTooltip::kNoPosition lets it follow the mouse.
    virtual void SetTooltipText(const ZoString& text);
    virtual void SetTooltipDelay(UINT milliseconds) { m_tooltip.SetDelay(milliseconds); }
    virtual void SetTooltipPosition(const ZoPoint& screen) { m_tooltip.SetPosition(screen); }
    virtual void ShowTooltip() { m_tooltip.Show(); }
    virtual void DestroyTooltip() { m_tooltip.DeleteWindow(); }

    // Asked on every mouse move, so that an override can answer for each point.
    virtual ZoString GetTooltipText(const ZoPoint&) { return m_tooltip.GetText(); }
    virtual IZoImage* GetTooltipObject(const ZoPoint&) { return nullptr; }
    virtual bool TooltipObeysSetting() const { return true; }
    virtual bool TooltipIgnoresCover() const { return false; }
    const CTooltip& GetTooltip() const { return m_tooltip; }

    // Whether the control takes the keyboard focus at all; IsTabStop also asks whether it can right now.
    bool HasTabStopFlag() const { return m_tabStop; }
    void SetTabStop(bool tabStop) { m_tabStop = tabStop; }

private:
    void ShowNativeDescendants(bool visible);

    ZoFontHolder m_font;
    ZoRect m_rect;
    std::atomic<bool> m_enabled = true;
    DWORD m_style = WS_CHILD | WS_VISIBLE;
    bool m_tabStop = false;
    CTooltip m_tooltip;
    DWORD m_threadId = 0;
};
