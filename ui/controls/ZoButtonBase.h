#pragma once

#include "core/system/ZoTimer.h"
#include "core/text/ZoString.h"
#include "ui/window/ZoControlWnd.h"
#include "ui/window/ZoFate.h"

// The values are the indexes of the skin's state images.
enum class ZoButtonState
{
    Normal,
    Hot,
    Pressed,
    Disabled,
};

// What every clickable control shares: a caption, a look that fades between its states, the mouse capture while it is
// held, auto-repeat, Enter and Space, and the notifications to its owner. It draws nothing itself.
// Its parent normally owns it, and any notification may delete it.
class ZoButtonBase : public ZoControlWnd
{
public:
    ZO_WND_CLASS(ZoButtonBase, ZoControlWnd);

    static constexpr int kNoRepeat = -1;

    // Creates the control as a tab stop, in the default font.
    bool Create(const ZoWndPtr& parent, const ZoString& text);
    using ZoControlWnd::Create;

    // ZoWndEvents
    void OnTimer(UINT_PTR id) override;
    void UpdateVisualState(const ZoPoint& cursor) override;
    void OnMouseMove(const ZoPoint& point) override;
    void OnMouseEnter(const ZoPoint& point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(const ZoPoint& point) override;
    void OnLButtonUp(const ZoPoint& point) override;
    void OnMButtonUp(const ZoPoint& point) override;
    void OnRButtonUp(const ZoPoint& point) override;
    void OnLButtonClick(const ZoPoint& point) override;
    void OnLButtonDblClk(const ZoPoint& point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    using ZoWndEvents::OnSetFocus;
    void OnSetFocus(ZoByValue<ZoWndPtr> previous) override;
    using ZoWndEvents::OnKillFocus;
    void OnKillFocus(ZoByValue<ZoWndPtr> next) override;
    UINT GetCursorId(const ZoPoint& point) override;

    // ZoWnd
    using ZoWnd::GetText;
    ZoString* GetText(ZoString* result) const override;
    void SetText(const ZoString& text) override;
    bool WantsKey(UINT key) const override;
    bool IsTabStop() const override;

    // ZoCoreWnd
    ZoHoverItem GetHoverItem(const ZoPoint& point) const override;
    void OnHover(ZoHoverItem item) override;
    bool IsClickContinuation(const ZoPoint& point, ZoMouseButton button, bool checkTime) override;

    virtual bool ShowsHandCursor() const { return false; }

    // A control that is not clickable takes neither clicks nor keys nor the focus, and keeps its normal look.
    virtual bool IsClickable() const { return true; }
    virtual bool ActivatesOnSpace() const { return true; }

    // A completed click, Enter or Space. What it notifies may destroy the control, so the library calls it only
    // through Click.
    virtual void OnClick();
    // Runs OnClick and answers whether the control survived it.
    ZoFate Click();

    // A tick of the auto-repeat, and once more the release that ends it. The library calls it only through Repeat.
    virtual void OnRepeat() {}
    // Runs OnRepeat and answers whether the control survived it.
    ZoFate Repeat();

    // The colour that the skin's section gives a caption in the present state.
    virtual COLORREF GetTextColor(const ZoString& section) const;

    ZoButtonState GetVisualState() const { return m_visualState; }

    // These show the pressed and the hot look whatever the mouse does.
    void SetHeldDown(bool heldDown);
    void SetHighlighted(bool highlighted);

    // Holding the control then repeats instead of clicking. With kNoRepeat as the interval there is a single tick.
    void SetAutoRepeat(int delayMilliseconds, int intervalMilliseconds);

    // A menu button fires ZO_NOTIFY_HOVER instead of clicks, and its owner opens the menu from there.
    void SetMenuButton(bool menuButton) { m_menuButton = menuButton; }

    double GetMillisecondsSincePress() const { return m_pressStopwatch.GetElapsedMs(); }

    // Kept for the owner; it is not shown.
    const ZoString& GetSecondText() const { return m_secondText; }
    void SetSecondText(const ZoString& text) { m_secondText = text; }

protected:
    enum class CaptionAlignment
    {
        Left,
        Center,
    };

    ZoButtonBase() = default;

    // Draws the caption in the colours of a skin section and answers the rectangle that it took. Nothing is drawn
    // without a skin.
    ZoRect DrawButtonText(CGDIBuffer& buffer, const ZoRect& rect, const ZoString& section,
                          CaptionAlignment alignment) const;

    // The height of one line in the control's font.
    int GetLineHeight() const;

private:
    ZoButtonState FindVisualState(const ZoPoint& cursor) const;
    ZoHoverItem GetOwnHoverItem() const { return reinterpret_cast<ZoHoverItem>(this); }
    void InvalidateIfClickable();
    // Each answers whether the control survived what it called.
    ZoFate BeginPress();
    ZoFate EndPress();
    ZoFate OnRepeatTimer();
    ZoFate OpenMenu();

    ZoString m_text;
    ZoButtonState m_visualState = ZoButtonState::Normal;
    bool m_pressed = false;
    ZoTimer m_pressStopwatch;
    bool m_heldDown = false;
    bool m_highlighted = false;
    int m_repeatDelay = kNoRepeat;
    int m_repeatInterval = kNoRepeat;
    int m_repeatCount = 0; // since the press
    bool m_menuButton = false;
    ZoString m_secondText;
};
