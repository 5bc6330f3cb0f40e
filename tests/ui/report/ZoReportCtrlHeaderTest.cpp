/*
 * Works the column header with a simulated mouse and checks the order and widths of columns, the
 * calls that reach the owner and the pictures drawn. Columns have an index and a separate place on
 * the screen: the tests start with Name, Room and Level from left to right, each 100 wide, while
 * Name has the highest index. The list logs the header's calls as texts, which TakeCalls hands
 * over. The last suite deletes the control from within such a call.
 */
#include "ui/report/ZoReportCtrlHeader.h"

#include "tests/support/Printers.h"
#include "tests/ui/report/ColumnFixture.h"
#include "ui/controls/ZoTooltipWnd.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using HitMode = ZoReportCtrlHeader::HitMode;

constexpr int kNoColumn = ZoReportCtrlHeader::kNoColumn;

class ZoReportCtrlHeaderTest : public ColumnFixture
{
protected:
    int HitAt(int x, HitMode mode) { return Header().HitTest({x, kCaptionY}, mode); }
    TestPicture Picture() { return TestPicture::Of(Header()); }

    // Two moves are enough, since Level is then left in last place. The moves log calls of their
    // own, which are thrown away so that the next case starts with an empty log.
    void RestoreOrder()
    {
        Header().MoveColumn(kName, 0);
        Header().MoveColumn(kRoom, 1);
        TestPump::Drain();
        TakeCalls();
    }
};

TEST_F(ZoReportCtrlHeaderTest, ANewColumnIsFirstByIndexAndLastOnTheScreen)
{
    EXPECT_EQ(List().AddColumn(L"Scene"), 0);
    EXPECT_EQ(Order(), L"Name Room Level Scene");
    // The three older columns fill 0 to 300, so the new one starts there. It takes index 0 and
    // pushes the others up by one, which is why Name is now found at 3.
    EXPECT_EQ(Column(0).rect, ZoRect(300, 0, 400, Header().GetClientRect().bottom));
    EXPECT_EQ(Column(3).name, L"Name");
}

TEST_F(ZoReportCtrlHeaderTest, ClampsWidthsAndOrdersAndRefusesWhatChangesNothing)
{
    // Refused changes must not cause a layout either. Name is already 100 wide, there is no column
    // 3, and place -5 is clamped to 0, where Name already is.
    const int passes = List().GetLayoutPassCount();
    EXPECT_FALSE(Header().SetColumnWidth(kName, 100));
    EXPECT_FALSE(Header().SetColumnWidth(3, 50));
    EXPECT_FALSE(Header().MoveColumn(kName, -5));
    EXPECT_FALSE(Header().MoveColumn(kNoColumn, 1));
    TestPump::Drain();
    EXPECT_EQ(List().GetLayoutPassCount(), passes);

    TestHost::SetScale(1.5);
    EXPECT_TRUE(Header().SetColumnWidth(kName, 5));
    EXPECT_TRUE(Header().SetColumnWidth(kRoom, 5000));
    // Limits grow with the scale: the least width of 16 becomes 16 * 1.5 = 24, and 5000 is cut to
    // 3000. Level was not set and keeps its 100.
    EXPECT_THAT(Widths(), ElementsAre(24, 3000, 100));

    EXPECT_TRUE(Header().MoveColumn(kRoom, 99));
    EXPECT_EQ(Order(), L"Name Level Room");
    EXPECT_THAT(TakeCalls(), ElementsAre("moved 1", "moved 2"));
}

TEST_F(ZoReportCtrlHeaderTest, HitsFollowTheScrollExceptOnFrozenColumns)
{
    EXPECT_EQ(HitAt(99, HitMode::Cell), kName);
    EXPECT_EQ(HitAt(300, HitMode::Cell), kNoColumn);
    EXPECT_EQ(Header().HitTest({100, 90}, HitMode::Cell), kNoColumn);
    // Band looks at x alone, so a point below the captions still finds its column.
    EXPECT_EQ(Header().HitTest({100, 90}, HitMode::Band), kRoom);
    // The divider at 100 can be caught from 6 pixels before it to 5 after it, 94 to 105. It
    // belongs to the column on its left.
    for (const auto& [x, column] : {std::pair(93, kNoColumn), {94, kName}, {105, kName}, {106, kNoColumn}})
        EXPECT_EQ(HitAt(x, HitMode::Divider), column) << x;
    EXPECT_EQ(List().GetCursorId({200, kCaptionY}), ZoCursorId::kSizeWestEast);
    List().unresizable = {kRoom};
    EXPECT_EQ(List().GetCursorId({200, kCaptionY}), ZoCursorId::kDefault);

    List().SetColumnWidth(kLevel, 400);
    static_cast<void>(List().ScrollTo(30, 0, ReportScroll::Jump));
    // Scrolling by 30 takes the divider from 100 to 70. Once Name is frozen it is back at 100,
    // whatever the scroll.
    EXPECT_EQ(HitAt(70, HitMode::Divider), kName);
    Header().SetColumnFrozen(kName, true);
    EXPECT_EQ(HitAt(100, HitMode::Divider), kName);

    Header().RemoveAllColumns();
    for (const HitMode mode : {HitMode::Cell, HitMode::Band, HitMode::Divider, HitMode::Drop})
        EXPECT_EQ(HitAt(50, mode), kNoColumn);
}

TEST_F(ZoReportCtrlHeaderTest, DraggingADividerResizesItsColumnAndBringsTheScrollBar)
{
    List().SetHorzScrollbarMode(ZoScrollbarMode::Never);
    Screenshot(L"columns-plain");

    // The divider keeps its distance from the cursor, also outside the header.
    TestMouse::Drag(List(), {203, kCaptionY}, {343, 150});
    // The press at 203 is 3 right of the divider. The cursor moves by 140, so Room grows from 100
    // to 240 and its divider ends at 340, again 3 from the cursor.
    EXPECT_THAT(Widths(), ElementsAre(100, 240, 100));
    EXPECT_THAT(TakeCalls(), ElementsAre("changed"));
    EXPECT_TRUE(List().GetScrollbars().IsHorizontalShown());
    EXPECT_EQ(Selection(), L"");
    Screenshot(L"columns-resized");

    DragInHeader(100, -10);
    TestMouse::MoveTo(List(), {200, kCaptionY});
    // Going to -10 would make the width negative, so it stops at 16. The move after the release
    // changes nothing more.
    EXPECT_THAT(Widths(), ElementsAre(16, 240, 100));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ZoReportCtrlHeaderTest, ADoubleClickOnADividerSizesThatColumnToItsContent)
{
    UseFixedWidthFont();
    TestMouse::DoubleClick(List(), {198, kCaptionY});
    // The press at 198 lies before the divider at 200, within its reach. With a fixed-width font
    // the widest content is a plain product, here 20 characters.
    EXPECT_THAT(Widths(), ElementsAre(100, 20 * TestHost::kFixedCharWidth + 8, 100));
    EXPECT_THAT(TakeCalls(), ElementsAre("changed", "changed"));
}

TEST_F(ZoReportCtrlHeaderTest, ADroppedCaptionGoesIntoTheNearerGap)
{
    // The gaps are at 0, 100, 200 and 300. Name dropped at 150 is midway and stays at its own gap,
    // while 151 is nearer to 200 and puts it behind Room. A column owns the gaps on both its
    // sides, so Room dropped at 120 or 180 doesn't move.
    const struct
    {
        int from;
        int to;
        const wchar_t* order;
    } cases[] = {
        {50, 150, L"Name Room Level"},  {50, 151, L"Room Name Level"},  {50, 230, L"Room Name Level"},
        {50, 280, L"Room Level Name"},  {50, 390, L"Room Level Name"},  {250, 170, L"Name Room Level"},
        {250, 130, L"Name Level Room"}, {250, 20, L"Level Name Room"},  {250, -15, L"Level Name Room"},
        {180, 120, L"Name Room Level"}, {120, 180, L"Name Room Level"}, {280, 220, L"Name Room Level"},
    };
    for (const auto& [from, to, order] : cases)
    {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        DragInHeader(from, to);
        EXPECT_EQ(Order(), order);
        if (Order() == L"Name Room Level")
            EXPECT_THAT(TakeCalls(), IsEmpty());
        else
            EXPECT_EQ(TakeCalls().back(), "changed");
        RestoreOrder();
    }
}

TEST_F(ZoReportCtrlHeaderTest, AGhostFollowsTheCursorOnceItIsFarEnoughFromThePress)
{
    TestMouse::MoveTo(List(), {70, kCaptionY});
    TestMouse::Press();
    const TestPicture pressed = Picture();
    TestMouse::MoveTo(List(), {86, kCaptionY});
    EXPECT_EQ(Picture().GetDifference(pressed), ZoRect());

    TestMouse::MoveTo(List(), {345, kCaptionY});
    const ZoRect ghost = Picture().GetDifference(pressed);
    // The ghost is centred on the cursor: 345 - 50 = 295 and 345 + 50 = 395. Had it kept the grip
    // at 70 within the caption, it would start at 275.
    EXPECT_EQ(ghost.left, 295);
    EXPECT_EQ(ghost.right, 395);
    TestMouse::MoveTo(List(), {185, kCaptionY});
    Screenshot(L"columns-ghost");

    TestMouse::Release();
    EXPECT_EQ(Order(), L"Room Name Level");
    Screenshot(L"columns-moved");
}

TEST_F(ZoReportCtrlHeaderTest, ClicksReachTheOwnerButNotWhileItHandlesOne)
{
    TestMouse::Click(List(), {150, kCaptionY});
    TestMouse::Click(List(), {100, kCaptionY});
    TestMouse::Click(List(), {350, kCaptionY});
    TestMouse::RightClick(List(), {50, kCaptionY});
    TestMouse::RightClick(List(), {350, kCaptionY});
    // The click at 100 hit a divider and is not reported. Beyond the last column the owner still
    // gets a call, with -1 as the column.
    EXPECT_THAT(TakeCalls(), ElementsAre("click 1", "click -1", "right 2", "right -1"));
    EXPECT_TRUE(List().HasFocus(/*includeDescendants=*/false, /*includeWindowless=*/true));

    List().onCall = [&](const std::string&) { EXPECT_TRUE(List().IsInHeaderCall()); };
    TestMouse::Click(List(), {150, kCaptionY});
    EXPECT_FALSE(List().IsInHeaderCall());

    // Setting the flag by hand puts the header in the state of an owner that is still busy with a
    // call. The click, right click and drag that follow are all dropped; the one logged click came
    // before.
    List().SetInHeaderCall(true);
    TestMouse::Click(List(), {50, kCaptionY});
    TestMouse::RightClick(List(), {50, kCaptionY});
    DragInHeader(50, 280);
    EXPECT_THAT(TakeCalls(), ElementsAre("click 1"));
}

TEST_F(ZoReportCtrlHeaderTest, ACaptionThatDoesNotFitHasATooltip)
{
    UseFixedWidthFont();
    List().AddColumn(L"Last on");
    // At this width the caption still counts as cut off; one pixel more and the tooltip goes.
    const int exactWidth = 7 * TestHost::kFixedCharWidth + 10;
    const ZoPoint point(320, kCaptionY);

    List().SetColumnWidth(0, exactWidth + 1);
    TestPump::Drain();
    EXPECT_EQ(Header().GetTooltipText(point), L"");

    for (const int width : {exactWidth, exactWidth - 20})
    {
        List().SetColumnWidth(0, width);
        TestPump::Drain();
        EXPECT_EQ(Header().GetTooltipText(point), L"Last on") << width;
    }

    TestMouse::MoveTo(List(), point);
    EXPECT_TRUE(TestPump::Until([&] {
        // The tooltip window may not exist yet while this polls, so the pointer is tested first.
        const ZoTooltipWnd* tooltip = Header().GetTooltip().GetTooltipWnd();
        return tooltip && tooltip->IsShown();
    }));
    TestPicture::OfScreen(kHostRect).SaveScreenshot(L"columns-tooltip");
}

TEST_F(ZoReportCtrlHeaderTest, ShowsTheFirstFourSortKeysWithAndWithoutASkin)
{
    // The round without a skin has to come last, because nothing in the loop gives the skin back.
    for (const bool skin : {true, false})
    {
        if (!skin)
            TestHost::Withhold(StandInService::Skin);
        List().SetSortKeys({});
        const TestPicture unsorted = Picture();

        List().SetSortKeys({{.column = kRoom}});
        const TestPicture ascending = Picture();
        const ZoRect indicator = ascending.GetDifference(unsorted);
        EXPECT_GT(indicator.left, 170);
        EXPECT_LE(indicator.right, 197);

        // The arrow is to the left of the number.
        List().SetSortKeys({{.column = kRoom, .ascending = false}});
        // Turning the direction changes just the arrow, and moving Room to fourth place just the
        // number, so the two differences locate both parts. Columns 7 to 9 don't exist in the
        // header and merely take the places ahead.
        const ZoRect arrow = Picture().GetDifference(ascending);
        List().SetSortKeys({{.column = 7}, {.column = 8}, {.column = 9}, {.column = kRoom}});
        const ZoRect number = Picture().GetDifference(ascending);
        EXPECT_FALSE(arrow.IsEmpty());
        EXPECT_LE(arrow.right, number.left);

        List().SetSortKeys({{.column = 6}, {.column = 7}, {.column = 8}, {.column = 9}, {.column = kRoom}});
        // As the fifth key Room gets no mark, so the header looks the same as unsorted.
        EXPECT_EQ(Picture().GetDifference(unsorted), ZoRect());

        List().SetSortKeys({{.column = kRoom}, {.column = kName, .ascending = false}});
        Screenshot(skin ? L"columns-sorted" : L"columns-sorted-no-skin");
    }
}

TEST_F(ZoReportCtrlHeaderTest, ScrolledCaptionsAndCellsStayOffAFrozenColumn)
{
    List().SetCheckBoxes(true);
    Header().MoveColumn(kLevel, 0);
    Header().SetColumnFrozen(kLevel, true);
    List().SetColumnWidth(kRoom, 400);
    const TestPicture before = TestPicture::Of(List());

    static_cast<void>(List().ScrollTo(40, 0, ReportScroll::Jump));
    const TestPicture after = TestPicture::Of(List());
    Screenshot(L"columns-frozen");

    const ZoRect area = List().GetItemArea();
    int changedInFrozen = 0;
    for (int y = 0; y < area.bottom; ++y)
    {
        for (int x = 0; x < 100; ++x)
            changedInFrozen += after.At({x, y}) != before.At({x, y});
    }
    EXPECT_EQ(changedInFrozen, 0);
    // The change must reach above the item area. Otherwise captions that didn't scroll at all
    // would pass the check on the frozen column too.
    EXPECT_LT(after.GetDifference(before).top, area.top);
    EXPECT_EQ(List().HitTest(ZoPoint(99, area.top + 5)).column, kLevel);
    // The order is now Level, Name, Room. Room starts at 200 and, scrolled by 40, at 160, so this
    // is its first pixel.
    EXPECT_EQ(List().HitTest(ZoPoint(160, area.top + 5)).column, kRoom);
}

TEST_F(ZoReportCtrlHeaderTest, RemovingTheColumnsEndsADrag)
{
    // A press at 50 grabs the caption to move it, one at 100 the divider to resize it. The column
    // added at the end is 100 wide again, so the second round finds its divider in the same place.
    for (const int x : {50, 100})
    {
        TestMouse::MoveTo(List(), {x, kCaptionY});
        TestMouse::Press();
        TestMouse::MoveTo(List(), {x + 30, kCaptionY});
        Header().RemoveAllColumns();
        TestMouse::MoveTo(List(), {x + 60, kCaptionY});
        TestMouse::Release();
        List().AddColumn(L"Name");
    }
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_EQ(::GetCapture(), nullptr);
}

struct FatalGesture
{
    const char* name;
    // The hook's call that deletes the control.
    const char* call;
    void (*make)(const ZoWnd& list);
};

class ZoReportCtrlHeaderDeleteTest : public ColumnFixture, public testing::WithParamInterface<FatalGesture>
{
};

TEST_P(ZoReportCtrlHeaderDeleteTest, AHookMayDeleteTheControl)
{
    List().onCall = [&](const std::string& call) {
        // Calls are logged with a column number behind the word, hence the comparison by prefix.
        if (call.starts_with(GetParam().call))
            DeleteList();
    };
    GetParam().make(Host());
    EXPECT_TRUE(IsListDeleted());
    // The gesture was cut short by the deletion, yet the mouse capture must not stay behind.
    EXPECT_EQ(::GetCapture(), nullptr);
}

// In the host's coordinates, since the list does not outlive the gesture.
const FatalGesture kFatalGestures[] = {
    {"Click", "click",
     [](const ZoWnd& host) {
         TestMouse::Click(host, {70, 30});
     }},
    {"RightClick", "right",
     [](const ZoWnd& host) {
         TestMouse::RightClick(host, {70, 30});
     }},
    {"Resize", "changed",
     [](const ZoWnd& host) {
         // Host x is 20 more than list x, so 120 is the divider at 100. The later drag from 270 to
         // 30 takes Level from 250 to 10, in front of the others.
         TestMouse::Drag(host, {120, 30}, {160, 30});
     }},
    {"AutoSize", "changed",
     [](const ZoWnd& host) {
         TestMouse::DoubleClick(host, {120, 30});
     }},
    {"Move", "moved",
     [](const ZoWnd& host) {
         TestMouse::Drag(host, {270, 30}, {30, 30});
     }},
};

INSTANTIATE_TEST_SUITE_P(Gestures, ZoReportCtrlHeaderDeleteTest, testing::ValuesIn(kFatalGestures),
                         [](const auto& gesture) { return gesture.param.name; });
} // namespace
