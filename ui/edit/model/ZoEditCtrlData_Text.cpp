// The edit model's text in and out: reading and setting it, inserting, type-ahead completion and the word at a point.

#include "ui/edit/model/ZoEditCtrlData.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoStringTools.h"
#include "ui/edit/model/ZoEditCtrlInput.h"
#include "ui/edit/model/ZoEditCtrlMarkupReader.h"
#include "ui/edit/model/ZoEditCtrlTextToken.h"

#include <algorithm>
#include <limits>

namespace
{
// Works on its own copy, in a buffer of exactly the text's length, so a transform can replace
// characters but has no room to add any. Without the host's tools the text comes back unchanged.
ZoString TransformForOutput(ZoString text)
{
    if (const IZoStringTools* tools = GetHostStringTools())
    {
        tools->TransformText(text.GetBuffer(text.GetLength()));
        text.ReleaseBuffer();
    }
    return text;
}
} // namespace

// Joins the tokens' texts with nothing between them. Asking for the selection while nothing is
// selected gives the whole text, not an empty one.
ZoString ZoEditCtrlData::GetText(ZoEditTextPart part, ZoEditTextForm form) const
{
    const bool selectionOnly = part == ZoEditTextPart::Selection && m_selection.HasSelection();

    ZoString text;
    for (int token = 0; token < m_tokens.GetCount(); ++token)
        text += GetTokenText(token, selectionOnly, form);
    return text;
}

ZoString ZoEditCtrlData::GetTokenText(int token, bool selectionOnly, ZoEditTextForm form) const
{
    ZoString text = m_tokens.GetText(token);
    if (selectionOnly)
    {
        // A token outside the selection gets an empty range and adds nothing to the joined text.
        const ZoTextRange range = GetTokenSelectionRange(token);
        if (range.end <= range.start)
            return {};
        // Balanced markup closes the tags that the range cuts through; the other forms take the
        // bare source between the two offsets. The output transform is applied to whole tokens
        // only, never to a selection.
        text = m_options.designView && form == ZO_TEXT_MARKUP_BALANCED
                   ? ZoEditCtrlMarkupReader().GetRangeMarkup(text.View(), range.start, range.end)
                   : text.Mid(range.start, range.end - range.start);
    }
    else if (TransformsOutput())
    {
        text = TransformForOutput(text);
    }

    if (form != ZO_TEXT_PLAIN)
        return text;
    // In design view plain text is what the lexer finds visible, without the tags. In HTML view
    // the source itself is the text, and only its line breaks are widened to CR LF.
    if (m_options.designView)
        return MakeLexer(text).GetVisibleText();
    text.ReplaceLineBreaks(L"\r\n");
    return text;
}

// The comparison uses the form that the input came in, so setting the same text again neither ends
// editing nor commits anything, unless the caller asks for Always. Markup is stored as given; only
// plain text is normalized.
void ZoEditCtrlData::SetText(const ZoString& text, ZoEditNotify notify, ZoEditInput input)
{
    const bool asMarkup = input == ZoEditInput::Markup;
    if (notify != ZoEditNotify::Always &&
        text == GetText(ZoEditTextPart::Whole, asMarkup ? ZO_TEXT_MARKUP : ZO_TEXT_PLAIN))
        return;

    // The old tokens go before the input is normalized, since NormalizeInput subtracts the present
    // text from the room: with a limit of 10 and 8 characters present, the new text would
    // otherwise be cut to 2.
    m_tokens.RemoveAll();
    const ZoString markup = asMarkup ? text : NormalizeInput(text, /*isHtml=*/false);
    if (!markup.IsEmpty())
        m_tokens.InsertAt(0, CreateTextToken(markup));
    static_cast<void>(CommitChange(ZoEditCommit::EndEditing, notify));
}

// False means that nothing was tried: no text, or a model that is disabled or read-only.
ZoSurvived<bool> ZoEditCtrlData::InsertText(const ZoString& text, const ZoEditInsertOptions& options)
{
    if (text.IsEmpty() || !IsEnabled() || IsReadOnly())
        return false;

    const ZoString markup = NormalizeInput(text, options.isHtml);
    const bool replaces = m_selection.HasSelection();
    if (replaces)
        m_selection.DeleteSelection(ZoEditDirection::None);

    // The caret normally lands behind the new text; a negative adjustment pulls it back, so 7
    // characters with -2 move it by 5, and never to before the insertion. Moving only the caret
    // leaves the anchor at the start, which keeps the replacement selected.
    InsertAtCaret(markup, std::max(markup.GetLength() + options.caretAdjust, 0),
                  replaces && options.keepSelected ? ZoSelectionEnds::Caret : ZoSelectionEnds::Both);
    return Handled(CommitChange(ZoEditCommit::KeepEditing, ZoEditNotify::IfChanged));
}

void ZoEditCtrlData::InsertAtCaret(const ZoString& text, int caretMove, ZoSelectionEnds ends)
{
    // A document without tokens has no place for a caret, so an empty token is added first, for
    // the text to go into.
    if (!m_selection.GetCaret().IsValid())
    {
        m_tokens.InsertAt(m_tokens.GetCount(), CreateTextToken({}));
        m_selection.MoveForward(ZO_MOVE_DOCUMENT, ZoSelectionEnds::Both);
    }
    m_selection.Clamp();
    const int token = m_selection.GetCaret().GetToken();
    const int offset = m_selection.GetCaret().GetOffset();

    // Asked before the insertion, which makes the token longer. A completion is looked for only
    // behind the token's last character.
    const bool atEnd = offset == m_tokens.GetLength(token);
    m_tokens.ReplaceText(token, {offset, offset}, text.View());
    const ZoString typed = m_tokens.GetText(token);

    // Without a completion the typed text is shown as it is, not copied once more.
    const ZoString completed = atEnd && !m_options.suggestions ? CompleteEntry(typed) : ZoString();
    const bool completes = completed.GetLength() > typed.GetLength();
    // Only the missing tail is added, so the user's own spelling stays: "smi" with the choice
    // "Smith" shows "smith". The choice's spelling is kept in m_typeAhead until the offer is
    // accepted.
    const ZoString shown = completes ? typed + completed.Mid(typed.GetLength()) : typed;

    // The host judges the entry as a whole, and one that it rejects is emptied.
    const bool accepted = ZoIsAcceptedEditInput(shown, m_options);
    if (!accepted || completes)
        m_tokens.SetText(token, accepted ? shown : ZoString());
    m_selection.MoveBy(caretMove, ends, ZO_MOVECHAR_RAW);

    if (accepted && shown.GetLength() > typed.GetLength())
    {
        // The revision is read after the token's last change here, so that any later edit makes
        // the offer stale.
        m_typeAhead = {token, completed, m_tokens.GetRevision()};
        // The caret stays behind the typed text and the anchor goes to the end, so the offered
        // tail is selected and the next character typed replaces it.
        m_selection.MoveTo(ZoEditCtrlPosition(*this, token, shown.GetLength()), ZoSelectionEnds::Anchor);
    }
}

ZoString ZoEditCtrlData::NormalizeInput(const ZoString& text, bool isHtml) const
{
    // A selection that the text is about to replace still counts towards the length.
    int room = std::numeric_limits<int>::max();
    // The limit counts plain text, not tags: with a limit of 10 and 7 characters present, 3 may be
    // added. A text already over the limit leaves 0, and a limit of 0 or less means none.
    if (m_options.maxLength > 0)
        room = std::max(m_options.maxLength - GetText(ZoEditTextPart::Whole, ZO_TEXT_PLAIN).GetLength(), 0);
    return ZoNormalizeEditInput(text, isHtml, m_options, room);
}

ZoFate ZoEditCtrlData::Clear()
{
    if (AssignText({}, ZoEditNotify::IfChanged, ZoEditInput::Plain) == ZoFate::Gone)
        return ZoFate::Gone;
    return ResumeEditing(ZoEditSelectMode::Default);
}

// A single empty token counts as empty too; InsertAtCaret leaves one behind when the entry is
// rejected.
bool ZoEditCtrlData::IsTextEmpty() const
{
    return m_tokens.GetCount() == 0 || (m_tokens.GetCount() == 1 && m_tokens[0].IsEmpty());
}

std::unique_ptr<ZoEditCtrlToken> ZoEditCtrlData::CreateTextToken(const ZoString& text)
{
    return std::make_unique<ZoEditCtrlTextToken>(text);
}

ZoEditCtrlLexer ZoEditCtrlData::MakeLexer(const ZoString& text) const
{
    return {text.View(), m_options.designView ? ZoEditCtrlLexer::Syntax::Markup : ZoEditCtrlLexer::Syntax::Literal};
}

// The token's text with its last entry replaced by the one choice that it begins. Without one, the entry is left out.
ZoString ZoEditCtrlData::CompleteEntry(const ZoString& tokenText)
{
    const ZoSharedStringArray choices = GetTypeAheadChoices();
    if (choices.IsEmpty())
        return {};

    // If ';' is a separator, "ann;bo" splits into the head "ann;" and the entry "bo", and the
    // choice "Bob" gives "ann;Bob". Without a match the head alone comes back, which is no longer
    // than the typed text, so InsertAtCaret sees no completion.
    const ZoString entry = tokenText.AfterLastOf(GetInputSeparators(), ZoIfNoneFound::Whole);
    const ZoString head = tokenText.Left(tokenText.GetLength() - entry.GetLength());
    if (!m_options.designView)
        return head + FindTypeAheadCompletion(entry, choices.Get());

    // The choices are plain text; the token holds markup.
    ZoStringArray encoded;
    encoded.SetCapacity(choices.GetCount(), ZoCapacity::Exact);
    for (const ZoString& choice : choices)
        encoded.Add(ZoEncodeAsMarkup(choice));
    return head + FindTypeAheadCompletion(entry, encoded);
}

// Offers a value only when it is the sole one that fits: "bo" finds nothing among "Bob" and
// "Bonn", but a "Bob" listed twice still counts as one.
ZoString ZoEditCtrlData::FindTypeAheadCompletion(const ZoString& typed, const ZoStringArray& values)
{
    const IZoStringTools* tools = GetHostStringTools();
    if (!tools)
        return {};

    const ZoString* match = nullptr;
    for (const ZoString& value : values)
    {
        // The match has to lie at position 0, so a value that merely contains the typed text is
        // passed over.
        if (value.GetLength() < typed.GetLength() ||
            tools->Find(value.c_str(), typed.c_str(), ZoFindFlags::kIgnoreCase | ZoFindFlags::kTypeAhead) != 0)
            continue;
        if (match && *match != value)
            return {};
        match = &value;
    }
    return match ? *match : ZoString();
}

bool ZoEditCtrlData::HasTypeAheadOffer() const
{
    return m_typeAhead && m_typeAhead->revision == m_tokens.GetRevision();
}

ZoSurvived<bool> ZoEditCtrlData::AcceptTypeAhead()
{
    if (!m_typeAhead || !HasTypeAheadOffer() || IsReadOnly())
        return false;

    // Replaces the whole token, which brings in the choice's own spelling. Its length equals that
    // of the text shown, so the anchor, set to the end by InsertAtCaret, is still the right place
    // for the caret.
    m_tokens.SetText(m_typeAhead->token, m_typeAhead->text);
    m_typeAhead.reset();
    m_selection.Set(m_selection.GetAnchor(), m_selection.GetAnchor());
    return Handled(CommitChange(ZoEditCommit::KeepEditing, ZoEditNotify::IfChanged));
}

ZoString ZoEditCtrlData::GetSuggestionText() const
{
    ZoString text = GetText(ZoEditTextPart::Whole, ZO_TEXT_PLAIN);
    // Takes what follows the last ';' and skips one blank after it: in "Ann; Bo" the ';' is at 3
    // and the blank at 4, so the text from 5, "Bo", remains.
    if (const int separator = text.ReverseFind(L';'); separator > 0)
        text = text.Mid(separator + (text[separator + 1] == L' ' ? 2 : 1));
    return text.AfterLastOf(GetInputSeparators(), ZoIfNoneFound::Whole);
}

void ZoEditCtrlData::SetSpellChecker(ZoOwnedPtr<ISpellChecker> checker)
{
    m_spellChecker = std::move(checker);
    OnSpellCheckerUpdate();
}

// Blanks and other tokens that are not words give nothing, so the menu offers no spelling items
// for them.
std::optional<ZoTextToken> ZoEditCtrlData::GetWordAt(const ZoEditCtrlTextDrawPiece& piece) const
{
    const ZoTextToken word = m_tokens.GetText(piece.token).GetTokenAt(piece.offset);
    return word.kind == ZoTokenKind::Word ? std::optional(word) : std::nullopt;
}
