#include "ui/report/suggest/ZoEditSuggestion.h"

#include "ui/report/suggest/ZoEditSuggestionCategory.h"

ZoEditSuggestion::~ZoEditSuggestion()
{
    // The category's search reads the edit control, so it ends while this controller is whole.
    StopCategories(StopMode::DeleteCategories);
}

void ZoEditSuggestion::CreateCategories()
{
    ZoSuggestion::CreateCategories();
    AddCategory(std::make_unique<ZoEditSuggestionCategory>(this, ZoString()));
}
