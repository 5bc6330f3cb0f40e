#pragma once

#include "core/containers/ZoSharedStringArray.h"
#include "ui/report/suggest/ZoSuggestionCategory.h"

class ZoEditSuggestion;

// Matches the entry being typed into an edit control against the choices that the control supplies, and writes a
// chosen one back in place of that entry. The choices are fetched on the worker thread at the start of each search;
// the control hands out the list that it holds, so a fetch costs the same however many choices there are.
class ZoEditSuggestionCategory : public ZoSuggestionCategory
{
public:
    ZoEditSuggestionCategory(ZoEditSuggestion* owner, const ZoString& name);
    ~ZoEditSuggestionCategory() override;

protected:
    bool Search() override;
    bool OnActivate(ZoSuggestionResult* result) override;

private:
    ZoEditSuggestion* m_owner;
    ZoSharedStringArray m_choices;
};
