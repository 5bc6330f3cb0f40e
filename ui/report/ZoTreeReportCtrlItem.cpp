/*
 * Works out a row's width from its text, either by measuring it in the control's font or by an
 * estimate from the character count.
 */
#include "ui/report/ZoTreeReportCtrlItem.h"

#include "core/host/HostServices.h"
#include "ui/report/ZoReportCtrlData.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kExtrasWidth = 44;
constexpr int kMaxIdealWidth = 640;
constexpr double kEstimateMargin = 1.1;
} // namespace

int ZoTreeReportCtrlItem::GetIdealWidth(const ZoReportWidthOptions& options) const
{
    // The limit applies to the sum: an estimated text width of 154 gives 198 with the extras,
    // while 770 is cut to 640.
    return std::clamp(GetTextWidth(options.measure) + (options.noExtras ? 0 : kExtrasWidth), 0, kMaxIdealWidth);
}

int ZoTreeReportCtrlItem::GetTextWidth(bool measure) const
{
    const ZoString text = GetText();
    if (measure)
        return GetHostFontFactory().MeasureText(text.c_str(), GetOwner().GetFont()).cx;

    // For 20 characters and a character width of 7, the estimate is 20 * 7 * 1.1 = 154.
    const double estimate = static_cast<double>(text.GetLength()) * GetOwner().GetCharWidth() * kEstimateMargin;
    return static_cast<int>(std::lround(estimate));
}
