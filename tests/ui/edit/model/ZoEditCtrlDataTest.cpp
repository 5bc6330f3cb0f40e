/*
 * Checks single commands of the edit model on short texts. A typical test writes a state with its
 * caret and anchor marks, performs a command, and compares the state read back and the events
 * noted since. SetState leaves the model editing and the events empty, so what TakeEvents returns
 * stems from the command alone. Several tests go through a table of cases with a new model for
 * each. Clipboard contents outlive a model, so the tests that paste or compare them depend on what
 * was put there before.
 */
#include "ui/edit/model/ZoEditCtrlData.h"

#include "tests/ui/edit/model/TestEditModel.h"
#include "ui/controls/ZoClipboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace
{
constexpr int kCell = TestEditModel::kCell;
constexpr int kLine = TestEditModel::kLine;

// Line breaks come out as "\n" in design view and as "\r\n" otherwise, as the first test shows.
std::wstring GetPlainText(const ZoEditCtrlData& model)
{
    return model.GetText(ZoEditTextPart::Whole, ZO_TEXT_PLAIN).c_str();
}
} // namespace

// The events also show that no "done" comes from a model that was not being edited.
TEST(ZoEditCtrlDataTest, SetTextNotifiesOnlyOfAChangeUnlessForced)
{
    TestEditModel model({.multiLine = true, .designView = true});
    model.SetText(L"a<b\nc", ZoEditNotify::IfChanged, ZoEditInput::Plain);
    EXPECT_EQ(model.GetMarkup(), L"a&lt;b<br />c");
    EXPECT_EQ(GetPlainText(model), L"a<b\nc");
    EXPECT_EQ(model.TakeEvents(), "changed");

    // Two calls, one check: the first sets the same text again, the second a different one but
    // with notification turned off. Neither may leave an event. The call after them repeats its
    // text and still notifies, because it is forced.
    model.SetText(L"a<b\nc", ZoEditNotify::IfChanged, ZoEditInput::Plain);
    model.SetText(L"one\ntwo", ZoEditNotify::Never, ZoEditInput::Markup);
    EXPECT_EQ(model.TakeEvents(), "");
    model.SetText(L"one\ntwo", ZoEditNotify::Always, ZoEditInput::Markup);
    EXPECT_EQ(model.TakeEvents(), "changed");

    model.Options().designView = false;
    EXPECT_EQ(GetPlainText(model), L"one\r\ntwo");
}

TEST(ZoEditCtrlDataTest, SetTextEndsEditingAndBringsTheSelectionIntoTheNewText)
{
    TestEditModel model({.designView = true});
    // The anchor is at 4 and the caret at 11. In the new text of 7 characters, offset 4 lies
    // inside "&amp;", which begins at 2, so the anchor goes back to 2; the caret goes to the end
    // at 7.
    model.SetState(L"a lo^ng text|");
    model.SetText(L"ab&amp;", ZoEditNotify::IfChanged, ZoEditInput::Markup);
    EXPECT_EQ(model.GetState(), L"ab^&amp;|");
    EXPECT_EQ(model.TakeEvents(), "done changed");
    EXPECT_FALSE(model.IsEditing());
}

TEST(ZoEditCtrlDataTest, TheOwnerFindsTheNewTextLaidOutWhenEditingEnds)
{
    TestEditModel model;
    model.SetState(L"old text");
    std::wstring shown;
    // Records the lines at "done" and keeps them through the later "changed". The handler is
    // installed after SetState, so it sees the events of SetText alone.
    model.OnEvent([&](std::string_view event) { shown = event == "done" ? model.GetShownLines() : shown; });
    model.SetText(L"new", ZoEditNotify::IfChanged, ZoEditInput::Plain);
    EXPECT_EQ(shown, L"new");
}

TEST(ZoEditCtrlDataTest, ReplacingOrDeletingAllTextKeepsEditingOn)
{
    // Supplies the text for the case that presses Ctrl+V.
    ASSERT_TRUE(ZoSetClipboardText(L"pasted"));
    const std::pair<std::function<void(TestEditModel&)>, const wchar_t*> cases[] = {
        {[](TestEditModel& model) { model.Type(L"x"); }, L"x|"},
        {[](TestEditModel& model) { model.Press('V', kCtrl); }, L"pasted|"},
        {[](TestEditModel& model) { model.Press(VK_BACK); }, L"|"},
        {[](TestEditModel& model) { model.Press('X', kCtrl); }, L"|"},
    };
    // A lone "changed" shows that editing was not ended and resumed on the way, and the token
    // count that an emptied text still has a token for the caret to stand in.
    for (const auto& [act, after] : cases)
    {
        TestEditModel model;
        model.SetState(L"^old|");
        act(model);
        EXPECT_EQ(model.GetState(), after);
        EXPECT_EQ(model.TakeEvents(), "changed");
        EXPECT_TRUE(model.IsEditing());
        EXPECT_EQ(model.GetTokens().GetCount(), 1);
    }
}

TEST(ZoEditCtrlDataTest, InsertingObeysTheLimitTheValidatorAndKeepSelected)
{
    TestEditModel model({.maxLength = 6, .validateInput = true});
    model.SetState(L"a^b|c");
    // The text has 3 characters and the selected "b" is counted although it is replaced. That
    // leaves room for 6 - 3 = 3, so "wxy" goes in and "z" is cut off. With keepSelected the new
    // text ends up selected.
    EXPECT_EQ(model.InsertText(L"wxyz", {.keepSelected = true}).Fate(), ZoFate::Alive);
    EXPECT_EQ(model.GetState(), L"a^wxy|c") << "the replaced text still counts";

    model.SetState(L"a\uFFFD|");
    model.Type(L"b");
    EXPECT_EQ(model.GetState(), L"|") << "an entry that the host rejects is emptied";
}

TEST(ZoEditCtrlDataTest, ActivationSelectsAllOnlyWhenEditingBegins)
{
    TestEditModel model;
    EXPECT_TRUE(model.ActivateEditing());
    // Activation gives an empty model a token to edit, and does so without an event.
    EXPECT_EQ(model.GetTokens().GetCount(), 1);
    EXPECT_EQ(model.TakeEvents(), "");

    model.Type(L"abc");
    // The model is already editing after the typing, so the default mode puts the caret at the
    // given position. Once editing has ended, the next activation selects the whole text.
    EXPECT_TRUE(model.ActivateEditing(model.At(1), ZoEditSelectMode::Default));
    EXPECT_EQ(model.GetState(), L"a|bc");
    ASSERT_EQ(model.EndEditing(), ZoFate::Alive);
    model.ActivateEditing();
    EXPECT_EQ(model.GetState(), L"^abc|");

    // The model is still editing at this point: activation must not just refuse, but leave it not
    // editing.
    model.Options().readOnly = ZoEditReadOnly::DisplayOnly;
    EXPECT_FALSE(model.ActivateEditing());
    EXPECT_FALSE(model.IsEditing());
}

TEST(ZoEditCtrlDataTest, EnterEscapeAndDownDependOnTheOptions)
{
    // A row gives the options, the key with its modifiers, and the state, events and editing flag
    // expected afterwards. Each row starts from "a|". Shift+Escape empties the text and reports
    // "done", yet the model is editing again afterwards.
    const struct
    {
        ZoEditCtrlOptions options;
        UINT key;
        ZoEditModifiers modifiers;
        const wchar_t* state;
        const char* events;
        bool editing;
    } cases[] = {
        {{}, VK_RETURN, {}, L"a|", "execute", true},
        {{.endOnEnter = true}, VK_RETURN, {}, L"a|", "done", false},
        {{.multiLine = true}, VK_RETURN, {}, L"a\n|", "changed", true},
        {{}, VK_ESCAPE, {}, L"a|", "done", false},
        {{}, VK_ESCAPE, kShift, L"|", "done changed", true},
        {{}, VK_DOWN, {}, L"a|", "done", false},
    };
    for (const auto& [options, key, modifiers, state, events, editing] : cases)
    {
        TestEditModel model(options);
        model.SetState(L"a|");
        // Of the keys in the table, Down is the one for which the key handler answers true.
        EXPECT_EQ(model.Press(key, modifiers), key == VK_DOWN);
        EXPECT_EQ(model.GetState(), state);
        EXPECT_EQ(model.TakeEvents(), events);
        EXPECT_EQ(model.IsEditing(), editing) << events;
    }
}

TEST(ZoEditCtrlDataTest, NoKeyChangesReadOnlyText)
{
    ASSERT_TRUE(ZoSetClipboardText(L"pasted"));
    TestEditModel model({.multiLine = true, .designView = true});
    // Prepares something for each key to do: the undone "c" could be redone, "b" could be undone,
    // and the selected "ab" could be cut, deleted or formatted. This has to happen before the text
    // becomes read-only.
    model.Type(L"abc");
    EXPECT_EQ(model.Undo(), ZoFate::Alive);
    model.SelectAll();
    model.TakeEvents();

    model.Options().readOnly = ZoEditReadOnly::Selectable;
    for (const UINT key : {'Z', 'Y', 'B', 'I', 'U', 'V', 'X'})
        model.Press(key, kCtrl);
    for (const UINT key : {VK_ESCAPE, VK_BACK, VK_DELETE, VK_INSERT, VK_RETURN})
        model.Press(key, kShift);
    model.Type(L"x");
    EXPECT_EQ(model.GetState(), L"^ab|");
    EXPECT_EQ(model.TakeEvents(), "");

    // The option holds back the user's input, not the text that the owner sets.
    model.SetText(L"set", ZoEditNotify::IfChanged, ZoEditInput::Plain);
    EXPECT_EQ(model.GetMarkup(), L"set");
}

TEST(ZoEditCtrlDataTest, UndoAndRedoStepThroughTheCommittedStates)
{
    TestEditModel model;
    model.ActivateEditing();
    // Each typed character is committed as a state of its own: "a", "ab", "abc".
    model.Type(L"abc");
    model.TakeEvents();

    model.Press('Z', kCtrl);
    EXPECT_EQ(model.GetState(), L"ab|");
    EXPECT_EQ(model.TakeEvents(), "done changed");
    EXPECT_TRUE(model.IsEditing());

    // The first call goes from "ab" to "a", the oldest state. The second finds nothing left to
    // undo, but still answers that the model is alive.
    EXPECT_EQ(model.Undo(), ZoFate::Alive);
    EXPECT_EQ(model.Undo(), ZoFate::Alive);
    EXPECT_EQ(model.GetState(), L"^a|") << "the first text cannot be undone";
    model.Press('Y', kCtrl);
    EXPECT_EQ(model.GetState(), L"ab|");

    // Typing after an undo makes "abx" and discards the undone "abc", so the next undo leads back
    // to "ab".
    model.Type(L"x");
    EXPECT_FALSE(model.CanRedo());
    EXPECT_EQ(model.Undo(), ZoFate::Alive);
    EXPECT_EQ(model.GetState(), L"ab|");
}

TEST(ZoEditCtrlDataTest, UndoKeepsTheCaretInsideATextThatTheOwnerSetsMeanwhile)
{
    TestEditModel model;
    model.ActivateEditing();
    model.Type(L"abcdef");
    // Undo would put the caret at 5, behind "abcde", but the handler has replaced the text by one
    // character in the meantime. The caret has to end at 1.
    model.OnEvent([&](std::string_view) { model.SetText(L"x", ZoEditNotify::Never, ZoEditInput::Plain); });
    EXPECT_EQ(model.Undo(), ZoFate::Alive);
    EXPECT_EQ(model.GetState(), L"x|");
}

TEST(ZoEditCtrlDataTest, TheHistoryDropsItsOldestStates)
{
    TestEditModel model;
    // Four characters more than the history holds states. Those with one to four characters are
    // dropped, so undoing stops at the one with five.
    model.Type(std::wstring(ZoEditCtrlUndoHistory::kDefaultLimit + 4, L'a'));
    EXPECT_TRUE(model.GetUndoHistory().IsTrimmed());
    while (model.CanUndo())
        EXPECT_EQ(model.Undo(), ZoFate::Alive);
    EXPECT_EQ(model.GetMarkup(), L"aaaaa");
}

TEST(ZoEditCtrlDataTest, CopiesAndPastesTextAndHtml)
{
    TestEditModel rich({.multiLine = true, .designView = true});
    // The selection lies inside the bold text without including its tags. The copied HTML carries
    // the tags nonetheless, so the pasted part is bold behind the plain "x".
    rich.SetState(L"<b>a^&amp;<br />c|d</b>");
    rich.Press(VK_INSERT, {.ctrl = true, .shift = true});
    EXPECT_STREQ(ZoGetClipboardText().value().c_str(), L"&\nc");
    rich.SetState(L"x|");
    rich.Press(VK_INSERT, kShift);
    EXPECT_EQ(rich.GetState(), L"x<b>&amp;<br />c</b>|");

    TestEditModel note({.multiLine = true});
    note.SetState(L"one\nt|wo\n");
    note.Copy();
    // A model with a single line joins the pasted lines with ";" and leaves out the break at the
    // end.
    TestEditModel field;
    EXPECT_EQ(field.Paste(), ZoFate::Alive);
    EXPECT_EQ(field.GetState(), L"one;two|") << "without a selection, all is copied";

    // Copying and cutting do nothing in a password. The clipboard therefore still holds what the
    // note copied above, which the last check relies on.
    TestEditModel password({.password = true});
    password.SetState(L"^secret|");
    password.Press('C', kCtrl);
    password.Press('X', kCtrl);
    password.Press(VK_DELETE, kShift);
    EXPECT_EQ(password.GetMarkup(), L"secret");
    EXPECT_STREQ(ZoGetClipboardText().value().c_str(), L"one\r\ntwo\r\n");
}

TEST(ZoEditCtrlDataTest, TypeAheadOffersTheOneChoiceThatTheEntryBegins)
{
    TestEditModel model;
    model.SetChoices({L"Apple", L"Apricot", L"Apple"}, L",");
    // The entry after the separator is "ap", which begins both Apple and Apricot, so nothing is
    // offered and Tab is not used up. With "app" one choice is left; its being listed twice does
    // not make it ambiguous.
    model.Type(L"x,ap");
    EXPECT_EQ(model.GetState(), L"x,ap|");
    EXPECT_FALSE(model.Press(VK_TAB));

    model.Type(L"p");
    EXPECT_EQ(model.GetState(), L"x,app|le^");
    model.Type(L"l");
    EXPECT_EQ(model.GetState(), L"x,appl|e^");
    // Taking the offer replaces the typed letters too: "appl" becomes "Apple" as the choice spells
    // it.
    EXPECT_TRUE(model.Press(VK_TAB));
    EXPECT_EQ(model.GetState(), L"x,Apple|");

    // With suggestions turned on, the same "app" no longer gets an offer in the text.
    model.Options().suggestions = true;
    model.Type(L",app");
    EXPECT_EQ(model.GetState(), L"x,Apple,app|");
}

TEST(ZoEditCtrlDataTest, AnyOtherChangeDropsTheTypeAheadOffer)
{
    const std::function<void(TestEditModel&)> changes[] = {
        [](TestEditModel& model) { model.Press(VK_BACK); },
        [](TestEditModel& model) { EXPECT_EQ(model.Undo(), ZoFate::Alive); },
        [](TestEditModel& model) { model.SetText(L"newer", ZoEditNotify::Never, ZoEditInput::Plain); },
    };
    for (const auto& change : changes)
    {
        TestEditModel model;
        model.SetChoices({L"Apple", L"Axe"});
        // Only Apple begins with "ap", so "ple" is offered.
        model.Type(L"ap");
        ASSERT_TRUE(model.HasTypeAheadOffer());
        change(model);
        const std::wstring changed = model.GetMarkup();
        // Right would take up an offer that still stood, so unchanged markup shows that the change
        // has dropped it.
        model.Press(VK_RIGHT);
        EXPECT_EQ(model.GetMarkup(), changed);
    }
}

TEST(ZoEditCtrlDataTest, SuggestionsAreAskedForTheLastEntry)
{
    // A semicolon separates entries besides the "/" set here, and the blank after it is left out.
    // At the very start of the text it is part of the entry. The states have no caret mark, which
    // puts the caret at the start: the last entry counts, not the one at the caret.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"red; gre", L"gre"}, {L"red;", L""}, {L";red", L";red"}, {L"a;b/c", L"c"}};
    for (const auto& [text, entry] : cases)
    {
        TestEditModel model;
        model.SetChoices({}, L"/");
        model.SetState(text);
        EXPECT_STREQ(model.GetSuggestionText().c_str(), entry);
    }
}

TEST(ZoEditCtrlDataTest, ScrollsTheCaretIntoView)
{
    TestEditModel field({}, {10, 1});
    field.Type(std::wstring(25, L'a'));
    // 25 characters in a width of 10 need a scroll of 15. Deleting one brings it back to 14, so
    // that no room is left empty at the right.
    EXPECT_EQ(field.GetScrollOffset(), ZoPoint(15 * kCell, 0));
    field.Press(VK_BACK);
    EXPECT_EQ(field.GetScrollOffset(), ZoPoint(14 * kCell, 0)) << "never beyond the end of the text";
    field.Press(VK_HOME);
    EXPECT_EQ(field.GetScrollOffset(), ZoPoint());

    TestEditModel note({.multiLine = true}, {10, 4});
    note.SetState(std::wstring(9, L'\n'));
    note.Press(VK_END, kCtrl);
    EXPECT_EQ(note.GetScrollOffset().y, 7 * kLine) << "one line stays free below the caret";
    note.UpdateCaret();
    EXPECT_EQ(note.GetCaretRect(), ZoRect(0, 2 * kLine, 1, 3 * kLine));
}

TEST(ZoEditCtrlDataTest, TheBlinkRateIsKeptWithinBounds)
{
    // Periods are held between 100 and 1000. Zero and negative values are not raised to the lower
    // bound but give 530.
    for (const auto& [configured, period] : {std::pair(50, 100), {300, 300}, {1200, 1000}, {-1, 530}, {0, 530}})
        EXPECT_EQ(ZoEditCtrlData::GetCaretBlinkPeriod(configured), period);
}

TEST(ZoEditCtrlDataTest, TheOwnerMayDeleteTheModelFromAnyNotification)
{
    // Each answers whether the model survived; activation answers only whether it is editing.
    const std::function<std::optional<ZoFate>(TestEditModel&)> commands[] = {
        [](TestEditModel& model) { return model.Undo(); },
        [](TestEditModel& model) { return model.Clear(); },
        [](TestEditModel& model) { return model.AssignText(L"other", ZoEditNotify::IfChanged, ZoEditInput::Plain); },
        [](TestEditModel& model) {
            model.ActivateEditing();
            return std::optional<ZoFate>();
        },
        [](TestEditModel& model) { return model.ApplyKey(VK_ESCAPE, {}).Fate(); },
        [](TestEditModel& model) { return model.ApplyKey(VK_DOWN, {}).Fate(); },
        [](TestEditModel& model) { return model.ApplyKey(VK_BACK, {}).Fate(); }, // leaves an empty pair: two commits
        [](TestEditModel& model) { return model.ToggleItalic(); },
    };
    for (const auto& command : commands)
    {
        int deletions = 0;
        // A command need not raise both events, so the deletions are counted over the two runs,
        // and one is enough to show that the command was really put to the test.
        for (const std::string_view fatalEvent : {"done", "changed"})
        {
            auto model = std::make_unique<TestEditModel>(ZoEditCtrlOptions{.designView = true});
            // The first state gives Undo something to go back to.
            model->SetState(L"first");
            model->SetState(L"<b>x|</b>");
            model->OnEvent([&](std::string_view event) {
                if (event == fatalEvent)
                    model.reset();
            });
            // The reference passed here may be dangling once the command returns. After it only
            // the returned fate and the pointer are looked at, and they have to agree.
            const std::optional<ZoFate> fate = command(*model);
            deletions += model == nullptr;
            if (fate)
            {
                EXPECT_EQ(*fate == ZoFate::Gone, model == nullptr) << fatalEvent;
            }
        }
        EXPECT_GT(deletions, 0);
    }
}
