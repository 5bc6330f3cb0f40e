#pragma once

#include "core/containers/IZoQSortCompare.h"
#include "core/containers/ZoOwnedPtrArray.h"
#include "ui/report/suggest/CReferenceCountedObject.h"
#include "ui/report/suggest/ZoSuggestionResult.h"

#include <array>

// The results of one search, which the category's worker fills and then shares, by reference count, with the
// category's cache and the popup's list. It owns its results.
class ZoSuggestionResultArray : public ZoOwnedPtrArray<ZoSuggestionResult>,
                                public CReferenceCountedObject,
                                public IZoQSortCompare<ZoSuggestionResult*>
{
public:
    static constexpr int kNoPin = -1;
    static constexpr int kTopCount = 3;
    // Scores closer than this count as a tie, which the texts decide.
    static constexpr float kScoreTie = 0.25F;

    using TopResults = std::array<int, kTopCount>;

    // The host's natural order of the texts.
    [[nodiscard]] int Compare(ZoSuggestionResult* const& a, ZoSuggestionResult* const& b) const override;

    // The indices of the three best results, best first; kNoPin fills the places of what is missing. A result that
    // scores 0 or less is never among them. The pinned results come first, and results of nearly the same score are
    // ordered by their texts.
    [[nodiscard]] TopResults GetTopResults() const;

    // The search stopped at its limit, and there are more results than these.
    [[nodiscard]] bool IsTruncated() const { return m_truncated; }
    void SetTruncated(bool truncated) { m_truncated = truncated; }
    void SetPins(int pinned1, int pinned2)
    {
        m_pinned1 = pinned1;
        m_pinned2 = pinned2;
    }

private:
    bool m_truncated = false;
    int m_pinned1 = kNoPin;
    int m_pinned2 = kNoPin;
};
