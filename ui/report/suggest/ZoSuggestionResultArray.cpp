#include "ui/report/suggest/ZoSuggestionResultArray.h"

#include "core/host/HostServices.h"

#include <cmath>
#include <utility>

namespace
{
// Puts the value at the place; those behind it move down, and the last falls out.
template <typename T, std::size_t Count>
void ShiftIn(std::array<T, Count>& places, int place, T value)
{
    for (int i = static_cast<int>(Count) - 1; i > place; --i)
        places[i] = places[i - 1];
    places[place] = value;
}
} // namespace

int ZoSuggestionResultArray::Compare(ZoSuggestionResult* const& a, ZoSuggestionResult* const& b) const
{
    return GetHostStringTools()->Compare(a->GetText().c_str(), b->GetText().c_str(), /*length=*/-1,
                                         /*ignoreCase=*/true);
}

ZoSuggestionResultArray::TopResults ZoSuggestionResultArray::GetTopResults() const
{
    // One pass with three places instead of a sort, since a category may find many thousand results and only three are
    // wanted. The thresholds start at 0 and the tests are strict, so a score of 0 or less never enters, and of two
    // equal scores the earlier result keeps the better place. With the scores 5, 9, 7, 9 the places go {0}, then
    // {1, 0}, then {1, 2, 0}, and end as {1, 3, 2}: the second 9 is not above the first, but above 7.
    TopResults top{kNoPin, kNoPin, kNoPin};
    std::array<float, kTopCount> thresholds{};
    for (int index = 0; index < GetCount(); ++index)
    {
        if (index == m_pinned1 || index == m_pinned2)
            continue;
        const float score = (*this)[index]->GetScore();
        for (int place = 0; place < kTopCount; ++place)
        {
            if (score > thresholds[place])
            {
                ShiftIn(top, place, index);
                ShiftIn(thresholds, place, score);
                break;
            }
        }
    }

    // The pins push in ahead of the scores, and what falls out is the lowest score. The second pin takes place 1 even
    // without a first one, behind the best score.
    if (m_pinned1 != kNoPin)
        ShiftIn(top, 0, m_pinned1);
    if (m_pinned2 != kNoPin)
        ShiftIn(top, 1, m_pinned2);

    const auto isValid = [&](int index) { return index >= 0 && index < GetCount(); };
    // Nearly equal scores are ordered by their texts, in plain code-unit order, so that results that score alike come
    // in the same order whatever order the search found them in. The pins are not exempt: a pin whose score ties with
    // its neighbour's may trade places with it. With three places, passes until nothing moves cost next to nothing.
    for (bool swapped = true; swapped;)
    {
        swapped = false;
        for (int place = 0; place + 1 < kTopCount; ++place)
        {
            const int first = top[place];
            const int second = top[place + 1];
            if (!isValid(first) || !isValid(second))
                continue;
            const ZoSuggestionResult& a = *(*this)[first];
            const ZoSuggestionResult& b = *(*this)[second];
            if (std::fabs(a.GetScore() - b.GetScore()) < kScoreTie && a.GetText().View() > b.GetText().View())
            {
                std::swap(top[place], top[place + 1]);
                swapped = true;
            }
        }
    }
    return top;
}
