/*
 * Drives the edit control as a user and an owner would, with simulated mouse and keyboard input
 * and changed options, and checks its text, selection, notifications, scrolling and pixels. Most
 * tests add a control through the fixture, act on it and compare what TakeCodes or CountOf has
 * gathered from its notifications. Delayed effects such as the idle notification and the blinking
 * caret need the message pump to run before they can be seen. Where a control may be deleted by
 * its owner, a ZoWndPtr taken beforehand tells whether it still exists, since the reference no
 * longer can.
 */
#include "ui/edit/ZoEditCtrl.h"

#include "core/host/HostServices.h"
#include "tests/ui/edit/EditFixture.h"
#include "tests/ui/edit/TestSpellChecker.h"
#include "ui/controls/ZoButton.h"
#include "ui/controls/ZoClipboard.h"
#include "ui/edit/ZoComboBox.h"
#include "ui/edit/model/ZoEditCtrlMarkupReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// Records what the control asks it to open instead of opening it. An <a> adds its href and an <f>
// its name, each closed by a semicolon, so two clicks can be checked in one string together with
// their order.
class LinkEdit : public ZoEditCtrl
{
public:
    bool OpenLink(ZoPoint, const ZoEditCtrlPosition&, const ZoEditCtrlMarkupReader& openTags) override
    {
        m_opened += openTags.FindOpenAttribute(L"a", L"href") + openTags.FindOpenAttribute(L"f", L"name") + L';';
        // True means that the click is used up, so the control does not start editing.
        return true;
    }

    const wchar_t* GetOpened() const { return m_opened.c_str(); }

private:
    ZoString m_opened;
};

class GoEdit : public ZoEditCtrl
{
public:
    bool ShowsGoButton() const override { return true; }

protected:
    void OnSearchGo() override { NotifyExecute(); }
};

// Makes ClickText public, so that a test can look at its answer, which a simulated click would not
// hand back.
class PressableEdit : public ZoEditCtrl
{
public:
    using ZoEditCtrl::ClickText;
};

// The pointers belong to the control's children: they must not be used once the control is gone.
// Hidden buttons are left out, so an empty result can also mean that a button exists but is not
// shown.
std::vector<ZoButton*> GetShownButtons(const ZoEditCtrl& edit)
{
    std::vector<ZoButton*> buttons;
    for (int index = 0; index < edit.GetControlCount(); ++index)
    {
        if (auto* button = ZoWndCast<ZoButton>(edit.GetControlAt(index)); button && button->IsVisible())
            buttons.push_back(button);
    }
    return buttons;
}

ZoString MakeLines(int count)
{
    ZoString text;
    for (int line = 0; line < count; ++line)
        text.AppendFormat(L"line %d\n", line);
    return text;
}

using ZoEditCtrlTest = EditFixture;
} // namespace

TEST_F(ZoEditCtrlTest, TypingOverTheOldTextAndEnterEndOneEditingPass)
{
    ZoEditCtrl& edit = Place(Host().CreateEditCtrl(L"old"), kFieldRect);
    edit.Options().notifyOnEnter = edit.Options().endOnEnter = true;
    Record(edit, {ZO_NOTIFY_EDIT_CHANGED, ZO_NOTIFY_EDIT_DONE, ZO_NOTIFY_EDIT_ENTER});

    // The first click selects the old text, so the first letter typed replaces it.
    TestMouse::Click(edit);
    EXPECT_EQ(SelectionOf(edit), L"old");
    TestKeyboard::Type(L"a<");
    TestKeyboard::Press(VK_RETURN);

    EXPECT_STREQ(edit.GetText().c_str(), L"a<");
    // Two characters give two changes; replacing the old text adds none of its own. The owner
    // hears of Enter before it hears that editing is done.
    EXPECT_THAT(TakeCodes(),
                ElementsAre(ZO_NOTIFY_EDIT_CHANGED, ZO_NOTIFY_EDIT_CHANGED, ZO_NOTIFY_EDIT_ENTER, ZO_NOTIFY_EDIT_DONE));
}

TEST_F(ZoEditCtrlTest, TheIdleNotificationFollowsTheLastChangeOnce)
{
    ZoEditCtrl& edit = AddEdit({}, {.changeDelayMs = 30});
    Record(edit, {ZO_NOTIFY_EDIT_CHANGED_IDLE});
    for (const wchar_t* letter : {L"a", L"b", L"c"})
        EXPECT_EQ(edit.InsertText(letter).Fate(), ZoFate::Alive);

    ASSERT_TRUE(TestPump::Until([&] { return CountOf(ZO_NOTIFY_EDIT_CHANGED_IDLE) > 0; }));
    // More than three times the delay of 30 ms, so that a second idle notification would have had
    // time to arrive.
    TestPump::For(100);
    EXPECT_EQ(CountOf(ZO_NOTIFY_EDIT_CHANGED_IDLE), 1);
    EXPECT_EQ(CountOf(ZO_NOTIFY_EDIT_CHANGED), 3);
}

TEST_F(ZoEditCtrlTest, TabLeavesTheFieldUnlessItKeepsTabs)
{
    ZoEditCtrl& first = AddEdit(L"a", {.searchMenuButton = true});
    // This field lies between the other two in the order of creation, and Tab has to pass over it
    // because it is read-only.
    AddEdit(L"skipped", {.readOnly = ZoEditReadOnly::Selectable}, {20, 100, 320, 124});
    ZoEditCtrl& last = AddEdit({}, {}, kOtherRect);

    first.SetFocus();
    TestKeyboard::Press(VK_TAB);
    EXPECT_THAT(TakeCodes(), ElementsAre(ZO_NOTIFY_EDIT_DONE, ZO_NOTIFY_KILLFOCUS));
    EXPECT_TRUE(last.IsEditing());
    // The Tab that brought the focus here must not also arrive as text.
    EXPECT_EQ(TextOf(last), L"");

    last.Options().keepTabs = true;
    TestKeyboard::Press(VK_TAB);
    EXPECT_EQ(TextOf(last), L"\t");
    EXPECT_TRUE(last.IsEditing());
}

TEST_F(ZoEditCtrlTest, KeepsEditingOnFocusLossWhenAskedTo)
{
    ZoEditCtrl& edit = AddEdit(L"a");
    edit.WindowOptions().keepEditingOnFocusLoss = true;
    edit.SetFocus();
    AddEdit({}, {}, kOtherRect).SetFocus();
    EXPECT_TRUE(edit.IsEditing());
    // Not even the loss of the focus is reported, as the owner is to see the editing as going on.
    EXPECT_THAT(TakeCodes(), IsEmpty());
}

TEST_F(ZoEditCtrlTest, WantsEscapeOnlyWhileEditingAndEnterOnlyWhenToldTo)
{
    ZoEditCtrl& edit = AddEdit(L"a");
    edit.SetFocus();
    EXPECT_TRUE(edit.WantsKey(VK_ESCAPE));
    EXPECT_FALSE(edit.WantsKey(VK_RETURN));

    // Without an Enter option the key only reports EXECUTE and editing goes on. It is Escape that
    // ends it, with DONE before CANCEL.
    TestKeyboard::Press(VK_RETURN);
    TestKeyboard::Press(VK_ESCAPE);
    EXPECT_THAT(TakeCodes(), ElementsAre(ZO_NOTIFY_EXECUTE, ZO_NOTIFY_EDIT_DONE, ZO_NOTIFY_CANCEL));
    EXPECT_FALSE(edit.WantsKey(VK_ESCAPE));

    // This holds although editing has ended, unlike the wish for Escape.
    edit.Options().consumeEnter = true;
    EXPECT_TRUE(edit.WantsKey(VK_RETURN));
}

TEST_F(ZoEditCtrlTest, SelectsWithTheMouse)
{
    TestHost::UseFixedWidthFont();
    ZoEditCtrl& edit = AddEdit(L"one two three");
    edit.SetFocus();

    // A point on a character stands for the place before it: from 2 to 6 takes the characters 2 to
    // 5, "e tw". The click with Shift at 9 then keeps the anchor at 2 and moves only the caret.
    TestMouse::Drag(edit, PointOn(edit, 2), PointOn(edit, 6));
    EXPECT_EQ(SelectionOf(edit), L"e tw");
    EXPECT_FALSE(edit.HasCapture());
    TestMouse::Click(edit, PointOn(edit, 9), {.modifiers = Modifiers::Shift});
    EXPECT_EQ(SelectionOf(edit), L"e two t");
    TestMouse::DoubleClick(edit, PointOn(edit, 5));
    EXPECT_EQ(SelectionOf(edit), L"two");
    TestMouse::Click(edit, PointOn(edit, 1), {}, 3);
    EXPECT_EQ(SelectionOf(edit), L"one two three");

    // A password has no words to pick, because selecting one would show where its spaces are.
    edit.Options().password = true;
    TestMouse::DoubleClick(edit, PointOn(edit, 5));
    EXPECT_EQ(SelectionOf(edit), L"one two three");
}

TEST_F(ZoEditCtrlTest, LetsGoOfTheMouseWhenTheFocusLeavesDuringADrag)
{
    ZoEditCtrl& edit = AddEdit(L"text");
    TestMouse::MoveTo(edit);
    TestMouse::Press();
    ASSERT_TRUE(edit.HasCapture());
    // The button is still down here, so the drag is cut short by the focus and not by the release.
    AddEdit({}, {}, kOtherRect).SetFocus();
    TestMouse::Release();
    EXPECT_FALSE(edit.HasCapture());
}

TEST_F(ZoEditCtrlTest, LinksHaveAHandATitleAndTakeTheClick)
{
    // PointOn counts visible characters, not markup: 0 is the link, 1 plain text and 2 the field.
    // Three equal letters keep the places easy to hit.
    auto& edit = AddEdit<LinkEdit>(L"<a href=site title=\"a&amp;b\">W</a>W<f name=Website>W</f>", {.designView = true});
    edit.SetTooltipText(L"plain");

    EXPECT_EQ(edit.GetCursorId(PointOn(edit, 0)), ZoCursorId::kHand);
    EXPECT_EQ(edit.GetCursorId(PointOn(edit, 2)), ZoCursorId::kIBeam);
    EXPECT_STREQ(edit.GetTooltipText(PointOn(edit, 0)).c_str(), L"a&b");
    EXPECT_STREQ(edit.GetTooltipText(PointOn(edit, 1)).c_str(), L"plain");

    TestMouse::Click(edit, PointOn(edit, 0));
    // A field opens only with Ctrl, whereas the link opens with a plain click; the same click on
    // the field without Ctrl starts editing.
    TestMouse::Click(edit, PointOn(edit, 2), {.modifiers = Modifiers::Ctrl});
    EXPECT_FALSE(edit.IsEditing());
    TestMouse::Click(edit, PointOn(edit, 2));
    EXPECT_TRUE(edit.IsEditing());
    EXPECT_STREQ(edit.GetOpened(), L"site;Website;");

    edit.SetText({});
    EXPECT_EQ(edit.GetCursorId({5, 5}), ZoCursorId::kArrow);
}

TEST_F(ZoEditCtrlTest, TheCaretBlinksAndTheCueGivesWayToIt)
{
    ZoEditCtrl& edit = AddEdit({}, {.cueText = L"MMM"});
    // Samples one pixel in the middle of the caret, so the result depends on the moment in the
    // blinking and has to be waited for.
    const auto isCaretDrawn = [&] {
        return TestPicture::Of(edit).At(edit.GetCaretRect().Center()) == HostColor(Palette::EditText);
    };
    // The cue's place is not asked from the control but found by painting once with it and once
    // without: the pixels that differ are the cue.
    const TestPicture withCue = TestPicture::Of(edit);
    edit.Options().cueTextEnabled = false;
    edit.Invalidate();
    const ZoRect cueRect = TestPicture::Of(edit).GetDifference(withCue);
    // An empty rectangle would let the count below succeed with 0 == 0.
    ASSERT_FALSE(cueRect.IsEmpty());

    edit.Options().cueTextEnabled = true;
    edit.SetFocus();
    EXPECT_TRUE(TestPump::Until(isCaretDrawn));
    const TestPicture focused = TestPicture::Of(edit);
    // When each pixel has the colour of the first one, nothing of the cue is left.
    EXPECT_EQ(focused.Count(focused.At(cueRect.TopLeft()), cueRect), cueRect.Width() * cueRect.Height());
    EXPECT_TRUE(TestPump::Until([&] { return !isCaretDrawn(); }));
}

// A change repaints the lines that it touched, and those below only when they move; the control shows what a repaint
// of all of it would. Only the caret may have blinked in between.
TEST_F(ZoEditCtrlTest, EditsRepaintWhatTheyChange)
{
    ZoEditCtrl& edit = AddEdit(L"first line\nthe second line is long enough to wrap in the note\n\nlast line\nend",
                               {.multiLine = true}, kNoteRect);
    edit.SetFocus();
    // The first line and its break take 11 characters, so 16 is inside "second", after its 's'.
    edit.ActivateEditing(ZoEditCtrlPosition(edit, 0, 16), ZoEditSelectMode::Keep);
    // The steps build on one another and must keep their order. End stops before the space at
    // which the line wraps, so " x" and the pasted lines go in there. The old space then begins a
    // line, and Delete removes it, which leaves "to wrap".
    const std::function<void()> edits[] = {
        [] { TestKeyboard::Type(L"more words "); },
        [] { TestKeyboard::Press(VK_RETURN); },
        [] { TestKeyboard::Press(VK_BACK); },
        [] {
            TestKeyboard::Press(VK_END);
            TestKeyboard::Type(L" x");
        },
        [] {
            ZoSetClipboardText(L"pasted\nlines\n");
            TestKeyboard::Press('V', Modifiers::Ctrl);
        },
        [] { TestKeyboard::Press(VK_DELETE); },
    };
    for (int step = 0; step < std::ssize(edits); ++step)
    {
        edits[step]();
        // The first picture shows what the edit itself repainted, the second one a full repaint. A
        // difference is a place that the edit should have invalidated and did not, unless it lies
        // wholly within the caret.
        const TestPicture edited = TestPicture::Of(edit);
        edit.Invalidate();
        const ZoRect stale = TestPicture::Of(edit).GetDifference(edited);
        EXPECT_TRUE(stale.IsEmpty() || edit.GetCaretRect().Intersection(stale) == stale) << "edit " << step;
    }
    EXPECT_EQ(
        TextOf(edit),
        L"first line\nthe smore words econd line is long enough xpasted\nlines\nto wrap in the note\n\nlast line\nend");
}

TEST_F(ZoEditCtrlTest, AMultiLineControlScrollsWhileItsTextIsTooLong)
{
    ZoEditCtrl& edit = AddEdit(MakeLines(30), {.multiLine = true}, kNoteRect);
    ASSERT_TRUE(edit.HasVScrollbar());
    const ZoRect textRect = edit.GetTextRect();

    TestMouse::Wheel(edit, {50, 50}, -1);
    EXPECT_GT(edit.GetScrollOffset().y, 0);

    edit.SetFocus();
    TestKeyboard::Press(VK_END, Modifiers::Ctrl);
    EXPECT_TRUE(textRect.Contains(edit.GetCaretRect().Center()));

    edit.SetText(L"short");
    EXPECT_FALSE(edit.HasVScrollbar());
    EXPECT_EQ(edit.GetScrollOffset().y, 0);
    EXPECT_EQ(edit.GetSelection().GetCaret(), edit.GetDocumentStart());
    // The text area stays the same with and without the scrollbar, so its coming and going does
    // not wrap the lines anew.
    EXPECT_EQ(edit.GetTextRect(), textRect);
}

TEST_F(ZoEditCtrlTest, AMultiLineControlScrollsOnlyAsFarAsItsLinesReachBelowTheText)
{
    // Room left below the lines; a negative one is how far they reach beyond the text area.
    for (const double scale : {1.0, 1.5})
    {
        for (const int room : {0, 12, -3})
        {
            TestHost::SetScale(scale);
            ZoEditCtrl& edit = AddEdit(MakeLines(10), {.multiLine = true}, kNoteRect);
            // Measures how far the last line reaches past the text area at the first height.
            // Adding that to the window's bottom makes the lines fit exactly, and room then moves
            // the edge by a few pixels either way.
            const int reach = edit.GetLayout().GetLines().back().bottom - edit.GetTextRect().bottom;
            ZoRect rect = kNoteRect;
            rect.bottom += reach + room;
            edit.SetWindowPos(rect, SWP_NOZORDER);
            edit.RecalcLayout();
            // Makes sure that the new height gave the intended room, as the checks below mean
            // nothing otherwise.
            ASSERT_EQ(edit.GetLayout().GetLines().back().bottom + room, edit.GetTextRect().bottom);

            const auto where = testing::Message() << "scale " << scale << ", room " << room;
            EXPECT_EQ(edit.HasVScrollbar(), room < 0) << where;
            TestMouse::Wheel(edit, {50, 50}, -1);
            if (room >= 0)
                EXPECT_EQ(edit.GetScrollOffset().y, 0) << where;
            else
                EXPECT_GE(edit.GetScrollOffset().y, -room) << where;

            edit.SetFocus();
            // Going to the start first makes End scroll the whole way by itself. With a room of -3
            // it has to stop at exactly 3, where the wheel only had to reach at least 3.
            TestKeyboard::Press(VK_HOME, Modifiers::Ctrl);
            TestKeyboard::Press(VK_END, Modifiers::Ctrl);
            EXPECT_EQ(edit.GetScrollOffset().y, std::max(-room, 0)) << where;
            TestPicture::Of(edit).SaveScreenshot(
                ZoString::Format(L"edit-lines-at-%d-percent-room-%d", static_cast<int>(scale * 100), room).c_str());
            edit.Destroy();
        }
    }
}

TEST_F(ZoEditCtrlTest, TheIdealSizeFollowsTheTextAndLeavesARealLayoutAlone)
{
    TestHost::UseFixedWidthFont();
    constexpr int kIndents = 8;
    // Without text the control asks for 24 characters of the fixed width. The next one holds 30,
    // so that its text and not the minimum decides.
    const ZoSize minimum(24 * TestHost::kFixedCharWidth + kIndents, ZoLayoutWnd::GetButtonHeight());
    EXPECT_EQ(Host().CreateEditCtrl({})->GetIdealSize(), minimum);

    const ZoTypedWndPtr<ZoEditCtrl> wide = Host().CreateEditCtrl(ZoString(std::wstring(30, L'a')));
    EXPECT_GE(wide->GetIdealSize().cx, 30 * TestHost::kFixedCharWidth + kIndents);
    wide->WindowOptions().fixedIdealSize = true;
    EXPECT_EQ(wide->GetIdealSize(), minimum);

    // A note without text has room for the ideal number of lines; one with text is as tall as its text.
    ZoEditCtrl& note = AddEdit({}, {.multiLine = true}, kNoteRect);
    const ZoRect textRect = note.GetTextRect();
    EXPECT_EQ(note.GetIdealSize().cy, 4 * TestHost::kFixedLineHeight + 8);
    // Asking for the ideal size must measure without disturbing the layout in use.
    EXPECT_EQ(note.GetTextRect(), textRect);
    // One text is shorter and one longer than the four ideal lines, so neither height can come
    // from the default.
    for (const auto& [text, lines] : {std::pair(L"one", 1), {L"1\n2\n3\n4\n5\n6", 6}})
    {
        note.SetText(text, ZoEditNotify::Never, ZoEditInput::Plain);
        EXPECT_EQ(note.GetIdealSize().cy, lines * TestHost::kFixedLineHeight + 8) << text;
    }
    // The six lines are still in the note, so four lines of height show that the text no longer
    // counts.
    note.WindowOptions().fixedIdealSize = true;
    EXPECT_EQ(note.GetIdealSize().cy, 4 * TestHost::kFixedLineHeight + 8);
}

TEST_F(ZoEditCtrlTest, ANewFontMeasuresTheTextAnew)
{
    ZoEditCtrl& edit = AddEdit(L"M");
    const int width = edit.GetLayout().GetPieces()[0].width;
    edit.CreateFont(200, 100, /*italic=*/false);
    // The text did not change, so a width kept from the old font would show up here.
    EXPECT_GT(edit.GetLayout().GetPieces()[0].width, width);
}

TEST_F(ZoEditCtrlTest, TheClearButtonShowsWithTextAndSparesReadOnlyText)
{
    EXPECT_THAT(GetShownButtons(AddEdit(L"plain", {}, kOtherRect)), IsEmpty());

    ZoEditCtrl& edit = AddEdit(L"text", {.readOnly = ZoEditReadOnly::Selectable, .clearButton = true});
    ASSERT_EQ(GetShownButtons(edit).size(), 1u);
    ZoButton& clear = *GetShownButtons(edit)[0];
    EXPECT_LE(edit.GetTextRect().right, clear.GetRectInParent().left);
    // The button is shown over read-only text, but pressing it must not clear anything.
    TestMouse::Click(clear);
    EXPECT_EQ(TextOf(edit), L"text");

    edit.Options().readOnly = ZoEditReadOnly::Editable;
    TestMouse::Click(clear);
    EXPECT_THAT(GetShownButtons(edit), IsEmpty());
    // Typing right after the click works only if the click left the focus in the field and not on
    // the button.
    TestKeyboard::Type(L"x");
    EXPECT_EQ(TextOf(edit), L"x");
    EXPECT_TRUE(clear.IsVisible());
}

TEST_F(ZoEditCtrlTest, TheGoButtonTakesThePlaceOfTheClearButton)
{
    auto& edit = AddEdit<GoEdit>(L"text", {.clearButton = true});
    ASSERT_EQ(GetShownButtons(edit).size(), 1u);
    // The one visible button reports EXECUTE and leaves the text alone, so it is not the clear
    // button.
    TestMouse::Click(*GetShownButtons(edit)[0]);
    EXPECT_EQ(CountOf(ZO_NOTIFY_EXECUTE), 1);
    EXPECT_EQ(TextOf(edit), L"text");
}

TEST_F(ZoEditCtrlTest, TheSearchMenuButtonOpensTheContextMenu)
{
    ZoEditCtrl& edit = AddEdit({}, {.searchMenuButton = true});
    ASSERT_EQ(GetShownButtons(edit).size(), 1u);

    ModalScript script;
    script.When(IsMenuOpen, [] { TestKeyboard::Press(VK_ESCAPE); });
    TestMouse::Click(*GetShownButtons(edit)[0]);
    EXPECT_TRUE(edit.IsEditing());
}

TEST_F(ZoEditCtrlTest, APasswordStaysOutOfTheLog)
{
    ZoEditCtrl& edit = AddEdit({}, {.password = true});
    edit.SetFocus();
    TestKeyboard::Type(L"q");
    EXPECT_EQ(TextOf(edit), L"q");
    EXPECT_FALSE(TestHost::HasLogged(L"ZoEditCtrl::OnChar", L"Repeat"));

    // Shows that typing is logged at all; without this the missing entry above would prove
    // nothing.
    edit.Options().password = false;
    TestKeyboard::Type(L"z");
    EXPECT_TRUE(TestHost::HasLogged(L"ZoEditCtrl::OnChar", L"z, Repeat 1"));
}

TEST_F(ZoEditCtrlTest, ATypedSurrogatePairGoesInWholeOrNotAtAll)
{
    // The limit counts UTF-16 units, and each emoji takes two. The first leaves room for one unit,
    // which must not take half of the second.
    ZoEditCtrl& edit = AddEdit({}, {.maxLength = 3});
    edit.SetFocus();
    for (const wchar_t half : std::wstring_view(L"\U0001F600\U0001F601"))
        edit.OnChar(half, 1, 0);
    EXPECT_EQ(TextOf(edit), L"\U0001F600");
}

TEST_F(ZoEditCtrlTest, TheOwnerMayDeleteTheControlFromAnyNotification)
{
    const std::pair<UINT, std::function<void(ZoEditCtrl&)>> cases[] = {
        {ZO_NOTIFY_EDIT_CHANGED, [](ZoEditCtrl&) { TestKeyboard::Type(L"x"); }},
        {ZO_NOTIFY_EDIT_ENTER, [](ZoEditCtrl&) { TestKeyboard::Press(VK_RETURN); }},
        {ZO_NOTIFY_EXECUTE, [](ZoEditCtrl&) { TestKeyboard::Press(VK_RETURN); }},
        {ZO_NOTIFY_EDIT_DONE, [](ZoEditCtrl&) { TestKeyboard::Press(VK_ESCAPE); }},
        {ZO_NOTIFY_CANCEL, [](ZoEditCtrl&) { TestKeyboard::Press(VK_ESCAPE); }},
        {ZO_NOTIFY_EDIT_DONE, [this](ZoEditCtrl&) { AddEdit({}, {}, kOtherRect).SetFocus(); }},
        {ZO_NOTIFY_KILLFOCUS, [this](ZoEditCtrl&) { AddEdit({}, {}, kOtherRect).SetFocus(); }},
        {ZO_NOTIFY_EDIT_CHANGED, [](ZoEditCtrl& edit) { TestMouse::Click(*GetShownButtons(edit).at(0)); }},
        {ZO_NOTIFY_EDIT_CHANGED_IDLE,
         [](ZoEditCtrl& edit) {
             const ZoWndPtr alive(&edit);
             // The insertion itself must come back alive, because this notification follows only
             // after the delay, while the pump runs.
             EXPECT_EQ(edit.InsertText(L"x").Fate(), ZoFate::Alive);
             EXPECT_TRUE(TestPump::Until([&] { return !alive; }));
         }},
    };
    for (const auto& [code, act] : cases)
    {
        // One set of options serves all the cases: Enter has to notify, the idle delay has to be
        // short, and the clear button has to be there to be clicked.
        ZoEditCtrl& edit = AddEdit(L"text", {.notifyOnEnter = true, .changeDelayMs = 10, .clearButton = true});
        const ZoWndPtr alive(&edit);
        edit.SetFocus();
        OnNotification(edit, code, [&] { Host().RemoveControl(alive); });
        act(edit);
        EXPECT_FALSE(alive) << code;
    }
}

// The press takes the focus from the field that is editing, whose owner hears that its editing ended.
TEST_F(ZoEditCtrlTest, APressOnTheTextAnswersWhetherTheControlSurvivedTheFocusThatItTook)
{
    for (const bool deletes : {false, true})
    {
        ZoEditCtrl& editing = AddEdit(L"first", {}, kOtherRect);
        editing.SetFocus();
        ASSERT_TRUE(editing.IsEditing());
        auto& pressed = AddEdit<PressableEdit>(L"second");
        const ZoWndPtr alive(&pressed);
        // The owner of the first field deletes the second one, while ClickText of the second is
        // still running.
        if (deletes)
            OnNotification(editing, ZO_NOTIFY_EDIT_DONE, [&] { Host().RemoveControl(alive); });

        const ZoPoint point = PointOn(pressed, 0);
        const ZoSurvived<bool> answer = pressed.ClickText(point, ZoEditCtrlPosition(pressed, point, kHitExact));
        EXPECT_EQ(answer.IsGone(), deletes);
        EXPECT_EQ(!alive, deletes);
        // The value exists only when the control survived, so it is read in this case alone.
        if (!deletes)
        {
            EXPECT_TRUE(answer.Value());
            EXPECT_TRUE(pressed.IsEditing());
        }
    }
}

TEST_F(ZoEditCtrlTest, EachStyleDrawsItsOwnLook)
{
    const auto row = [](int index) { return ZoRect(20, 20 + 34 * index, 280, 46 + 34 * index); };
    ZoEditCtrl& plain = AddEdit(L"http://localhost:52125/", {}, row(0));
    ZoEditCtrl& disabled = AddEdit(L"http://localhost:52125/", {}, row(1));
    disabled.Enable(false);
    ZoEditCtrl& password = AddEdit(L"secret", {.password = true}, row(2));
    // As long as "secret" but made of letters of other widths. Equal pictures show that a password
    // gives away neither its letters nor their widths.
    ZoEditCtrl& sameLength = AddEdit(L"WiWiWi", {.password = true}, row(3));
    AddEdit({}, {.cueText = L"Type a name"}, row(4));
    AddEdit(L"centred", {.centred = true}, row(5)).WindowOptions().frameStyle = ZO_EDIT_FRAME_COMBO;
    AddEdit(L"tfel ot thgir", {.rightToLeft = true}, row(6));
    AddEdit<ZoComboBox>(L"red;green", {}, row(7));
    ZoEditCtrl& search = AddEdit(L"lamp", {.searchMenuButton = true, .clearButton = true}, row(8));
    search.WindowOptions().frameStyle = ZO_EDIT_FRAME_SEARCH;
    search.RecalcLayout();
    AddEdit<GoEdit>(L"go", {}, row(9));
    AddEdit(L"good tetx", {}, row(10)).SetSpellChecker(std::make_unique<TestSpellChecker>());
    AddEdit(MakeLines(30), {.multiLine = true}, {300, 240, 580, 386});
    ZoEditCtrl& rich = AddEdit(L"Plain, <b>bold</b>, <i>italic</i>, <u>underlined</u> and <font color=C02020 "
                               L"size=150%>large red</font> text that wraps &amp; holds <a href=x>a link</a>.<br />"
                               L"<li>First item</li><li>Second item</li><f name=Title>A field</f>",
                               {.multiLine = true, .designView = true, .fieldLabels = true}, {300, 20, 580, 220});
    rich.SetFocus();
    // Runs backwards from inside "bold" to inside "Plain", so the selection is drawn across a tag
    // and two styles.
    rich.GetSelection().Set(ZoEditCtrlPosition(rich, 0, 12), ZoEditCtrlPosition(rich, 0, 2));
    // Character 73 of the visible text is in the word "link", so the screenshot has the pointer
    // over the link.
    TestMouse::MoveTo(rich, PointOn(rich, 73));
    TestPicture::Of(Host()).SaveScreenshot(L"edit-styles");

    const COLORREF selection = HostColor(Palette::EditSelection);
    EXPECT_GT(TestPicture::Of(rich).Count(selection, rich.GetTextRect()), 0);
    EXPECT_FALSE(TestPicture::Of(plain).GetDifference(TestPicture::Of(disabled)).IsEmpty());
    EXPECT_TRUE(TestPicture::Of(password).GetDifference(TestPicture::Of(sameLength)).IsEmpty());
    EXPECT_EQ(search.Colors().text, HostColor(Palette::SearchText));
}
