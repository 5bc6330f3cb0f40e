/*
 * Copies text, score and data into a separate object.
 */
#include "ui/report/suggest/ZoSuggestionResult.h"

std::unique_ptr<ZoSuggestionResult> ZoSuggestionResult::Clone() const
{
    return std::make_unique<ZoSuggestionResult>(m_text, m_score, m_data);
}
