#include "ui/report/ZoReportCtrlData.h"

#include "core/containers/ZoQSort.h"
#include "tests/ui/report/ReportOutline.h"

#include <gmock/gmock.h>

#include <functional>

namespace
{
using ReportOutline::TextOf;
using ReportOutline::TextsOf;

// The model with its hooks laid open.
class Model : public ZoReportCtrlData
{
public:
    using ZoReportCtrlData::AggregateCheck;
    using ZoReportCtrlData::HighlightOnPress;
    using ZoReportCtrlData::SetSortOrder;
    using ZoReportCtrlData::ZoReportCtrlData;

    void OnItemDestroyed(ZoReportCtrlItem& item) override
    {
        onDestroyed(item);
        ZoReportCtrlData::OnItemDestroyed(item);
    }

    std::function<void(ZoReportCtrlItem&)> onDestroyed = [](ZoReportCtrlItem&) {};
    std::function<void(ZoReportCtrlItem&)> beforeExpand = [](ZoReportCtrlItem&) {};
    std::function<bool(ZoReportCtrlItem&, std::uint32_t)> canSelect = [](auto&, auto) { return true; };
    bool canExpand = true;
    int selectionChanges = 0;
    int highlightsRemoved = 0;

private:
    void OnBeforeExpand(ZoReportCtrlItem& item, bool) override { beforeExpand(item); }
    bool CanExpand(ZoReportCtrlItem&, bool) override { return canExpand; }
    bool CanSelect(ZoReportCtrlItem& item, bool, std::uint32_t mode) override { return canSelect(item, mode); }
    void OnSelectionChanged() override { ++selectionChanges; }
    void OnHighlightedItemRemoved(ZoReportCtrlItem*) override { ++highlightsRemoved; }
};

class ZoReportCtrlDataTest : public testing::Test
{
protected:
    void Fill(std::wstring_view outline) { ReportOutline::Fill(m_model, outline); }
    ZoReportCtrlItem* Item(const wchar_t* text) { return &ReportOutline::Find(m_model, text); }
    std::wstring Outline() { return ReportOutline::Of(m_model); }
    std::wstring Selection() { return ReportOutline::SelectionOf(m_model); }

    ZoReportCtrlItem* Insert(const wchar_t* text, ZoReportInsertPlace place)
    {
        std::unique_ptr<ZoReportCtrlItem> item = m_model.CreateItem();
        item->SetText(text);
        return m_model.InsertItem(std::move(item), nullptr, place);
    }

    Model m_model;
};

TEST_F(ZoReportCtrlDataTest, InsertsAtEachKindOfPlace)
{
    Fill(L"b b c(x)");
    EXPECT_EQ(TextsOf(*m_model.GetRoot().GetChildArray()), L"b b c");

    const ZoReportCtrlItem* third = Insert(L"b", REPORT_INSERT_SORTED);
    EXPECT_EQ(m_model.GetRoot().GetChild(2), third);
    Insert(L"first", REPORT_INSERT_FIRST);
    Insert(L"after", ZoReportInsertPlace::After(third));
    EXPECT_EQ(TextOf(m_model.GetRoot().GetChild(4)), L"after");
    Insert(L"foreign", ZoReportInsertPlace::After(Item(L"x")));

    EXPECT_EQ(Outline(), L"first b b b after c(x) foreign");
    EXPECT_EQ(TextsOf(*m_model.GetRoot().GetChildArray()), L"first b b b after c foreign");
    EXPECT_EQ(m_model.InsertItem(nullptr), nullptr);
    EXPECT_EQ(m_model.GetChangeFlags(), REPORT_CHANGE_BEGIN | REPORT_CHANGE_INSERTED);
}

TEST_F(ZoReportCtrlDataTest, ABranchBuiltApartJoinsTheTreeWhole)
{
    std::unique_ptr<ZoReportCtrlItem> branch = m_model.CreateItem();
    const ZoReportCtrlItem& leaf = ReportOutline::Add(m_model, L"leaf", branch.get());
    EXPECT_FALSE(m_model.ContainsItem(&leaf));
    m_model.InsertItem(std::move(branch));
    EXPECT_TRUE(m_model.ContainsItem(&leaf));
}

TEST_F(ZoReportCtrlDataTest, TheCountDoesNotDropForDescendants)
{
    Fill(L"A(a1 a2) B(b1(x) b2)");
    m_model.RemoveItem(Item(L"A"));
    EXPECT_EQ(m_model.GetItemCount(), 6);

    m_model.RemoveChildren(Item(L"B"));
    EXPECT_EQ(m_model.GetItemCount(), 4);
    EXPECT_EQ(Item(L"B")->GetChildArray(), nullptr);

    m_model.RemoveAllItems();
    EXPECT_EQ(m_model.GetItemCount(), 0);
}

TEST_F(ZoReportCtrlDataTest, RemovedItemsAreForgottenAndTheirPointersOnlyCompared)
{
    Fill(L"A[a1] B");
    m_model.SetSelectNeighbourOnRemove(false);
    ZoReportCtrlItem* stale = Item(L"a1");
    static_cast<void>(m_model.SelectItem(stale));
    static_cast<void>(m_model.HighlightOnPress(stale));
    ZoReportItemArray items{stale, Item(L"B"), Item(L"A")};

    m_model.RemoveItem(Item(L"A"));
    EXPECT_EQ(m_model.GetAnchor(), nullptr);
    EXPECT_EQ(m_model.GetCaret(), nullptr);
    EXPECT_EQ(m_model.GetHighlightedItem(), nullptr);
    EXPECT_EQ(m_model.highlightsRemoved, 1);

    EXPECT_FALSE(m_model.RemoveItem(stale));
    EXPECT_FALSE(m_model.SelectItem(stale).Value());
    EXPECT_FALSE(m_model.ValidateItem(stale));
    EXPECT_EQ(stale, nullptr);
    m_model.RemoveStaleItems(items);
    EXPECT_EQ(TextsOf(items), L"B");
}

TEST_F(ZoReportCtrlDataTest, ItemsLeaveTheTreeBeforeTheyAreDeleted)
{
    Fill(L"A(a1 a2) B(b1 b2)");
    std::vector<std::wstring> seen;
    m_model.onDestroyed = [&](ZoReportCtrlItem&) { seen.push_back(Outline()); };

    m_model.RemoveItem(Item(L"A"));
    m_model.RemoveChildren(Item(L"B"));
    EXPECT_THAT(seen, testing::ElementsAre(L"B(b1 b2)", L"B(b1 b2)", L"B(b1 b2)", L"B(b2)", L"B"));
}

TEST_F(ZoReportCtrlDataTest, RemovingTheSelectedItemSelectsANeighbourButNeverTheRoot)
{
    Fill(L"A[a b c]");
    static_cast<void>(m_model.SelectItem(Item(L"b")));
    for (const wchar_t* expected : {L"c", L"a", L"A", L""})
    {
        m_model.RemoveItem(m_model.GetFirstSelectedItem());
        EXPECT_EQ(Selection(), expected);
    }
    EXPECT_FALSE(m_model.GetRoot().IsSelected());
    EXPECT_EQ(m_model.GetCaret(), nullptr);
}

TEST(ZoReportCtrlData, KeepsTextsInEachStorageMode)
{
    using enum ReportTextStorage;
    for (const ReportTextStorage mode : {ColumnMap, SingleString, SharedPool})
    {
        Model model(mode);
        ZoReportCtrlItem& other = ReportOutline::Add(model, L"other");
        ZoReportCtrlItem& item = ReportOutline::Add(model, L"old");
        item.SetText(L"new");
        item.SetText(L"second", 1);
        EXPECT_EQ(other.GetText(), L"other");
        EXPECT_EQ(item.GetText(), L"new");
        EXPECT_EQ(item.GetText(1), mode == ColumnMap ? L"second" : L"");

        item.SetText(L"");
        item.SetText(L"", 1);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(item.GetTextCell()));
    }
}

TEST_F(ZoReportCtrlDataTest, ComparesItemsByTheSortColumn)
{
    Fill(L"a10 a2 b");
    ZoReportItemArray items = *m_model.GetRoot().GetChildArray();
    m_model.SetSortOrder(0, ZoCompareFlags::kDefault, ReportSortDirection::Descending);
    ZoQSort<ZoReportCtrlItem*>(m_model).Sort(items);
    EXPECT_EQ(TextsOf(items), L"b a10 a2");
}

TEST_F(ZoReportCtrlDataTest, SelectsAloneAddsTogglesAndDeselects)
{
    Fill(L"a b c header");
    Item(L"header")->SetFlag(REPORT_ITEM_NOT_SELECTABLE);
    const struct
    {
        const wchar_t* item;
        ZoReportSelectOptions options;
        const wchar_t* selection;
    } steps[] = {
        {L"a", {}, L"a"},
        {L"b", {.others = ReportOtherItems::Keep}, L"a b"},
        {L"c", {.state = ReportSelect::Toggle}, L"a b c"},
        {L"b", {.others = ReportOtherItems::Keep, .state = ReportSelect::Deselect}, L"a c"},
        {L"c", {.state = ReportSelect::Deselect}, L"c"},
        {L"header", {}, L""},
    };
    for (const auto& step : steps)
    {
        EXPECT_TRUE(m_model.SelectItem(Item(step.item), step.options).Value());
        EXPECT_EQ(Selection(), step.selection);
    }
    EXPECT_EQ(m_model.selectionChanges, std::ssize(steps));
}

TEST_F(ZoReportCtrlDataTest, SingleSelectionRefusesASecondItem)
{
    Fill(L"a b");
    m_model.SetSingleSelection(true);
    static_cast<void>(m_model.SelectItem(Item(L"a")));
    EXPECT_FALSE(m_model.SelectItem(Item(L"b"), {.others = ReportOtherItems::Keep}).Value());
    EXPECT_FALSE(m_model.SelectAll(ReportSelect::Select).Value());
    EXPECT_EQ(Selection(), L"a");
    EXPECT_TRUE(m_model.SelectItem(Item(L"b")).Value());
    EXPECT_EQ(Selection(), L"b");
}

TEST_F(ZoReportCtrlDataTest, OnlyAReselectableItemIsSelectedAgain)
{
    Fill(L"a");
    static_cast<void>(m_model.SelectItem(Item(L"a")));
    EXPECT_FALSE(m_model.SelectItem(Item(L"a")).Value());

    Item(L"a")->SetFlag(REPORT_ITEM_RESELECTABLE);
    m_model.canSelect = [](ZoReportCtrlItem&, std::uint32_t mode) { return mode == kReportSelectAgain; };
    EXPECT_TRUE(m_model.SelectItem(Item(L"a")).Value());
}

TEST_F(ZoReportCtrlDataTest, ARunRefusesNestedRequestsAndEndsWhenItsItemIsDestroyed)
{
    Fill(L"a b c");
    m_model.canSelect = [&](ZoReportCtrlItem& item, std::uint32_t) {
        EXPECT_FALSE(m_model.SelectItem(Item(L"c")).Value());
        if (item.GetText() == L"b")
            m_model.RemoveItem(&item);
        return true;
    };
    EXPECT_TRUE(m_model.SelectAll(ReportSelect::Select).Value());
    EXPECT_EQ(Selection(), L"a");
    EXPECT_EQ(m_model.selectionChanges, 1);
}

TEST_F(ZoReportCtrlDataTest, InvertingReachesIntoCollapsedBranches)
{
    Fill(L"A(a1 a2) B(b1)");
    static_cast<void>(m_model.SelectItem(Item(L"a1")));
    static_cast<void>(m_model.SelectAll(ReportSelect::Toggle));
    EXPECT_EQ(Selection(), L"A a2 B b1");
    EXPECT_EQ(Outline(), L"A(a1 a2) B[b1]");
}

TEST_F(ZoReportCtrlDataTest, ARangeFollowsTreeOrderWhateverItsEnds)
{
    Fill(L"A B(b1 b2) C[c1] header D(d1 d2) E");
    m_model.SetAutoExpand(false);
    Item(L"header")->SetFlag(REPORT_ITEM_NOT_SELECTABLE);
    const struct
    {
        const wchar_t *anchor, *end, *selection;
    } cases[] = {
        {L"A", L"c1", L"A B C c1"},      {L"c1", L"A", L"A B C c1"},
        {L"C", L"header", L"C c1"},      {L"E", L"header", L"D E"},
        {L"b1", L"d1", L"b1 C c1 D d1"}, {L"b2", L"b1", L"b1 b2"},
        {L"b2", L"B", L"B b2"},          {L"E", L"E", L"E"},
    };
    for (const auto& range : cases)
    {
        static_cast<void>(m_model.SelectItem(Item(range.anchor)));
        static_cast<void>(m_model.SelectRange(Item(range.end), ReportOtherItems::Deselect));
        EXPECT_EQ(Selection(), range.selection);
        EXPECT_EQ(m_model.GetAnchor(), Item(range.anchor));
        EXPECT_EQ(m_model.GetCaret(), Item(range.end));
    }
}

TEST_F(ZoReportCtrlDataTest, BranchesOpenedForTheSelectionCloseWhenItLeaves)
{
    Fill(L"A(a1(x) a2) B[b1] C(c1)");
    static_cast<void>(m_model.SelectItem(Item(L"x")));
    EXPECT_EQ(Outline(), L"A[a1[x] a2] B[b1] C(c1)");
    static_cast<void>(m_model.SelectItem(Item(L"a2")));
    EXPECT_EQ(Outline(), L"A[a1(x) a2] B[b1] C(c1)");
    static_cast<void>(m_model.SelectItem(Item(L"b1")));
    static_cast<void>(m_model.SelectItem(Item(L"C")));
    EXPECT_EQ(Outline(), L"A(a1(x) a2) B[b1] C[c1]");

    m_model.SetAutoCollapse(false);
    static_cast<void>(m_model.SelectItem(Item(L"B")));
    EXPECT_EQ(Outline(), L"A(a1(x) a2) B[b1] C[c1]");
}

TEST_F(ZoReportCtrlDataTest, ChildrenAreSuppliedOnDemand)
{
    Fill(L"full empty");
    Item(L"full")->SetFlag(REPORT_ITEM_CHILDREN_ON_DEMAND);
    Item(L"empty")->SetFlag(REPORT_ITEM_CHILDREN_ON_DEMAND);
    m_model.beforeExpand = [&](ZoReportCtrlItem& item) {
        if (item.GetText() == L"full" && !item.HasChildren())
            ReportOutline::Add(m_model, L"child", &item);
    };

    const ZoReportCtrlItem* found = m_model.FindItemByPath(L"full\\child", L"\\").Value();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(m_model.GetItemPath(*found), L"full\\child");
    EXPECT_EQ(m_model.FindItemByPath(L"full\\CHILD", L"\\").Value(), nullptr);
    EXPECT_EQ(m_model.FindChildByText(L"CHILD", Item(L"full"), ReportTextMatch::IgnoreCase), found);
    EXPECT_EQ(Outline(), L"full(child) empty");

    EXPECT_TRUE(m_model.ExpandAll(true).Value());
    EXPECT_EQ(Outline(), L"full[child] empty");
    EXPECT_FALSE(Item(L"empty")->HasFlag(REPORT_ITEM_EXPANDED | REPORT_ITEM_CHILDREN_ON_DEMAND));
}

TEST_F(ZoReportCtrlDataTest, AnExpansionCanBeRefusedOrLoseItsItem)
{
    Fill(L"A(a1) B(b1)");
    m_model.canExpand = false;
    EXPECT_FALSE(m_model.ExpandItem(Item(L"A"), ReportExpand::Toggle).Value());

    m_model.canExpand = true;
    m_model.beforeExpand = [&](ZoReportCtrlItem& item) { m_model.RemoveItem(&item); };
    EXPECT_FALSE(m_model.ExpandItem(Item(L"B"), ReportExpand::Expand).Value());
    EXPECT_EQ(Outline(), L"A(a1)");
}

TEST_F(ZoReportCtrlDataTest, TypeAheadPrefersTheDepthOfItsStart)
{
    Fill(L"apple[apricot banana] avocado berry(blue cherry) date");
    const auto find = [&](const wchar_t* pattern, const wchar_t* start) {
        return TextOf(m_model.TypeAheadFind(pattern, start ? Item(start) : nullptr).Value());
    };
    EXPECT_EQ(find(L"a", nullptr), L"apple");
    EXPECT_EQ(find(L"a", L"apple"), L"avocado");
    EXPECT_EQ(find(L"a", L"avocado"), L"apple");
    EXPECT_EQ(find(L"ap", L"apple"), L"apple");
    EXPECT_EQ(find(L"ba", L"date"), L"banana");
    EXPECT_EQ(find(L"d", L"apricot"), L"date");
    EXPECT_EQ(find(L"ch", L"apple"), L"-");
    EXPECT_EQ(find(L"zz", L"blue"), L"-");

    m_model.SetFindInCollapsed(true);
    EXPECT_EQ(find(L"ch", L"apple"), L"cherry");
}

TEST_F(ZoReportCtrlDataTest, TriStateChecksGoDownAndAreDerivedUpwards)
{
    Fill(L"A(a1(x y) a2)");
    m_model.SetTriStateChecks(true);
    const auto derive = [&] {
        std::optional<ReportCheck> combined;
        m_model.AggregateCheck(*Item(L"A"), combined);
        return combined;
    };

    static_cast<void>(m_model.CheckItem(Item(L"A"), ReportCheck::Checked));
    EXPECT_EQ(Item(L"y")->GetCheck(), ReportCheck::Checked);
    EXPECT_EQ(Item(L"A")->GetCheck(), ReportCheck::Unchecked);
    EXPECT_EQ(derive(), ReportCheck::Checked);

    m_model.SetSelectOnCheck(true);
    static_cast<void>(m_model.CheckItem(Item(L"x"), ReportCheck::Unchecked));
    EXPECT_EQ(derive(), ReportCheck::Mixed);
    EXPECT_EQ(Item(L"a1")->GetCheck(), ReportCheck::Mixed);
    EXPECT_EQ(Selection(), L"x");
}
} // namespace
