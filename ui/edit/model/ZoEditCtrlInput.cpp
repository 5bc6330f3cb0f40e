/*
 * Turns incoming text into what the edit model may store, and joins pasted lines into one entry.
 * Normalizing takes one of two paths, HTML in design view and plain text otherwise; each limits
 * the text to the given room and has it judged, and control characters are replaced last. The
 * lexer's steps decide where text may be cut, so that tags and entities stay whole. Rejected input
 * comes back as an empty string.
 */
#include "ui/edit/model/ZoEditCtrlInput.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoStringTools.h"
#include "ui/edit/model/ZoEditCtrlMarkupReader.h"
#include "ui/edit/model/ZoEditCtrlOptions.h"

#include <cwctype>
#include <string>

namespace
{
using Syntax = ZoEditCtrlLexer::Syntax;

constexpr std::wstring_view kTabAsBlanks = L"    ";
constexpr wchar_t kPastedLineSeparator = L';';

// Removes comments, and writes every line break in the one form whose length the lexer expects.
ZoString TidyHtml(ZoString html)
{
    html.RemoveHTMLComments();

    std::wstring tidied;
    tidied.reserve(html.GetLength());
    for (std::wstring_view rest = html.View(); !rest.empty();)
    {
        const ZoEditCtrlStep step = ZoEditCtrlLexer(rest, Syntax::Markup).StepAt(0);
        if (step.ch == L'\n')
        {
            tidied += kMarkupLineBreak;
            // The break's real end is looked up, since its spelling in the source may be longer or
            // shorter than the form written here. If no '>' follows, the rest is dropped.
            const std::size_t close = rest.find(L'>');
            rest.remove_prefix(close == std::wstring_view::npos ? rest.size() : close + 1);
        }
        else
        {
            tidied += rest.substr(0, step.end);
            rest.remove_prefix(step.end);
        }
    }
    return ZoString(tidied);
}

// Keeps the source before `cut`, and closes the tags that this leaves open.
ZoString CutHtml(std::wstring_view html, int cut)
{
    return cut > 0 ? ZoEditCtrlMarkupReader().GetRangeMarkup(html, 0, cut) : ZoString();
}

ZoString LimitHtml(const ZoString& html, int room)
{
    // The visible text is never longer than its source, so a source that fits needs no counting.
    if (html.GetLength() <= room)
        return html;

    const ZoEditCtrlLexer lexer(html.View(), Syntax::Markup);
    int visibleEnd = 0;
    for (ZoEditCtrlStep step = lexer.StepAt(0); step.begin < lexer.GetLength(); step = lexer.StepAt(step.end))
    {
        if (!step.IsVisible())
            continue;
        // Only visible steps use up room. "<b>abcd</b>" with room for 2 goes below zero at "c", so
        // the source is cut at offset 5, behind "b", and the bold tag is closed again.
        room -= step.GetVisibleLength();
        if (room < 0)
            return CutHtml(html.View(), visibleEnd);
        visibleEnd = step.end;
    }
    return html;
}

ZoString NormalizeHtml(const ZoString& text, const ZoEditCtrlOptions& options, int room)
{
    ZoString html = TidyHtml(text);
    // Tabs and line breaks in HTML source are only blanks; the breaks that show are tags, which
    // TidyHtml has already unified.
    html.ReplaceChar(L'\t', L' ');
    html.ReplaceLineBreaks(L" ");
    html = LimitHtml(html, room);
    return ZoIsAcceptedEditInput(html, options) ? html : ZoString();
}

ZoString NormalizePlainText(ZoString text, const ZoEditCtrlOptions& options, int room)
{
    // Cut before encoding, so that "&" counts as one character and not as the five of "&amp;".
    text = text.Left(ZoEditCtrlLexer(text.View(), Syntax::Literal).SnapToStep(room));
    if (!ZoIsAcceptedEditInput(text, options))
        return {};

    // Encoding comes before the line breaks are replaced, or the break tags written for them would
    // be escaped and shown as text.
    if (options.designView)
        text = ZoEncodeAsMarkup(text);
    if (!options.multiLine)
        text.ReplaceLineBreaks(L" ");
    else
        text.ReplaceLineBreaks(options.designView ? kMarkupLineBreak : L"\n");
    return text;
}

ZoString ReplaceControlCharacters(const ZoString& text, bool keepTabs)
{
    std::wstring replaced;
    replaced.reserve(text.GetLength());
    for (const wchar_t ch : text.View())
    {
        // Tabs are kept or become four blanks, line feeds stay, and other control characters turn
        // into '?'.
        if (ch == L'\t' && !keepTabs)
            replaced += kTabAsBlanks;
        else
            replaced += ch != L'\t' && ch != L'\n' && std::iswcntrl(ch) != 0 ? L'?' : ch;
    }
    return ZoString(replaced);
}
} // namespace

ZoString ZoNormalizeEditInput(ZoString text, bool isHtml, const ZoEditCtrlOptions& options, int room)
{
    // HTML that arrives in HTML view takes the plain path, since its tags are the text being
    // edited there.
    text = isHtml && options.designView ? NormalizeHtml(text, options, room) : NormalizePlainText(text, options, room);
    return ReplaceControlCharacters(text, options.keepTabs);
}

// Each CR LF becomes one ';', and those at the end are dropped: "a", "b" and an empty line give
// "a;b".
ZoString ZoJoinPastedLines(ZoString text, bool isHtml)
{
    if (isHtml)
        text = TidyHtml(text);

    // Going by steps leaves alone the ';' that ends an entity, and the line breaks inside a tag.
    const ZoEditCtrlLexer lexer(text.View(), isHtml ? Syntax::MarkupWithLineBreaks : Syntax::Literal);
    std::wstring joined;
    int lengthBeforeSeparators = 0;
    for (int position = 0; position < lexer.GetLength();)
    {
        if (text.View().substr(position).starts_with(L"\r\n"))
        {
            joined += kPastedLineSeparator;
            position += 2;
            continue;
        }

        const std::wstring_view source = lexer.GetSource(lexer.StepAt(position));
        // A CR or LF on its own ends the text, and what follows it is ignored.
        if (source == L"\r" || source == L"\n")
            return isHtml ? CutHtml(joined, static_cast<int>(joined.size())) : ZoString(joined);

        joined += source;
        position += static_cast<int>(source.size());
        if (source.front() != kPastedLineSeparator)
            lengthBeforeSeparators = static_cast<int>(joined.size());
    }
    joined.resize(lengthBeforeSeparators);
    return ZoString(joined);
}

// Typed text and type-ahead choices both pass through here, so CompleteEntry compares them in the
// same encoding.
ZoString ZoEncodeAsMarkup(ZoString text)
{
    text.XMLEncode(ZoXMLEscape::kQuote | ZoXMLEscape::kControls);
    return text;
}

// Used on the incoming piece and, by InsertAtCaret, on the whole entry. Without validation, or
// without the host's tools, everything is accepted.
bool ZoIsAcceptedEditInput(const ZoString& text, const ZoEditCtrlOptions& options)
{
    if (!options.validateInput)
        return true;
    const IZoStringTools* tools = GetHostStringTools();
    return tools == nullptr || tools->IsValidText(text.c_str());
}
