/*
 * Checks how a category scores, searches, remembers and applies suggestions, and how result lists
 * and counted objects behave. TestCategory supplies the Search that a worker runs: it fills the
 * pending list, which becomes the current one when the search finishes. The worker and the test
 * share this state, so the tests read it under the category's lock or after waiting for the
 * search. The count of searches tells a result that was worked out from one that came from the
 * cache or a shortcut.
 */
#include "ui/report/suggest/ZoSuggestionCategory.h"

#include "tests/support/TestHost.h"
#include "tests/support/window/TestPump.h"
#include "ui/report/suggest/ZoSuggestion.h"
#include "ui/report/suggest/ZoSuppressSuggestions.h"

#include <gmock/gmock.h>

#include <atomic>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Scores a fixed list of choices. A search for the text "slow" waits until it is told to stop.
class TestCategory : public ZoSuggestionCategory
{
public:
    explicit TestCategory(std::initializer_list<const wchar_t*> choices = {}, ZoSuggestion* owner = nullptr)
        : ZoSuggestionCategory(owner, L"Colours"), m_choices(choices.begin(), choices.end())
    {
    }
    // The worker runs Search, which reads the members of this class, so it has to end before they
    // are destroyed. The base destructor would be too late for that.
    ~TestCategory() override { Stop(kNoTimeLimit); }

    using ZoSuggestionCategory::GetPending;

    // Sets the text and waits for its results; answers whether a worker ran for them.
    bool Type(const ZoString& text)
    {
        // Read before the text is set, as the worker may start counting at once.
        const int before = searches;
        SetSearchText(text);
        EXPECT_TRUE(TestPump::Until([&] {
            const ZoAutoLock lock(GetLock());
            return IsFinished();
        }));
        // An empty text, a cached text and the shortcut for hopeless texts all finish without
        // entering Search, so the count stays as it was.
        return searches != before;
    }

    // Copies the texts while the lock is held, so that the caller can compare them after it is
    // released.
    std::vector<std::wstring> Texts()
    {
        const ZoAutoLock lock(GetLock());
        std::vector<std::wstring> texts;
        for (const ZoSuggestionResult* result : *GetCurrent())
            texts.emplace_back(result->GetText().c_str());
        return texts;
    }

    // Atomic because the worker adds to it while the test's thread reads it.
    std::atomic<int> searches = 0;
    int limit = kMaxResults;
    std::vector<std::wstring> applied;
    bool suppressedWhileApplying = false;

protected:
    bool Search() override
    {
        ++searches;
        if (GetSearchText() == L"slow")
        {
            while (!IsStopRequested())
                ::Sleep(1);
            // False marks the search as stopped: its results are not shown, and the category does
            // not count as finished.
            return false;
        }
        for (const std::wstring& choice : m_choices)
        {
            // Each match gets the same score, so the results keep the order of the choices.
            if (GetMatchScore(choice.c_str()) > 0)
                GetPending().Add(std::make_unique<ZoSuggestionResult>(choice.c_str(), 1.0F, ZoString()));
            if (GetPending().GetCount() == limit)
            {
                // With a limit of 1 and the choices ab1 and ab2, the text "ab" ends here after
                // ab1, and ab2 is never scored.
                GetPending().SetTruncated(true);
                break;
            }
        }
        return true;
    }

    bool OnActivate(ZoSuggestionResult* result) override
    {
        applied.emplace_back(result->GetText().c_str());
        // Noted in the middle of the call, because the suppression is over again by the time
        // Activate returns.
        suppressedWhileApplying = ZoSuppressSuggestions::IsActive();
        return true;
    }

private:
    std::vector<std::wstring> m_choices;
};

class ZoSuggestionCategoryTest : public testing::Test
{
protected:
    ZoSuggestionCategoryTest() { TestHost::Reset(); }
};

TEST_F(ZoSuggestionCategoryTest, ScoresCandidatesAgainstTheSearchText)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* candidate;
        float score;
    };
    // A match at the start gives 1, one inside a word 0.25. A single letter is compared with the
    // first letter only, in either case, so "A" finds nothing in "banana". An empty text accepts
    // anything, and "gr bl" fails on "green" because its second word is not there.
    const Case cases[] = {
        {L"ab", L"abc", 1.0F},  {L"ab", L"xxab", 0.25F},    {L"ab", L"x ab", 0.5F}, // a whole word counts double
        {L"A", L"apple", 1.0F}, {L"A", L"Alpha", 1.0F},     {L"A", L"banana", 0.0F}, {L"A", L"bar", 0.0F},
        {L"", L"any", 1.0F},    {L"gr bl", L"green", 0.0F}, {L"ab", L"", 0.0F},
    };
    for (const Case& test : cases)
    {
        TestCategory category;
        category.SetSearchText(test.text);
        // Lets the worker end before this thread asks for scores from the same category.
        category.Stop(ZoThread::kNoTimeLimit);
        EXPECT_FLOAT_EQ(category.GetMatchScore(test.candidate), test.score) << test.text << " / " << test.candidate;
    }
    TestCategory category;
    EXPECT_EQ(category.GetMatchScore(nullptr), 0.0F);
}

// The results keep the order of the list, so the indices that GetTopResults answers are the
// positions in the braces.
std::unique_ptr<ZoSuggestionResultArray> MakeResults(std::initializer_list<std::pair<const wchar_t*, float>> results)
{
    auto array = std::make_unique<ZoSuggestionResultArray>();
    for (const auto& [text, score] : results)
        array->Add(std::make_unique<ZoSuggestionResult>(text, score, ZoString()));
    return array;
}

TEST(ZoSuggestionResultArrayTest, PicksTheThreeBestResults)
{
    using Top = ZoSuggestionResultArray::TopResults;
    // Close scores are ordered by text; the third is too far behind to move.
    EXPECT_EQ(MakeResults({{L"c", 0.9F}, {L"b", 0.8F}, {L"a", 0.5F}})->GetTopResults(), (Top{1, 0, 2}));
    // Of equal scores the earlier one wins, and what scores nothing is never picked.
    EXPECT_EQ(MakeResults({{L"x", 0.0F}, {L"p", 2.0F}, {L"q", 2.0F}})->GetTopResults(), (Top{1, 2, -1}));
    // The scores 5, 4 and 3 stand at 0, 2 and 3; the 1 at index 1 is left out.
    EXPECT_EQ(MakeResults({{L"d", 5.0F}, {L"e", 1.0F}, {L"f", 4.0F}, {L"g", 3.0F}})->GetTopResults(), (Top{0, 2, 3}));

    const auto pinned = MakeResults({{L"a", 9.0F}, {L"b", 8.0F}, {L"c", 7.0F}, {L"d", 0.0F}});
    // Pinned results come first, in the order of the pins and even with a score of 0. The best of
    // the others, index 0, fills the place that is left.
    pinned->SetPins(3, 2);
    EXPECT_EQ(pinned->GetTopResults(), (Top{3, 2, 0}));
}

// Counts its deletions.
class Counted : public CReferenceCountedObject
{
public:
    explicit Counted(int& deletions) : m_deletions(deletions) {}
    ~Counted() override { ++m_deletions; }

private:
    // Refers to the test's own counter, which therefore has to be declared before any holder of
    // the object.
    int& m_deletions;
};

TEST(CReferenceCountedObjectTest, TheLastReleaseDeletes)
{
    int deletions = 0;
    auto* object = new Counted(deletions);
    // A new object starts with a count of 0, so this first reference makes it 1.
    EXPECT_EQ(object->AddRef(), 1);
    {
        CReferenceCountedObjectSmartPtr<Counted> first(object);
        CReferenceCountedObjectSmartPtr<Counted> copy = first;
        copy.Assign(object); // the same object: nothing changes
        // One reference from the test, one each from first and copy, and this one make 4. The
        // release takes it to 3, and the end of the block takes away two more.
        EXPECT_EQ(object->AddRef(), 4);
        EXPECT_EQ(object->Release(), 3);
    }
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(object->Release(), 0);
    EXPECT_EQ(deletions, 1);

    CReferenceCountedObjectSmartPtr<Counted> holder(new Counted(deletions));
    // Assign lets go of the object held before, which is the second deletion. The new one lives
    // until the holder goes out of scope, after the check.
    holder.Assign(new Counted(deletions));
    EXPECT_EQ(deletions, 2);
}

TEST(CReferenceCountedObjectTest, AMadeObjectHasItsHolderAsItsOnlyOwner)
{
    int deletions = 0;
    {
        const auto made = CReferenceCountedObjectSmartPtr<Counted>::Make(deletions);
        // The count goes from 1 to 2, which shows that Make left no reference behind besides the
        // holder's.
        EXPECT_EQ(made->AddRef(), 2);
        EXPECT_EQ(made->Release(), 1);
    }
    EXPECT_EQ(deletions, 1);
}

TEST_F(ZoSuggestionCategoryTest, AnswersARepeatedTextFromTheCache)
{
    TestCategory category({L"green", L"grey", L"blue"});
    EXPECT_TRUE(category.Type(L"gre"));
    const ZoSuggestionResultArray* first = category.GetCurrent().Get();
    EXPECT_THAT(category.Texts(), testing::ElementsAre(L"green", L"grey"));

    EXPECT_TRUE(category.Type(L"b"));
    EXPECT_FALSE(category.Type(L"gre"));
    // The same address means that the remembered list itself is shown again, not an equal one
    // built anew.
    EXPECT_EQ(category.GetCurrent().Get(), first);

    category.ClearCache();
    EXPECT_TRUE(category.Type(L"gre"));
    // An empty text is not searched at all.
    EXPECT_FALSE(category.Type(L""));
    EXPECT_TRUE(category.Texts().empty());
}

TEST_F(ZoSuggestionCategoryTest, ATextThatExtendsOneWithoutResultsHasNone)
{
    TestCategory category({L"Abcd", L"xa b"});
    EXPECT_TRUE(category.Type(L"zz"));
    // "zz" found nothing, so a text that starts with it cannot find anything either, and no worker
    // is needed.
    EXPECT_FALSE(category.Type(L"zzy"));
    EXPECT_TRUE(category.Texts().empty());
    EXPECT_FALSE(category.Type(L"zzy")); // and it was remembered

    // Only an exact extension takes the shortcut.
    EXPECT_TRUE(category.Type(L"Zzy"));
    // A single letter matched first letters only, so the longer text is searched, and found.
    EXPECT_TRUE(category.Type(L"a "));
    EXPECT_THAT(category.Texts(), testing::ElementsAre(L"Abcd"));
    EXPECT_TRUE(category.Type(L"b "));
    EXPECT_TRUE(category.Texts().empty());
    // No choice starts with b, so "b " found nothing. With two letters typed, matches inside words
    // count as well, and both choices contain a and b.
    EXPECT_TRUE(category.Type(L"b a"));
    EXPECT_THAT(category.Texts(), testing::ElementsAre(L"Abcd", L"xa b"));
}

TEST_F(ZoSuggestionCategoryTest, ATruncatedResultNeverTakesTheShortcut)
{
    TestCategory category({L"ab1", L"ab2"});
    category.limit = 1;
    EXPECT_TRUE(category.Type(L"ab"));
    EXPECT_TRUE(category.GetCurrent()->IsTruncated());
    // The list for "ab" was cut off at one result, so it cannot stand for all candidates, and the
    // longer text gets a search of its own.
    EXPECT_TRUE(category.Type(L"abc"));
}

TEST_F(ZoSuggestionCategoryTest, AStoppedSearchLeavesTheShownResults)
{
    TestCategory category({L"green"});
    category.Type(L"gr");
    const ZoSuggestionResultArray* shown = category.GetCurrent().Get();

    category.SetSearchText(L"slow");
    // The search for "gr" was the first and "slow" is the second. Waiting for the count makes sure
    // that the worker is inside its loop before the text is set again.
    ASSERT_TRUE(TestPump::Until([&] { return category.searches == 2; }));
    category.SetSearchText(L"slow");
    category.Stop(ZoThread::kNoTimeLimit);
    // Declared after the category and so released before its destructor, which has to wait for the
    // worker.
    const ZoAutoLock lock(category.GetLock());
    EXPECT_EQ(category.GetCurrent().Get(), shown);
    EXPECT_FALSE(category.IsFinished());
    EXPECT_TRUE(category.GetPending().IsEmpty());
}

TEST_F(ZoSuggestionCategoryTest, TitlesTellWhetherTheCategoryIsSearching)
{
    TestCategory category;
    const ZoSuggestionTitle none = category.GetTitle(ZoSearchProgress::Finished, 0);
    EXPECT_EQ(none.text, L"Colours (no results)");
    EXPECT_FALSE(none.italic);
    EXPECT_EQ(category.GetTitle(ZoSearchProgress::Finished, 2).text, L"Colours");
    // While the search goes on, results may still come, so the title does not yet speak of none.
    EXPECT_EQ(category.GetTitle(ZoSearchProgress::Searching, 0).text, L"Colours");
}

TEST_F(ZoSuggestionCategoryTest, AppliesAResultWhileSuggestionsAreSuppressed)
{
    // Declared first so that it outlives the category, which is given a pointer to it.
    ZoSuggestion owner;
    TestCategory category({}, &owner);
    ZoSuggestionResult result(L"green", 1.0F, L"0");
    EXPECT_TRUE(category.Activate(&result));
    EXPECT_THAT(category.applied, testing::ElementsAre(L"green"));
    EXPECT_TRUE(category.suppressedWhileApplying);
    EXPECT_FALSE(ZoSuppressSuggestions::IsActive());
    EXPECT_THAT(TestHost::GetBusyTexts(), testing::Contains(L"Loading..."));
}
} // namespace
