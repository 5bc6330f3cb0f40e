/*
 * Checks placement, scrolling, hit testing, selection and saved view state in exact pixels, on a
 * layout that has no window. The tests describe a tree as a text outline, where square brackets
 * mark an open parent and round ones a closed parent, and then ask the layout for rectangles,
 * ranges or items. ShapedItem gives rows their special shapes, and Layout supplies the size, bars
 * and callbacks that a window would. A layout pass runs when a question needs it, so a test that
 * writes one of Layout's plain fields after a pass must force a new one.
 */
#include "ui/report/ZoReportCtrlLayout.h"

#include "tests/support/TestHost.h"
#include "tests/support/window/TestPump.h"
#include "tests/ui/report/ReportOutline.h"
#include "ui/report/ZoTreeReportCtrlItem.h"

#include <gmock/gmock.h>

#include <random>

namespace
{
using ReportOutline::TextOf;
using ReportOutline::TextsOf;

constexpr int kRow = 20;
constexpr int kBar = 10;

// Its shape comes from the first letter of its text: a Tile, a Full row, a Group around its children, or Spaced.
class ShapedItem : public ZoTreeReportCtrlItem
{
public:
    using ZoTreeReportCtrlItem::ZoTreeReportCtrlItem;

    bool IsTile() const override { return Is(L'T'); }
    bool IsFullRow() const override { return Is(L'F'); }
    bool CoversChildren() const override { return Is(L'G'); }
    // Applies between neighbours on a shared row: three items in 200 pixels leave 190 after two
    // gaps, so 63 for each and the odd pixel for the last.
    int GetColumnGap() const override { return 5; }
    int GetSpaceBeforeChildren() const override { return Is(L'S') ? 1 : 0; }
    int GetSpaceAfterChildren() const override { return Is(L'S') ? 2 : 0; }
    int GetSpaceAfterItem() const override { return Is(L'S') ? 4 : 0; }

private:
    // Case counts: "s1" is a plain row and "S" a spaced one. An outline name that begins with a
    // capital T, F, G or S therefore changes the geometry its test expects.
    bool Is(wchar_t shape) const { return GetText().View().starts_with(shape); }
};

// The layout without a window: 200 by 100 pixels, rows of 20, characters of 10.
class Layout : public ZoReportCtrlLayout
{
public:
    std::unique_ptr<ZoReportCtrlItem> CreateItem() override { return std::make_unique<ShapedItem>(*this); }
    int GetRowHeight() const override { return kRow; }
    // Makes the protected call reachable, for the test that needs a layout with no change pending.
    void ForgetChanges() { ClearChangeFlags(); }

    ZoSize size{200, 100};
    int barThickness = 0;
    ZoReportScrollbarRects bars;
    std::optional<int> minItemWidth;
    // Goes up at a start and down at an end, so zero means that no glide was left without its end
    // call.
    int animationsRunning = 0;
    int contentSizeChanges = 0;

private:
    ZoRect GetLayoutClientRect() override { return ZoRect(size); }
    ZoReportScrollbarThickness GetScrollbarThickness() override { return {barThickness, barThickness}; }
    // The offered rectangle is ignored; the answer follows from the scroll range at the moment the
    // layout asks.
    bool NeedsHScrollbar(const ZoRect&) override { return GetHorzScrollRange() > 0; }
    bool NeedsVScrollbar(const ZoRect&) override { return GetVertScrollRange() > 0; }
    void PlaceScrollbars(const ZoReportScrollbarRects& rects) override { bars = rects; }
    std::optional<int> GetMinItemWidth() const override { return minItemWidth; }
    void OnScrollAnimationStarted() override { ++animationsRunning; }
    void OnScrollAnimationEnded() override { --animationsRunning; }
    void OnContentSizeChanged() override { ++contentSizeChanges; }

    const ZoReportStyle& GetItemStyle() const override { return m_style; }
    void DrawCheckBox(ReportCheck, IZoImage&, const ZoRect&) const override {}
    void DrawItemImage(int, IZoImage&, const ZoRect&) const override {}

    ZoReportStyle m_style;
};

class ZoReportCtrlLayoutTest : public testing::Test
{
protected:
    void Fill(std::wstring_view outline) { ReportOutline::Fill(m_layout, outline); }
    void FillRows(int count) { ReportOutline::FillRows(m_layout, count); }
    ZoReportCtrlItem* Item(const wchar_t* text) { return &ReportOutline::Find(m_layout, text); }
    ZoRect RectOf(const wchar_t* text) { return m_layout.GetItemRect(Item(text)); }
    // A failed ASSERT leaves only this helper, so the calling test reports the failure and still
    // goes on.
    void JumpTo(int x, int y) { ASSERT_FALSE(m_layout.ScrollTo(x, y, ReportScroll::Jump).IsGone()); }

    ZoReportItemParts PartsOf(const wchar_t* text)
    {
        // The parts are derived from the item's place, so a pass has to come first; GetPartRects
        // is asked of the item, not of the layout.
        EXPECT_TRUE(m_layout.EnsureLayout());
        return Item(text)->GetPartRects(m_layout);
    }

    ZoReportItemArray GetVisibleItems()
    {
        ZoReportItemArray items;
        // Null asks for the first visible item, and a null answer ends the walk.
        for (auto* item = m_layout.NextVisibleItem(nullptr); item; item = m_layout.NextVisibleItem(item))
            items.Add(item);
        return items;
    }

    Layout m_layout;
};

TEST_F(ZoReportCtrlLayoutTest, PlacesATreeLazilyAndNumbersCollapsedItemsToo)
{
    Fill(L"S[s1 s2(x)] header hidden[y] last");
    Item(L"header")->SetFlag(REPORT_ITEM_NOT_SELECTABLE);
    Item(L"hidden")->SetFlag(REPORT_ITEM_HIDDEN);
    // Filling and setting flags costs no pass. The count of 1 at the end shows that all the
    // questions in between shared a single one.
    EXPECT_EQ(m_layout.GetLayoutPassCount(), 0);

    EXPECT_EQ(RectOf(L"S"), ZoRect(0, 0, 200, 20));
    // S ends at 20 and asks for 1 pixel before its children, so s1 takes 21 to 41 and s2 follows.
    // Two pixels after the children and four after the item then put header at 61 + 2 + 4 = 67.
    EXPECT_EQ(RectOf(L"s2"), ZoRect(14, 41, 200, 61));
    EXPECT_EQ(RectOf(L"header"), ZoRect(0, 67, 200, 87));
    EXPECT_EQ(RectOf(L"last"), ZoRect(0, 87, 200, 107));
    for (const wchar_t* text : {L"x", L"hidden", L"y"})
        EXPECT_TRUE(RectOf(text).IsEmpty());

    EXPECT_EQ(m_layout.GetItemIndex(Item(L"header")), -1);
    // The closed-away x, the hidden item and its child y are numbered too, and only header is left
    // out: S 0, s1 1, s2 2, x 3, hidden 4, y 5, last 6.
    EXPECT_EQ(m_layout.GetItemIndex(Item(L"last")), 6);
    // The widest visible row is header, with 66 for its text and 44 for what surrounds it. The
    // height is the bottom edge of last.
    EXPECT_EQ(m_layout.GetIdealSize(ReportMargins::Without), ZoSize(66 + 44, 107));
    EXPECT_EQ(m_layout.GetLayoutPassCount(), 1);
}

TEST_F(ZoReportCtrlLayoutTest, KeepsOnlyTheBarsThatTheContentNeeds)
{
    m_layout.barThickness = kBar;
    // Five rows of 20 fill the 100 pixels exactly, which must not yet bring up a bar.
    FillRows(5);
    EXPECT_EQ(m_layout.GetVertScrollRange(), 0);
    EXPECT_EQ(m_layout.GetHorzScrollRange(), 0);
    EXPECT_EQ(m_layout.GetItemArea(), ZoRect(0, 0, 200, 100));

    m_layout.SetInsets({0, 1, 0, 0});
    // One pixel of inset leaves 99 for 100 pixels of rows. The overflow of 1 gains another 20, the
    // extra room that a vertically scrolling layout keeps below its last row.
    EXPECT_EQ(m_layout.GetVertScrollRange(), 21);
    EXPECT_EQ(m_layout.bars.vertical, ZoRect(190, 1, 200, 100));
    EXPECT_TRUE(m_layout.bars.horizontal.IsEmpty());

    m_layout.SetBorder(true);
    ReportOutline::Add(m_layout, std::wstring(100, L'w').c_str());
    // The view is 188 wide: 200 less a border pixel on either side and the bar of 10. Sideways
    // there is no extra room at the end.
    EXPECT_EQ(m_layout.GetHorzScrollRange(), 640 - 188);
    EXPECT_EQ(m_layout.GetItemArea(), ZoRect(1, 2, 189, 89));
    EXPECT_EQ(m_layout.bars.corner, ZoRect(189, 89, 199, 99));
    // The 13 are two border pixels, one pixel of inset and the horizontal bar of 10.
    EXPECT_EQ(m_layout.GetIdealSize(ReportMargins::With).cy, 6 * kRow + 13);

    m_layout.size = {200, 39};
    // The new size was written straight into a field, which the layout can't notice, so the pass
    // is forced. At this height the horizontal bar is given up although the wide row still
    // overflows.
    EXPECT_TRUE(m_layout.EnsureLayout(/*force=*/true));
    EXPECT_TRUE(m_layout.bars.horizontal.IsEmpty());
}

TEST_F(ZoReportCtrlLayoutTest, SharesRowsAmongSiblings)
{
    m_layout.SetItemsPerRow(3);
    Fill(L"a b[b1] c d Full e T1 T2 T3");
    EXPECT_EQ(RectOf(L"b"), ZoRect(68, 0, 131, 20));
    EXPECT_EQ(RectOf(L"c"), ZoRect(136, 0, 200, 20));
    // The children of b go below the whole row that b shares, so c stays beside b and d starts
    // under b1. Their own row is narrower by the indent of 14: (186 - 10) / 3 gives 58, hence 14
    // to 72.
    EXPECT_EQ(RectOf(L"b1"), ZoRect(14, 20, 72, 40));
    EXPECT_EQ(RectOf(L"d"), ZoRect(0, 40, 63, 60));
    EXPECT_EQ(RectOf(L"Full"), ZoRect(0, 60, 200, 80));
    // The last row holds four items, e and the three tiles, in spite of the setting of 3: 185 / 4
    // gives 46 each, and T3 takes what is left from 153 on.
    EXPECT_EQ(RectOf(L"T3"), ZoRect(153, 80, 200, 100));

    // Moving by rows keeps to the column. The items b1, d and Full stand first in their rows, so
    // the next one in second place is T1.
    EXPECT_EQ(TextOf(m_layout.MoveByRows(Item(L"b"), 1)), L"T1");
    EXPECT_EQ(TextOf(m_layout.MoveByRows(Item(L"e"), -99)), L"a");
    // Offsets count in tree order, where b1 comes between b and c. Beyond either end the move
    // stops at the last item it can reach.
    EXPECT_EQ(TextOf(m_layout.GetItemByOffset(Item(L"b"), 2)), L"c");
    EXPECT_EQ(TextOf(m_layout.GetItemByOffset(Item(L"b"), -5)), L"a");
    const ZoReportVisibleRange range = m_layout.GetVisibleRange().value();
    // The spans are differences, not counts: rows 0 to 4 give 4 and columns 0 to 3 give 3. T3 is
    // the tenth item and so has position 9.
    EXPECT_EQ(std::tie(range.columnSpan, range.rowSpan, range.lastPosition), std::tuple(3, 4, 9));
}

TEST_F(ZoReportCtrlLayoutTest, ATileClosesItsNeighboursAndTakesOverTheirSelection)
{
    Fill(L"T1[x] T2(y)");
    static_cast<void>(m_layout.SelectItem(Item(L"x")));
    // Opening T2 closes T1, which would hide the selected x. The selection goes to the tile being
    // opened, not to the parent of x.
    static_cast<void>(m_layout.ExpandItem(Item(L"T2"), ReportExpand::Expand));
    EXPECT_EQ(ReportOutline::Of(m_layout), L"T1(x) T2[y]");
    EXPECT_EQ(ReportOutline::SelectionOf(m_layout), L"T2");
}

// The searches leap over most items, so they are held against a plain walk in trees of every shape.
TEST_F(ZoReportCtrlLayoutTest, TheSearchesAgreeWithAPlainWalk)
{
    // The fixed seed builds the same trees on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const int itemsPerRow : {1, 3})
    {
        m_layout.RemoveAllItems();
        m_layout.SetItemsPerRow(itemsPerRow);
        // Null stands for the top level. Roughly one item in thirty joins the list, which lets
        // later items nest below it to any depth.
        std::vector<ZoReportCtrlItem*> parents{nullptr};
        for (int index = 0; index < 400; ++index)
        {
            const wchar_t* shapes[] = {L"plain", L"plain", L"plain", L"Spaced", L"Full", L"Tile"};
            auto& item = ReportOutline::Add(m_layout, shapes[random() % 6], parents[random() % parents.size()]);
            item.SetFlag(REPORT_ITEM_EXPANDED, random() % 8 != 0);
            item.SetFlag(REPORT_ITEM_NOT_SELECTABLE, random() % 10 == 0);
            item.SetFlag(REPORT_ITEM_HIDDEN, itemsPerRow == 1 && !item.IsTile() && random() % 15 == 0);
            if (random() % 30 == 0)
                parents.push_back(&item);
        }

        // Steps of 13 against rows of 20 let the edges of the view cut the rows at changing
        // heights.
        for (int y = 0; y <= m_layout.GetVertScrollRange(); y += 13)
        {
            JumpTo(0, y);
            ZoReportItemArray expected;
            for (ZoReportCtrlItem& item : m_layout.GetItems(ReportWalk::WholeTree))
            {
                if (m_layout.ClassifyRect(item.GetRect()) == ReportRectPlace::Visible)
                    expected.Add(&item);
            }
            ASSERT_TRUE(GetVisibleItems() == expected) << itemsPerRow << " a row, at " << y;
        }
        // An item that can't be selected has a negative position, and asking for that must find
        // nothing.
        for (const ZoReportCtrlItem& item : m_layout.GetItems(ReportWalk::WholeTree))
            ASSERT_EQ(m_layout.GetItemAtPosition(item.GetPosition()), item.GetPosition() < 0 ? nullptr : &item);
        // At least one of the 400 items is not selectable and takes no number, so the last
        // position in use lies below 399.
        EXPECT_EQ(m_layout.GetItemAtPosition(399), nullptr);
    }
}

TEST_F(ZoReportCtrlLayoutTest, HitsTheDeepestItemAndOnlyInViewUnlessAsked)
{
    Fill(L"Group[a b] c d e f g");
    EXPECT_EQ(RectOf(L"Group"), ZoRect(0, 0, 200, 60));
    JumpTo(0, 30);
    // Scrolled by 30, the point is at 45 in the content, inside b at 40 to 60. With x at 5 it
    // falls in the indent left of the children, where only Group's covering rectangle is hit.
    EXPECT_EQ(TextOf(m_layout.HitTest({50, 15}).item), L"b");
    EXPECT_EQ(TextOf(m_layout.HitTest({5, 15}).item), L"Group");
    EXPECT_EQ(TextOf(m_layout.HitTest({50, 115}).item), L"-");
    // 115 lies below the view of 100, so only a search of everything goes on to content position
    // 145, where g is.
    EXPECT_EQ(TextOf(m_layout.HitTest({50, 115}, /*searchAll=*/true).item), L"g");
}

TEST_F(ZoReportCtrlLayoutTest, FullWidthRowsReachAcrossTheContent)
{
    Fill(L"a");
    ReportOutline::Add(m_layout, std::wstring(30, L'w').c_str());
    JumpTo(1000, 0);
    // The request is cut to the range: 30 characters of 11 and 44 around them make 374, of which
    // 200 are in view.
    EXPECT_EQ(m_layout.GetDisplayedScroll(), ZoPoint(374 - 200, 0));
    // The point is at 274 in the content, past the row's end at 200, until full-width rows stretch
    // it to 374.
    EXPECT_EQ(TextOf(m_layout.HitTest({100, 5}).item), L"-");

    m_layout.SetFullWidthRows(true);
    EXPECT_EQ(TextOf(m_layout.HitTest({100, 5}).item), L"a");
    // The corners are given in reverse on purpose. Put in order they span 5 to 20 in height, which
    // touches a but not the row that starts at 20.
    static_cast<void>(m_layout.SelectItemsInRect({300, 20, 250, 5}, ReportOtherItems::Deselect, ReportSelect::Select));
    EXPECT_EQ(ReportOutline::SelectionOf(m_layout), L"a");

    m_layout.minItemWidth = 500;
    EXPECT_TRUE(m_layout.EnsureLayout(/*force=*/true));
    EXPECT_EQ(m_layout.GetContentWidth(), 500);
}

TEST_F(ZoReportCtrlLayoutTest, BringsARectangleIntoViewInEachMode)
{
    m_layout.minItemWidth = 1000;
    FillRows(50);
    constexpr ZoRect kSmall(500, 500, 540, 520);
    constexpr ZoRect kLarge(100, 400, 600, 700);
    using enum ReportReveal;
    // The view is 200 by 100 and the margin 10. Nearest brings the right edge in at 540 + 10 - 200
    // = 350 and the bottom at 520 + 10 - 100 = 430. Center puts the middle 520, 510 at 420, 460,
    // and TopLeft uses no margin. NearestOrStart leaves an axis alone when the start already
    // shows, as x = 20 does for a left edge of 100; otherwise it goes to the start less the
    // margin.
    const struct
    {
        ZoRect rect;
        ReportReveal mode;
        ZoPoint from, to;
    } cases[] = {
        {kSmall, Nearest, {0, 0}, {350, 430}},
        {kSmall, Nearest, {700, 700}, {490, 490}},
        {kSmall, Nearest, {400, 450}, {400, 450}},
        {kLarge, Nearest, {700, 0}, {700, 500}},
        {kLarge, Nearest, {700, 650}, {700, 650}},
        {kSmall, Center, {0, 0}, {420, 460}},
        {kSmall, TopLeft, {0, 0}, {500, 500}},
        {kLarge, NearestOrStart, {700, 650}, {90, 390}},
        {kLarge, NearestOrStart, {20, 0}, {20, 390}},
        {kSmall, CenterVertically, {7, 0}, {7, 460}},
        {{}, Center, {7, 7}, {7, 7}},
    };
    for (const auto& reveal : cases)
    {
        JumpTo(reveal.from.x, reveal.from.y);
        // The answer tells whether the view had to move, so an empty rectangle or one already in
        // view gives false.
        EXPECT_EQ(m_layout.EnsureRectVisible(reveal.rect, reveal.mode, 10, ReportScroll::Jump),
                  reveal.from != reveal.to);
        EXPECT_EQ(m_layout.GetDisplayedScroll(), reveal.to);
    }
}

TEST_F(ZoReportCtrlLayoutTest, RevealsAnItemWithItsAncestorsOpenAndItsChildrenInView)
{
    FillRows(20);
    Fill(L"A(B[b1] next) z1 z2 z3");
    m_layout.RevealItem(Item(L"B"), {.withChildren = true});
    // A has to open first. B is then at 420, b1 at 440 and next at 460 to 480, and the view ends
    // 12 pixels below next: 480 + 12 - 100 = 392.
    EXPECT_EQ(m_layout.GetScrollTarget().y, RectOf(L"next").bottom + 12 - 100);
    EXPECT_FALSE(m_layout.RevealItem(nullptr));
}

TEST_F(ZoReportCtrlLayoutTest, ScrollingGlidesUntilItArrivesOrTheLayoutChanges)
{
    FillRows(50);
    static_cast<void>(m_layout.ScrollTo(ZoReportCtrlLayout::kKeepScroll, 100'000, ReportScroll::Animate));
    // The target is cut to the range at once, 1000 - 100 + 20 = 920, while the displayed position
    // moves only with the steps of the animation.
    EXPECT_EQ(m_layout.GetScrollTarget(), ZoPoint(0, 920));
    EXPECT_EQ(m_layout.GetDisplayedScroll(), ZoPoint(0, 0));
    EXPECT_EQ(m_layout.animationsRunning, 1);
    ASSERT_TRUE(
        TestPump::Until([&] { return !m_layout.StepScrollAnimation().Value() && m_layout.animationsRunning == 0; }));
    EXPECT_EQ(m_layout.GetDisplayedScroll(), ZoPoint(0, 920));

    static_cast<void>(m_layout.ScrollTo(0, 100, ReportScroll::Animate));
    // More rows arrive in mid-glide. The pass that places them puts the view at its target instead
    // of letting the glide go on.
    FillRows(50);
    EXPECT_TRUE(m_layout.EnsureLayout());
    EXPECT_EQ(m_layout.GetDisplayedScroll(), ZoPoint(0, 100));
}

TEST_F(ZoReportCtrlLayoutTest, FillModeSnapsToThePageInTheMiddleAndSelectsIt)
{
    m_layout.SetFillMode(true);
    Fill(L"a b c d");
    EXPECT_EQ(RectOf(L"b"), ZoRect(0, 100, 200, 200));

    // The page under the middle of the view wins: 160 + 50 = 210 lies in c, which starts at 200,
    // and 140 + 50 = 190 still lies in b. A request beyond the end stops at the last page.
    for (const auto& [wanted, reached, page] : {std::tuple(160, 200, L"c"), {140, 100, L"b"}, {999, 300, L"d"}})
    {
        JumpTo(0, wanted);
        EXPECT_EQ(m_layout.GetDisplayedScroll().y, reached);
        EXPECT_EQ(ReportOutline::SelectionOf(m_layout), page);
    }
}

TEST_F(ZoReportCtrlLayoutTest, SavesAndRestoresTheViewState)
{
    Fill(L"A[B[b] C(D[d])] gone[g] E(e)");
    FillRows(20);
    JumpTo(0, 120);
    const ZoStringArray state = m_layout.SaveViewState();
    // The two scroll positions come first, then the path of each open item. D is open but inside
    // the closed C, so it is not recorded.
    EXPECT_THAT(state, testing::ElementsAre(L"0", L"120", L"A", L"A\\B", L"gone"));

    JumpTo(0, 0);
    m_layout.RemoveAllItems();
    Fill(L"A(B(b) C(D(d))) E[e]");
    ReportOutline::FillRows(m_layout, 20, Item(L"B"));
    // Restoring also closes: E is open now but not in the state, so it shuts. The path of the item
    // that no longer exists is passed over.
    m_layout.RestoreViewState(state);
    EXPECT_THAT(ReportOutline::Of(m_layout), testing::StartsWith(L"A[B[b "));
    EXPECT_THAT(ReportOutline::Of(m_layout), testing::EndsWith(L"] C(D(d))] E(e)"));
    EXPECT_EQ(m_layout.GetScrollTarget(), ZoPoint(0, 120));
}

TEST_F(ZoReportCtrlLayoutTest, OnlyTheFirstExpansionOfASeriesReportsTheContentSize)
{
    Fill(L"A(a) B(b)");
    static_cast<void>(m_layout.ExpandItem(Item(L"A"), ReportExpand::Expand));
    // The fill has left a change pending, so this expansion adds no report of its own. Once the
    // flags are cleared, the next series reports once.
    EXPECT_EQ(m_layout.contentSizeChanges, 0);
    m_layout.ForgetChanges();
    static_cast<void>(m_layout.ExpandAll(true));
    EXPECT_EQ(m_layout.contentSizeChanges, 1);
}

TEST_F(ZoReportCtrlLayoutTest, FindsAPercentileOfTheMeasuredWidths)
{
    TestHost::UseFixedWidthFont();
    EXPECT_EQ(m_layout.GetWidthPercentile(10, 0.5), 0);
    Fill(L"wwww w[ww] wwwwwwwwww");
    // In order of width the rows are w, the indented ww, wwww and the long one. A quarter of the
    // way through these four is the second, whose indent of 14 counts as width.
    EXPECT_EQ(m_layout.GetWidthPercentile(10, 0.25), 14 + 2 * TestHost::kFixedCharWidth + 44);
    EXPECT_EQ(m_layout.GetWidthPercentile(10, 1.0), 10 * TestHost::kFixedCharWidth + 44);
    // The first argument limits the answer as well: with 4, even the highest percentile stays at
    // four characters.
    EXPECT_EQ(m_layout.GetWidthPercentile(4, 1.0), 4 * TestHost::kFixedCharWidth + 44);
}

TEST_F(ZoReportCtrlLayoutTest, AnItemLinesUpItsParts)
{
    m_layout.SetCheckBoxes(true);
    Fill(L"A[a(x) leaf]");
    Item(L"a")->SetImage(0);
    Item(L"a")->AddIcon(1);
    Item(L"a")->AddIcon(2);

    const ZoReportItemParts parts = PartsOf(L"a");
    EXPECT_EQ(parts.selection, ZoRect(0, 20, 200, 40));
    // From left to right: indent 14 and 4 pixels of padding, a button of 16, 1 pixel, a check box
    // of 16, 4 pixels, two icons of 16 with 2 between them, 4, the image of 16, 4, and the text up
    // to 4 before the edge.
    EXPECT_EQ(parts.expandButton, ZoRect(18, 22, 34, 38));
    EXPECT_EQ(parts.checkBox, ZoRect(35, 22, 51, 38));
    EXPECT_EQ(parts.icons, ZoRect(55, 22, 89, 38));
    EXPECT_EQ(parts.image, ZoRect(93, 22, 109, 38));
    EXPECT_EQ(parts.text, ZoRect(113, 22, 196, 38));
    // A leaf without reserved space moves up: its check box takes 18 to 34, and the text starts 4
    // later.
    EXPECT_EQ(PartsOf(L"leaf").text.left, 38);

    m_layout.SetPartOptions({.topLevelExpanders = false, .reserveExpanderSpace = true, .reserveImageSpace = true});
    EXPECT_TRUE(PartsOf(L"A").expandButton.IsEmpty());
    EXPECT_EQ(PartsOf(L"leaf").checkBox.left, parts.checkBox.left);
    // With both spaces reserved the box ends at 51, the empty image place takes 55 to 71, and the
    // text follows at 75.
    EXPECT_EQ(PartsOf(L"leaf").text.left, 75);

    m_layout.SetPartOptions({.expandersRightTopLevel = true});
    EXPECT_EQ(PartsOf(L"A").expandButton, ZoRect(180, 2, 196, 18));
    EXPECT_EQ(PartsOf(L"A").text.right, 179);
    // With the top-level buttons on the right, the children's indent shrinks from 14 to 4.
    EXPECT_EQ(RectOf(L"a").left, 4);
}

TEST_F(ZoReportCtrlLayoutTest, ATileShowsItsImageAboveItsText)
{
    m_layout.SetFillMode(true);
    Fill(L"Tile(x)");
    Item(L"Tile")->SetImage(0);
    // The tile is 200 by 100. The image is centred across it, (200 - 16) / 2 = 92, and in the
    // upper half from 2 to 50; the text gets the lower half.
    EXPECT_EQ(PartsOf(L"Tile").image, ZoRect(92, 18, 108, 34));
    EXPECT_EQ(PartsOf(L"Tile").text, ZoRect(4, 50, 196, 98));
}
} // namespace
