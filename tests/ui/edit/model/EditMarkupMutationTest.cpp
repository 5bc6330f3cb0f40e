// Damaged markup, as a stored setting, an assigned text or HTML pasted from another program may hold it. The lexer, the
// markup reader and the model may read it as they like, but every step, stop and position stays inside the text and on
// the beginning of a step, and what comes out stays within a bound of what went in.

#include "tests/support/Mutator.h"
#include "tests/ui/edit/model/TestEditModel.h"
#include "ui/edit/model/ZoEditCtrlInput.h"
#include "ui/edit/model/ZoEditCtrlMarkupReader.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr ZoEditCtrlLexer::Syntax kSyntaxes[] = {ZoEditCtrlLexer::Syntax::Literal, ZoEditCtrlLexer::Syntax::Markup,
                                                 ZoEditCtrlLexer::Syntax::MarkupWithLineBreaks};

Mutator MakeMarkupMutator()
{
    return Mutator({
        L"<b>Movie <i>night</i></b><br />&amp; <u>caf\u00e9</u> <font size=\"150\" color=\"#ff0000\">big</font>",
        L"<li><f name=\"Artist\" hidden=1>Abba</f>; <f name=t></f></li><li>\U0001F4A1 &lt;&gt;&quot;</li>",
        L"<a href=\"http://localhost/?a=1&amp;b=2\">link</a>\r\n<br>line\n<BR/>x</B></i>",
        L"<html><head><style>p{}</style></head><body><!--StartFragment--><p class=x><span style=\"a:b\">"
        L"one&nbsp;two</span></p><table><tr><td>c</td></tr></table><!--EndFragment--></body></html>",
    });
}

// Whether each offset of the text is where a step begins, as a walk from its start finds them.
std::vector<bool> WalkSteps(const ZoEditCtrlLexer& lexer, std::wstring_view text)
{
    std::vector<bool> begins(text.size() + 1);
    for (int offset = 0; offset < lexer.GetLength();)
    {
        const ZoEditCtrlStep step = lexer.StepAt(offset);
        EXPECT_EQ(step.begin, offset);
        EXPECT_GT(step.end, offset);
        EXPECT_LE(step.end, lexer.GetLength());
        if (!step.name.empty())
        {
            EXPECT_GE(step.name.data(), text.data());
            EXPECT_LE(step.name.data() + step.name.size(), text.data() + text.size());
        }
        begins[static_cast<std::size_t>(offset)] = true;
        offset = std::max(step.end, offset + 1);
    }
    begins.back() = true;
    return begins;
}

// Stops and visible text keep to the steps.
void CheckLexer(const ZoString& text, ZoEditCtrlLexer::Syntax syntax, Mutator& mutator)
{
    const ZoEditCtrlLexer lexer(text.View(), syntax);
    const int length = lexer.GetLength();
    const std::vector<bool> begins = WalkSteps(lexer, text.View());
    const auto isBegin = [&](int offset) { return offset >= 0 && offset <= length && begins[offset]; };

    for (int probe = 0; probe < 4; ++probe)
    {
        const int offset = mutator.Below(length + 5) - 2;
        const int snapped = lexer.SnapToStep(offset);
        ASSERT_TRUE(isBegin(snapped)) << offset << " snaps to " << snapped;
        for (const auto fieldEnd : {ZoEditCtrlLexer::FieldEnd::Stop, ZoEditCtrlLexer::FieldEnd::Pass})
        {
            const int next = lexer.NextStop(snapped, fieldEnd);
            ASSERT_TRUE(isBegin(next) && (next > snapped || snapped == length)) << snapped << " goes on to " << next;
            const int previous = lexer.PreviousStop(snapped, fieldEnd);
            ASSERT_TRUE(isBegin(previous) && (previous < snapped || snapped == 0))
                << snapped << " back to " << previous;
        }
    }

    std::vector<int> sources;
    const ZoString visible = lexer.GetVisibleText(&sources);
    ASSERT_EQ(std::ssize(sources), visible.GetLength() + 1);
    ASSERT_EQ(sources.back(), length);
    for (std::size_t at = 0; at < sources.size(); ++at)
        ASSERT_TRUE(isBegin(sources[at]) && (at == 0 || sources[at - 1] <= sources[at])) << at << ": " << sources[at];
}

// A walk ends, and its open tags are no more than its steps; a range of markup is bounded by the text around it.
void CheckReader(const ZoString& text, bool designView, Mutator& mutator)
{
    ZoEditCtrlMarkupReader reader(designView);
    int steps = 0;
    for (int position = 0; position < text.GetLength(); ++steps)
    {
        const int before = position;
        const ZoEditCtrlMarkupEvent event = reader.ReadChar(text.View(), position);
        ASSERT_EQ(event.step.begin, before);
        ASSERT_GT(position, before);
        ASSERT_LE(position, text.GetLength());
        ASSERT_LE(std::ssize(reader.GetOpenTags()), steps + 1);
    }

    const int start = mutator.Below(text.GetLength() + 1);
    const int end = start + mutator.Below(text.GetLength() - start + 1);
    const ZoString range = ZoEditCtrlMarkupReader(designView).GetRangeMarkup(text.View(), start, end);
    // The open tags again, the range, and a closing tag of at most three more characters for each of them.
    ASSERT_LE(range.GetLength(), 5 * text.GetLength()) << start << ".." << end;
}

// The model takes the text as an owner or a paste gives it, and the user moves about in it.
void CheckModel(const ZoString& text, bool designView, bool multiLine, ZoEditInput input, Mutator& mutator)
{
    TestEditModel model({.multiLine = multiLine, .designView = designView, .fieldLabels = true}, {12, 4});
    const auto checkSelection = [&](const char* after) {
        ASSERT_TRUE(model.IsBetweenSteps(model.GetSelection().GetCaret())) << after;
        ASSERT_TRUE(model.IsBetweenSteps(model.GetSelection().GetAnchor())) << after;
        ASSERT_TRUE(model.GetLayout().IsCurrent()) << after;
    };

    model.SetText(text, ZoEditNotify::IfChanged, input);
    model.ActivateEditing(mutator.Below(2) ? ZoEditSelectMode::SelectAll : ZoEditSelectMode::Keep);
    checkSelection("setting the text");

    model.GetSelection().SetFromPoint({mutator.Below(140) - 20, mutator.Below(60) - 10}, ZoSelectionEnds::Both);
    model.Press(VK_RIGHT, kShift);
    model.Press(VK_DOWN, kShift);
    checkSelection("selecting");

    // As Paste does with HTML in design view, and with plain text otherwise.
    EXPECT_EQ(model.InsertText(multiLine ? text : ZoJoinPastedLines(text, designView), {.isHtml = designView}).Fate(),
              ZoFate::Alive);
    checkSelection("pasting");
    model.Press(VK_LEFT, kCtrl);
    model.Press(VK_BACK);
    checkSelection("deleting");
    EXPECT_EQ(model.Undo(), ZoFate::Alive);
    checkSelection("undoing");

    // Encoding plain text as markup at most makes each character an entity of six.
    const int bound = 6 * 2 * text.GetLength() + 16;
    for (const ZoEditTextForm form : {ZO_TEXT_PLAIN, ZO_TEXT_MARKUP, ZO_TEXT_MARKUP_BALANCED})
    {
        ASSERT_LE(model.GetText(ZoEditTextPart::Whole, form).GetLength(), bound) << form;
        ASSERT_LE(model.GetText(ZoEditTextPart::Selection, form).GetLength(), bound) << form;
    }
}
} // namespace

TEST(Mutation, EditMarkupLexerAndReader)
{
    Mutator mutator = MakeMarkupMutator();
    for (int round = 0; round < Mutator::GetRounds(); ++round)
    {
        const ZoString text = mutator.Next();
        for (const ZoEditCtrlLexer::Syntax syntax : kSyntaxes)
        {
            CheckLexer(text, syntax, mutator);
            ASSERT_FALSE(HasFailure()) << text.c_str();
        }
        for (const bool designView : {true, false})
        {
            CheckReader(text, designView, mutator);
            ASSERT_FALSE(HasFailure()) << text.c_str();
        }
    }
}

TEST(Mutation, EditMarkupInTheModel)
{
    Mutator mutator = MakeMarkupMutator();
    for (int round = 0; round < Mutator::GetRounds(); ++round)
    {
        const ZoString text = mutator.Next();
        CheckModel(text, /*designView=*/(round & 1) != 0, /*multiLine=*/(round & 2) != 0,
                   (round & 4) != 0 ? ZoEditInput::Markup : ZoEditInput::Plain, mutator);
        ASSERT_FALSE(HasFailure()) << text.c_str();
    }
}
