#pragma once

#include <cassert>

// What every growable array has whatever it holds: its count, its capacity and the rule by which that grows.
// ZoCoreArray adds the elements.
class ZoArrayBase
{
public:
    static constexpr int kBuiltInGrowth = -1;

    virtual ~ZoArrayBase() = default;

    [[nodiscard]] int GetCount() const { return m_count; }
    [[nodiscard]] bool IsEmpty() const { return m_count == 0; }
    [[nodiscard]] bool IsValidIndex(int index) const { return index >= 0 && index < m_count; }
    [[nodiscard]] int GetCapacity() const { return m_capacity; }

    // Makes the capacity grow to multiples of `step` instead of through 4, 64, 256 and so on.
    void SetGrowthStep(int step)
    {
        assert(step > 0 || step == kBuiltInGrowth);
        m_growthStep = step;
    }

protected:
    ZoArrayBase() = default;
    ZoArrayBase(const ZoArrayBase&) = default;
    ZoArrayBase& operator=(const ZoArrayBase&) = default;

    // The capacity to allocate when `needed` elements no longer fit.
    [[nodiscard]] int GetGrownCapacity(int needed) const;

    int m_count = 0;
    int m_capacity = 0;
    int m_growthStep = kBuiltInGrowth;
};
