#pragma once

#include "ui/window/IZoCmdTargetEvents.h"
#include "ui/window/ZoCallbackWnd.h"
#include "ui/window/ZoFontHolder.h"
#include "ui/window/ZoRedraw.h"

#include <optional>

// The window interface over a native handle, which it does not own, and the root of all native windows.
// On its own it is the wrapper that a ZoWndPtr makes for a foreign handle; a wrapper receives no messages.
class ZoBasicWnd : public ZoCallbackWnd, public IZoCmdTargetEvents
{
public:
    ZO_WND_CLASS(ZoBasicWnd, ZoCallbackWnd);

    // Given a handle, the object is a wrapper for good.
    explicit ZoBasicWnd(HWND handle = nullptr);

    // ZoWndEvents
    using ZoCallbackWnd::OnTimer;
    void OnSizeMessage(UINT type, int cx, int cy) override;
    LRESULT OnUnhandledMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ZoWnd
    using ZoWnd::GetClientOrigin;
    using ZoWnd::GetClientRect;
    using ZoWnd::GetLastActivePopup;
    using ZoWnd::GetNonClientInsets;
    using ZoWnd::GetParent;
    using ZoWnd::GetRectInParent;
    using ZoWnd::GetText;
    using ZoWnd::GetThreadId;
    using ZoWnd::GetWindowClassName;
    using ZoWnd::GetWindowRect;
    using ZoWnd::IsAncestorOf;
    using ZoWnd::SetParent;
    using ZoWnd::SetWindowPos;
    HWND GetHandle() const override { return m_handle; }
    bool IsWindow() const override;
    bool IsNative() const override { return true; }
    DWORD& GetThreadId(DWORD& threadId) const override;
    DWORD GetProcessId() const override;
    bool Close() override;
    bool Destroy() override;
    ZoString* GetWindowClassName(ZoString* result) const override;
    bool IsZoomed() const override;
    bool IsIconic() const override;
    void Enable(bool enable) override;
    bool IsEnabled(bool includeParents = false) const override;
    void Show(int showCommand) override;
    bool IsTopLevel() const override { return !m_isChild; }
    bool IsChild() const override { return m_isChild; }
    ZoString* GetText(ZoString* result) const override;
    void SetText(const ZoString& text) override;
    void SetWindowPos(const ZoRect& rect, UINT flags, ZoByValue<ZoWndPtr> insertAfter) override;
    DWORD GetStyle() const override;
    DWORD GetExStyle() const override;
    bool ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0) override; // false when nothing changes
    bool ModifyExStyle(DWORD remove, DWORD add, UINT swpFlags = 0) override;
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;
    void GetWindowRect(RECT& rect) const override;
    void GetClientRect(RECT& rect) const override;
    void GetRectInParent(RECT& rect) const override;
    void GetClientOrigin(POINT& point) const override;
    void GetNonClientInsets(RECT& insets) const override; // in native pixels
    void Invalidate(bool updateNow = false, const ZoRect* rect = nullptr, bool allChildren = false) override;
    void Update() override;
    ZoWndPtr* GetParent(ZoWndPtr* result) const override; // of a popup, its owner
    void SetParent(ZoByValue<ZoWndPtr> parent) override;
    void ReattachToParent() override;
    bool IsAncestorOf(ZoByValue<ZoWndPtr> other) const override;
    ZoWndPtr* GetLastActivePopup(ZoWndPtr* result) const override;
    bool HasCapture() const override;
    void SetCapture() override;
    void ReleaseCapture() override;
    void BringToForeground(bool force, int hostHint = 0) override;
    void SetTimer(UINT_PTR id, UINT milliseconds) override;
    void KillTimer(UINT_PTR id) override;
    bool WantsKey(UINT key) const override;
    bool IsTabStop() const override;

    // Makes the object stand for another handle, or for none.
    virtual void Attach(HWND handle);

    // Nothing calls this; it keeps its place in the table of virtual operations.
    virtual void OnReservedEvent() {}

    // Called once in the object's life, when it is first shown.
    virtual void OnFirstShow() {}

    [[nodiscard]] virtual ZoFontHolder GetFont() const;

    // The font stays the caller's.
    virtual void SetFont(IZoFont* font, ZoRedraw redraw);

    // Every move goes through here. A window inside windowless controls is clipped to what they leave visible.
    virtual bool SetWindowPosNative(const ZoWndPtr& insertAfter, const ZoRect& rect, UINT flags);

    // The part of the window, in screen coordinates, that lies inside all its windowless ancestors.
    [[nodiscard]] ZoRect GetVisibleRect() const;

private:
    void OnTimerEvent(UINT id) final;

    void CacheStyle(DWORD style);
    [[nodiscard]] bool IsInsideHiddenControl() const;
    bool ModifyStyleWord(int index, DWORD remove, DWORD add, UINT swpFlags);
    void UpdateClipRegion();
    void ForceToForeground();

    HWND m_handle = nullptr;
    bool m_isChild = false;
    std::optional<ZoRect> m_clipRegion;
    ZoSize m_lastSize; // of the last WM_SIZE that was acted on
    bool m_firstShowDone = false;
};
