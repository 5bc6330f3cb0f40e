#include "ui/window/ZoLayoutWnd.h"

#include "core/host/HostServices.h"
#include "ui/window/ZoControlFrame.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <algorithm>

namespace
{
constexpr int kStandardGap = 8;
// A measuring layout needs a height that no content reaches, yet one that its sums can still add to: the rectangle's
// bottom is its top plus this height, which INT_MAX would overflow at once, and LayoutTop and LayoutBottom go on to add
// heights and gaps to the edges. 65536 pixels is taller than any screen by far, and keeps all of that inside an int.
constexpr int kEndlessHeight = 0x10000;
// Only ever passed as a width to measure for, never added to: a control asked its height for it answers that of a
// single line.
constexpr int kEndlessWidth = std::numeric_limits<int>::max();

int ResolveGap(int gap, const CLayoutHelper& layout)
{
    if (gap == ZoLayoutWnd::kDefaultGap)
        return ZoLayoutWnd::GetStandardGap();
    return gap == ZoLayoutWnd::kMarginGap ? layout.margin : gap;
}
} // namespace

int ZoLayoutWnd::GetControlIdealHeight(ZoByValue<ZoWndPtr> controlCopy, int width)
{
    const ZoReceivedCopy controlReceived(controlCopy);
    const ZoWndPtr& control = controlReceived.Value();
    const ZoIdealSizeRequest request{.width = width, .kind = ZoIdealSizeRequest::Kind::HeightForWidth};
    const int height = control ? control->GetIdealSize(&request).Height() : kNoIdealSize;
    // A control with no wish of its own gets a button's height, so that it still has a usable row.
    return height != kNoIdealSize ? height : GetButtonHeight();
}

int ZoLayoutWnd::GetControlIdealWidth(ZoByValue<ZoWndPtr> controlCopy)
{
    const ZoReceivedCopy controlReceived(controlCopy);
    const ZoWndPtr& control = controlReceived.Value();
    const ZoIdealSizeRequest request{.kind = ZoIdealSizeRequest::Kind::Width};
    return control ? control->GetIdealSize(&request).Width() : kNoIdealSize;
}

void ZoLayoutWnd::PlaceControl(ZoByValue<ZoWndPtr> controlCopy, const ZoRect& rect, AttachedLabels labels)
{
    const ZoReceivedCopy controlReceived(controlCopy);
    const ZoWndPtr& control = controlReceived.Value();
    if (!control)
        return;

    CLayoutHelper layout(rect);
    if (labels == AttachedLabels::Place)
    {
        const ZoWndDeleteProbe probe(this);
        PlaceAttachedLabels(control, layout);
        if (probe.IsDeleted())
            return;
    }
    // The labels' placement reaches other windows, which may have deleted the control meanwhile; the weak pointer then
    // reads as null.
    if (m_placesControls && control)
        control->SetWindowPos(layout.remaining, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

ZoSize* ZoLayoutWnd::CalcIdealSize(ZoSize* result, ZoSize content, Margins margins, ContentSize contentSize)
{
    ZoRect insets = GetNonClientInsets();
    if (contentSize == ContentSize::Unscaled)
    {
        const IZoScaling& scaling = GetHostScaling();
        // Content sizes scale as window content (IZoScaling's Content mode), which the host may scale apart from the
        // rest; the frame's insets scale like every other design length.
        content = {scaling.Scale(content.cx, ZoScaleMode::Content), scaling.Scale(content.cy, ZoScaleMode::Content)};
        insets = {ZoScale(insets.left), ZoScale(insets.top), ZoScale(insets.right), ZoScale(insets.bottom)};
    }

    // One standard gap on either side. A client area of 300 x 200 with insets of 1 and the gap of 8 needs a window of
    // 300 + 2 + 16 = 318 by 218.
    const int around = margins == Margins::With ? 2 * GetStandardGap() : 0;
    return ZoReturn(result, content.cx + insets.left + insets.right + around,
                    content.cy + insets.top + insets.bottom + around);
}

void ZoLayoutWnd::RecalcLayout()
{
    if (GetState() != ZoWndState::Created || !CanLayout())
        return;

    const ZoRect client = GetClientRect();
    // A window that has no size yet would squeeze its children into nothing; its first size brings the first pass.
    if (m_layoutCount == 0 && client.IsEmpty())
        return;

    CLayoutHelper layout(client, GetStandardGap());
    const ZoWndDeleteProbe probe(this);
    OnBeginLayout();
    if (!probe.IsGone())
        OnLayout(layout);
    if (!probe.IsGone())
        OnEndLayout();
    if (probe.IsGone())
        return;

    // Children have moved, and windowless ones repaint only with their parent.
    Invalidate(/*updateNow=*/false, nullptr, /*allChildren=*/true);
    ++m_layoutCount;
    m_needsLayout = false;
}

void ZoLayoutWnd::InitLayoutHelper(CLayoutHelper& layout, int contentWidth)
{
    const ZoSize needed = CalcIdealSize({contentWidth, 0}, Margins::With, ContentSize::Scaled);
    // The ideal width only grows: a window that measures several parts ends up as wide as the widest.
    m_idealSize.cx = std::max(m_idealSize.cx, needed.cx);

    const int gap = GetStandardGap();
    // A content width of 300 with the gap of 8 gives the rectangle (8, 8) to (308, 65544): the controls are stacked
    // down from the top, and the bottom of the last one tells the height that the content needs.
    layout.full = ZoRect(ZoPoint(gap, gap), ZoSize(contentWidth, kEndlessHeight));
    layout.remaining = layout.full;
    layout.margin = gap;
}

void ZoLayoutWnd::LayoutFill(const ZoWndPtr& control, const CLayoutHelper& layout)
{
    PlaceControl(control, layout.remaining);
}

void ZoLayoutWnd::LayoutLeft(const ZoWndPtr& control, CLayoutHelper& layout, int gap, VerticalMode verticalMode)
{
    ZoRect rect = layout.remaining;
    rect.right = rect.left + GetWidthToPlace(control, layout);
    layout.remaining.left = rect.right + ResolveGap(gap, layout);

    // The height that the control wants when it may be as wide as it likes, which is that of one line, and never more
    // than the row has.
    if (verticalMode != VerticalMode::Stretch)
    {
        const int height = std::min(GetControlIdealHeight(control, kEndlessWidth), rect.Height());
        if (verticalMode == VerticalMode::Center)
            rect.top += (rect.Height() - height) / 2;
        rect.bottom = rect.top + height;
    }
    PlaceControl(control, rect);
}

void ZoLayoutWnd::LayoutRight(const ZoWndPtr& control, CLayoutHelper& layout, int gap)
{
    ZoRect rect = layout.remaining;
    rect.left = rect.right - GetWidthToPlace(control, layout);
    layout.remaining.right = rect.left - ResolveGap(gap, layout);
    PlaceControl(control, rect);
}

void ZoLayoutWnd::LayoutTop(const ZoWndPtr& control, CLayoutHelper& layout, int gap)
{
    ZoRect rect;
    // A control that wants no height takes no room and no gap. It is still placed, into an empty rectangle, so that it
    // goes out of sight rather than stay where an earlier pass put it.
    if (const int height = GetControlIdealHeight(control, layout.remaining.Width()); height > 0)
    {
        rect = layout.remaining;
        rect.bottom = rect.top + height;
        layout.remaining.top = rect.bottom + ResolveGap(gap, layout);
    }
    PlaceControl(control, rect);
}

void ZoLayoutWnd::LayoutBottom(const ZoWndPtr& control, CLayoutHelper& layout, int gap)
{
    ZoRect rect;
    if (const int height = GetControlIdealHeight(control, layout.remaining.Width()); height > 0)
    {
        rect = layout.remaining;
        rect.top = rect.bottom - height;
        layout.remaining.bottom = rect.top - ResolveGap(gap, layout);
    }
    PlaceControl(control, rect);
}

int ZoLayoutWnd::GetWidthToPlace(const ZoWndPtr& control, const CLayoutHelper& layout)
{
    const int ideal = GetControlIdealWidth(control);
    const int room = layout.remaining.Width();
    return ideal < 0 ? room : std::min(ideal, room);
}

int ZoLayoutWnd::GetStandardGap()
{
    return ZoScale(kStandardGap);
}

int ZoLayoutWnd::GetButtonHeight()
{
    return CalcFramedControlSize({}, L"Frame", L"Button").Height();
}

int ZoLayoutWnd::GetTextLinesHeight(int lines)
{
    return lines * GetHostFontFactory().MeasureText(L"").Height();
}
