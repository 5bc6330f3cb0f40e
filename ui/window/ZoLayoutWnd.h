#pragma once

#include "ui/window/CLayoutHelper.h"
#include "ui/window/ZoCoreWnd.h"

#include <limits>

// The level that arranges children: it runs layout passes, measures what controls want, and places them one after
// another into the shrinking rectangle of a CLayoutHelper. A class lays itself out by overriding OnLayout.
class ZoLayoutWnd : public ZoCoreWnd
{
public:
    ZO_WND_CLASS(ZoLayoutWnd, ZoCoreWnd);

    // Gaps to leave after a control, beside a plain distance: the standard one, or the layout's own margin.
    static constexpr int kDefaultGap = -1;
    static constexpr int kMarginGap = std::numeric_limits<int>::max();

    enum class VerticalMode
    {
        Stretch,
        Top,
        Center,
    };

    // Whether CalcIdealSize adds the standard gap on every side of the content.
    enum class Margins : bool
    {
        Without,
        With,
    };

    // What the content size given to CalcIdealSize is measured in. An unscaled size is scaled, and so are the
    // window's insets with it, as a size from a layout written for 100 % wants.
    enum class ContentSize : bool
    {
        Scaled,
        Unscaled,
    };

    // ZoWnd
    int GetMoveCount() const override { return m_moveCount; }
    int GetLayoutCount() const override { return m_layoutCount; }
    bool NeedsLayout() const override { return m_needsLayout; }
    void SetNeedsLayout() override { m_needsLayout = true; }
    using ZoWnd::GetIdealSize;
    SIZE& GetIdealSize(SIZE& size, const ZoIdealSizeRequest* = nullptr) override { return size = m_idealSize; }

    // What a control wants. Without a wish, the height is a button's and the width is kNoIdealSize.
    virtual int GetControlIdealHeight(ZoByValue<ZoWndPtr> control, int width);
    int GetControlIdealHeight(const ZoWndPtr& control, int width)
    {
        return GetControlIdealHeight(ZoCopyForCallee(control), width);
    }
    virtual int GetControlIdealWidth(ZoByValue<ZoWndPtr> control);
    int GetControlIdealWidth(const ZoWndPtr& control) { return GetControlIdealWidth(ZoCopyForCallee(control)); }

    // Whether placing a control also places the labels attached to it, which then take their part of the rectangle
    // first, or leaves them where they are.
    enum class AttachedLabels : bool
    {
        Leave,
        Place,
    };

    // Moves a control to the rectangle and shows it.
    virtual void PlaceControl(ZoByValue<ZoWndPtr> control, const ZoRect& rect, AttachedLabels labels);
    void PlaceControl(const ZoWndPtr& control, const ZoRect& rect, AttachedLabels labels = AttachedLabels::Place)
    {
        PlaceControl(ZoCopyForCallee(control), rect, labels);
    }
    virtual void PlaceAttachedLabels(ZoByValue<ZoWndPtr> control, CLayoutHelper&)
    {
        const ZoReceivedCopy received(control);
    }
    void PlaceAttachedLabels(const ZoWndPtr& control, CLayoutHelper& layout)
    {
        PlaceAttachedLabels(ZoCopyForCallee(control), layout);
    }

    // The window size that holds a client area of the given size.
    virtual ZoSize* CalcIdealSize(ZoSize* result, ZoSize content, Margins margins, ContentSize contentSize);
    ZoSize CalcIdealSize(ZoSize content, Margins margins, ContentSize contentSize)
    {
        return ZoCallReturning<ZoSize>(
            [&](ZoSize* result) { return CalcIdealSize(result, content, margins, contentSize); });
    }

    virtual bool CanLayout() const { return true; }

    // Runs one layout pass, which may destroy the window. The first pass waits for a client area.
    void RecalcLayout();

    // The stored ideal size, whatever an override of GetIdealSize makes of it.
    ZoSize GetStoredIdealSize() const { return m_idealSize; }
    void SetIdealSize(const ZoSize& size) { m_idealSize = size; }

    // Prepares a layout of that width and practically endless height, to measure how tall the content comes out.
    // The window's ideal width grows to hold it.
    void InitLayoutHelper(CLayoutHelper& layout, int contentWidth);

    // Each places one control, with its labels, at that side of the remaining rectangle and takes the room and the gap
    // from it. LayoutFill gives the control all that remains and takes nothing.
    void LayoutFill(const ZoWndPtr& control, const CLayoutHelper& layout);
    void LayoutLeft(const ZoWndPtr& control, CLayoutHelper& layout, int gap = kDefaultGap,
                    VerticalMode verticalMode = VerticalMode::Stretch);
    void LayoutRight(const ZoWndPtr& control, CLayoutHelper& layout, int gap = kDefaultGap);
    void LayoutTop(const ZoWndPtr& control, CLayoutHelper& layout, int gap = kDefaultGap);
    void LayoutBottom(const ZoWndPtr& control, CLayoutHelper& layout, int gap = kDefaultGap);

    // The standard distance between controls and around them: 8 pixels, scaled.
    static int GetStandardGap();
    static int GetButtonHeight();
    static int GetTextLinesHeight(int lines);

protected:
    ZoLayoutWnd() = default;
    ~ZoLayoutWnd() = default;

    // Every move or resize through the framework counts, even to the same place.
    void CountMove() { ++m_moveCount; }

    // While this is off, a layout only measures: nothing is moved or hidden.
    bool PlacesControls() const { return m_placesControls; }
    void SetPlacesControls(bool placesControls) { m_placesControls = placesControls; }

private:
    int GetWidthToPlace(const ZoWndPtr& control, const CLayoutHelper& layout);

    ZoSize m_idealSize{kNoIdealSize, kNoIdealSize};
    int m_moveCount = 0;
    int m_layoutCount = 0;
    bool m_needsLayout = false;
    bool m_placesControls = true;
};
