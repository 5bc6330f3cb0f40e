#include "ui/window/ZoLayoutWnd.h"

#include "core/host/HostServices.h"
#include "ui/window/ZoControlFrame.h"

#include <algorithm>

namespace
{
constexpr int kStandardGap = 8;
constexpr int kEndlessHeight = 0x10000;
constexpr int kEndlessWidth = std::numeric_limits<int>::max();

int ResolveGap(int gap, const CLayoutHelper& layout)
{
    if (gap == ZoLayoutWnd::kDefaultGap)
        return ZoLayoutWnd::GetStandardGap();
    return gap == ZoLayoutWnd::kMarginGap ? layout.margin : gap;
}
} // namespace

int ZoLayoutWnd::GetControlIdealHeight(const ZoWndPtr& control, int width)
{
    const ZoIdealSizeRequest request{.width = width, .kind = ZoIdealSizeRequest::Kind::HeightForWidth};
    const int height = control ? control->GetIdealSize(&request).Height() : kNoIdealSize;
    return height != kNoIdealSize ? height : GetButtonHeight();
}

int ZoLayoutWnd::GetControlIdealWidth(const ZoWndPtr& control)
{
    const ZoIdealSizeRequest request{.kind = ZoIdealSizeRequest::Kind::Width};
    return control ? control->GetIdealSize(&request).Width() : kNoIdealSize;
}

void ZoLayoutWnd::PlaceControl(const ZoWndPtr& control, const ZoRect& rect, bool withLabels)
{
    if (!control)
        return;

    CLayoutHelper layout(rect);
    if (withLabels)
    {
        const ZoWndDeleteProbe probe(this);
        PlaceAttachedLabels(control, layout);
        if (probe.IsDeleted())
            return;
    }
    if (m_placesControls && control)
        control->SetWindowPos(layout.remaining, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

ZoSize ZoLayoutWnd::CalcIdealSize(ZoSize content, bool addMargins, bool scaleContent)
{
    ZoRect insets = GetNonClientInsets();
    if (scaleContent)
    {
        const IZoScaling& scaling = GetHostScaling();
        content = {scaling.Scale(content.cx, ZoScaleMode::Content), scaling.Scale(content.cy, ZoScaleMode::Content)};
        insets = {ZoScale(insets.left), ZoScale(insets.top), ZoScale(insets.right), ZoScale(insets.bottom)};
    }

    const int margins = addMargins ? 2 * GetStandardGap() : 0;
    return {content.cx + insets.left + insets.right + margins, content.cy + insets.top + insets.bottom + margins};
}

void ZoLayoutWnd::RecalcLayout()
{
    if (GetState() != ZoWndState::Created || !CanLayout())
        return;

    const ZoRect client = GetClientRect();
    if (m_layoutCount == 0 && client.IsEmpty())
        return;

    CLayoutHelper layout(client, GetStandardGap());
    const ZoWndDeleteProbe probe(this);
    OnBeginLayout();
    if (probe.IsAlive())
        OnLayout(layout);
    if (probe.IsAlive())
        OnEndLayout();
    if (!probe.IsAlive())
        return;

    Invalidate(/*updateNow=*/false, nullptr, /*allChildren=*/true);
    ++m_layoutCount;
    m_needsLayout = false;
}

void ZoLayoutWnd::InitLayoutHelper(CLayoutHelper& layout, int contentWidth)
{
    const ZoSize needed = CalcIdealSize({contentWidth, 0}, /*addMargins=*/true, /*scaleContent=*/false);
    m_idealSize.cx = std::max(m_idealSize.cx, needed.cx);

    const int gap = GetStandardGap();
    layout.full = ZoRect(ZoPoint(gap, gap), ZoSize(contentWidth, kEndlessHeight));
    layout.remaining = layout.full;
    layout.margin = gap;
}

void ZoLayoutWnd::LayoutFill(const ZoWndPtr& control, const CLayoutHelper& layout)
{
    PlaceControl(control, layout.remaining, /*withLabels=*/true);
}

void ZoLayoutWnd::LayoutLeft(const ZoWndPtr& control, CLayoutHelper& layout, int gap, VerticalMode verticalMode)
{
    ZoRect rect = layout.remaining;
    rect.right = rect.left + GetWidthToPlace(control, layout);
    layout.remaining.left = rect.right + ResolveGap(gap, layout);

    if (verticalMode != VerticalMode::Stretch)
    {
        const int height = std::min(GetControlIdealHeight(control, kEndlessWidth), rect.Height());
        if (verticalMode == VerticalMode::Center)
            rect.top += (rect.Height() - height) / 2;
        rect.bottom = rect.top + height;
    }
    PlaceControl(control, rect, /*withLabels=*/true);
}

void ZoLayoutWnd::LayoutRight(const ZoWndPtr& control, CLayoutHelper& layout, int gap)
{
    ZoRect rect = layout.remaining;
    rect.left = rect.right - GetWidthToPlace(control, layout);
    layout.remaining.right = rect.left - ResolveGap(gap, layout);
    PlaceControl(control, rect, /*withLabels=*/true);
}

void ZoLayoutWnd::LayoutTop(const ZoWndPtr& control, CLayoutHelper& layout, int gap)
{
    ZoRect rect;
    if (const int height = GetControlIdealHeight(control, layout.remaining.Width()); height > 0)
    {
        rect = layout.remaining;
        rect.bottom = rect.top + height;
        layout.remaining.top = rect.bottom + ResolveGap(gap, layout);
    }
    PlaceControl(control, rect, /*withLabels=*/true);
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
    PlaceControl(control, rect, /*withLabels=*/true);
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
