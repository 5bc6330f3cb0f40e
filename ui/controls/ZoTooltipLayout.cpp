#include "ui/controls/ZoTooltipLayout.h"

#include "ui/controls/ITooltipGetInfo.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kMargin = ITooltipGetInfo::kContentMargin;
constexpr int kGap = 6; // between image and text
constexpr double kMaxImageAspect = 2.0;

// Shares of the monitor.
constexpr int kMaxHeightFifths = 4;
constexpr int kFifths = 5;
constexpr double kMaxTextWidthShare = 0.55;
constexpr double kMaxImageWidthShare = 0.25;
constexpr double kMaxStackedImageWidthShare = 0.5;

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

int AddWithGap(int first, int second)
{
    return first + second + (first > 0 && second > 0 ? kGap : 0);
}

} // namespace

int ZoTooltipLayout::GetTextWidthLimit(int wantedLimit) const
{
    if (m_options.stacked && !m_options.image.IsEmpty())
        wantedLimit = std::max(wantedLimit, m_options.image.Width());
    return std::max(std::min(wantedLimit, Round(m_options.monitor.cx * kMaxTextWidthShare)), 0);
}

ZoSize ZoTooltipLayout::GetImageSize(const ZoSize& text) const
{
    const ZoSize& image = m_options.image;
    if (image.IsEmpty())
        return {};

    const ZoRect& insets = m_options.frameInsets;
    int heightLimit = m_options.monitor.cy * kMaxHeightFifths / kFifths - insets.top - insets.bottom - 2 * kMargin;
    if (m_options.stacked)
        heightLimit -= text.cy + kGap;
    if (m_options.imageFollowsTextHeight && !text.IsEmpty())
        heightLimit = std::min(heightLimit, text.Height());

    const double aspect = std::min(static_cast<double>(image.cx) / image.cy, kMaxImageAspect);
    const double widthShare = m_options.stacked ? kMaxStackedImageWidthShare : kMaxImageWidthShare;
    const int wantedWidth = Round(std::min(heightLimit, image.Height()) * aspect);
    const int width = std::max(std::min(wantedWidth, Round(m_options.monitor.cx * widthShare)), 0);
    return {width, Round(width / aspect)};
}

ZoSize ZoTooltipLayout::GetWindowSize(const ZoSize& text) const
{
    const ZoSize image = GetImageSize(text);
    const ZoSize content = m_options.stacked ? ZoSize(std::max(image.cx, text.cx), AddWithGap(image.cy, text.cy))
                                             : ZoSize(AddWithGap(image.cx, text.cx), std::max(image.cy, text.cy));
    const ZoRect& insets = m_options.frameInsets;
    return {content.cx + 2 * kMargin + insets.left + insets.right,
            content.cy + 2 * kMargin + insets.top + insets.bottom};
}

ZoTooltipLayout::Boxes ZoTooltipLayout::GetBoxes(const ZoRect& inner, const ZoSize& text) const
{
    const ZoRect content = inner.Deflated(kMargin, kMargin);
    if (text.cx == 0)
        return {.text = {}, .image = content};

    // A tooltip that was cut to its monitor still shows the start of its text.
    Boxes boxes{.text = content, .image = content};
    if (m_options.stacked)
    {
        boxes.text.top = std::max(content.bottom - text.cy, content.top);
        boxes.image.bottom = boxes.text.top - kGap;
    }
    else
    {
        if (text.cx > 0)
            boxes.text.left = std::max(content.right - text.cx, content.left);
        boxes.image.right = boxes.text.left - kGap;
    }
    return boxes;
}

ZoRect ZoTooltipLayout::KeepClearOf(const ZoRect& rect, const ZoRect& other, const ZoRect& otherMonitor)
{
    if (!rect.Intersects(other))
        return rect;

    int top = other.bottom;
    if (top + rect.Height() > otherMonitor.bottom)
        top = std::max(other.Top() - rect.Height(), otherMonitor.Top());
    return rect.Shifted(0, top - rect.top);
}
