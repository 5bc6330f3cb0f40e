#include "ui/edit/ZoEditCtrl.h"

// All that the edit control asks of its auto-complete popup. The popup stands on the report control, a layer above
// this one, so no other file of the edit control may include it. A control without a popup answers as follows.

void ZoEditCtrl::UpdateSuggestions() {}

bool ZoEditCtrl::OfferKeyToSuggestions(UINT, ZoEditModifiers)
{
    return false;
}

bool ZoEditCtrl::IsSuggestionPopupVisible(bool) const
{
    return false;
}

void ZoEditCtrl::HideSuggestions() {}

void ZoEditCtrl::CheckSuggestionAutoHide() {}

// Whether the focus went into the popup, or is away only because a suggestion is being applied.
bool ZoEditCtrl::IsFocusLentToSuggestions() const
{
    return false;
}
