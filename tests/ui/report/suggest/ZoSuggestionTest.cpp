/*
 * Runs a whole suggestion popup, from the typed text to the rows of its list. Update hands the
 * text to the categories, their searches run, and after a delay the popup fills its list, which
 * the tests compare as a line of text. TestCategory counts the stops and cache clears that the
 * controller passes on to it. The fixture owns one controller at a time and lends it the edit
 * control that the popup belongs to.
 */
#include "ui/report/suggest/ZoSuggestion.h"

#include "tests/ui/report/ReportOutline.h"
#include "tests/ui/report/suggest/SuggestionFixture.h"
#include "ui/report/suggest/ZoSuggestionCategory.h"
#include "ui/report/suggest/ZoSuggestionReportCtrl.h"
#include "ui/report/suggest/ZoSuggestionReportCtrlHeaderItem.h"
#include "ui/report/suggest/ZoSuggestionResult.h"
#include "ui/report/suggest/ZoSuggestionWnd.h"
#include "ui/window/ZoWndQueries.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
struct CategorySetup
{
    const wchar_t* name;
    std::vector<std::wstring> choices;
    bool exclusive = false;
    bool showWhenEmpty = false;
};

// Offers those of its choices that contain the text. A search for "slow" lasts until it is stopped.
class TestCategory : public ZoSuggestionCategory
{
public:
    TestCategory(ZoSuggestion* owner, CategorySetup setup) : ZoSuggestionCategory(owner, setup.name), m_setup(setup) {}
    // The worker reads m_setup, so it has to be over before that member goes.
    ~TestCategory() override { Stop(kNoTimeLimit); }

    bool IsExclusive() override { return m_setup.exclusive; }
    bool ShowWhenEmpty() override { return m_setup.showWhenEmpty; }
    void SetExclusive(bool exclusive) { m_setup.exclusive = exclusive; }
    void ClearCache() override
    {
        ++cacheClears;
        // The count is only an addition; the cache still has to be emptied as usual.
        ZoSuggestionCategory::ClearCache();
    }
    bool OnStop() override
    {
        ++stops;
        return true;
    }

    int cacheClears = 0;
    int stops = 0;

protected:
    bool Search() override
    {
        // Any other text, such as "slowly", passes straight through and ends on its own.
        while (GetSearchText() == L"slow" && !IsStopRequested())
            ::Sleep(1);
        for (const std::wstring& choice : m_setup.choices)
        {
            if (GetMatchScore(choice.c_str()) > 0)
                GetPending().Add(std::make_unique<ZoSuggestionResult>(choice.c_str(), 1.0F, ZoString()));
        }
        // A stopped search also gets here and may have added results by then; false keeps them
        // from being taken as complete.
        return !IsStopRequested();
    }
    bool OnActivate(ZoSuggestionResult*) override { return true; }

private:
    CategorySetup m_setup;
};

class TestSuggestion : public ZoSuggestion
{
public:
    explicit TestSuggestion(std::vector<CategorySetup> setups) : m_setups(std::move(setups)) {}
    // Deletes the categories while this object is still whole, since each of them was given a
    // pointer to it.
    ~TestSuggestion() override { StopCategories(StopMode::DeleteCategories); }

    void CreateCategories() override
    {
        // The test categories are added in the order of the setups, so an index in a test is the
        // position in its braces.
        ZoSuggestion::CreateCategories();
        for (const CategorySetup& setup : m_setups)
            AddCategory(std::make_unique<TestCategory>(this, setup));
    }

    // The cast is not checked. It holds because the categories are made in CreateCategories, so
    // the tests ask for one only after an update.
    TestCategory& Category(int index) { return static_cast<TestCategory&>(*GetCategory(index)); }

private:
    std::vector<CategorySetup> m_setups;
};

class ZoSuggestionTest : public SuggestionFixture
{
protected:
    ZoSuggestionTest() : m_anchor(AddControl<ZoEditCtrl>(kFieldRect)) { m_anchor.SetFocus(); }

    void TearDown() override
    {
        // The controller goes first, because the popup works with controls that the fixture takes
        // down next.
        m_suggestion.reset();
        SuggestionFixture::TearDown();
    }

    TestSuggestion& Make(std::vector<CategorySetup> setups)
    {
        // A second call in the same test deletes the earlier controller, and references to it must
        // not be used afterwards.
        m_suggestion = std::make_unique<TestSuggestion>(std::move(setups));
        return *m_suggestion;
    }

    // Updates, and waits until every search is over and the popup is filled with its results.
    void Update(const wchar_t* text)
    {
        m_suggestion->Update(text, &m_anchor);
        // A failed assertion leaves only this function, and the test itself carries on.
        for (ZoSuggestionCategory* category : m_suggestion->GetCategories())
            ASSERT_TRUE(TestPump::Until([&] { return IsSearchOver(*category); }));
        // Finished searches do not fill the list at once; twice the delay leaves room for the last
        // refill.
        TestPump::For(2 * ZoSuggestionWnd::kRefillDelayMs);
    }

    // Needs a popup, so it can be used only between an update that made one and the call that
    // takes it away.
    ZoSuggestionReportCtrl& List() { return *m_suggestion->GetPopup()->GetList(); }

    ZoEditCtrl& m_anchor;
    std::unique_ptr<TestSuggestion> m_suggestion;
};

TEST_F(ZoSuggestionTest, ShowsEachCategoryUnderItsHeaderOrAnExclusiveOneAlone)
{
    TestSuggestion& suggestion =
        Make({{.name = L"Colours", .choices = {L"green", L"grey", L"red"}}, {.name = L"Fruit", .choices = {L"grape"}}});
    Update(L"gr");
    ASSERT_TRUE(suggestion.IsPopupVisible());
    // "gr" is in green, grey and grape but not in red, so each category keeps its header and its
    // matches.
    EXPECT_EQ(ReportOutline::Of(List()), L"Colours[green grey] Fruit[grape]");
    const ZoReportCtrlItem& header = ReportOutline::Find(List(), L"Fruit");
    EXPECT_TRUE(header.HasFlag(REPORT_ITEM_NOT_SELECTABLE));
    EXPECT_FALSE(List().GetPartOptions().topLevelExpanders);
    // A picture taken in the middle of a fade would differ from run to run.
    WaitForFades();
    TestPicture::OfScreen().SaveScreenshot(L"suggestion-categories");

    suggestion.Category(1).SetExclusive(true);
    EXPECT_EQ(suggestion.GetExclusiveCategory(), 1);
    // The category is asked anew at each update, so the change takes effect here: Colours and its
    // header are gone.
    Update(L"gra");
    EXPECT_EQ(ReportOutline::Of(List()), L"Fruit[grape]");

    // Esc starts the exclusive search over, and keeps the popup.
    EXPECT_TRUE(suggestion.OnKeyDown(VK_ESCAPE, false, false));
    ASSERT_NE(suggestion.GetPopup(), nullptr);
    Update(L"gra");
    EXPECT_EQ(ReportOutline::Of(List()), L"Fruit[grape]");
}

// Esc starts an exclusive search over and may reuse what it remembers; hiding forgets it. Either stop tells the
// categories, and the controller's last stop deletes them.
TEST_F(ZoSuggestionTest, EscKeepsTheCachesThatHidingClears)
{
    TestSuggestion& suggestion = Make({{.name = L"Fruit", .choices = {L"grape"}, .exclusive = true}});
    Update(L"gra");
    // Stays valid through Esc and Hide, which stop the category without deleting it, but not
    // beyond the last StopCategories below.
    const TestCategory& category = suggestion.Category(0);
    ASSERT_EQ(category.stops, 0);

    EXPECT_TRUE(suggestion.OnKeyDown(VK_ESCAPE, false, false));
    EXPECT_EQ(category.stops, 1);
    EXPECT_EQ(category.cacheClears, 0);

    suggestion.Hide();
    EXPECT_EQ(category.stops, 2);
    EXPECT_EQ(category.cacheClears, 1);
    EXPECT_EQ(suggestion.GetPopup(), nullptr);

    suggestion.StopCategories(ZoSuggestion::StopMode::DeleteCategories);
    EXPECT_TRUE(suggestion.GetCategories().IsEmpty());
}

TEST_F(ZoSuggestionTest, AnEmptyCategoryShowsOnlyWhenItAsksTo)
{
    TestSuggestion& suggestion =
        Make({{.name = L"Colours", .choices = {L"red"}, .showWhenEmpty = true}, {.name = L"Fruit", .choices = {}}});
    Update(L"blue");
    ASSERT_TRUE(suggestion.IsPopupVisible());
    // Neither category has a match. Colours is shown with a title that says so, while Fruit is
    // left out altogether.
    EXPECT_EQ(ReportOutline::Of(List()), L"Colours (no results)");

    // A fill without anything to show hides the window and keeps the popup.
    TestSuggestion& quiet = Make({{.name = L"", .choices = {L"red"}}});
    Update(L"slowly");
    ASSERT_NE(quiet.GetPopup(), nullptr);
    EXPECT_FALSE(quiet.IsPopupVisible());

    // While the only category searches, a row says so, and that counts as nothing to show.
    quiet.Update(L"slow", &m_anchor);
    // The fixture's Update would wait here for a search that does not end by itself, so only the
    // refill delay is waited out.
    TestPump::For(2 * ZoSuggestionWnd::kRefillDelayMs);
    EXPECT_EQ(ReportOutline::Of(List()), L"Searching...");
    EXPECT_FALSE(quiet.IsPopupVisible());

    // A text that no category wants takes the popup away.
    quiet.Update(L"", &m_anchor);
    EXPECT_EQ(quiet.GetPopup(), nullptr);
}

TEST_F(ZoSuggestionTest, HidesWhenTheCursorLeavesAPopupThatHasTheFocus)
{
    TestSuggestion& suggestion = Make({{.name = L"", .choices = {L"green", L"grey"}}});
    Update(L"gr");
    ASSERT_TRUE(suggestion.IsPopupVisible());
    List().SetFocus();
    // Handles the messages of the focus change before the popup is asked about it.
    TestPump::Drain();
    ASSERT_TRUE(suggestion.GetPopup()->HasFocus(true, true));

    const ZoPoint fill = ZoGetCursorClientPos();
    // Both moves are measured from where the cursor was. From x = 700 they go left, to 610 and
    // 550; from x = 600 they go right, to 690 and 750. The first is still near enough to keep the
    // popup, the second is not.
    const int toCentre = fill.x > 640 ? -1 : 1;
    TestMouse::MoveToScreen(fill + ZoPoint(90 * toCentre, 0));
    EXPECT_FALSE(suggestion.CheckAutoHide());
    TestMouse::MoveToScreen(fill + ZoPoint(150 * toCentre, 0));
    EXPECT_TRUE(suggestion.CheckAutoHide());
    EXPECT_EQ(suggestion.GetPopup(), nullptr);
}

// Answers a row height of 16.
class SixteenPixelRows : public ZoReportCtrlData
{
public:
    int GetRowHeight() const override { return 16; }
};

TEST(ZoSuggestionReportCtrlHeaderItemTest, IsAFifthTallerThanARow)
{
    SixteenPixelRows rows;
    ZoSuggestionReportCtrlHeaderItem header(rows, L"Colours", /*italic=*/false);
    EXPECT_EQ(rows.GetItemText(&header), L"Colours");
    // A fifth more than 16 is 19.2, and the fraction is dropped.
    EXPECT_EQ(header.GetRowHeight(), 19);
    EXPECT_EQ(header.GetSpaceAfterChildren(), 4);
    header.SetFlag(REPORT_ITEM_HIDDEN);
    // A hidden header must not leave a gap in the list.
    EXPECT_EQ(header.GetRowHeight(), 0);
}
} // namespace
