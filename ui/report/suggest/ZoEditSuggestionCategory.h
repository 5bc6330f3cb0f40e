#pragma once

#include "core/containers/ZoStringArray.h"
#include "ui/report/suggest/ZoSuggestionCategory.h"

class ZoEditSuggestion;

// Matches the entry being typed into an edit control against the choices that the control supplies, and writes a
// chosen one back in place of that entry. The choices are fetched on the worker thread at the start of each search.
class ZoEditSuggestionCategory : public ZoSuggestionCategory
{
public:
    ZoEditSuggestionCategory(ZoEditSuggestion* owner, const ZoString& name);
    ~ZoEditSuggestionCategory() override;

protected:
    bool Search() override;
    bool OnActivate(ZoSuggestionResult* result) override;

private:
    // Choices released between two looks at the stop flag.
    static constexpr int kReleaseStep = 4096;

    // False when a stop came first.
    bool ReleaseChoices();

    ZoEditSuggestion* m_owner;
    ZoStringArray m_choices;
};
