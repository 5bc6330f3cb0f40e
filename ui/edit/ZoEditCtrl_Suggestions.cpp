// All that the edit control asks of its auto-complete popup. The popup stands on the report control, a layer above
// this one, so no other file of the edit control may include it.

#include "ui/edit/ZoEditCtrl.h"

#include "ui/report/suggest/ZoEditSuggestion.h"
#include "ui/report/suggest/ZoSuggestionWnd.h"
#include "ui/report/suggest/ZoSuppressSuggestions.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndQueries.h"

void ZoSuggestionDeleter::operator()(ZoSuggestion* suggestion) const
{
    delete suggestion; // NOLINT(cppcoreguidelines-owning-memory): the holder's deleter, where the type is complete
}

ZoSuggestionPtr ZoEditCtrl::CreateSuggestion()
{
    return ZoSuggestionPtr(new ZoEditSuggestion(*this));
}

// The popup may reach the owner, through its own notices and through the text that it sets. The hooks of the model
// answer by the model's test of survival.
ZoFate ZoEditCtrl::UpdateSuggestions()
{
    return ZoWatched(Probe(*this), [this] {
        if (ZoSuggestion* suggestion = EnsureSuggestion())
            suggestion->Update(GetSuggestionText(), ZoWndPtr(this));
    });
}

ZoSurvived<bool> ZoEditCtrl::OfferKeyToSuggestions(UINT key, ZoEditModifiers modifiers)
{
    return ZoWatched(Probe(*this), [&] {
        ZoSuggestion* suggestion = GetSuggestion();
        return suggestion != nullptr && suggestion->OnKeyDown(key, modifiers.ctrl, modifiers.shift);
    });
}

bool ZoEditCtrl::IsSuggestionPopupVisible(ZoSuggestionRow row) const
{
    const ZoSuggestion* suggestion = GetSuggestion();
    if (!suggestion || !suggestion->IsPopupVisible())
        return false;
    return row == ZoSuggestionRow::Any || suggestion->GetSelectedRow() != nullptr;
}

ZoFate ZoEditCtrl::HideSuggestions()
{
    const ZoWndDeleteProbe probe(this);
    if (ZoSuggestion* suggestion = GetSuggestion())
        suggestion->Hide();
    return probe.Fate();
}

ZoFate ZoEditCtrl::CheckSuggestionAutoHide()
{
    const ZoWndDeleteProbe probe(this);
    if (ZoSuggestion* suggestion = GetSuggestion())
        suggestion->CheckAutoHide();
    return probe.Fate();
}

// Whether the focus went into the popup, or is away only because a suggestion is being applied.
bool ZoEditCtrl::IsFocusLentToSuggestions() const
{
    if (ZoSuppressSuggestions::IsActive())
        return true;
    const ZoSuggestion* suggestion = GetSuggestion();
    const ZoSuggestionWnd* popup = suggestion ? suggestion->GetPopup() : nullptr;
    return popup != nullptr && popup->IsAncestorOf(ZoGetFocusWnd(ZoFocusDepth::Innermost));
}
