#pragma once

#include "core/containers/IZoQSortCompare.h"

#include <cstddef>
#include <numeric>
#include <vector>

// An order that is decided only as a sort asks (after McIlroy's "killer adversary"), which drives a quicksort to a
// square count of comparisons. Every element starts as "gas", greater than any decided value; when two gas elements
// meet, one is frozen to the next value, preferring the one that was compared last, most likely the pivot. So each
// pivot comes out near the low end of its range. The elements to sort are the numbers 0 to count - 1 (GetElements),
// which name their places in the input. For one thread at a time.
class SortAdversary final : public IZoQSortCompare<unsigned>
{
public:
    explicit SortAdversary(std::size_t count) : m_values(count, kGas) {}

    int Compare(const unsigned& a, const unsigned& b) const override
    {
        ++m_count;
        if (m_values[a] == kGas && m_values[b] == kGas)
            m_values[a == m_candidate ? a : b] = m_frozen++;
        if (m_values[a] == kGas)
            m_candidate = a;
        else if (m_values[b] == kGas)
            m_candidate = b;
        return (m_values[a] > m_values[b]) - (m_values[a] < m_values[b]);
    }

    [[nodiscard]] long long GetCount() const { return m_count; }

    // The input that the answers so far amount to. A sort that takes the same course on every run takes it again on
    // this input with a plain comparer, since it gets the same answers.
    [[nodiscard]] const std::vector<unsigned>& GetInput() const { return m_values; }

    [[nodiscard]] static std::vector<unsigned> GetElements(std::size_t count)
    {
        std::vector<unsigned> elements(count);
        std::iota(elements.begin(), elements.end(), 0u);
        return elements;
    }

private:
    static constexpr unsigned kGas = ~0u;

    mutable std::vector<unsigned> m_values;
    mutable unsigned m_frozen = 0;
    mutable unsigned m_candidate = 0;
    mutable long long m_count = 0;
};
