// The edit model's commands: delete, cut, copy and paste, the format tags and their clean-up, and links.

#include "ui/edit/model/ZoEditCtrlData.h"

#include "core/system/ZoShell.h"
#include "ui/controls/ZoClipboard.h"
#include "ui/edit/model/ZoEditCtrlInput.h"
#include "ui/edit/model/ZoEditCtrlMarkupReader.h"
#include "ui/edit/model/ZoEditCtrlTagRewrite.h"

ZoFate ZoEditCtrlData::Delete(ZoEditDirection direction)
{
    if (IsReadOnly())
        return WindowFate();

    // Deleting the text between two tags leaves a pair such as "<b></b>", which shows nothing but would still format
    // what is typed there; the clean-up takes it out. It commits on its own when it removes anything and so may reach
    // the owner; the commit below then finds nothing new unless the clean-up had nothing to do.
    m_selection.DeleteSelection(direction);
    if (CleanupMarkup() == ZoFate::Gone)
        return ZoFate::Gone;
    return CommitChange(ZoEditCommit::KeepEditing, ZoEditNotify::IfChanged);
}

ZoFate ZoEditCtrlData::Cut()
{
    // A password never leaves its field, and a cut that cannot copy must not delete either.
    if (m_options.password)
        return WindowFate();

    Copy();
    return Delete(ZoEditDirection::Forward);
}

void ZoEditCtrlData::Copy() const
{
    if (m_options.password)
        return;

    // Plain text for every other program, and in design view the markup as well, balanced so that it carries the
    // formats that are open around the selection: "o" selected in "<b>bold</b>" is copied as "<b>o</b>".
    ZoSetClipboardText(GetText(ZoEditTextPart::Selection, ZO_TEXT_PLAIN));
    if (m_options.designView)
        ZoSetClipboardHTML(GetText(ZoEditTextPart::Selection, ZO_TEXT_MARKUP_BALANCED));
}

ZoFate ZoEditCtrlData::Paste()
{
    // Design view takes the formatted form when there is one; HTML view shows markup as characters, so there the plain
    // text is the one that the user sees. A single-line control turns the pasted lines into a ';' list instead of
    // cutting them off at the first break.
    const std::optional<ZoString> html = m_options.designView ? ZoGetClipboardHTML() : std::nullopt;
    const bool isHtml = html.has_value();
    if (const std::optional<ZoString> text = isHtml ? html : ZoGetClipboardText())
        return InsertText(m_options.multiLine ? *text : ZoJoinPastedLines(*text, isHtml), {.isHtml = isHtml}).Fate();
    return WindowFate();
}

ZoFate ZoEditCtrlData::ApplyTagToSelection(const ZoEditCtrlTag& tag)
{
    if (!m_options.designView || IsReadOnly())
        return WindowFate();

    // Tags do not reach across tokens, so the command keeps to the caret's.
    m_selection.Clamp();
    const int token = m_selection.GetCaret().GetToken();
    const int caret = m_selection.GetCaret().GetOffset();
    const ZoString markup = m_tokens.GetText(token);
    const bool hasSelection = m_selection.HasSelection();

    // Without a selection the format is for what is typed next: an empty pair with the caret between its tags, "a|b"
    // becoming "a<b>|</b>b". Switching a format off at the caret goes the other way, through the rewrite below, which
    // closes it there and opens it again after: "<b>a|b</b>" becomes "<b>a</b>|<b>b</b>".
    if (!hasSelection && !ZoTagSwitchesFormatOff(markup.View(), caret, tag))
    {
        const ZoString closing = tag.GetClosingText();
        return InsertText(tag.GetOpeningText() + closing, {.isHtml = true, .caretAdjust = -closing.GetLength()}).Fate();
    }

    const ZoTextRange range = hasSelection ? GetTokenSelectionRange(token) : ZoTextRange{caret, caret};
    const ZoFormattedMarkup formatted = ZoApplyTag(markup.View(), range, tag);
    m_tokens.SetText(token, formatted.markup);
    m_selection.Set(ZoEditCtrlPosition(*this, token, formatted.range.start),
                    ZoEditCtrlPosition(*this, token, formatted.range.end));
    // The rewrite may leave an empty pair at either end of the range.
    RemoveEmptyTagPairs(token);
    return CommitChange(ZoEditCommit::KeepEditing, ZoEditNotify::IfChanged);
}

ZoFate ZoEditCtrlData::ToggleBold()
{
    return ApplyTagToSelection(ZoEditCtrlTag(MarkupTag::kBold));
}

ZoFate ZoEditCtrlData::ToggleItalic()
{
    return ApplyTagToSelection(ZoEditCtrlTag(MarkupTag::kItalic));
}

ZoFate ZoEditCtrlData::ToggleUnderline()
{
    return ApplyTagToSelection(ZoEditCtrlTag(MarkupTag::kUnderline));
}

ZoFate ZoEditCtrlData::CleanupMarkup()
{
    if (!m_options.designView)
        return WindowFate();

    bool changed = false;
    for (int token = 0; token < m_tokens.GetCount(); ++token)
        // Only the innermost of nested empty pairs counts as empty, so "<b><i></i></b>" keeps "<b></b>" until the next
        // clean-up: each call removes one level.
        changed |= RemoveEmptyTagPairs(token);
    return changed ? CommitChange(ZoEditCommit::KeepEditing, ZoEditNotify::IfChanged) : WindowFate();
}

bool ZoEditCtrlData::RemoveEmptyTagPairs(int token)
{
    ZoString markup = m_tokens.GetText(token);
    const std::vector<ZoTextRange> pairs = ZoFindEmptyTagPairs(markup.View());
    if (pairs.empty())
        return false;

    markup.RemoveRanges(pairs);
    m_tokens.SetText(token, markup);
    // The caret and the anchor move back by whatever was removed before them, and so stay on the same characters.
    m_selection.AdjustAfterDeletion(token, pairs);
    return true;
}

void ZoEditCtrlData::GetTagsAtSelectionStart(ZoEditCtrlMarkupReader& reader) const
{
    const ZoEditCtrlPosition& start = m_selection.GetStart();
    // The tags open before the selection starts, through the step that ends at it: with the caret in "<b>x|</b>" the
    // reader has seen "<b>" and "x" but not "</b>", so Bold stands checked, as typing there would be bold.
    reader.ReadUntil(m_tokens.GetText(start.GetToken()).View(), start.GetOffset() - 1);
}

void ZoEditCtrlData::GetTagsAtPiece(const ZoEditCtrlTextDrawPiece& piece, ZoEditCtrlMarkupReader& reader) const
{
    // Through the piece's own character, so that the tags just before it count.
    reader.ReadUntil(m_tokens.GetText(piece.token).View(), piece.GetSourcePosition());
}

bool ZoEditCtrlData::OpenLink(ZoPoint, const ZoEditCtrlPosition&, const ZoEditCtrlMarkupReader& openTags)
{
    const ZoEditCtrlTag* link = openTags.FindOpenTag(MarkupTag::kLink);
    return link != nullptr && OpenURL(link->GetAttribute(L"href"));
}
