#include "ui/edit/model/ZoEditCtrlData.h"

#include "core/system/ZoShell.h"
#include "ui/controls/ZoClipboard.h"
#include "ui/edit/model/ZoEditCtrlInput.h"
#include "ui/edit/model/ZoEditCtrlMarkupReader.h"
#include "ui/edit/model/ZoEditCtrlTagRewrite.h"

void ZoEditCtrlData::Delete(int direction)
{
    if (IsReadOnly())
        return;

    const Probe probe(*this);
    m_selection.DeleteSelection(direction);
    CleanupMarkup();
    if (probe.IsAlive())
        CommitChange(/*endEditing=*/false, ZoEditNotify::IfChanged);
}

void ZoEditCtrlData::Cut()
{
    if (m_options.password)
        return;

    Copy();
    Delete(1);
}

void ZoEditCtrlData::Copy() const
{
    if (m_options.password)
        return;

    ZoSetClipboardText(GetText(/*selectionOnly=*/true, ZO_TEXT_PLAIN));
    if (m_options.designView)
        ZoSetClipboardHTML(GetText(/*selectionOnly=*/true, ZO_TEXT_MARKUP_BALANCED));
}

void ZoEditCtrlData::Paste()
{
    const std::optional<ZoString> html = m_options.designView ? ZoGetClipboardHTML() : std::nullopt;
    const bool isHtml = html.has_value();
    if (const std::optional<ZoString> text = isHtml ? html : ZoGetClipboardText())
        InsertText(m_options.multiLine ? *text : ZoJoinPastedLines(*text, isHtml), {.isHtml = isHtml});
}

void ZoEditCtrlData::ApplyTagToSelection(const ZoEditCtrlTag& tag)
{
    if (!m_options.designView || IsReadOnly())
        return;

    // Tags do not reach across tokens, so the command keeps to the caret's.
    m_selection.Clamp();
    const int token = m_selection.GetCaret().GetToken();
    const int caret = m_selection.GetCaret().GetOffset();
    const ZoString markup = m_tokens.GetText(token);
    const bool hasSelection = m_selection.HasSelection();

    if (!hasSelection && !ZoTagSwitchesFormatOff(markup.View(), caret, tag))
    {
        const ZoString closing = tag.GetClosingText();
        InsertText(tag.GetOpeningText() + closing, {.isHtml = true, .caretAdjust = -closing.GetLength()});
        return;
    }

    const ZoTextRange range = hasSelection ? GetTokenSelectionRange(token) : ZoTextRange{caret, caret};
    const ZoFormattedMarkup formatted = ZoApplyTag(markup.View(), range, tag);
    m_tokens.SetText(token, formatted.markup);
    m_selection.Set(ZoEditCtrlPosition(*this, token, formatted.range.start),
                    ZoEditCtrlPosition(*this, token, formatted.range.end));
    RemoveEmptyTagPairs(token);
    CommitChange(/*endEditing=*/false, ZoEditNotify::IfChanged);
}

void ZoEditCtrlData::ToggleBold()
{
    ApplyTagToSelection(ZoEditCtrlTag(MarkupTag::kBold));
}

void ZoEditCtrlData::ToggleItalic()
{
    ApplyTagToSelection(ZoEditCtrlTag(MarkupTag::kItalic));
}

void ZoEditCtrlData::ToggleUnderline()
{
    ApplyTagToSelection(ZoEditCtrlTag(MarkupTag::kUnderline));
}

void ZoEditCtrlData::CleanupMarkup()
{
    if (!m_options.designView)
        return;

    bool changed = false;
    for (int token = 0; token < m_tokens.GetCount(); ++token)
        changed |= RemoveEmptyTagPairs(token);
    if (changed)
        CommitChange(/*endEditing=*/false, ZoEditNotify::IfChanged);
}

bool ZoEditCtrlData::RemoveEmptyTagPairs(int token)
{
    ZoString markup = m_tokens.GetText(token);
    const std::vector<ZoTextRange> pairs = ZoFindEmptyTagPairs(markup.View());
    if (pairs.empty())
        return false;

    markup.RemoveRanges(pairs);
    m_tokens.SetText(token, markup);
    m_selection.AdjustAfterDeletion(token, pairs);
    return true;
}

void ZoEditCtrlData::GetTagsAtSelectionStart(ZoEditCtrlMarkupReader& reader) const
{
    const ZoEditCtrlPosition& start = m_selection.GetStart();
    reader.ReadUntil(m_tokens.GetText(start.GetToken()).View(), start.GetOffset() - 1);
}

void ZoEditCtrlData::GetTagsAtPiece(const ZoEditCtrlTextDrawPiece& piece, ZoEditCtrlMarkupReader& reader) const
{
    reader.ReadUntil(m_tokens.GetText(piece.token).View(), piece.GetSourcePosition());
}

bool ZoEditCtrlData::OpenLink(ZoPoint, const ZoEditCtrlPosition&, const ZoEditCtrlMarkupReader& openTags)
{
    const ZoEditCtrlTag* link = openTags.FindOpenTag(MarkupTag::kLink);
    return link && OpenURL(link->GetAttribute(L"href"));
}
