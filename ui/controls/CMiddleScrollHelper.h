#pragma once

#include "core/system/ZoUniqueHandle.h"
#include "ui/controls/IMiddleScrollOwner.h"
#include "ui/controls/MiddleScrollImages.h"
#include "ui/controls/MiddleScrollMotion.h"
#include "ui/window/ZoFate.h"
#include "ui/window/ZoSystemWnd.h"

// Middle-button scrolling: the round marker at the point of the press, which holds the mouse and scrolls its owner the
// faster the further the cursor is from it. A click, a key, the wheel or the loss of the capture ends it.
// It owns itself, and goes with its window.
class CMiddleScrollHelper final : public ZoSystemWnd
{
public:
    // `parent` is the scrolled control, and `owner` must live as long as that does. `press` is in screen coordinates.
    // Answers the marker, or an empty pointer for the mode None and when no window could be made.
    static ZoTypedWndPtr<CMiddleScrollHelper> Start(IMiddleScrollOwner& owner, const ZoWndPtr& parent,
                                                    const ZoPoint& press, MiddleScrollMode mode);

    bool OnCreate(CREATESTRUCTW* create) override;
    void OnDestroy() override;
    void OnNcDestroy() override;
    void OnTimer(UINT_PTR id) override;
    void OnPaint(HDC dc, const ZoRect& update) override;
    void OnMouseMove(const ZoPoint&) override { UpdateMotion(); }
    void OnLButtonDown(const ZoPoint&) override { OnButtonDown(); }
    void OnLButtonUp(const ZoPoint&) override { OnButtonUp(); }
    void OnMButtonDown(const ZoPoint&) override { OnButtonDown(); }
    void OnMButtonUp(const ZoPoint&) override { OnButtonUp(); }
    void OnRButtonDown(const ZoPoint&) override { OnButtonDown(); }
    void OnRButtonUp(const ZoPoint&) override { OnButtonUp(); }
    void OnXButtonDown(const ZoPoint&, UINT) override { OnButtonDown(); }
    void OnXButtonUp(const ZoPoint&, UINT) override { OnButtonUp(); }
    void OnCaptureChanged(ZoByValue<ZoWndPtr> newCapture) override;
    using ZoWndEvents::OnCaptureChanged;
    bool Destroy() override;
    void OnPostDestroy() override;

private:
    CMiddleScrollHelper(IMiddleScrollOwner& owner, const ZoWndPtr& parent, const ZoPoint& press, MiddleScrollMode mode);

    static LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam);

    // Each of these may delete the object; BeginScrolling answers whether it survived.
    static void OnButtonDown();
    void OnButtonUp() const;
    ZoFate BeginScrolling();

    bool CreateMarker();
    void UpdateMotion();

    // The one that the hooks work for.
    static inline CMiddleScrollHelper* s_active = nullptr;

    IMiddleScrollOwner& m_owner;
    ZoWndPtr m_scrolled;
    MiddleScrollMode m_mode;
    ZoPoint m_pressPoint;
    ZoPoint m_speed;
    bool m_moved = false; // makes it a drag, which the release of the button ends
    bool m_insideDestroy = false;
    ZoHookHandle m_keyboardHook;
    ZoHookHandle m_mouseHook;
    MiddleScrollImages m_images;
};
