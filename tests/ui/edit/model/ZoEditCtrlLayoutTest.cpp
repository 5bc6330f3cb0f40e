/*
 * Checks how an edit model's text becomes pieces on lines, and how those are painted. The layout
 * tests set a state and then read pieces, lines or caret places, with sizes counted in the model's
 * fixed cells and line heights. The painting tests draw into an image and look for primary colours
 * cell by cell, so they need no stored picture. The last test edits a long text and reads which
 * band of it was laid out again.
 */
#include "ui/edit/model/ZoEditCtrlLayout.h"
#include "core/containers/ZoOwnership.h"

#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "core/host/api/IZoFont.h"
#include "core/host/api/IZoImage.h"
#include "tests/ui/edit/TestSpellChecker.h"
#include "tests/ui/edit/model/TestEditModel.h"
#include "ui/window/ZoFontDescriptor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
constexpr int kCell = TestEditModel::kCell;
constexpr int kLine = TestEditModel::kLine;
constexpr ZoPoint kMouseAway(-50, -50);

// These are pixel values, with alpha on top and red in bits 16 to 23. RGB() puts red in the lowest
// byte, so the two forms can't be swapped.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

// The model's text, painted in blue on white; selected in black on green, and a hovered link in red.
class Painting
{
public:
    // The text is painted here, once, so the model must have its state before a Painting is made;
    // later changes don't show in it. A zero clip stands for the whole canvas.
    explicit Painting(TestEditModel& model, ZoPoint mouse = kMouseAway, const ZoRect& clip = {})
        : m_canvas(CreateHostImage(model.GetTextRect().Size()))
    {
        model.Colors() = {.text = RGB(0, 0, 255),
                          .selectedText = RGB(0, 0, 0),
                          .linkHighlight = RGB(255, 0, 0),
                          .selectionBackground = RGB(0, 255, 0)};
        m_canvas->Fill(RGB(255, 255, 255), kOpaque);
        m_canvas->SetClipRect(clip.IsZero() ? m_canvas->GetRect() : clip);
        model.GetLayout().PaintText(*m_canvas, mouse);
    }

    // One character for each of the first line's first cells: 'x' where ink of that primary colour shows.
    std::string FindInk(std::uint32_t color, int cells) const
    {
        std::string found(cells, '.');
        for (int x = 0; x < cells * kCell; ++x)
        {
            for (int y = 0; y < kLine; ++y)
            {
                const std::uint32_t pixel = m_canvas->GetPixel(x, y);
                // White holds all three primaries and would pass the mask for each, so it is ruled
                // out by name. Blue ink blended with white keeps its full blue channel and still
                // counts.
                if ((pixel & color) == color && pixel != 0xFFFFFFFF)
                    found[x / kCell] = 'x';
            }
        }
        return found;
    }

private:
    ZoBoundaryPtr<IZoImage> m_canvas;
};
} // namespace

TEST(ZoEditCtrlLayoutTest, RendersMarkupAsPiecesOnLines)
{
    // In the expected text a slash parts two lines. The box is 12 cells wide: "one two " takes 8
    // and "three" would make 13, so it wraps whole, while a word of 15 letters is cut after 12.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L"*"},
        {L"a<br />b", L"a\n/b*"},
        {L"<f hidden=1>abc</f>x", L"x*"},
        {L"<f name=Title>x</f>", L"x*   title *"},
        {L"<f name=Title type=Text>x</f></f>", L"x*   text **"},
        {L"<li>item</li></li>", L"   \u25CFitem\n/*"},
        {L"one two three four", L"one two /three four*"},
        {L"ab cdefghijklmnopq", L"ab /cdefghijklmn/opq*"},
    };
    for (const auto& [markup, shown] : cases)
    {
        TestEditModel model({.multiLine = true, .designView = true, .fieldLabels = true}, {12, 6});
        model.SetState(markup);
        EXPECT_EQ(model.GetShownLines(), shown) << markup;
    }
}

TEST(ZoEditCtrlLayoutTest, HtmlViewShowsTheMarkupItselfAndASingleLineNeverWraps)
{
    // The ten characters of markup are far wider than the four cells, yet must stay on one line.
    TestEditModel model({}, {4, 1});
    model.SetState(L"<b>a b</b>");
    EXPECT_EQ(model.GetShownLines(), L"<b>a b</b>");
    EXPECT_EQ(model.GetLayout().GetLines().size(), 1u);
}

TEST(ZoEditCtrlLayoutTest, ASurrogatePairIsOnePieceInBothViews)
{
    for (const bool designView : {false, true})
    {
        TestEditModel model({.designView = designView});
        model.SetState(L"\U0001F600a");
        // U+1F600 is stored as D83D DE00, so the piece holds the low half in ch2 and the next
        // piece starts at offset 2.
        EXPECT_EQ(model.GetLayout().GetPieces()[0].ch2, 0xDE00);
        EXPECT_EQ(model.GetLayout().GetPieces()[1].offset, 2);
    }
}

TEST(ZoEditCtrlLayoutTest, TheInnermostFontWinsForEachAttribute)
{
    TestEditModel model({.multiLine = true, .designView = true});
    // The inner font sets only a size, so "x" still takes its red from the outer one. The tags
    // around "z" are never closed and apply all the same.
    model.SetState(L"<font color=0xFF0000><b><font size=200%>x</font>y</b></font><u><i>z");
    const auto pieces = model.GetLayout().GetPieces();
    const auto describe = [&](int index) {
        ZoFontDescriptor descriptor;
        pieces[index].format->GetFont()->GetDescriptor(descriptor);
        return descriptor;
    };

    EXPECT_EQ(pieces[0].format->GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(pieces[1].format->GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(pieces[2].format->GetColor(), kEditColorUnset);
    EXPECT_EQ(describe(1).weight, ZoFontDescriptor::kBoldWeight);
    EXPECT_TRUE(describe(2).italic);
    EXPECT_TRUE(pieces[2].format->IsUnderlined());
    EXPECT_EQ(pieces[1].height, kLine);
    // "x" at 200% makes the whole line twice as high, although "y" beside it keeps the normal
    // height.
    EXPECT_EQ(model.GetLayout().GetLines()[0].Height(), 2 * kLine);
}

TEST(ZoEditCtrlLayoutTest, RightToLeftTextStartsAtTheRightEdgeAndWraps)
{
    TestEditModel model({.multiLine = true, .rightToLeft = true}, {5, 6});
    model.SetState(L"abc defghij");
    EXPECT_EQ(model.GetShownLines(), L"abc /defgh/ij");
    // Offset 4 is "d", the first letter of the second line, so it fills the rightmost of the five
    // cells. The caret after it stands at its left edge, and a click just inside that edge gives 5
    // for the same reason.
    EXPECT_EQ(model.GetLayout().GetPieces()[4].x, 4 * kCell);
    EXPECT_EQ(model.At(5).GetCaretX().x, 4 * kCell);
    EXPECT_EQ(ZoEditCtrlPosition(model, {4 * kCell + 1, kLine + 1}, kHitNearest).GetOffset(), 5);
}

TEST(ZoEditCtrlLayoutTest, CentresASingleLineBothWays)
{
    TestEditModel model({.centred = true});
    model.SetState(L"ab");
    // Ten cells less two leave 4 on each side, and the 10 spare pixels of height leave 5 above.
    model.SetTextRect({0, 0, 10 * kCell, kLine + 10});
    EXPECT_EQ(model.GetLayout().GetPieces()[0].x, 4 * kCell);
    EXPECT_EQ(model.GetLayout().GetLines()[0].top, 5);
}

TEST(ZoEditCtrlLayoutTest, PaintsTheSelectionOnlyWhileEditing)
{
    TestEditModel model;
    // The selection runs from ^ to the caret at |, here cells 1 and 2. Cell 4 lies past the text
    // and shows no ink.
    model.SetState(L"M^MM|M");
    EXPECT_EQ(Painting(model).FindInk(kGreen, 5), ".xx..");
    EXPECT_EQ(Painting(model).FindInk(kBlue, 5), "x..x.");

    ASSERT_EQ(model.EndEditing(), ZoFate::Alive);
    EXPECT_EQ(Painting(model).FindInk(kGreen, 5), ".....");
}

TEST(ZoEditCtrlLayoutTest, HighlightsTheWholeLinkUnderTheMouse)
{
    TestEditModel model({.designView = true});
    // The first link covers cells 0 and 1 in two formats and must light up as one, without the
    // separate link in cell 3.
    model.SetState(L"<a>M<b>M</b></a>M<a>M</a><f name=website>M</f>");
    EXPECT_EQ(Painting(model, {2, 5}).FindInk(kRed, 5), "xx...");
    EXPECT_EQ(Painting(model, {2 * kCell + 2, 5}).FindInk(kRed, 5), ".....");
    EXPECT_EQ(Painting(model, {4 * kCell + 2, 5}).FindInk(kRed, 5), ".....") << "a web site is a link only with Ctrl";
    EXPECT_TRUE(model.GetLayout().GetPieces()[4].IsLink(/*ctrlDown=*/true));
}

TEST(ZoEditCtrlLayoutTest, ChecksTheSpellingOfPaintedWordsOncePerLayout)
{
    TestSpellChecker checker;
    TestEditModel model({.multiLine = true});
    model.SetState(L"good bda 12\nhidden");
    // The model only borrows the checker, which is declared first and so outlives it.
    model.SetSpellChecker(ZoOwnedPtr<ISpellChecker>(&checker, ZoOwnership::Borrowed));
    const ZoRect firstLine(0, 0, 40 * kCell, kLine);

    EXPECT_EQ(Painting(model, kMouseAway, firstLine).FindInk(kRed, 11), ".....xxx...");
    EXPECT_EQ(Painting(model, kMouseAway, firstLine).FindInk(kRed, 11), ".....xxx...");
    // The number is not asked about, nor is "hidden", which lies below the clip. The second
    // painting adds no question, since the answers are kept with the layout.
    EXPECT_THAT(checker.GetAskedWords(), testing::ElementsAre(L"good", L"bda"));

    model.OnSpellCheckerUpdate();
    const Painting again(model, kMouseAway, firstLine);
    // The update drops the kept answers, so the same two words are asked again: 2 + 2.
    EXPECT_EQ(checker.GetAskedWords().size(), 4u);
}

// However long the paragraph, a key lays out again only the lines about it: from the line before its own to where the
// new lines meet the old ones, which in text without a period comes within a few lines.
TEST(ZoEditCtrlLayoutTest, AKeyInALongParagraphLaysOutOnlyTheLinesAboutIt)
{
    constexpr std::wstring_view kWords[] = {L"a", L"lamp", L"is", L"dimmed", L"in", L"the", L"kitchen", L"hall"};
    for (const bool designView : {false, true})
    {
        std::wstring text = designView ? L"<b>switched</b> " : L"";
        for (unsigned index = 0; text.size() < 20'000; ++index)
            text += std::wstring(kWords[(index * 7 + index / 5) % std::size(kWords)]) + L" ";

        TestEditModel model({.multiLine = true, .designView = designView}, {40, 6});
        model.SetText(ZoString(text), ZoEditNotify::Never, ZoEditInput::Markup);
        model.ActivateEditing(ZoEditSelectMode::Keep);
        const int middle = static_cast<int>(text.size()) / 2;

        // The unary plus turns each lambda into a plain function pointer, which gives both pairs
        // the same type.
        for (const auto& [what, edit] :
             {std::pair(
                  "a letter", +[](TestEditModel& edited) { EXPECT_EQ(edited.InsertText(L"x").Fate(), ZoFate::Alive); }),
              {"Backspace", +[](TestEditModel& edited) { edited.Press(VK_BACK); }}})
        {
            // Backspace works on the text that the letter was typed into, so the caret is put back
            // to the middle before each edit.
            model.GetSelection().Set(model.At(middle), model.At(middle));
            // Taken before the edit; the bounds below apply this line number to the new lines.
            const int caretLine = model.GetSelection().GetCaret().GetCaretX().line;
            edit(model);

            const ZoEditCtrlLayout::Damage& damage = model.GetLayout().GetDamage();
            EXPECT_FALSE(damage.all) << what << (designView ? " in design view" : "");
            EXPECT_GE(damage.top, model.GetLayout().GetLines()[caretLine - 1].top) << what;
            EXPECT_LE(damage.bottom, model.GetLayout().GetLines()[caretLine + 4].bottom) << what;
        }
    }
}
