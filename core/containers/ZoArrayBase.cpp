#include "core/containers/ZoArrayBase.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace
{
constexpr std::array kBuiltInCapacities = {4, 64, 256, 1024, 4096, 16384, 65536};
} // namespace

int ZoArrayBase::GetGrownCapacity(int needed) const
{
    std::int64_t capacity = needed;
    if (m_growthStep != kBuiltInGrowth)
        capacity += m_growthStep - needed % m_growthStep;
    else if (needed <= kBuiltInCapacities.back())
        capacity = *std::ranges::lower_bound(kBuiltInCapacities, needed);
    else
        capacity += kBuiltInCapacities.back();

    return static_cast<int>(std::min<std::int64_t>(capacity, std::numeric_limits<int>::max()));
}
