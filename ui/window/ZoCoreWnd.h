#pragma once

#include "core/system/ZoTimer.h"
#include "ui/window/ZoFate.h"
#include "ui/window/ZoProbeList.h"
#include "ui/window/ZoWnd.h"

#include <cstdint>
#include <memory>
#include <type_traits>

// Names what the mouse would hover over inside a window; only that window knows what the number means.
using ZoHoverItem = std::uint64_t;
inline constexpr ZoHoverItem kNoHoverItem = 0;

// What all windows share: the weak pointer to the parent, the life-cycle state, the visible flag and the delete probes.
// It also turns raw mouse messages into enter, leave, hover, and single, double and triple clicks.
// Its destructor is not virtual, since that would add slots that the host does not have: windows are deleted as
// ZoCallbackWnd, or through ZoWnd's deleting destructor.
class ZoCoreWnd : public ZoWnd
{
public:
    ZO_WND_CLASS(ZoCoreWnd, ZoWnd);

    // The natural shapes of the slots below that answer through the caller's storage.
    using ZoWnd::ClientPointToParent;
    using ZoWnd::ClientToParent;
    using ZoWnd::ClientToScreen;
    using ZoWnd::GetClientOrigin;
    using ZoWnd::GetLastActivePopup;
    using ZoWnd::GetMinTrackSize;
    using ZoWnd::GetNativeHost;
    using ZoWnd::GetNonClientInsets;
    using ZoWnd::GetOffsetInHost;
    using ZoWnd::GetParent;
    using ZoWnd::GetRectInHost;
    using ZoWnd::GetText;
    using ZoWnd::GetTopLevel;
    using ZoWnd::GetWindowClassName;
    using ZoWnd::ParentPointToClient;
    using ZoWnd::ParentToClient;
    using ZoWnd::ScreenToClient;
    using ZoWnd::SetParent;

    // ZoWndEvents
    void OnTimer(UINT_PTR id) override;
    void OnMouseMoveMessage(const ZoPoint& point) override;
    void OnMouseMove(const ZoPoint& point) override;
    void OnLButtonDown(const ZoPoint& point) override;
    void OnLButtonUp(const ZoPoint& point) override;
    void OnMButtonDown(const ZoPoint& point) override;
    void OnMButtonUp(const ZoPoint& point) override;
    void OnRButtonDown(const ZoPoint& point) override;
    void OnRButtonUp(const ZoPoint& point) override;
    void OnMouseClickBegin(const ZoPoint& point, ZoMouseButton button) override;
    void OnMouseClickCancel() override;
    void OnMouseClick(const ZoPoint& point, ZoMouseButton button, int count) override;

    // ZoWnd
    HWND GetHandle() const override { return nullptr; }
    bool IsWindow() const override { return false; }
    bool IsNative() const override { return false; }
    HWND GetSafeHandle() const override { return GetHandle(); }
    ZoWndState GetState() const override { return m_state; }
    bool IsCreated(bool includeParents = false) const override;
    bool IsDestroyed(bool includeDestroying = false) const override;
    bool IsSubclassed() const override { return m_state == ZoWndState::Subclassed; }
    bool IsOwnThread() const override;
    bool IsOwnProcess() const override;
    HINSTANCE GetAppId() const override { return m_appId; }
    bool IsOwnApp() const override;
    void OnInitialize() override;
    void OnUninitialize() override;
    bool Close() override { return false; }
    bool Destroy() override { return false; }
    bool IsKindOfInChain(const char* name, bool includeParents) const override;
    ZoString* GetWindowClassName(ZoString* result) const override { return ZoReturn(result); }
    bool IsZoomed() const override { return false; }
    bool IsIconic() const override { return false; }
    bool IsVisible(bool includeParents = false, bool requireArea = false) const override;
    bool AcceptsHitTest(ZoHitMode mode, bool includeParents) const override;
    bool HasVisibleArea() const override;
    void SetVisible(bool visible) override;
    void Hide() override;
    bool IsTopLevel() const override { return false; }
    bool IsChild() const override { return true; }
    ZoString* GetText(ZoString* result) const override { return ZoReturn(result); }
    void SetText(const ZoString&) override {}
    bool HasVScrollbar() const override { return false; }
    SIZE& GetMinTrackSize(SIZE& size) override { return size = ZoSize{kNoIdealSize, kNoIdealSize}; }
    DWORD GetStyle() const override { return 0; }
    DWORD GetExStyle() const override { return 0; }
    bool ModifyStyle(DWORD, DWORD, UINT = 0) override { return false; }
    bool ModifyExStyle(DWORD, DWORD, UINT = 0) override { return false; }
    LRESULT SendMessage(UINT, WPARAM = 0, LPARAM = 0) override { return 0; }
    bool PostMessage(UINT, WPARAM = 0, LPARAM = 0) override { return false; }
    void GetRectInHost(RECT& rect) const override;
    void GetClientOrigin(POINT& point) const override;
    void GetOffsetInHost(POINT& point) const override;
    void GetNonClientInsets(RECT& insets) const override { insets = ZoRect(); }
    void ClientToScreenPoint(POINT& point) const override;
    void ClientToScreen(RECT& rect) const override;
    void ScreenToClientPoint(POINT& point) const override;
    void ScreenToClient(RECT& rect) const override;
    void ClientToParentPoint(POINT& point) const override;
    void ClientToParent(RECT& rect) const override;
    void ParentToClientPoint(POINT& point) const override;
    void ParentToClient(RECT& rect) const override;
    POINT* ClientPointToParent(POINT* result, POINT point) const override;
    POINT* ParentPointToClient(POINT* result, POINT point) const override;
    void Update() override {}
    ZoWndPtr* GetParent(ZoWndPtr* result) const override;
    void SetParent(ZoByValue<ZoWndPtr> parent) override;
    void ReattachToParent() override {}
    ZoWndPtr* GetNativeHost(ZoWndPtr* result, bool includeSelf) const override;
    bool IsParentNativeHost() const override;
    ZoWndPtr* GetTopLevel(ZoWndPtr* result) const override;
    ZoWndPtr* GetLastActivePopup(ZoWndPtr* result) const override { return ZoReturn(result); }
    void SetFocus() override;
    bool HasFocus(bool includeDescendants, bool includeWindowless) const override;
    bool IsForegroundProcess() const override;
    bool IsMouseTarget() const override { return true; }
    void BringToForeground(bool, int = 0) override {}
    bool WantsKey(UINT) const override { return false; }
    bool RedrawAnimated(UINT, const ZoRect* = nullptr) override { return false; }
    void StopAnimation() override {}
    void AddDeleteProbe(IZoWndDeleteProbe* probe) const override;
    void RemoveDeleteProbe(IZoWndDeleteProbe* probe) const override;
    ZoWndEvents* GetWndEvents() override { return this; }
    void SetOwnedObject(void* object, BYTE flags) override;
    // One of this library's own objects, or an array of them, which the window deletes with their destructors.
    template <class T>
    void SetOwnedObject(std::unique_ptr<T> object)
    {
        SetOwnedObject(object.release(), ZoOwnedObject::kDelete);
        m_deleteOwnedObject = [](void* owned) {
            const std::unique_ptr<T> held(static_cast<std::remove_extent_t<T>*>(owned));
        };
    }
    void* GetOwnedObject() const override { return m_ownedObject; }
    void SetExtraFlag(bool flag) override { m_extraFlag = flag; }
    bool GetExtraFlag() const override { return m_extraFlag; }

    // A second flag for the window's owner. Once set, it stays.
    virtual void SetSecondExtraFlag() { m_secondExtraFlag = true; }
    bool GetSecondExtraFlag() const { return m_secondExtraFlag; }

    // Whether input of that kind at the point belongs to this window.
    virtual bool HitTest(const ZoPoint& point, ZoHitMode mode) const;
    virtual bool HitTestFromParent(const ZoPoint& parentPoint, ZoHitMode mode) const;

    // Hovering. The hover lasts as long as OnHover runs, which may be as long as a menu that it opens.
    virtual ZoHoverItem GetHoverItem(const ZoPoint&) const { return kNoHoverItem; }
    virtual void OnHover(ZoHoverItem) {}

    // Whether a press (checkTime) or a release at the point belongs to the running click sequence.
    virtual bool IsClickContinuation(const ZoPoint& point, ZoMouseButton button, bool checkTime);

    // Ends the mouse tracking and raises OnMouseLeave.
    virtual void NotifyMouseLeave();

    // Makes every left click of a fast series a single click.
    void SetSingleClicks(bool singleClicks) { m_singleClicks = singleClicks; }

    // A weak pointer to this window. Like any pointer it does not pass constness on.
    ZoWndPtr GetWeakPtr() const;

protected:
    ZoCoreWnd() = default;
    ~ZoCoreWnd();

    void SetState(ZoWndState state) { m_state = state; }
    void SetVisibleFlag(bool visible) { m_visible = visible; }

    // For a native window, which learns its parent from the system on first need.
    void CacheParent(const ZoWndPtr& parent) const { m_parent = parent; }
    const ZoWndPtr& GetCachedParent() const { return m_parent; }

    // Whether the test holds for every window up the parent chain.
    template <class Test>
    bool AllParents(Test test) const
    {
        for (ZoWndPtr window = GetParent(); window; window = window->GetParent())
        {
            if (!test(*window))
                return false;
        }
        return true;
    }

    // While OnMouseMove runs, the last mouse point is still that of the move before.
    bool IsMouseInside() const { return m_mouseInside; }
    ZoPoint GetLastMousePoint() const { return m_lastMousePoint; }

    // While a click's handlers run, these two still describe the click before it.
    ZoPoint GetLastClickPoint() const { return m_lastClickPoint; }
    const ZoTimer& GetClickStopwatch() const { return m_clickStopwatch; }
    int GetClickCount() const { return m_clickCount; }

    ZoHoverItem GetRunningHoverItem() const { return m_hoverItem; }

    // Starts the item's hover after the delay, if the mouse is still over it then.
    void ScheduleHover(ZoHoverItem item, UINT delayMilliseconds);

    // When the menu of a running hover gives way to another item: once the mouse has rested on that item, or now,
    // as when a new hover starts while one still runs.
    enum class HoverSwitch
    {
        AfterRest,
        Now,
    };

    // Closes the menu of the running hover when the switch is due. That may destroy the window, so it answers whether
    // the window survived.
    ZoFate CheckHoverSwitch(HoverSwitch when);

private:
    // Where the mouse is taken to be while it is outside: (-1, 1) on purpose, not a slip for (-1, -1). A move is
    // handled only when its point differs from the last one, so this value decides which first move after a leave
    // counts.
    static constexpr ZoPoint kNoMousePoint{-1, 1};

    void PollMouseLeave();
    // Each of these reaches handlers that may destroy the window, and answers whether it survived.
    ZoFate PressButton(const ZoPoint& point, ZoMouseButton button);
    ZoFate ReleaseButton(const ZoPoint& point, ZoMouseButton button);
    ZoFate RaiseClick(const ZoPoint& point, ZoMouseButton button, int count);
    ZoFate RaiseDoubleClick(const ZoPoint& point);
    ZoFate TrackHoverOnMove(const ZoPoint& point);
    ZoFate TrackHoverOnPress(const ZoPoint& point);
    ZoFate StartHover();
    bool WantsHoverSwitch() const;
    void KillHoverTimers();
    void ReleaseOwnedObject();

    mutable ZoWndPtr m_parent;
    mutable ZoProbeList<IZoWndDeleteProbe> m_probes;
    ZoWndState m_state = ZoWndState::Constructed;
    bool m_visible = true;
    HINSTANCE m_appId = nullptr;

    void* m_ownedObject = nullptr;
    BYTE m_ownedFlags = ZoOwnedObject::kDelete;
    // How one of this library's own objects is deleted; null for an object of unknown type.
    void (*m_deleteOwnedObject)(void* object) = nullptr;
    bool m_extraFlag = false;
    bool m_secondExtraFlag = false;

    bool m_mouseInside = false;
    ZoPoint m_lastMousePoint = kNoMousePoint;

    ZoHoverItem m_hoverItem = kNoHoverItem;
    ZoHoverItem m_hoverCandidate = kNoHoverItem;
    ZoTimer m_hoverStopwatch; // since the mouse was last seen on the running hover item

    int m_clickCount = 0;
    ZoMouseButton m_clickButton = ZoMouseButton::None;
    ZoPoint m_clickPoint; // of the press that began the sequence
    ZoPoint m_lastClickPoint;
    ZoTimer m_clickStopwatch; // since the last completed click
    bool m_singleClicks = false;
};
