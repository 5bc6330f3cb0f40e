#include "ui/report/suggest/ZoEditSuggestionCategory.h"

#include "core/containers/ZoUniqueList.h"
#include "core/text/ZoStringGlobals.h"
#include "ui/edit/ZoEditCtrl.h"
#include "ui/report/suggest/ZoEditSuggestion.h"
#include "ui/window/ZoNotify.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <memory>

ZoEditSuggestionCategory::ZoEditSuggestionCategory(ZoEditSuggestion* owner, const ZoString& name)
    : ZoSuggestionCategory(owner, name), m_owner(owner)
{
}

ZoEditSuggestionCategory::~ZoEditSuggestionCategory()
{
    // The search is this class's: it must have ended before the choices go.
    Stop(kNoTimeLimit);
}

bool ZoEditSuggestionCategory::Search()
{
    m_choices = m_owner->GetEditCtrl().GetTypeAheadChoices();

    ZoSuggestionResultArray& results = GetPending();
    // Choices that differ only in letter case are offered once, as the first of them that matches.
    ZoStringCRCUniqueList seen;
    for (int index = 0; index < m_choices.GetCount(); ++index)
    {
        if (IsStopRequested())
            return false;

        const ZoString& choice = m_choices[index];
        const float score = GetMatchScore(choice.c_str());
        if (score <= 0.0F || !seen.Add(ZoString::HashNoCase(choice)))
            continue;

        results.Add(std::make_unique<ZoSuggestionResult>(choice, score, ZoString::FromInt64(index)));
        if (results.GetCount() == kMaxResults)
        {
            results.SetTruncated(true);
            break;
        }
    }

    // An entry that is typed in full already is not offered.
    if (results.GetCount() == 1)
    {
        const ZoString& only = results[0]->GetText();
        if (only == GetSearchText() || ZoStringGlobals::CompareNoCase(only, GetSearchText()) == 0)
            results.RemoveAll();
    }
    return true;
}

// The result replaces the entry after the last ';' (and the blank after it), from its last input separator on.
bool ZoEditSuggestionCategory::OnActivate(ZoSuggestionResult* result)
{
    ZoEditCtrl& edit = m_owner->GetEditCtrl();
    const ZoString text = edit.GetText(ZoEditTextPart::Whole, ZO_TEXT_PLAIN);

    ZoString prefix;
    ZoString token = text;
    if (const int separator = text.ReverseFind(L';'); separator >= 1)
    {
        prefix = text.Left(separator) + L';';
        token = text.Mid(separator + (text[separator + 1] == L' ' ? 2 : 1));
    }
    const ZoString tail = token.AfterLastOf(edit.GetInputSeparators(), ZoIfNoneFound::Whole);
    const ZoString head = token.Left(token.GetLength() - tail.GetLength());

    // Each of these may reach the control's owner, who may destroy the control, and this category with it.
    const ZoWndDeleteProbe probe(&edit);
    if (edit.AssignText(prefix + head + result->GetText(), ZoEditNotify::IfChanged, ZoEditInput::Plain) ==
            ZoFate::Gone ||
        probe.IsGone())
        return true;
    edit.MoveCaretToEnd();
    edit.ActivateEditing(std::nullopt, ZoEditSelectMode::Keep);
    if (probe.IsGone())
        return true;
    m_owner->Hide();
    static_cast<void>(edit.Fire(ZO_NOTIFY_EDIT_SUGGESTION)); // Nothing follows.
    return true;
}
