#pragma once

// The order in which ZoQSort puts elements. A sort on two threads calls it from both at once.
template <typename T>
class IZoQSortCompare
{
public:
    // Negative if `a` comes first, positive if `b` does, 0 if either may.
    [[nodiscard]] virtual int Compare(const T& a, const T& b) const = 0;

protected:
    ~IZoQSortCompare() = default;
};
