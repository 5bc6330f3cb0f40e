#pragma once

#include "ui/window/ZoFate.h"
#include "ui/window/ZoLayoutWnd.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <memory>
#include <optional>
#include <vector>

class ZoButton;
class ZoEditCtrl;
class ZoStatic;

template <class T>
using ZoTypedWndPtrArray = std::vector<ZoTypedWndPtr<T>>;

// The level that hosts windowless controls: it routes input to them, draws them into its own buffer, runs their timers
// and keeps their tab order and labels. Every window has it, so controls nest.
// Owned children are destroyed and deleted when they are removed and when this window is destroyed.
class ZoCompositeWnd : public ZoLayoutWnd
{
public:
    ZO_WND_CLASS(ZoCompositeWnd, ZoLayoutWnd);

    // The natural shapes of the slots below that take a weak pointer by value.
    using ZoLayoutWnd::GetControlIdealHeight;
    using ZoLayoutWnd::GetControlIdealWidth;
    using ZoLayoutWnd::PlaceAttachedLabels;
    using ZoWnd::AddControl;
    using ZoWnd::IsAncestorOf;
    using ZoWnd::MoveControlTimers;
    using ZoWnd::ReparentControl;
    using ZoWndEvents::OnContextMenu;

    static constexpr int kNoControl = -1;

    enum class LabelPlacement
    {
        LeftAligned,  // as wide as the widest label of its group, so that the controls line up
        LeftNewGroup, // the same, and starts a new group
        Above,
        Left, // at its own width
        Right,
    };

    struct HitOptions
    {
        bool useCapture = false; // the control that holds the mouse wins wherever the point is
        bool deep = false;       // go on inside the control that was found
    };

    // ZoWndEvents. Each input event may destroy this window: an override that goes on afterwards takes a probe.
    void OnTimer(UINT_PTR id) override;
    void UpdateVisualState(const ZoPoint& cursor) override;
    void OnBeginLayout() override;
    void OnLayout(CLayoutHelper& layout) override;
    void OnEndLayout() override;
    void OnMouseMoveMessage(const ZoPoint& point) override;
    void OnLButtonDown(const ZoPoint& point) override;
    void OnLButtonUp(const ZoPoint& point) override;
    void OnMButtonDown(const ZoPoint& point) override;
    void OnMButtonUp(const ZoPoint& point) override;
    void OnRButtonDown(const ZoPoint& point) override;
    void OnRButtonUp(const ZoPoint& point) override;
    void OnXButtonDown(const ZoPoint& point, UINT button) override;
    void OnXButtonUp(const ZoPoint& point, UINT button) override;
    void OnMouseClickBegin(const ZoPoint& point, ZoMouseButton button) override;
    void OnMouseWheel(short delta, const ZoPoint& point) override;
    void OnMouseHWheel(short delta, const ZoPoint& point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    bool OnContextMenu(ZoByValue<ZoWndPtr> window, const ZoPoint& screen) override;
    UINT GetCursorId(const ZoPoint& point) override;
    bool OnIMESetContext(WPARAM wParam, LPARAM lParam) override;
    bool OnIMENotify(WPARAM wParam, LPARAM lParam) override;
    bool OnIMEChar(WPARAM wParam, LPARAM lParam) override;
    bool OnIMERequest(WPARAM wParam, LPARAM lParam) override;
    bool OnIMEComposition(WPARAM wParam, LPARAM lParam) override;
    bool OnIMEStartComposition(WPARAM wParam, LPARAM lParam) override;
    bool OnIMEEndComposition(WPARAM wParam, LPARAM lParam) override;

    // ZoWnd
    void OnInitialize() override;
    void OnUninitialize() override;
    bool NeedsLayout() const override;
    bool IsAncestorOf(ZoByValue<ZoWndPtr> other) const override;

    // Takes in a control that was already created under this window. The last one added is on top.
    bool AddControl(ZoByValue<ZoWndPtr> control, bool owned) override;

    // Moves a child, with its timers and its ownership, to another window. Its labels are removed.
    bool ReparentControl(ZoByValue<ZoWndPtr> control, ZoCompositeWnd& newParent) override;

    // The child that gets all mouse input. Setting one takes the mouse capture, clearing it gives the capture up.
    ZoWnd* GetCaptureControl() const override;
    void SetCaptureControl(ZoWnd* control) override;

    // A child's timers, run under this window's own ids. When all of those are taken, a new timer does not start.
    void SetControlTimer(ZoWnd& control, UINT_PTR id, UINT milliseconds) override;
    bool KillControlTimer(ZoWnd& control, UINT_PTR id) override;
    void MoveControlTimers(ZoWnd& control, ZoByValue<ZoWndPtr> newParent) override;

    // ZoCoreWnd. A press that goes to a child never continues this window's own click sequence.
    bool IsClickContinuation(const ZoPoint& point, ZoMouseButton button, bool checkTime) override;

    // ZoLayoutWnd. These count a control's labels in.
    int GetControlIdealHeight(ZoByValue<ZoWndPtr> control, int width) override;
    int GetControlIdealWidth(ZoByValue<ZoWndPtr> control) override;
    void PlaceAttachedLabels(ZoByValue<ZoWndPtr> control, CLayoutHelper& layout) override;

    // Draws the visible children that the canvas's clip touches, each clipped and shifted to its own rectangle.
    virtual void DrawControls(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor);

    virtual void OnMouseWheelMessage(short delta, const ZoPoint& point) { OnMouseWheel(delta, point); }

    // AddControl for a created control that this window is to own.
    template <class T>
    ZoTypedWndPtr<T> AddOwnedControl(std::unique_ptr<T> control)
    {
        ZoTypedWndPtr<T> added(control.release());
        AddControl(added, /*owned=*/true);
        return added;
    }

    // Each creates an owned child. They are defined with the controls that they make.
    ZoTypedWndPtr<ZoButton> CreateButton(const ZoString& text);
    ZoTypedWndPtr<ZoStatic> CreateStatic(const ZoString& text);
    ZoTypedWndPtr<ZoStatic> CreateLabelStatic(); // a separator line
    ZoTypedWndPtr<ZoEditCtrl> CreateEditCtrl(const ZoString& text);
    void AddLabel(const ZoWndPtr& control, const ZoString& text);

    // The children in the order they were added. One that was deleted behind this window's back reads as null.
    int GetControlCount() const { return static_cast<int>(m_controls.size()); }
    ZoWnd* GetControlAt(int position) const;
    int FindControl(const ZoWndPtr& control) const;

    // Removes a child with its labels, its timers and its hold on the mouse.
    bool RemoveControl(const ZoWndPtr& control);
    bool RemoveControlAt(int position, bool destroyOwned);

    // The topmost windowless child that accepts the point, or null.
    ZoWnd* ControlFromPoint(const ZoPoint& point, ZoHitMode mode, HitOptions options) const;

    // The controls that TAB visits, in order; a control comes before those inside it.
    ZoTypedWndPtrArray<ZoWnd> GetTabStops() const;

    // Moves the focus to the next or (with shift) the previous stop, and answers whether it did. The focus change may
    // destroy this window, so the library calls it only through MoveTabFocus.
    bool OnTabKey(bool shift);
    // Moves the focus as OnTabKey does, and answers whether this window survived and, if so, whether the focus moved.
    ZoSurvived<bool> MoveTabFocus(bool shift);
    void SetHandlesTab(bool handlesTab) { m_handlesTab = handlesTab; }

    // Ties a label to a control, to be measured and placed with it. It does not make the label a child.
    void AttachLabel(const ZoWndPtr& control, const ZoWndPtr& label,
                     LabelPlacement placement = LabelPlacement::LeftAligned);

    // Measures the aligned labels; it places nothing.
    void LayoutAttachedLabels();

    // Whether each layout pass ends by hiding the children that it did not place.
    void SetHideUnplaced(bool hideUnplaced) { m_hideUnplaced = hideUnplaced; }

protected:
    ZoCompositeWnd() = default;
    ~ZoCompositeWnd() = default;

    // Visits the children that exist, in order. The visitor may add or remove children, or delete this window.
    template <class Visit>
    void ForEachControl(Visit visit)
    {
        const ZoWndDeleteProbe probe(this);
        for (int position = 0; !probe.IsDeleted() && position < GetControlCount(); ++position)
        {
            if (ZoWnd* control = GetControlAt(position))
                visit(*control);
        }
    }

private:
    struct CControl
    {
        ZoWndPtr control;
        int tabIndex = 0;                    // the child count when it was added; never renumbered
        std::optional<int> moveCountAtStart; // of the running layout pass
        bool owned = false;
    };

    struct CControlTimer
    {
        ZoWndPtr control;
        UINT_PTR parentId = 0;
        UINT_PTR controlId = 0;
        UINT elapse = 0;
    };

    struct ZoControlAttachedLabelInfo
    {
        [[nodiscard]] bool IsAligned() const;

        ZoWndPtr control;
        ZoWndPtr label;
        LabelPlacement placement = LabelPlacement::LeftAligned;
        std::optional<int> extent; // the width of an aligned label's group, once measured
    };

    using KeyEvent = void (ZoWndEvents::*)(UINT, UINT, UINT);
    using ImeEvent = bool (ZoWndEvents::*)(WPARAM, LPARAM);

    // Children.
    void HideUnplacedControls();
    void DestroyAllControls();
    static void ReattachDescendants(ZoWnd& window);

    // Input.
    template <class Deliver>
    ZoFate RouteMouse(const ZoPoint& point, ZoHitMode mode, Deliver deliver);
    bool IsPressOnChild(const ZoPoint& point) const;
    void DropCaptureControl();
    ZoFate RouteKey(KeyEvent event, UINT key, UINT repeat, UINT flags);
    bool RouteIme(ImeEvent event, WPARAM wParam, LPARAM lParam);
    // What the focused child is wanted for, which the host's focus tracker may answer differently.
    enum class FocusPurpose
    {
        Keyboard,
        Other, // such as the input method's messages
    };
    ZoWndPtr GetFocusedChild(FocusPurpose purpose) const;

    // Tab order.
    std::vector<const CControl*> GetTabOrder() const;
    void AppendTabStops(ZoTypedWndPtrArray<ZoWnd>& stops) const;
    bool ParentHandlesTab() const;

    // Timers.
    void OnControlTimer(UINT_PTR parentId);
    std::optional<UINT_PTR> FindFreeTimerId() const;
    template <class Matches>
    std::vector<CControlTimer> StopControlTimers(Matches matches);
    void KillControlTimers(const ZoWnd* control);
    void KillAllControlTimers();

    // Labels.
    std::vector<ZoControlAttachedLabelInfo> GetMeasuredLabels(const ZoWndPtr& control);
    int GetLabelWidth(const ZoControlAttachedLabelInfo& info);
    void PlaceLabel(const ZoControlAttachedLabelInfo& info, CLayoutHelper& layout);
    void PlaceLeftLabel(const ZoControlAttachedLabelInfo& info, CLayoutHelper& layout);
    std::vector<ZoWndPtr> DetachLabels(const ZoWndPtr& control);

    std::vector<CControl> m_controls;
    std::vector<CControlTimer> m_controlTimers;
    std::vector<ZoControlAttachedLabelInfo> m_labels;
    ZoWndPtr m_captureControl;
    bool m_handlesTab = true;
    bool m_hideUnplaced = false;
};
