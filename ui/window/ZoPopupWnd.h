#pragma once

#include "core/system/ZoUniqueHandle.h"
#include "ui/window/ZoControlsWnd.h"
#include "ui/window/ZoFate.h"

#include <optional>

// What a modal popup answers, unless it was ended with a value of its own.
namespace ZoPopupResult
{
inline constexpr int kClosed = -1;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
} // namespace ZoPopupResult

enum class ZoSizingMode
{
    Fixed,
    Resizable, // and maximizable
    HeightOnly,
    WidthOnly,
    NoFrame,
};

// A top-level window of controls with what a dialog needs: an owner, a place on the screen that can be remembered,
// Enter and Esc, and a modal loop. Ending the popup destroys its window; the object stays its creator's.
class ZoPopupWnd : public ZoControlsWnd
{
public:
    ZoPopupWnd() = default;
    ~ZoPopupWnd() override;

    // Creates the popup, unless it is a window already, and runs it modally. An empty owner stands for the window the
    // user is working in, and the size (0, 0) for the ideal size.
    int DoModal(const ZoWndPtr& owner = {}, const ZoSize& size = {});

    // Disables the owner and pumps messages until the window is gone. If the application quits first, the popup ends
    // as closed and the quit message is left for the outer loop.
    int RunModal();

    [[nodiscard]] int GetResult() const { return m_result; }

    // ZoWndEvents
    bool PreTranslateMessage(MSG* message) override;
    void OnClose() override;
    void OnTimer(UINT_PTR id) override;
    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

    // ZoWnd and the levels above it
    void OnInitialize() override;
    bool CanLayout() const override { return !m_creating; }
    bool SetWindowPosNative(const ZoWndPtr& insertAfter, const ZoRect& rect, UINT flags) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnSetCursor(const ZoWndPtr& window, int hitTest, int mouseMessage) override;

    // Whom a new popup belongs to. An owned one sits above its owner window; an unowned one stands alone, with a
    // minimize box, and is a tool window where UsesToolWindowStyle says so.
    enum class Ownership
    {
        Owned,
        Unowned,
    };

    // Whether Create also puts the window in its place and shows it, or leaves that to the caller.
    enum class Placement
    {
        Unplaced,
        PlaceAndShow,
    };

    // Makes the window, unless it is one already.
    virtual bool Create(const ZoWndPtr& owner, const ZoSize& size, Ownership ownership, Placement placement);
    using ZoSystemWnd::Create;

    // Puts the window where it was saved, or else centres it on its owner, and shows it. Answers the size that it took
    // for the one wanted; an empty one stands for the ideal size.
    virtual ZoSize InitPlacement(ZoSize size);

    // What a derived popup may choose.
    virtual bool HandlesDialogKeys(const MSG* /*message*/) const { return true; }
    virtual ZoSizingMode GetSizingMode() const { return ZoSizingMode::Fixed; }
    virtual bool HasSystemMenu() const { return true; }
    virtual bool OnCreateFixedSize() { return false; } // a notice before a fixed-size window is made
    virtual ZoString GetTitle() const { return {}; }
    virtual ZoString GetPlacementKey() const { return {}; } // empty: the placement is not remembered
    virtual ZoString GetPlacementSection() const;
    virtual bool RestoresSavedSize() const { return true; }
    virtual int GetShowCommand() const { return SW_SHOW; }

    // Enter and Esc.
    virtual void OnOK() { EndPopup(ZoPopupResult::kOk); }
    virtual void OnCancel() { Close(); }

    virtual bool UsesToolWindowStyle() const { return true; } // for an unowned popup
    virtual DWORD GetCreateExStyle() const { return 0; }

    // Sets the result, gives the owner its input back, saves the placement and destroys the window.
    void EndPopup(int result);

    // The window that a popup opened now should belong to: the given window's (or the focused, active or first visible
    // window's) top-level window or that one's open popup, and as a last resort the desktop.
    [[nodiscard]] static ZoWndPtr GetOwnerWindow(const ZoWndPtr& given);

    // Centred on the reference (or the owner, or the primary monitor) and moved onto the screen.
    [[nodiscard]] static ZoRect CalcDefaultRect(const ZoSize& size, DWORD threadId, const ZoWndPtr& owner,
                                                const ZoWndPtr& reference = {});
    [[nodiscard]] static ZoRect FitToMonitor(const ZoRect& rect);

protected:
    // Enables the owner if the modal loop disabled it, and gives the focus back to whoever had it before the popup.
    void RestoreOwner();
    void SavePlacement() const;

    // Brings back a popup whose rectangle is off the screen or tiny, and has a resizable one that sticks out maximized.
    // Moving reaches the owner, so it answers whether the popup survived.
    ZoFate EnsureOnScreen(const ZoSize& size, const ZoRect& rect);

private:
    [[nodiscard]] DWORD ChooseStyle(Ownership ownership);
    void LoadApplicationIcon();
    void ApplyFrameStyle();
    [[nodiscard]] bool ShouldActOnKey(const MSG& message) const;

    // Each answers whether the popup survived the moves and the owner's answers.
    ZoFate Place(ZoSize& size);
    [[nodiscard]] std::optional<WINDOWPLACEMENT> LoadPlacement() const;
    ZoFate RestorePlacement(WINDOWPLACEMENT placement, ZoSize& size);
    ZoFate MoveToDefaultRect(const ZoSize& size, UINT flags);
    void EnforceSize(const ZoSize& size);
    void ShowPlaced();
    [[nodiscard]] bool ShouldMaximize() const;

    int m_result = ZoPopupResult::kClosed;
    bool m_inModalLoop = false;
    ZoWndPtr m_disabledOwner; // set only while the modal loop has it disabled
    ZoWndPtr m_previousFocus;
    bool m_creating = false;
    bool m_positioning = false; // the popup is moving itself, so the limits on the user's sizing do not apply
    ZoUniqueHandle<HICON, ::DestroyIcon> m_bigIcon;
};
