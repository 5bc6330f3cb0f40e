/*
 * Checks caret movement, deletion and hit testing on an edit model. Most tests are tables of a
 * state, a key and the state that must follow, written as text with marks for the caret and the
 * other end of the selection. The rest ask positions directly for their offset or caret place, and
 * the last one works on a text split into several tokens. Lines are those of the layout, so the
 * model's width decides what the line keys do.
 */
#include "ui/edit/model/ZoEditCtrlPosition.h"

#include "tests/ui/edit/model/TestEditModel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
constexpr int kCell = TestEditModel::kCell;
constexpr int kLine = TestEditModel::kLine;

struct KeyCase
{
    // | is the caret and ^ the fixed end of the selection. Without ^ nothing is selected.
    std::wstring before;
    UINT key;
    ZoEditModifiers modifiers;
    std::wstring after;
};

void ExpectKeys(const ZoEditCtrlOptions& options, std::initializer_list<KeyCase> cases)
{
    for (const KeyCase& keyCase : cases)
    {
        // Each case gets a fresh model. At 8 cells wide, "one two " fills the first line and
        // "three" starts the second, which the cases on shown lines rely on.
        TestEditModel model(options, {8, 6});
        model.SetState(keyCase.before);
        EXPECT_TRUE(model.Press(keyCase.key, keyCase.modifiers));
        EXPECT_EQ(model.GetState(), keyCase.after) << keyCase.before.c_str() << ", key " << keyCase.key;
    }
}
} // namespace

TEST(ZoEditCtrlPositionTest, MovesThroughPlainText)
{
    // Without Shift, an arrow takes the caret to the selection's edge on that side, and drops the
    // selection. If the caret is there already it goes one character on, so with "b" selected and
    // the caret after it, Right ends after "c".
    ExpectKeys({}, {
                       {L"a^bc|", VK_LEFT, {}, L"a|bc"},
                       {L"|ab^c", VK_RIGHT, {}, L"ab|c"},
                       {L"a^b|c", VK_RIGHT, {}, L"abc|"},
                       {L"a|bc", VK_RIGHT, kShift, L"a^b|c"},
                       {L"|abc  def", VK_RIGHT, kCtrl, L"abc | def"},
                       {L"abc  def|", VK_LEFT, kCtrl, L"abc  |def"},
                       {L"abc  |def", VK_LEFT, kCtrl, L"|abc  def"},
                       {L"a|bc", VK_END, kShift, L"a^bc|"},
                       {L"a|bc", 'A', kCtrl, L"^abc|"},
                       // What looks like a tag is text here.
                       {L"a<|b cd", VK_RIGHT, kCtrl, L"a<b |cd"},
                       {L"a<b cd|", VK_LEFT, kCtrl, L"a<b |cd"},
                   });
}

TEST(ZoEditCtrlPositionTest, MovesOverTagsAndEntitiesInDesignView)
{
    // A step passes one visible character and the tags next to it, and an entity counts as one
    // character. The end of a field is a stop of its own: Right halts before the closing f, and
    // the next Right passes it.
    ExpectKeys({.designView = true}, {
                                         {L"|a<b>bc</b>d", VK_RIGHT, {}, L"a<b>|bc</b>d"},
                                         {L"a<b>b|c</b>d", VK_RIGHT, {}, L"a<b>bc</b>|d"},
                                         {L"a<b>bc</b>|d", VK_LEFT, {}, L"a<b>b|c</b>d"},
                                         {L"a&amp;|", VK_LEFT, {}, L"a|&amp;"},
                                         {L"<f>a|b</f>c", VK_RIGHT, {}, L"<f>ab|</f>c"},
                                         {L"<f>ab|</f>c", VK_RIGHT, {}, L"<f>ab</f>|c"},
                                         {L"|<b>o</b>ne two", VK_RIGHT, kCtrl, L"<b>o</b>ne |two"},
                                         {L"one <b>two|</b>", VK_LEFT, kCtrl, L"one <b>|two</b>"},
                                     });
}

TEST(ZoEditCtrlPositionTest, MovesByShownLines)
{
    // End on a wrapped line stops at 7, before the space, because offset 8 already shows at the
    // start of the next line. Down on the last line goes to the end of the text.
    ExpectKeys({.multiLine = true},
               {
                   {L"one two thr|ee", VK_HOME, {}, L"one two |three"},
                   {L"one two th^r|ee", VK_HOME, {}, L"|one two three"},
                   {L"o|ne two three", VK_END, {}, L"one two| three"},
                   {L"o|ne\ntwo", VK_END, {}, L"one|\ntwo"},
                   {L"o|ne\ntwo", VK_END, kCtrl, L"one\ntwo|"},
                   {L"one\nt|wo", VK_UP, kShift, L"o|ne\nt^wo"},
                   {L"one|\n\ntwo", VK_DOWN, {}, L"one\n|\ntwo"},
                   {L"o|ne", VK_DOWN, {}, L"one|"},
                   {L"|0\n1\n2\n3\n4\n5\n6\n7\n8\n9", VK_NEXT, {}, L"0\n1\n2\n3\n4\n5\n6\n7\n|8\n9"},
               });
}

TEST(ZoEditCtrlPositionTest, DeletesVisibleCharactersAndThenEmptyPairs)
{
    // The tag is 311 characters long, so Backspace has to look far back from the caret to find the
    // "b" it deletes.
    const std::wstring longTag = L"<a href=\"" + std::wstring(300, L'x') + L"\">";
    // A pair emptied by the key goes with its last character, but only the innermost one; the
    // outer pair waits for the next key. At the end of a field, Delete takes the field's last
    // character and leaves the text after the field alone.
    ExpectKeys({.designView = true}, {
                                         {L"<b>x</b>|", VK_BACK, {}, L"|"},
                                         {L"ab<b>x</b>|c", VK_BACK, {}, L"ab|c"},
                                         {L"<b><i>x</i></b>|", VK_BACK, {}, L"<b>|</b>"},
                                         {L"a|&amp;<br />", VK_DELETE, {}, L"a|<br />"},
                                         {L"<f>ab|</f>c", VK_DELETE, {}, L"<f>a|</f>c"},
                                         {L"a^b<b>c</b><i>d|e</i>", VK_DELETE, {}, L"a|<i>e</i>"},
                                         {L"a^<b>b|c</b>", VK_BACK, {}, L"a|<b>c</b>"},
                                         {L"ab" + longTag + L"|c</a>", VK_BACK, {}, L"a|" + longTag + L"c</a>"},
                                     });
}

// A deletion takes characters only. The tags that lose their content go as empty pairs, one level a key, so the keys
// that follow take the rest and no tag is ever left without its partner.
TEST(ZoEditCtrlPositionTest, DeletingKeysNeverLeaveATagUnmatched)
{
    struct DeletionCase
    {
        std::wstring before;
        std::vector<UINT> keys;
        std::wstring after;
    };
    // With "a" before the two nested pairs, the first Backspace takes "x" and the inner pair, and
    // the second takes the outer pair together with the "a".
    const DeletionCase cases[] = {
        {L"<b><i>x</i></b>|", {VK_BACK, VK_BACK}, L"|"},
        {L"<b><i>x|</i></b>", {VK_BACK, VK_BACK}, L"|"},
        {L"<b><i><u>x</u></i></b>|", {VK_BACK, VK_BACK, VK_BACK}, L"|"},
        {L"a<b><i>x</i></b>|", {VK_BACK, VK_BACK}, L"|"},
        {L"<b><i>x</i></b>y|", {VK_BACK, VK_BACK, VK_BACK}, L"|"},
        {L"|<b><i>x</i></b>", {VK_DELETE, VK_DELETE}, L"|"},
        // Nothing but tags before the caret: there is nothing to delete, and the caret only passes them.
        {L"<b>|x</b>", {VK_BACK}, L"|<b>x</b>"},
        {L"<b><i>|x</i></b>", {VK_BACK}, L"|<b><i>x</i></b>"},
        {L"|<b>ab</b>", {VK_DELETE}, L"<b>|b</b>"},
        {L"^<b>a|b</b>", {VK_BACK}, L"|<b>b</b>"},
    };
    for (const DeletionCase& deletion : cases)
    {
        TestEditModel model({.designView = true});
        model.SetState(deletion.before);
        // The keys go to the same model one after another, so each starts from the state the last
        // one left.
        for (const UINT key : deletion.keys)
            EXPECT_TRUE(model.Press(key));
        EXPECT_EQ(model.GetState(), deletion.after) << deletion.before.c_str();
    }
}

TEST(ZoEditCtrlPositionTest, NeverPartsASurrogatePair)
{
    // Both views are covered, since the plain view and the design view must treat the two halves
    // as one character alike.
    for (const bool designView : {false, true})
    {
        ExpectKeys({.designView = designView}, {
                                                   {L"a\U0001F600|b", VK_LEFT, {}, L"a|\U0001F600b"},
                                                   {L"a|\U0001F600b", VK_RIGHT, {}, L"a\U0001F600|b"},
                                                   {L"a|\U0001F600b", VK_RIGHT, kCtrl, L"a\U0001F600|b"},
                                                   {L"a\U0001F600|b", VK_LEFT, kCtrl, L"a|\U0001F600b"},
                                                   {L"a\U0001F600|b", VK_BACK, {}, L"a|b"},
                                                   {L"a|\U0001F600b", VK_DELETE, {}, L"a|b"},
                                               });
    }
}

TEST(ZoEditCtrlPositionTest, HitTestsAgainstThePieces)
{
    TestEditModel model({.multiLine = true}, {4, 6});
    model.SetState(L"abcdef");
    const auto offsetAt = [&](int x, int y, ZoEditHitOptions options) {
        return ZoEditCtrlPosition(model, {x, y}, options).GetOffset();
    };

    // The nearer edge of the cell decides: 2 pixels into "b" gives the offset before it, 2 pixels
    // short of its right edge the offset after it.
    EXPECT_EQ(offsetAt(kCell + 2, 3, kHitNearest), 1);
    EXPECT_EQ(offsetAt(2 * kCell - 2, 3, kHitNearest), 2);
    // The nearer edge would be 4, but that offset shows at the start of the second line and the
    // caret would jump down.
    EXPECT_EQ(offsetAt(4 * kCell - 1, 3, kHitNearest), 3) << "stays on the wrapped line";
    EXPECT_EQ(offsetAt(2 * kCell - 1, kLine + 3, kHitNearest), 6);
    // Below the text the answer is its end and above it the start, whatever x is.
    EXPECT_EQ(offsetAt(0, 4 * kLine, kHitNearest), 6);
    EXPECT_EQ(offsetAt(kCell, -1, kHitNearest), 0);
    // The second line holds only "ef", so its fourth cell is empty and an exact hit finds nothing
    // there.
    EXPECT_FALSE(ZoEditCtrlPosition(model, {3 * kCell, kLine + 3}, kHitExact).IsValid());
}

TEST(ZoEditCtrlPositionTest, AnOffsetWithoutAPieceShowsAtTheNearestEdge)
{
    TestEditModel model({.multiLine = true, .designView = true});
    model.SetState(L"<b>x</b>y<br /><i>z</i>");
    // Offsets 0, 4 and 15 each stand at the start of a tag, which has no piece. The first shows at
    // the left edge of "x", the second at its right edge, and the last at the start of the second
    // line, before "z".
    EXPECT_EQ(model.At(0).GetCaretX().x, 0);
    EXPECT_EQ(model.At(4).GetCaretX().x, kCell);
    EXPECT_EQ(model.At(15).GetCaretX().x, 0);
    EXPECT_EQ(model.At(15).GetCaretX().line, 1);
}

TEST(ZoEditCtrlPositionTest, BeforeTheFirstLayoutLineMovesAndScrollingDoNothing)
{
    // The empty size leaves the model without lines, and the keys must cope with that.
    TestEditModel model({.multiLine = true, .designView = true}, {});
    model.SetState(L"a|b");
    for (const UINT key : {VK_HOME, VK_END, VK_UP, VK_NEXT})
        model.Press(key);
    EXPECT_EQ(model.GetState(), L"a|b");
    EXPECT_FALSE(model.EnsureVisible(model.At(2)));
}

TEST(ZoEditCtrlPositionTest, ACaretOnAFieldLabelStandsAtTheEndOfTheField)
{
    TestEditModel model({.multiLine = true, .designView = true, .fieldLabels = true});
    model.SetState(L"<f name=t>x</f><br />abc|d");
    model.Press(VK_UP, kShift);
    // Up keeps the column, and the fourth cell of the first line belongs to the label. The label
    // is no text of its own, so the caret goes behind the closing tag, and Delete then leaves the
    // field whole.
    EXPECT_EQ(model.GetState(), L"<f name=t>x</f>|<br />abc^d");
    model.Press(VK_DELETE);
    EXPECT_EQ(model.GetState(), L"<f name=t>x</f>|d");
}

TEST(ZoEditCtrlPositionTest, WorksAcrossTokens)
{
    TestEditModel model;
    model.SetState(L"ab");
    for (const wchar_t* text : {L"cd", L"ef", L""})
        model.GetTokens().InsertAt(model.GetTokens().GetCount(), model.CreateTextToken(text));
    // The tokens were inserted directly into the list, so the change is committed before any
    // position is asked for its place.
    EXPECT_EQ(model.CommitChange(ZoEditCommit::KeepEditing, ZoEditNotify::Never), ZoFate::Alive);

    // The arguments are the offset and then the token, so this is the start of "cd".
    ZoEditCtrlPosition position = model.At(0, 1);
    EXPECT_EQ(position.GetCaretX().x, 2 * kCell);
    position.MoveBackward(ZO_MOVE_WORD);
    // The end of "ab" and the start of "cd" look the same, but a word move stops at the border
    // between tokens.
    EXPECT_EQ(position, model.At(2, 0));

    // The ends are given in reverse order, and the text must still come out from front to back.
    model.GetSelection().Set(model.At(1, 2), model.At(1, 0));
    EXPECT_STREQ(model.GetText(ZoEditTextPart::Selection, ZO_TEXT_PLAIN).c_str(), L"bcde");
    model.Press(VK_DELETE);
    EXPECT_EQ(model.GetState(), L"a|f");
    // "cd" was selected whole and its token goes, while the cut tokens on both sides and the empty
    // last one stay.
    EXPECT_EQ(model.GetTokens().GetCount(), 3);

    position = model.At(0, 1);
    // From the start of a token, the deletion reaches back into the one before it and takes the
    // "a".
    EXPECT_TRUE(position.DeleteChar(-1));
    EXPECT_EQ(model.GetMarkup(), L"f");
    EXPECT_EQ(position, model.GetDocumentStart());
}
