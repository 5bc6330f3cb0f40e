/*
 * Types into an edit control and checks the popup of suggestions that follows: its rows, the keys
 * and clicks that work on it, and when it goes away. Each change of the text starts a search on
 * worker threads, whose results fill the popup's list; applying a row writes its text into the
 * field and sends notifications. As the results arrive later, the tests pump messages until the
 * searches are over before they look at the list. Other tests delete the field during a search or
 * in the middle of a notification.
 */
#include "ui/report/suggest/ZoEditSuggestion.h"

#include "tests/support/TestHost.h"
#include "tests/ui/report/ReportOutline.h"
#include "tests/ui/report/suggest/SuggestionFixture.h"
#include "ui/report/suggest/ZoSuggestionResult.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using testing::ElementsAre;

ZoStringArray MakeChoices(std::initializer_list<const wchar_t*> texts)
{
    ZoStringArray choices;
    for (const wchar_t* text : texts)
        choices.Add(text);
    return choices;
}

// NumberedChoices(L"item", 4) gives item0 to item3, so the number in a text is also its index in
// the list.
ZoStringArray NumberedChoices(const wchar_t* stem, int count)
{
    ZoStringArray choices;
    for (int index = 0; index < count; ++index)
        choices.Add(ZoString(stem) + ZoString::FromInt64(index));
    return choices;
}

using ZoEditSuggestionTest = SuggestionFixture;

TEST_F(ZoEditSuggestionTest, ShowsWhatTheWorkersFoundAndAClickAppliesIt)
{
    ChoiceEdit& edit = AddChoiceEdit(MakeChoices({L"green", L"Green", L"grey", L"blue"}));
    TestKeyboard::Type(L"gre");
    ASSERT_TRUE(WaitForPopup(edit));

    // Green is green in other letters; grey scores higher, but close scores go by their texts.
    ZoSuggestionReportCtrl& list = ListOf(edit);
    EXPECT_EQ(ReportOutline::Of(list), L"green grey");
    const ZoReportCtrlItem& grey = ReportOutline::Find(list, L"grey");
    // A result carries its choice's index as text. Green at index 1 is left out of the list but
    // still counts, so grey keeps 2.
    EXPECT_EQ(static_cast<const ZoSuggestionResult*>(grey.GetData())->GetData(), L"2");
    WaitForFades();
    TestPicture::OfScreen().SaveScreenshot(L"suggestion-popup");

    // The popup lies under the field and is wider by 200 pixels.
    const ZoRect popup = PopupOf(edit)->GetWindowRect();
    const ZoRect field = edit.GetWindowRect();
    EXPECT_EQ(popup.Width(), field.Width() + 200);
    EXPECT_GE(popup.top, field.bottom);
    EXPECT_LE(popup.Height(), 320);

    // Drops the codes that the typing recorded, so that the check below sees those of the click
    // alone.
    TakeCodes();
    // The click needs the row's rectangles, so the layout is brought up to date before they are
    // read.
    EXPECT_TRUE(list.EnsureLayout());
    TestMouse::Click(list, grey.GetPartRects(list).text.Center());
    EXPECT_EQ(edit.GetText(), L"grey");
    EXPECT_THAT(TakeCodes(), ElementsAre(ZO_NOTIFY_EDIT_CHANGED, ZO_NOTIFY_EDIT_SUGGESTION));
    EXPECT_EQ(PopupOf(edit), nullptr);
    EXPECT_TRUE(edit.IsEditing());
    EXPECT_EQ(edit.GetSelection().GetCaret(), edit.GetDocumentEnd());

    // The text that the result wrote starts no new search.
    TestPump::For(100);
    EXPECT_EQ(PopupOf(edit), nullptr);
}

TEST_F(ZoEditSuggestionTest, AResultReplacesTheEntryBeingTyped)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* separators;
        const wchar_t* entry; // what the suggestions are asked for
        const wchar_t* result;
        const wchar_t* expected;
    };
    // In the first case the entry leaves out the blank after the semicolon, and the blank is gone
    // from the new text too. In the third the semicolon leads the text and splits nothing, so the
    // result replaces all of it. In the last the comma splits, and "a," stays.
    const Case cases[] = {
        {L"red; gre", L"", L"gre", L"green", L"red;green"},
        {L"gre", L"", L"gre", L"green", L"green"},
        {L";gre", L"", L";gre", L"green", L"green"},
        {L"a,b", L",", L"b", L"bee", L"a,bee"},
    };
    for (const Case& test : cases)
    {
        ChoiceEdit& edit = AddChoiceEdit({});
        edit.SetSeparators(test.separators);
        edit.SetText(test.text, ZoEditNotify::Always, ZoEditInput::Plain);
        ASSERT_NE(edit.GetSuggestion(), nullptr);
        EXPECT_EQ(edit.GetSuggestion()->GetText(), test.entry);
        TakeCodes();

        // The result is made here and activated directly, so the case depends on no search and no
        // popup row.
        ZoSuggestionResult result(test.result, 1.0F, L"0");
        edit.GetSuggestion()->GetCategory(0)->Activate(&result);
        EXPECT_EQ(edit.GetText(), test.expected) << test.text;
        EXPECT_EQ(CountOf(ZO_NOTIFY_EDIT_SUGGESTION), 1);
        // Each case gets a field of its own, so this one makes room for the next at the same
        // place.
        Host().RemoveControl(&edit);
    }
}

TEST_F(ZoEditSuggestionTest, AnOwnerMayDeleteTheFieldWhenTheResultChangesIt)
{
    ChoiceEdit& edit = AddChoiceEdit(MakeChoices({L"green", L"grey"}));
    TestKeyboard::Type(L"gre");
    ASSERT_TRUE(WaitForPopup(edit));
    // The handler runs while the result is still being applied. From then on the reference to the
    // field is dangling, so the checks after the Enter key ask only the host and the recorded
    // codes.
    OnNotification(edit, ZO_NOTIFY_EDIT_CHANGED, [&] { Host().RemoveControl(&edit); });

    TestKeyboard::Press(VK_DOWN);
    TestKeyboard::Press(VK_RETURN);
    EXPECT_EQ(Host().GetControlCount(), 0);
    // The change is notified before the suggestion, so a field deleted in the first notification
    // never sends the second.
    EXPECT_EQ(CountOf(ZO_NOTIFY_EDIT_SUGGESTION), 0);
    // Gives messages that were still queued for the deleted field or its popup time to arrive.
    TestPump::For(100);
}

TEST_F(ZoEditSuggestionTest, OffersNothingForAnEntryTypedInFull)
{
    ChoiceEdit& edit = AddChoiceEdit(MakeChoices({L"green", L"blue"}));
    TestKeyboard::Type(L"green");
    // Waits for the search itself, since WaitForPopup would report failure when no popup comes.
    ASSERT_TRUE(TestPump::Until([&] { return IsSearchOver(*edit.GetSuggestion()->GetCategory(0)); }));
    TestPump::For(100);
    EXPECT_FALSE(edit.IsSuggestionPopupVisible(ZoSuggestionRow::Any));

    // An edit control of its own has no choices, and never shows the popup.
    ZoEditCtrl& plain = AddControl<ZoEditCtrl>(kOtherRect);
    plain.Options().suggestions = true;
    plain.SetFocus();
    TestKeyboard::Type(L"g");
    TestPump::For(100);
    ASSERT_NE(plain.GetSuggestion(), nullptr);
    EXPECT_FALSE(plain.IsSuggestionPopupVisible(ZoSuggestionRow::Any));
}

TEST_F(ZoEditSuggestionTest, MoreThanThreeResultsGetARowThatHoldsThemAll)
{
    ChoiceEdit& edit = AddChoiceEdit(NumberedChoices(L"item", 4));
    TestKeyboard::Type(L"item");
    ASSERT_TRUE(WaitForPopup(edit));
    // The first three results stand in the list themselves, and the last row holds all four, those
    // three included.
    EXPECT_EQ(ReportOutline::Of(ListOf(edit)), L"item0 item1 item2 See all 4 results(item0 item1 item2 item3)");

    edit.SetChoices(NumberedChoices(L"row", 150));
    // Four backspaces remove "item" before "row" is typed.
    TestKeyboard::Type(L"\b\b\b\brow");
    ASSERT_TRUE(WaitForPopup(edit));
    const ZoReportCtrlItem& all = ReportOutline::Find(ListOf(edit), L"See first 100 results");
    // All 150 choices match, but the row holds no more than 100, and its text says "first" instead
    // of "all".
    EXPECT_EQ(all.GetChildCount(), 100);

    // A click opens it instead of applying anything.
    ZoSuggestionReportCtrl& list = ListOf(edit);
    EXPECT_TRUE(list.EnsureLayout());
    TestMouse::Click(list, all.GetPartRects(list).text.Center());
    EXPECT_TRUE(all.IsExpanded());
    EXPECT_EQ(edit.GetText(), L"row");
}

// The results of a long list are its first hundred matches, in its order, each with its index in it; a match that
// differs from an earlier one only in letter case is left out.
TEST_F(ZoEditSuggestionTest, ALongListGivesItsFirstHundredMatchesInItsOrder)
{
    ZoStringArray choices;
    std::vector<std::pair<ZoString, int>> expected;
    // Index 3 gives "hall lamp 3" and index 200 gives "Hall Lamp 3", as 200 - 197 = 3, so the
    // second is a repeat in other letters. The pattern returns every 397 entries, which makes 126
    // distinct matches in 50,000. The hundredth is at 3 + 99 * 397 = 39306, so the limit is
    // reached before the list ends.
    for (int index = 0; index < 50'000; ++index)
    {
        ZoString choice = L"ceiling " + ZoString::FromInt64(index);
        if (index % 397 == 3)
            choice = L"hall lamp " + ZoString::FromInt64(index);
        else if (index % 397 == 200)
            choice = L"Hall Lamp " + ZoString::FromInt64(index - 197);
        if (index % 397 == 3 && expected.size() < 100)
            expected.emplace_back(choice, index);
        choices.Add(choice);
    }
    ChoiceEdit& edit = AddChoiceEdit(choices);
    TestKeyboard::Type(L"hall l");
    ASSERT_TRUE(WaitForPopup(edit));

    ZoReportCtrlItem& all = ReportOutline::Find(ListOf(edit), L"See first 100 results");
    ASSERT_EQ(all.GetChildCount(), 100);
    for (int row = 0; row < all.GetChildCount(); ++row)
    {
        const ZoReportCtrlItem& item = *all.GetChild(row);
        EXPECT_EQ(item.GetText(), expected[row].first) << row;
        EXPECT_EQ(static_cast<const ZoSuggestionResult*>(item.GetData())->GetData(),
                  ZoString::FromInt64(expected[row].second))
            << row;
    }
}

// A search lets go of the last search's choices a part at a time, and a keystroke may stop it half way.
TEST_F(ZoEditSuggestionTest, SearchesStoppedWhileTheyDropTheLastChoicesLeaveNoneOfThemBehind)
{
    ChoiceEdit& edit = AddChoiceEdit(NumberedChoices(L"old ", 20'000));
    TestKeyboard::Type(L"ol");
    ASSERT_TRUE(TestPump::Until([&] { return IsSearchOver(*edit.GetSuggestion()->GetCategory(0)); }));

    edit.SetChoices(MakeChoices({L"oldest"}));
    // The keys follow each other without a wait for the search, so that a later one can stop an
    // earlier one while it still drops the 20,000 old choices. The field ends with "oldes".
    for (const wchar_t character : std::wstring_view(L"des"))
    {
        const wchar_t text[] = {character, 0};
        TestKeyboard::Type(text);
    }
    ASSERT_TRUE(WaitForPopup(edit));
    ZoSuggestionReportCtrl& list = ListOf(edit);
    EXPECT_EQ(ReportOutline::Of(list), L"oldest");
    // Index 0 is the place in the new list, which has a single entry.
    EXPECT_EQ(static_cast<const ZoSuggestionResult*>(ReportOutline::Find(list, L"oldest").GetData())->GetData(), L"0");
}

TEST_F(ZoEditSuggestionTest, KeysWorkOnTheListWhileTheFocusStaysInTheField)
{
    ChoiceEdit& edit = AddChoiceEdit(MakeChoices({L"green", L"grey"}));
    TestKeyboard::Type(L"gre");
    ASSERT_TRUE(WaitForPopup(edit));
    // With no row selected, Enter isn't claimed for the popup.
    EXPECT_FALSE(edit.WantsKey(VK_RETURN));

    TestKeyboard::Press(VK_DOWN);
    EXPECT_EQ(ReportOutline::SelectionOf(ListOf(edit)), L"green");
    EXPECT_TRUE(edit.WantsKey(VK_RETURN));
    TestKeyboard::Press(VK_DOWN);
    // Down on the last row of a list that needs no scrolling leaves the list.
    TestKeyboard::Press(VK_DOWN);
    EXPECT_EQ(PopupOf(edit), nullptr);
    EXPECT_TRUE(edit.HasFocus(false, true));

    // A change of the text starts a new search, which is how the test brings back a popup that a
    // key has closed. The text goes from "gre" to "gr" here, and the later steps switch between
    // the two.
    TestKeyboard::Type(L"\b");
    ASSERT_TRUE(WaitForPopup(edit));
    TestKeyboard::Press(VK_DOWN);
    TestKeyboard::Press(VK_UP); // up from the first row, too
    EXPECT_EQ(PopupOf(edit), nullptr);

    TestKeyboard::Type(L"e");
    ASSERT_TRUE(WaitForPopup(edit));
    TestKeyboard::Press(VK_ESCAPE);
    EXPECT_EQ(PopupOf(edit), nullptr);
    EXPECT_TRUE(edit.IsEditing()); // Esc went to the popup alone

    TestKeyboard::Type(L"\b");
    ASSERT_TRUE(WaitForPopup(edit));
    TestKeyboard::Press(VK_DOWN);
    TestKeyboard::Press(VK_DOWN);
    TestKeyboard::Press(VK_RETURN);
    EXPECT_EQ(edit.GetText(), L"grey");
    EXPECT_EQ(CountOf(ZO_NOTIFY_EDIT_SUGGESTION), 1);

    // Shift+Enter applies the first row, without any selected.
    TestKeyboard::Type(L"\b\b");
    ASSERT_TRUE(WaitForPopup(edit));
    TestKeyboard::Press(VK_RETURN, Modifiers::Shift);
    EXPECT_EQ(edit.GetText(), L"green");

    // Tab takes a selected row, and is left to the dialog otherwise.
    TestKeyboard::Type(L"\b\b\b");
    ASSERT_TRUE(WaitForPopup(edit));
    EXPECT_FALSE(edit.WantsKey(VK_TAB));
    TestKeyboard::Press(VK_DOWN);
    EXPECT_TRUE(edit.WantsKey(VK_TAB));
    TestKeyboard::Press(VK_TAB);
    EXPECT_EQ(edit.GetText(), L"green");
    // The count runs over the whole test: one each for Enter, Shift+Enter and Tab.
    EXPECT_EQ(CountOf(ZO_NOTIFY_EDIT_SUGGESTION), 3);
}

TEST_F(ZoEditSuggestionTest, DownOnTheLastRowOpensItOrStaysInAScrolledList)
{
    ChoiceEdit& edit = AddChoiceEdit(NumberedChoices(L"row", 150));
    TestKeyboard::Type(L"row");
    ASSERT_TRUE(WaitForPopup(edit));
    // The rows are row0, row1, row2 and the one that holds them all, so the fourth Down lands on
    // the last.
    for (int row = 0; row < 4; ++row)
        TestKeyboard::Press(VK_DOWN);
    const ZoReportCtrlItem& all = ReportOutline::Find(ListOf(edit), L"See first 100 results");
    ASSERT_TRUE(all.IsSelected());

    TestKeyboard::Press(VK_DOWN);
    EXPECT_TRUE(all.IsExpanded());
    const ZoReportCtrlItem& last = ReportOutline::Find(ListOf(edit), L"row99");
    // The limit of 100 pages ends the loop if the selection never reaches row99; the assertion
    // after it then fails.
    for (int page = 0; page < 100 && !last.IsSelected(); ++page)
        TestKeyboard::Press(VK_NEXT);
    ASSERT_TRUE(last.IsSelected());
    // Makes sure that the list is scrolled, because Down on the last row closes a popup whose list
    // isn't.
    ASSERT_GT(ListOf(edit).GetDisplayedScroll().y, 0);
    TestKeyboard::Press(VK_DOWN);
    ASSERT_NE(PopupOf(edit), nullptr);
    EXPECT_EQ(ReportOutline::SelectionOf(ListOf(edit)), L"row99");
}

TEST_F(ZoEditSuggestionTest, LeavesKeysWithModifiersAndAnEmptyChoiceToTheField)
{
    struct Case
    {
        UINT modifier; // held down during the key, or 0
        UINT key;
        bool consumed;
        bool popupStays;
    };
    // Enter with no row selected closes the popup but isn't consumed, so the field still gets it.
    // Esc is consumed when pressed alone, but not with Shift.
    const Case cases[] = {
        {VK_SHIFT, VK_DOWN, false, true},
        {VK_CONTROL, VK_NEXT, false, true},
        {0, VK_TAB, false, true},
        {0, VK_RETURN, false, false},
        {VK_SHIFT, VK_ESCAPE, false, false},
        {0, VK_ESCAPE, true, false},
        {0, static_cast<UINT>('A'), false, true},
    };
    ChoiceEdit& edit = AddChoiceEdit(MakeChoices({L"green", L"grey"}));
    for (const Case& test : cases)
    {
        // Sets the same text in every round and asks for the notification regardless, which brings
        // back a popup that the last case closed.
        edit.SetText(L"gre", ZoEditNotify::Always, ZoEditInput::Plain);
        ASSERT_TRUE(WaitForPopup(edit));
        if (test.modifier)
            TestKeyboard::Down(test.modifier);
        // Both arguments stay false even while a modifier is held, so the cases with one depend on
        // the keyboard's own state.
        const bool consumed = edit.GetSuggestion()->OnKeyDown(test.key, /*ctrl=*/false, /*shift=*/false);
        if (test.modifier)
            TestKeyboard::Up(test.modifier);

        EXPECT_EQ(consumed, test.consumed) << test.key;
        EXPECT_EQ(PopupOf(edit) != nullptr, test.popupStays) << test.key;
        if (PopupOf(edit))
        {
            EXPECT_EQ(ReportOutline::SelectionOf(ListOf(edit)), L"") << test.key;
        }
    }
}

TEST_F(ZoEditSuggestionTest, EscInThePopupEndsTheFieldsEditing)
{
    ChoiceEdit& edit = AddChoiceEdit(MakeChoices({L"green", L"grey"}));
    TestKeyboard::Type(L"gr");
    ASSERT_TRUE(WaitForPopup(edit));

    // The focus went into the popup, so the field goes on editing.
    ListOf(edit).SetFocus();
    TestPump::Drain();
    EXPECT_TRUE(edit.IsEditing());
    ASSERT_NE(PopupOf(edit), nullptr);

    // Esc pressed with the focus in the field closes the popup alone; from inside the popup it
    // also cancels the editing.
    TestKeyboard::Press(VK_ESCAPE);
    EXPECT_FALSE(edit.IsEditing());
    EXPECT_EQ(CountOf(ZO_NOTIFY_CANCEL), 1);
}

TEST_F(ZoEditSuggestionTest, HidesWhenTheUserMovesAway)
{
    ChoiceEdit& edit = AddChoiceEdit(MakeChoices({L"green", L"grey"}));
    ZoEditCtrl& other = AddControl<ZoEditCtrl>(kOtherRect);
    TestKeyboard::Type(L"gr");
    ASSERT_TRUE(WaitForPopup(edit));

    // With the focus in the field the mouse may go anywhere.
    TestMouse::MoveTo(other);
    // Two intervals give the popup's periodic check time to run at least once.
    TestPump::For(2 * ZoSuggestionWnd::kAutoHideIntervalMs);
    EXPECT_NE(PopupOf(edit), nullptr);

    other.SetFocus();
    EXPECT_TRUE(TestPump::Until([&] { return PopupOf(edit) == nullptr; }));
    EXPECT_FALSE(edit.IsEditing());
}

TEST_F(ZoEditSuggestionTest, StaysHiddenWhenTheFocusComesBackFromThePopup)
{
    ChoiceEdit& edit = AddChoiceEdit(MakeChoices({L"green", L"grey"}));
    // The mouse rests on the field first, so that moving it away later is what hides the popup.
    // With the focus in the popup, the mouse's place counts.
    TestMouse::MoveTo(edit);
    TestKeyboard::Type(L"gr");
    ASSERT_TRUE(WaitForPopup(edit));
    ListOf(edit).SetFocus();
    TestPump::Drain();

    // Hiding the popup hands the focus back to the field, which must not bring the popup up again.
    TestMouse::MoveAway();
    EXPECT_TRUE(TestPump::Until([&] { return PopupOf(edit) == nullptr; }));
    // Waits on after the popup is gone, as a new search started by the returning focus would show
    // its results only later.
    TestPump::For(2 * ZoSuggestionWnd::kAutoHideIntervalMs);
    EXPECT_EQ(PopupOf(edit), nullptr);
    EXPECT_TRUE(edit.HasFocus(false, true));
    EXPECT_TRUE(edit.IsEditing());
}

TEST_F(ZoEditSuggestionTest, DestroyingTheFieldWhileSearchesRunEndsThem)
{
    std::atomic<int> running = 0;
    // Starts at -1, so that a 0 below proves that the field's destructor ran and wrote it.
    int runningWhenDeleted = -1;
    ChoiceEdit& edit = AddChoiceEdit(NumberedChoices(L"choice ", 10000));
    // Each fetch takes at least 20 milliseconds, which makes it likely that one is still running
    // when the field is removed.
    edit.SetFetchDelay(20);
    edit.CountFetchesIn(&running, &runningWhenDeleted);
    for (const wchar_t character : std::wstring_view(L"choice 12"))
    {
        const wchar_t text[] = {character, 0};
        TestKeyboard::Type(text);
    }
    ASSERT_TRUE(TestPump::Until([&] { return running > 0; }));

    Host().RemoveControl(&edit);
    // The fetches call a method of the field and read its members on other threads, so they must
    // have ended by the time its destructor runs. The destructor copies the count of running ones,
    // which has to be 0.
    EXPECT_EQ(runningWhenDeleted, 0);
    // Nothing that the searches posted arrives afterwards.
    TestPump::For(200);
}
} // namespace
