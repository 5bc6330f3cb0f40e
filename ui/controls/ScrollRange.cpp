#include "ui/controls/ScrollRange.h"

#include <algorithm>
#include <limits>

namespace
{
// Windows' own default range. With no page beside it, the owner has not said anything yet.
constexpr int kUnsetMaximum = 100;
} // namespace

ScrollRange ScrollRange::FromScrollInfo(const SCROLLINFO& info)
{
    ScrollRange range{
        .minimum = info.nMin, .maximum = info.nMax, .page = static_cast<int>(info.nPage), .position = info.nPos};
    if (range.page == 0 && range.maximum >= 1 && range.maximum != kUnsetMaximum)
        range.page = 1;
    return range.CanScroll() ? range : ScrollRange{};
}

int ScrollRange::Clamp(std::int64_t wanted) const
{
    const std::int64_t last = std::min<std::int64_t>(minimum + Travel(), std::numeric_limits<int>::max());
    return static_cast<int>(std::max<std::int64_t>(std::min(wanted, last), minimum));
}

int ScrollRange::PositionAt(double fraction) const
{
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): a bar's target is truncated toward zero after adding a half.
    return Clamp(static_cast<std::int64_t>(static_cast<double>(Travel()) * fraction + minimum + 0.5));
}

int ScrollRange::PageToward(int target) const
{
    return Clamp(std::clamp<std::int64_t>(target, std::int64_t{position} - page, std::int64_t{position} + page));
}
