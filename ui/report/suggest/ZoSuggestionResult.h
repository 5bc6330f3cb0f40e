#pragma once

#include "core/text/ZoString.h"

#include <memory>

// One suggestion: the text that the list shows, how well it matches what was typed, and what its category needs to
// apply it.
class ZoSuggestionResult
{
public:
    static constexpr float kDefaultScore = 1.0F;

    ZoSuggestionResult() = default;
    ZoSuggestionResult(ZoString text, float score, ZoString data)
        : m_text(std::move(text)), m_score(score), m_data(std::move(data))
    {
    }
    virtual ~ZoSuggestionResult() = default;

    // A result of its own with the same values, for the caller to keep after the list that showed this one is gone.
    [[nodiscard]] virtual std::unique_ptr<ZoSuggestionResult> Clone() const;

    [[nodiscard]] const ZoString& GetText() const { return m_text; }
    [[nodiscard]] float GetScore() const { return m_score; }
    [[nodiscard]] const ZoString& GetData() const { return m_data; }

private:
    ZoString m_text;
    float m_score = kDefaultScore;
    ZoString m_data;
};
