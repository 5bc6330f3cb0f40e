#pragma once

#include "core/system/ZoTimer.h"
#include "ui/controls/CScrollbarHelper.h"
#include "ui/controls/IMiddleScrollOwner.h"
#include "ui/report/ZoReportCtrlDraw.h"
#include "ui/window/ZoFate.h"

#include <optional>
#include <type_traits>

// The commands of ZoReportCtrl::OnCommand. A negated id asks whether the command is enabled.
inline constexpr int REPORT_CMD_SELECT_ALL = 21002;
inline constexpr int REPORT_CMD_INVERT_SELECTION = 21003;
inline constexpr int REPORT_CMD_SELECT_NONE = 21015;
inline constexpr int REPORT_CMD_SKIN_CHANGED = 34000;

inline constexpr UINT_PTR REPORT_TIMER_DEFERRED_PRESS = 3003;
inline constexpr UINT_PTR REPORT_TIMER_TYPING = 3004;

// A list or a tree as a usable control: scroll bars, mouse, keyboard, commands and refills that keep the view.
// It tells its owner of ZO_NOTIFY_SELECTION_CHANGED, ZO_NOTIFY_ITEM_ACTIVATE, ZO_NOTIFY_CHECK_CHANGED and
// ZO_NOTIFY_KILLFOCUS; the owner's handlers may refill or delete it. The library calls each slot that may reach the
// owner through a wrapper beside it, whose fate is Gone once the control is deleted or its window destroyed; the
// refill's wrappers say Gone only for a deleted control, whose items outlive the window.
class ZoReportCtrl : public ZoReportCtrlDraw, public IMiddleScrollOwner
{
public:
    ZO_WND_CLASS(ZoReportCtrl, ZoControlWnd);

    static constexpr int kNoColumn = -1;

    enum class MiddleButton
    {
        AutoScroll,
        Select,
    };

    explicit ZoReportCtrl(ReportTextStorage textStorage = ReportTextStorage::ColumnMap);

    using ZoReportCtrlDraw::Create;
    using ZoReportCtrlDraw::GetIdealSize;
    using ZoReportCtrlDraw::OnCommand;

    // Also makes the control a tab stop. An empty rectangle leaves the placing to the parent's layout.
    virtual bool Create(const ZoWndPtr& parent, const ZoRect& rect);

    // Options.
    void SetClickClearsSelection(bool on) { m_clickClearsSelection = on; }
    // Makes HasVScrollbar answer true, for an owner that keeps room for the bar.
    void SetAlwaysVScrollbar(bool on) { m_alwaysVScrollbar = on; }
    void SetMiddleButton(MiddleButton use) { m_middleButton = use; }

    // Refilling. The expanded paths and the scroll position are kept from BeginUpdate to EndUpdate; Reload has
    // Populate fill the emptied control between the two.
    virtual void Reload();
    // Reloads the items and answers whether the control survived.
    ZoFate Refill();
    virtual void BeginUpdate(bool removeAll);
    // Begins the update and answers whether the control survived.
    ZoFate StartUpdate(bool removeAll);
    virtual void EndUpdate();
    // Ends the update and answers whether the control survived.
    ZoFate FinishUpdate();
    bool IsInUpdate() const { return m_inUpdate; }

    // Answers whether the command was carried out.
    virtual bool OnCommand(int id, LPARAM parameter);
    // Carries out the command and answers whether it was carried out, if the control survived.
    ZoSurvived<bool> RunCommand(int id, LPARAM parameter);
    // What OnKeyDown is handed: a pressed key, or a typed character.
    enum class KeyInput
    {
        Key,
        Character,
    };
    // Answers whether the key, or the typed character, was handled.
    virtual bool OnKeyDown(UINT key, KeyInput input);
    // Handles the key or character and answers whether it was handled, if the control survived.
    ZoSurvived<bool> HandleKey(UINT key, KeyInput input);
    // Whether Space means something to the control now.
    virtual bool IsToggleSelectMode() const;
    // The screen point that stands for an item, by default the first selected one; without any, the cursor's.
    virtual ZoPoint GetItemActivatePoint(const ZoReportCtrlItem* item = nullptr);
    // Whether IsEditing also counts an edit that is ending but not yet over.
    enum class PendingEdit
    {
        Excluded,
        Included,
    };
    virtual bool IsEditing(PendingEdit /*pending*/) const { return false; }
    virtual bool IsLassoActive() const { return false; }
    const CScrollbarHelper& GetScrollbars() const { return m_scrollbars; }

    // ZoControlWnd
    void OnInitialize() override;
    void OnUninitialize() override;
    void OnShowWindow(bool show, UINT status) override;
    void OnTimer(UINT_PTR id) override;
    void OnLayout(CLayoutHelper& layout) override;
    using ZoWndEvents::OnSetFocus;
    void OnSetFocus(ZoByValue<ZoWndPtr> previous) override;
    using ZoWndEvents::OnKillFocus;
    void OnKillFocus(ZoByValue<ZoWndPtr> next) override;
    HFONT OnGetFont() override;
    LRESULT OnAppMessage(WPARAM wParam, LPARAM lParam) override;
    void OnTouchScroll(int deltaY) override;
    bool HasVScrollbar() const override;
    SIZE& GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* request = nullptr) override;

    void OnMouseMove(const ZoPoint& point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(const ZoPoint& point) override;
    void OnLButtonUp(const ZoPoint& point) override;
    void OnMButtonDown(const ZoPoint& point) override;
    void OnMButtonUp(const ZoPoint& point) override;
    void OnRButtonDown(const ZoPoint& point) override;
    void OnRButtonUp(const ZoPoint& point) override;
    void OnMouseClickBegin(const ZoPoint& point, ZoMouseButton button) override;
    void OnMouseClickCancel() override;
    void OnMouseClick(const ZoPoint& point, ZoMouseButton button, int count) override;
    void OnLButtonClick(const ZoPoint& point) override;
    void OnLButtonDblClk(const ZoPoint& point) override;
    void OnMButtonClick(const ZoPoint& point) override;
    void OnMouseWheel(short delta, const ZoPoint& point) override;
    void OnMouseHWheel(short delta, const ZoPoint& point) override;
    using ZoWndEvents::OnContextMenu;
    bool OnContextMenu(ZoByValue<ZoWndPtr> window, const ZoPoint& screen) override;
    UINT GetCursorId(const ZoPoint& point) override;
    // A double click needs both presses on the same item.
    bool IsClickContinuation(const ZoPoint& point, ZoMouseButton button, bool checkTime) override;

    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    bool WantsKey(UINT key) const override;

    // ZoReportCtrlDraw
    bool IsFocusedForDrawing() const override
    {
        return HasFocus(/*includeDescendants=*/false, /*includeWindowless=*/true);
    }

    // ZoReportCtrlLayout
    // Not while Ctrl is held.
    bool SelectsOnCheck() const override;
    void OnItemDestroyed(ZoReportCtrlItem& item) override;

    // IMiddleScrollOwner
    bool ScrollBy(int dx, int dy) override;

protected:
    // What the last mouse press was on. It is forgotten when the click is cancelled, as every layout pass does.
    struct Press
    {
        ZoReportCtrlItem* item = nullptr;
        int column = kNoColumn;
        bool itemWasSelected = false;
    };

    virtual void Populate() {}
    // Fills the control and answers whether it survived its owner's filling.
    ZoFate FillItems();
    // Called by EndUpdate when the paths are expanded again, and before the scroll position is restored.
    virtual void OnAfterPopulate() {}
    // Runs the hook and answers whether the control survived it.
    ZoFate FinishFilling();

    virtual void OnVertScroll();
    // Follows the vertical bar and answers whether the control survived.
    ZoFate FollowVerticalBar();
    virtual void OnHorzScroll();
    // Follows the horizontal bar and answers whether the control survived.
    ZoFate FollowHorizontalBar();
    virtual bool SelectsFirstItemOnFocus() const { return true; }
    virtual void NotifyFocusLost();
    // Tells the owner that the focus left and answers whether the control survived.
    ZoFate ReportFocusLost();

    // Points are in client coordinates. A double click beside the items activates null.
    virtual void OnItemClick(ZoReportCtrlItem* item, ZoPoint point);
    // Clicks the item and answers whether the control survived.
    ZoFate ClickItem(ZoReportCtrlItem* item, ZoPoint point);
    virtual void OnItemMiddleClick(ZoReportCtrlItem* item, ZoPoint point);
    // Clicks the item with the middle button and answers whether the control survived.
    ZoFate MiddleClickItem(ZoReportCtrlItem* item, ZoPoint point);
    virtual void OnItemActivate(ZoReportCtrlItem* item, ZoPoint point, bool byKeyboard);
    // Activates the item and answers whether the control survived.
    ZoFate ActivateItem(ZoReportCtrlItem* item, ZoPoint point, bool byKeyboard);
    // True takes a left press, unless it is on the expand button, away from the control.
    virtual bool HandlesItemPress(ZoReportCtrlItem& /*item*/) { return false; }
    // True makes a plain click go to OnItemsPressed, as a right click does, instead of selecting.
    virtual bool DefersItemClick(ZoReportCtrlItem& /*item*/) { return false; }
    virtual bool AcceptsDeferredPress(ZoReportCtrlItem* item) { return item != nullptr; }
    // True has the row repainted on every move, for an item with hot parts of its own.
    virtual bool OnMouseOverItem(ZoReportCtrlItem& /*item*/, int /*column*/, ZoPoint /*point*/) { return false; }
    virtual void OnCtrlShiftWheel(short /*delta*/) {}

    // A request for the context menu goes to OnItemsPressed unless one of these takes it, or no item was pressed.
    virtual bool OnContextMenuRequest(const ZoWndPtr& /*window*/, ZoPoint /*screenPoint*/) { return false; }
    virtual bool WantsContextMenuWithoutItem() const { return false; }
    virtual bool HandlesContextMenu() { return false; }
    // Asks whether the control takes the request itself, and answers that if the control survived.
    ZoSurvived<bool> ClaimContextMenu();

    const Press& GetPress() const { return m_press; }
    // From a press until its button is released.
    bool IsFocusFromPress() const { return m_focusFromPress; }
    void ClearFocusFromPress() { m_focusFromPress = false; }
    // While OnItemsPressed runs.
    bool IsPressHookRunning() const { return m_pressHookRunning; }
    // The selection or, when the highlighted item is not part of it, that item alone.
    ZoReportItemArray CollectPressedItems() const;
    void SetWheelBlocked(bool blocked) { m_wheelBlocked = blocked; }

    // ZoReportCtrlLayout
    void OnSelectionChanged() override;
    void OnCheckChanged(ZoReportCtrlItem& item) override;
    void OnHighlightedItemRemoved(ZoReportCtrlItem* item) override;
    void UpdateNow() override { Update(); }
    void ProcessChanges() override;
    void OnLayoutChanged() override;
    ZoReportScrollbarThickness GetScrollbarThickness() override;
    bool NeedsHScrollbar(const ZoRect& itemArea) override;
    bool NeedsVScrollbar(const ZoRect& itemArea) override;
    void UpdateScrollbars() override;
    void PlaceScrollbars(const ZoReportScrollbarRects& rects) override;
    bool AllowsHorizontalScroll() const override { return GetHorzScrollbarMode() != ZoScrollbarMode::Never; }

private:
    void CreateScrollbars();
    ZoFate FollowScrollbar(int x, int y);
    // Moves the bars, which scroll the control with them.
    ZoFate ScrollBars(int dx, int dy);

    ZoFate FocusOnPress(ZoPoint point);
    ZoFate PressItem(ZoReportCtrlItem& item, ZoPoint point);
    void EndPress();
    bool ClickToggles(ZoReportCtrlItem& item) const;
    void ArmDeferredPress(ZoPoint screenPoint);
    ZoFate OnDeferredPress();
    void StartAutoScroll();
    // Whether there was a bar to scroll.
    ZoSurvived<bool> WheelScroll(short delta, ScrollOrientation orientation);
    // Checks the item, or unchecks a checked one.
    ZoFate ToggleCheck(ZoReportCtrlItem& item);

    // Whether the key was handled.
    ZoSurvived<bool> OnSpaceKey();
    ZoSurvived<bool> TypeAhead(wchar_t character);
    void OnTypingTick();
    ZoFate OnHomeKey();
    ZoFate OnEndKey();
    ZoFate OnEnterKey();
    ZoFate OnMoveKey(UINT key);
    ZoFate OnBranchKey(UINT key, ZoReportCtrlItem& current);
    ZoReportCtrlItem* FindMoveTarget(UINT key, ZoReportCtrlItem& current);
    ZoFate MoveCaretTo(ZoReportCtrlItem* target);

    CScrollbarHelper m_scrollbars;
    bool m_alwaysVScrollbar = false;
    bool m_clickClearsSelection = false;
    MiddleButton m_middleButton = MiddleButton::AutoScroll;

    bool m_inUpdate = false;
    ZoStringArray m_savedViewState;

    Press m_press;
    bool m_focusFromPress = false;
    bool m_wheelBlocked = false;
    // The last answer of OnMouseOverItem.
    bool m_itemHasHotParts = false;
    ZoPoint m_deferredPressPoint;
    bool m_pressHookRunning = false;
    // Runs from the last return of OnItemsPressed.
    std::optional<ZoTimer> m_pressHookClock;

    // The time since the last typed character, while the next would still extend the text.
    std::optional<int> m_typingPauseMs;
    ZoString m_typedText;
};
