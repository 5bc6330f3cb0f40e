/*
 * Drives edit models with long runs of pseudo-random edits and checks each step against a second
 * source: a layout made afresh, the steps of the lexer, or plain copies of earlier states. Monkey
 * throws arbitrary input at a model, while Writer edits paragraphs and hands one action in twenty
 * to a Monkey of its own. CompareWithFullLayout has a reference model lay out the same tokens and
 * returns the differences as text. The parameterised tests take a seed that decides both the draws
 * and the options. One further test uses no chance but a table of edits, applied where lines wrap.
 */
#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "core/host/api/IZoImage.h"
#include "tests/ui/edit/model/TestEditModel.h"
#include "ui/controls/ZoClipboard.h"
#include "ui/edit/model/ZoEditCtrlSharedText.h"
#include "ui/edit/model/ZoEditCtrlTag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// MakeText strings these together at random, so its text is often malformed: tags that are opened
// and not closed, a comment without an end, half of a surrogate pair. Neighbours may also join
// into something whole, as "<br" and ">" do.
constexpr const wchar_t* kFragments[] = {L"a",
                                         L"word ",
                                         L"12",
                                         L" ",
                                         L"\r\n",
                                         L"\n",
                                         L"\t",
                                         L"\U0001F600",
                                         L"\xD83D",
                                         L"&",
                                         L"&amp;",
                                         L"<",
                                         L">",
                                         L"<br",
                                         L"<br/>",
                                         L"<br />",
                                         L"<b>",
                                         L"</b>",
                                         L"<i>",
                                         L"</i>",
                                         L"<li>",
                                         L"</li>",
                                         L"<f name=t>",
                                         L"<f hidden=1>",
                                         L"</f>",
                                         L"<a href=\"",
                                         L"</a>",
                                         L"<!--",
                                         L"-->",
                                         L";",
                                         L"</font>",
                                         L"<font size=300>",
                                         L"<font size=-5 color=zz>"};

// Left and Right stand here twice, so each of them is drawn in 2 of 18 cases and the other keys in
// 1 of 18. The letters matter mainly together with Ctrl, which Act adds to a quarter of the
// presses.
constexpr UINT kKeys[] = {VK_LEFT, VK_RIGHT,  VK_LEFT, VK_RIGHT, VK_UP,     VK_DOWN,   VK_PRIOR, VK_NEXT, VK_HOME,
                          VK_END,  VK_DELETE, VK_BACK, VK_TAB,   VK_RETURN, VK_ESCAPE, 'A',      'X',     'V'};

// Does to a model whatever a user, or its owner, might.
class Monkey
{
public:
    // The model is held by reference and must outlive the monkey. The same seed repeats the same
    // sequence of draws.
    Monkey(TestEditModel& model, unsigned seed) : m_model(model), m_random(seed) {}

    void Act()
    {
        // The bounds below are cumulative, so the share of an action is the distance to the bound
        // before it: 45 in 100 for a key, 15 for inserted text, 4 for pasting, 11 for formatting,
        // 10 for undo and redo, 7 for a click, 2 each for new text and a switched view. The
        // remaining 4 start editing again, which Escape, SetText or SwitchView may have ended.
        // Whoever inserts an action must move the later bounds too.
        const int roll = Pick(100);
        if (roll < 45)
            m_model.Press(kKeys[Pick(std::size(kKeys))], {.ctrl = Pick(4) == 0, .shift = Pick(3) == 0});
        else if (roll < 60)
            EXPECT_EQ(m_model.InsertText(MakeText(), {.keepSelected = Pick(2) == 0, .isHtml = Pick(2) == 0}).Fate(),
                      ZoFate::Alive);
        else if (roll < 64)
            Paste();
        else if (roll < 75)
            Format();
        else if (roll < 85)
            m_model.Press(Pick(3) ? 'Z' : 'Y', kCtrl);
        else if (roll < 92)
            Click();
        else if (roll < 94)
            m_model.SetText(MakeText(), ZoEditNotify::IfChanged,
                            Pick(2) == 0 ? ZoEditInput::Markup : ZoEditInput::Plain);
        else if (roll < 96)
            SwitchView();
        else
            m_model.ActivateEditing(ZoEditSelectMode::Keep);
    }

    // Gives x from -20 to 119 and y from -20 to 99. The text rectangle starts at 0,0, so some
    // points lie left of it or above it. The caret test also uses these points for painting.
    ZoPoint PickPoint() { return {Pick(140) - 20, Pick(120) - 20}; }

private:
    // Takes the plain remainder because the standard fixes the numbers of mt19937 but not how a
    // distribution turns them into a range; a seed thus means the same draws with another standard
    // library. The count must not be zero.
    int Pick(std::size_t count) { return static_cast<int>(m_random() % count); }

    ZoString MakeText()
    {
        ZoString text;
        // Counts down to 0 inclusive, so a draw of 0 still adds one fragment and a draw of 7 adds
        // eight. The text is therefore not empty.
        for (int count = Pick(8); count >= 0; --count)
            text += kFragments[Pick(std::size(kFragments))];
        return text;
    }

    void Paste()
    {
        // The two clipboard formats get separately made texts, so they disagree, and the model has
        // to cope with whichever it takes.
        ZoSetClipboardText(MakeText());
        ZoSetClipboardHTML(MakeText());
        EXPECT_EQ(m_model.Paste(), ZoFate::Alive);
    }

    void Format()
    {
        ZoEditCtrlTag font(L"font");
        font.AddAttribute(Pick(2) ? L"size" : L"color", L"150");
        if (Pick(4) == 0)
            EXPECT_EQ(m_model.ApplyTagToSelection(font), ZoFate::Alive);
        else
            m_model.Press("BIU"[Pick(3)], kCtrl);
    }

    void Click()
    {
        // Naming the caret alone can leave a selection between it and the old anchor, as a click
        // with Shift does; naming both ends collapses the selection at the point.
        const ZoSelectionEnds ends = Pick(2) ? ZoSelectionEnds::Caret : ZoSelectionEnds::Both;
        m_model.GetSelection().SetFromPoint(PickPoint(), ends, /*anyPiece=*/Pick(2) == 0);
    }

    void SwitchView()
    {
        // The option is changed directly in the model's options, which by itself does not touch
        // the text. The commit after it makes the model take in its text under the new view, and
        // ends editing.
        m_model.Options().designView = !m_model.Options().designView;
        EXPECT_EQ(m_model.CommitChange(ZoEditCommit::EndEditing, ZoEditNotify::IfChanged), ZoFate::Alive);
    }

    TestEditModel& m_model;
    std::mt19937 m_random;
};

// The parameter is the seed. Three tests share this fixture, and each derives its own options from
// the seed.
class ZoEditCtrlDataRandomTest : public testing::TestWithParam<unsigned>
{
};

// The longest word has eight letters, so two of them with their blanks do not fit into the 16
// characters of a line in the layout test, and lines wrap often.
constexpr std::wstring_view kWords[] = {L"a", L"an", L"lamp", L"dimmer", L"kitchen", L"switched", L"on", L"12"};
// The lone opening and closing tags are there beside the balanced ones: inserted in the middle,
// they can change the format of text far behind the place of the edit.
constexpr std::wstring_view kMarkup[] = {L"<b>",
                                         L"</b>",
                                         L"<i>x</i>",
                                         L"<br />",
                                         L"<li>item</li>",
                                         L"&amp;",
                                         L"<font size=150>big</font>",
                                         L"<f name=t>v</f>",
                                         L"<a href=\"h\">k</a>"};

// Writes and rewrites text of several paragraphs, as a user does: in the middle, at line ends, and by pasting lines.
class Writer
{
public:
    // Writer and monkey start from the same seed but keep separate generators, so the number of
    // draws that the monkey makes does not shift the writer's own sequence.
    Writer(TestEditModel& model, unsigned seed) : m_model(model), m_monkey(model, seed), m_random(seed) {}

    void Act()
    {
        // Bounds the length of the text, since each step of the test lays it out in full once
        // more. The action drawn below then works on the new text.
        if (m_model.GetMarkup().size() > 800)
            m_model.SetText(ZoString(MakeParagraphs()), ZoEditNotify::IfChanged, ZoEditInput::Plain);

        // Cumulative bounds again. Markup is inserted in design view alone; otherwise rolls of 79
        // to 84 fall through to placing the caret, which then gets 16 of 100 rolls instead of 10.
        // Backspace and Delete act where an earlier step left the caret, which is why merely
        // placing it is an action too.
        const int roll = Pick(100);
        if (roll < 30)
            TypeAt(PickPlace(), MakeWords());
        else if (roll < 45)
            TypeAtLineEnd();
        else if (roll < 55)
            m_model.Press(Pick(2) ? VK_BACK : VK_DELETE);
        else if (roll < 63)
            TypeAt(PickPlace(), L"\r\n");
        else if (roll < 71)
            PasteLines();
        else if (roll < 79)
            ReplaceRange();
        else if (roll < 85 && m_model.Options().designView)
            InsertMarkup();
        else if (roll < 95)
            PlaceCaret(PickPlace());
        else
            m_monkey.Act();
    }

    // Also supplies the text that the layout test starts with. At most this makes 7 paragraphs of
    // 12 words with 9 characters each, blank included, and 4 characters of line breaks: 7 * (108 +
    // 4) = 784.
    std::wstring MakeParagraphs()
    {
        std::wstring text;
        for (int count = Pick(6) + 2; count > 0; --count)
            text += MakeWords() + (Pick(3) ? L"\r\n" : L"\r\n\r\n");
        return text;
    }

private:
    int Pick(std::size_t count) { return static_cast<int>(m_random() % count); }

    std::wstring MakeWords()
    {
        std::wstring words;
        for (int count = Pick(12) + 1; count > 0; --count)
            words += std::wstring(kWords[Pick(std::size(kWords))]) + L" ";
        // One text in four loses its trailing blank, so that the next insertion can grow the last
        // word instead of starting a new one. At least one word was added, so there is a character
        // to cut.
        return Pick(4) ? words : words.substr(0, words.size() - 1);
    }

    int PickPlace()
    {
        // Adding 1 to the length makes the end of the text a possible place, and keeps Pick from
        // dividing by zero if the text is empty. The raw offset may fall inside a tag or a
        // surrogate pair; SnapToStep moves it to the beginning of a step, where a caret may stand.
        const ZoString text = m_model.GetTokens().GetText(m_model.GetSelection().GetCaret().GetToken());
        return m_model.MakeLexer(text).SnapToStep(Pick(text.GetLength() + 1));
    }

    void PlaceCaret(int offset)
    {
        // The caret's token can be negative while the model has no tokens, hence the lower bound
        // of 0. Setting both ends to the same position leaves nothing selected.
        const int token = std::max(m_model.GetSelection().GetCaret().GetToken(), 0);
        m_model.GetSelection().Set(m_model.At(offset, token), m_model.At(offset, token));
    }

    void TypeAt(int offset, std::wstring_view text)
    {
        PlaceCaret(offset);
        // Inserting at once makes one change of the whole text, typing makes one per character. A
        // typed line break thus arrives as two insertions, first the carriage return and then the
        // line feed.
        if (Pick(2))
            EXPECT_EQ(m_model.InsertText(ZoString(text)).Fate(), ZoFate::Alive);
        else
            m_model.Type(text);
    }

    // A click right of a line's end puts the caret there.
    void TypeAtLineEnd()
    {
        const std::span<const ZoRect> lines = m_model.GetLayout().GetLines();
        // Pick needs a count above zero, so a layout without lines ends the action here.
        if (lines.empty())
            return;
        const ZoRect& line = lines[Pick(lines.size())];
        // Lines are measured in the layout and a click in the scrolled view, so the scroll offset
        // is taken off. The reference to the line points into the layout and must not be used
        // after the typing below, which changes that layout.
        m_model.GetSelection().SetFromPoint(ZoPoint(line.right - 1, line.Center().y) - m_model.GetScrollOffset(),
                                            ZoSelectionEnds::Both);
        m_model.Type(Pick(3) ? MakeWords() : L"x");
    }

    void PasteLines()
    {
        PlaceCaret(PickPlace());
        // Both formats end with a line break, so the text behind the caret begins a new line after
        // pasting, whichever format the model takes.
        ZoSetClipboardText(ZoString(MakeParagraphs()));
        ZoSetClipboardHTML(ZoString(L"one<br />two<br />"));
        EXPECT_EQ(m_model.Paste(), ZoFate::Alive);
    }

    void ReplaceRange()
    {
        const int token = std::max(m_model.GetSelection().GetCaret().GetToken(), 0);
        // The two places are drawn independently: the caret may come before the anchor, behind it
        // or on it. In the last case nothing is selected, and Delete or the typed words act at the
        // caret.
        m_model.GetSelection().Set(m_model.At(PickPlace(), token), m_model.At(PickPlace(), token));
        if (Pick(2))
            m_model.Press(VK_DELETE);
        else
            m_model.Type(MakeWords());
    }

    void InsertMarkup()
    {
        PlaceCaret(PickPlace());
        EXPECT_EQ(m_model.InsertText(ZoString(kMarkup[Pick(std::size(kMarkup))]), {.isHtml = true}).Fate(),
                  ZoFate::Alive);
    }

    TestEditModel& m_model;
    Monkey m_monkey;
    std::mt19937 m_random;
};

// Whatever differs between the layout that a model kept and one made afresh for the same tokens, one per line.
std::string CompareWithFullLayout(TestEditModel& model, TestEditModel& reference)
{
    // The rectangle is set last because setting it lays out the reference; options and tokens must
    // be in place by then, or the reference would show the previous step. What the reference held
    // before is overwritten, so one reference can serve many comparisons.
    reference.Options() = model.Options();
    reference.GetTokens().CloneFrom(model.GetTokens());
    reference.SetTextRect(model.GetTextRect());

    std::ostringstream differences;
    const ZoEditCtrlLayout& kept = model.GetLayout();
    const ZoEditCtrlLayout& fresh = reference.GetLayout();
    if (kept.GetPieces().size() != fresh.GetPieces().size())
        differences << "pieces: " << kept.GetPieces().size() << " instead of " << fresh.GetPieces().size() << "\n";
    // Goes on after a differing count and compares the pieces that both have, so that the report
    // shows where the layouts part.
    for (int index = 0; index < std::ssize(kept.GetPieces()) && index < std::ssize(fresh.GetPieces()); ++index)
    {
        const ZoEditCtrlTextDrawPiece a = kept.GetPieces()[index];
        const ZoEditCtrlTextDrawPiece b = fresh.GetPieces()[index];
        // The description is both the comparison and the message: a field that is not written here
        // is not compared. Of a font just its presence counts, not which font it is. The format is
        // dereferenced, so each piece must have one.
        const auto describe = [](const ZoEditCtrlTextDrawPiece& piece) {
            std::ostringstream text;
            text << int(piece.ch) << "/" << int(piece.ch2) << " token " << piece.token << " offset " << piece.offset
                 << " tag " << piece.tagPosition << " line " << piece.line << " x " << piece.x << " size "
                 << piece.width << "x" << piece.height << " flags " << piece.flags << " colour "
                 << piece.format->GetColor() << (piece.format->IsUnderlined() ? " underlined" : "")
                 << (piece.format->GetFont() ? " own font" : "");
            return text.str();
        };
        if (describe(a) != describe(b))
            differences << "piece " << index << ": " << describe(a) << " instead of " << describe(b) << "\n";
    }

    // Copied into vectors because std::span has no comparison operator.
    const std::vector<ZoRect> keptLines(kept.GetLines().begin(), kept.GetLines().end());
    const std::vector<ZoRect> freshLines(fresh.GetLines().begin(), fresh.GetLines().end());
    if (keptLines != freshLines)
        differences << "lines: " << keptLines.size() << " instead of " << freshLines.size() << " or moved\n";

    // A click anywhere lands where it would on the fresh layout.
    for (const ZoPoint point : {ZoPoint(3, 2), ZoPoint(5 * TestEditModel::kCell, 3 * TestEditModel::kLine + 4),
                                ZoPoint(15 * TestEditModel::kCell, 5 * TestEditModel::kLine + 9)})
    {
        // The points count from the start of the layout, not of the view, since the model may have
        // scrolled while the reference has not.
        constexpr ZoEditHitOptions kInLayout{.addScroll = false, .snap = true};
        const ZoEditCtrlPosition a(model, point, kInLayout);
        const ZoEditCtrlPosition b(reference, point, kInLayout);
        if (a.GetToken() != b.GetToken() || a.GetOffset() != b.GetOffset())
            differences << "click at " << point.x << "," << point.y << ": " << a.GetOffset() << " instead of "
                        << b.GetOffset() << "\n";
    }

    for (const ZoEditCtrlPosition& end : {model.GetSelection().GetCaret(), model.GetSelection().GetAnchor()})
    {
        // A position belongs to one model, so the same token and offset are looked up again in the
        // reference. Its own selection plays no part.
        const ZoEditCaretPlace a = end.GetCaretX();
        const ZoEditCaretPlace b = ZoEditCtrlPosition(reference, end.GetToken(), end.GetOffset()).GetCaretX();
        if (a.x != b.x || a.line != b.line)
            differences << "caret at " << end.GetOffset() << ": " << a.x << "," << a.line << " instead of " << b.x
                        << "," << b.line << "\n";
    }
    return differences.str();
}
} // namespace

TEST_P(ZoEditCtrlDataRandomTest, KeepsTheLayoutThatAFullLayoutWouldMake)
{
    const unsigned seed = GetParam();
    // Odd seeds use design view, and seeds 2, 3, 6 and 7 show field labels. Seed 6 also runs from
    // right to left, without design view.
    const ZoEditCtrlOptions options{
        .multiLine = true, .designView = (seed & 1) != 0, .fieldLabels = (seed & 2) != 0, .rightToLeft = seed == 6};
    TestEditModel model(options, {16, 6});
    TestEditModel reference(options, {16, 6});
    Writer writer(model, seed);
    model.SetText(ZoString(writer.MakeParagraphs()), ZoEditNotify::Never, ZoEditInput::Plain);
    model.ActivateEditing();

    for (int step = 0; step < 600; ++step)
    {
        writer.Act();
        // Lays out again only if the action left the layout outdated. Doing so at each step could
        // replace the layout that the model kept, which is the one to be compared.
        if (!model.GetLayout().IsCurrent())
            model.SetTextRect(model.GetTextRect());
        const std::string differences = CompareWithFullLayout(model, reference);
        ASSERT_EQ(differences, "") << "step " << step << " in " << testing::PrintToString(model.GetState());
    }
}

// A change is laid out again from the line before it until the new lines meet the old ones. Each edit of the table,
// at each place where lines wrap and at either end, leaves the layout that a full one makes.
TEST(ZoEditCtrlLayoutAgainTest, EveryEditAtTheWrapPointsLeavesTheLayoutThatAFullLayoutWouldMake)
{
    struct Text
    {
        std::wstring markup;
        bool designView;
    };
    // Thirty letters fill more than two lines of 12 characters, so this word cannot be kept whole
    // by wrapping before it.
    const std::wstring longWord(30, L'w');
    const std::wstring prose = L"the kitchen lamp is on and the dimmer in the hall is at 12 while an old lamp "
                               L"switched off a moment ago, and the lamp by the door waits for the evening ";
    const std::wstring withLongWord = L"a " + longWord + L" b cc " + longWord + L"d ee fff gggg hh i";
    const std::wstring withBreaks = prose + L"\nshort\n\n" + prose;
    const std::wstring marked = L"the <b>kitchen lamp</b> is on &amp; the <font size=150>dimmer</font> in the hall "
                                L"is <i>at 12</i> while<br />an <f name=t>old</f> lamp <li>switched off</li> a "
                                L"moment ago, and <a href=\"h\">the lamp by the door</a> waits";
    // Wider letters, with which a word may already be wider than a line when it has to wrap.
    const std::wstring mixedSizes = L"a bb <font size=150>cccccc</font>ddd ee <font size=300>ff</font>ggggggg h "
                                    L"<font size=150>iiiiiii</font>jj k <font size=250>l</font>mmmmmmmmm n o";
    const Text texts[] = {
        {prose, false}, {withLongWord, false}, {withBreaks, false}, {marked, true}, {mixedSizes, true}};

    // The edit acts at the caret that the loop below has placed; the name serves the failure
    // message.
    struct Edit
    {
        const char* what;
        std::function<void(TestEditModel&)> apply;
    };
    const Edit edits[] = {
        {"a letter", [](TestEditModel& model) { EXPECT_EQ(model.InsertText(L"x").Fate(), ZoFate::Alive); }},
        {"a blank", [](TestEditModel& model) { EXPECT_EQ(model.InsertText(L" ").Fate(), ZoFate::Alive); }},
        {"a word longer than a line",
         [&](TestEditModel& model) { EXPECT_EQ(model.InsertText(ZoString(longWord)).Fate(), ZoFate::Alive); }},
        {"a line break", [](TestEditModel& model) { EXPECT_EQ(model.InsertText(L"\r\n").Fate(), ZoFate::Alive); }},
        {"markup",
         [](TestEditModel& model) {
             EXPECT_EQ(model.InsertText(L"<b>bold</b> ", {.isHtml = true}).Fate(), ZoFate::Alive);
         }},
        {"Backspace", [](TestEditModel& model) { model.Press(VK_BACK); }},
        {"Delete", [](TestEditModel& model) { model.Press(VK_DELETE); }},
        {"a deleted range", [](TestEditModel& model) {
             // The end is a copy of the caret, so moving it leaves the selection alone until Set.
             // Fifteen characters are more than a line of 12 holds, so the deleted range reaches
             // across a wrap.
             ZoEditCtrlPosition end = model.GetSelection().GetCaret();
             for (int step = 0; step < 15; ++step)
                 end.MoveChar(1);
             model.GetSelection().Set(end, model.GetSelection().GetCaret());
             model.Press(VK_DELETE);
         }}};

    for (const Text& text : texts)
    {
        const ZoEditCtrlOptions options{.multiLine = true, .designView = text.designView};
        TestEditModel reference(options, {12, 6});

        // The places: either end, and each line's first character and the one after it (Backspace there deletes the
        // character before a line's start).
        std::vector<int> places;
        {
            TestEditModel model(options, {12, 6});
            model.SetText(ZoString(text.markup), ZoEditNotify::Never, ZoEditInput::Markup);
            int line = -1;
            for (const ZoEditCtrlTextDrawPiece& piece : model.GetLayout().GetPieces())
            {
                if (piece.line != std::exchange(line, piece.line) && piece.offset >= 0)
                    places.insert(places.end(), {piece.offset, piece.offset + 1});
            }
            places.push_back(static_cast<int>(text.markup.size()));
        }

        for (const int place : places)
        {
            for (const Edit& edit : edits)
            {
                // A new model for each edit, so that edits do not add up and the offsets found
                // above still hold.
                TestEditModel model(options, {12, 6});
                model.SetText(ZoString(text.markup), ZoEditNotify::Never, ZoEditInput::Markup);
                model.ActivateEditing(ZoEditSelectMode::Keep);
                const ZoString markup = model.GetTokens().GetText(0);
                // A place may be one past the text, or inside a tag when it is the character after
                // a line's first. Clamping and snapping turn it into a valid caret offset.
                const int offset = model.MakeLexer(markup).SnapToStep(std::clamp(place, 0, markup.GetLength()));
                model.GetSelection().Set(model.At(offset), model.At(offset));

                edit.apply(model);
                if (!model.GetLayout().IsCurrent())
                    model.SetTextRect(model.GetTextRect());
                ASSERT_EQ(CompareWithFullLayout(model, reference), "")
                    << edit.what << " at " << offset << " in " << testing::PrintToString(text.markup);
            }
        }
    }
}

TEST_P(ZoEditCtrlDataRandomTest, CaretAndAnchorStayBetweenTheStepsOfTheText)
{
    const unsigned seed = GetParam();
    // Odd seeds have several lines, and seeds 2, 3, 6 and 7 use design view. Seed 3 keeps tabs,
    // seed 5 runs from right to left, and seeds 6 and 7 limit the length to 30.
    TestEditModel model({.multiLine = (seed & 1) != 0,
                         .designView = (seed & 2) != 0,
                         .fieldLabels = true,
                         .rightToLeft = seed == 5,
                         .maxLength = seed >= 6 ? 30 : -1,
                         .keepTabs = seed == 3},
                        {12, 4});
    // The choices begin with texts that the fragments "a" and "word " can produce, and the
    // separator is a fragment too, so type-ahead offers turn up during the run. One choice
    // contains a character that markup must escape.
    model.SetChoices({L"a<b", L"word play"}, L";");
    model.ActivateEditing();
    const ZoBoundaryPtr<IZoImage> canvas = CreateHostImage(model.GetTextRect().Size());
    canvas->SetClipRect(canvas->GetRect());

    Monkey monkey(model, seed);
    for (int step = 0; step < 4000; ++step)
    {
        monkey.Act();
        // The checks come before the caret is updated and the text painted, so a misplaced end or
        // an outdated layout is reported before either uses it. The picture itself is not
        // compared.
        ASSERT_TRUE(model.IsBetweenSteps(model.GetSelection().GetCaret())) << "step " << step;
        ASSERT_TRUE(model.IsBetweenSteps(model.GetSelection().GetAnchor())) << "step " << step;
        ASSERT_TRUE(model.GetLayout().IsCurrent()) << "step " << step;
        model.UpdateCaret();
        model.GetLayout().PaintText(*canvas, monkey.PickPoint());
    }
}

// The states share the blocks of text that a change left alone. A block changed in place, or shared where the texts
// differ, shows as a state that reads otherwise than it did when it was committed: the history is kept here once more
// as plain copies of every state, and each undo and redo is compared with them.
TEST_P(ZoEditCtrlDataRandomTest, UndoAndRedoRestoreEveryStateOfALongTextAsItWas)
{
    const unsigned seed = GetParam();
    TestEditModel model({.multiLine = true, .designView = (seed & 1) != 0}, {40, 6});
    std::mt19937 random(seed);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };

    // Several blocks' worth, so that edits land in the first, the middle and the last of them and on their edges.
    std::wstring paragraphs;
    while (paragraphs.size() < 4 * ZoEditCtrlSharedText::kBlockLength)
        paragraphs += std::wstring(kWords[pick(std::size(kWords))]) + (pick(8) ? L" " : L"\r\n");
    model.SetText(ZoString(paragraphs), ZoEditNotify::IfChanged, ZoEditInput::Plain);
    model.ActivateEditing(ZoEditSelectMode::Keep);

    // The markup of each state, and the markup with the caret and the anchor marked.
    std::vector<std::pair<std::wstring, std::wstring>> history{{model.GetMarkup(), model.GetState()}};
    // Index of the state that the model should hold now; undo and redo move it by one.
    std::size_t current = 0;
    const auto record = [&] {
        // An edit may leave the text as it was, such as "on" typed over a selected "on", and then
        // adds no state.
        if (model.GetMarkup() == history[current].first)
            return;
        // A new change discards what could be redone. With five states and the third one current,
        // two are dropped and the new one becomes the fourth.
        history.resize(current + 1);
        history.emplace_back(model.GetMarkup(), model.GetState());
        current = history.size() - 1;
    };
    const auto place = [&] {
        const ZoString text = model.GetTokens().GetText(0);
        return model.At(model.MakeLexer(text).SnapToStep(pick(text.GetLength() + 1)));
    };

    for (int step = 0; step < 400; ++step)
    {
        // Three rolls in ten type, two delete and three undo. The rest redo, as do the undo rolls
        // when nothing can be undone; if there is nothing to redo either, the step changes
        // nothing.
        const int roll = pick(10);
        if (roll < 3)
        {
            // Typed at a place, or over a selection, which may leave the text as long as it was.
            if (pick(2))
                model.GetSelection().MoveTo(place(), ZoSelectionEnds::Both);
            else
                model.GetSelection().Set(place(), place());
            const std::wstring_view word = kWords[pick(std::size(kWords))];
            EXPECT_EQ(model.InsertText(ZoString(pick(3) ? word : std::wstring(word) + L"\r\n")).Fate(), ZoFate::Alive);
            record();
        }
        else if (roll < 5)
        {
            // Both places may coincide. Delete then removes what follows the caret, or nothing at
            // the end of the text, which record() passes over.
            model.GetSelection().Set(place(), place());
            model.Press(VK_DELETE);
            record();
        }
        else if (roll < 8 && model.CanUndo())
        {
            EXPECT_EQ(model.Undo(), ZoFate::Alive);
            --current;
            // The oldest state comes back with all its text selected.
            if (current == 0)
                ASSERT_EQ(model.GetMarkup(), history[0].first) << "undo at step " << step;
            else
                ASSERT_EQ(model.GetState(), history[current].second) << "undo at step " << step;
        }
        else if (model.CanRedo())
        {
            EXPECT_EQ(model.Redo(), ZoFate::Alive);
            ++current;
            ASSERT_EQ(model.GetState(), history[current].second) << "redo at step " << step;
        }
        // Holds while the model keeps its whole history. If it dropped its oldest states, CanUndo
        // would turn false with current still above 0, so a longer run has to stay within the
        // limit of the history.
        ASSERT_EQ(model.CanUndo(), current > 0) << "step " << step;
        ASSERT_EQ(model.CanRedo(), current + 1 < history.size()) << "step " << step;
    }
}

// The upper bound is exclusive: the seeds are 0 to 7. The tests tie options to particular seeds,
// up to 6 and above, so a shorter range would silently drop those options.
INSTANTIATE_TEST_SUITE_P(Seeds, ZoEditCtrlDataRandomTest, testing::Range(0u, 8u));
