#include "ui/report/ZoColumnReportCtrl.h"

#include "tests/support/Printers.h"
#include "tests/ui/report/ColumnFixture.h"
#include "ui/report/CUniversalEditCtrl.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using Sizing = ReportColumnSizing;

constexpr int kChar = TestHost::kFixedCharWidth;
constexpr int kLast = ZoColumnReportCtrl::kLastColumn;

class ZoColumnReportCtrlTest : public ColumnFixture
{
protected:
    ZoRect CellRect(int row, int column) { return List().GetCellTextRect(Row(row), column); }
    ZoPoint EditorOrigin() { return List().ScreenToClient(List().GetEditor()->GetWindowRect().TopLeft()); }

    // The pixels that depend on the cell's text.
    ZoRect InkOf(int row, int column)
    {
        const TestPicture before = TestPicture::Of(List());
        const ZoString text = Row(row).GetText(column);
        Row(row).SetText({}, column);
        List().Invalidate();
        const ZoRect ink = TestPicture::Of(List()).GetDifference(before);
        Row(row).SetText(text, column);
        List().Invalidate();
        return ink;
    }
};

TEST_F(ZoColumnReportCtrlTest, TheHeaderTakesItsRoomInsideTheBorderAndTheInsets)
{
    List().SetBorder(true);
    List().SetInsets({10, 5, 3, 0});
    List().SetColumnWidth(kLevel, 400);
    List().RemoveAllItems();
    static_cast<void>(List().ScrollTo(1000, 0, ReportScroll::Jump));
    TestPump::Drain();

    const ZoRect area = List().GetItemArea();
    EXPECT_EQ(Header().GetRectInParent(), ZoRect(11, 6, 396, area.top));
    EXPECT_GT(Header().GetClientRect().Height(), List().GetTextHeight());
    EXPECT_EQ(Header().ClientToParent(Header().GetShownRect(Column(kLevel))).right, area.right);

    const int rowsHeight = List().GetIdealSize(ReportMargins::Without).cy;
    EXPECT_EQ(List().GetIdealSize().cy, rowsHeight + area.top + 1);
}

TEST_F(ZoColumnReportCtrlTest, EachCellIsDrawnAndHitUnderItsCaption)
{
    List().SetCheckBoxes(true);
    Header().MoveColumn(kRoom, 0);
    Header().SetColumnFlags(kLevel, REPORT_COLUMN_RIGHT);
    Header().SetColumnFlags(kName, REPORT_COLUMN_CENTER);
    Screenshot(L"columns-aligned");

    EXPECT_EQ(List().GetColumnPosition(kName), 1);
    EXPECT_EQ(List().GetColumnAtPosition(0), kRoom);
    EXPECT_GT(CellRect(1, kRoom).left, Row(1).GetPartRects(List()).checkBox.right);
    for (const int column : {kName, kRoom, kLevel})
    {
        const ZoRect cell = CellRect(1, column);
        EXPECT_EQ(cell.right, Column(column).rect.right - 4);
        EXPECT_EQ(InkOf(1, column).Union(cell), cell) << column;
        EXPECT_EQ(List().HitTest(cell.Center()).item, &Row(1));
        EXPECT_EQ(List().HitTest(cell.Center()).column, column);
    }
    EXPECT_NEAR(InkOf(1, kName).Center().x, 150, 2);
    EXPECT_NEAR(InkOf(1, kLevel).right, 296, 2);
    EXPECT_EQ(List().HitTest(ZoPoint(300, CellRect(1, kName).top)).column, ZoReportCtrl::kNoColumn);

    EXPECT_TRUE(List().GetTruncatedTextRect(&Row(1), kRoom));
    EXPECT_FALSE(List().GetTruncatedTextRect(&Row(1), kName));
}

TEST_F(ZoColumnReportCtrlTest, WithoutColumnsItIsAPlainList)
{
    Header().RemoveAllColumns();
    EXPECT_EQ(List().GetColumnCount(), 1);
    EXPECT_FALSE(InkOf(0, 0).IsEmpty());
    EXPECT_EQ(List().HitTest(CellRect(0, 0).Center()).column, 0);
    EXPECT_FALSE(List().AutoSizeColumns(0, kLast, Sizing::Fill));
    EXPECT_THAT(TakeCalls(), IsEmpty());

    List().Destroy();
    EXPECT_EQ(List().AddColumn(L"Name"), ZoReportCtrl::kNoColumn);
    EXPECT_FALSE(List().SetColumnWidth(0, 50));
}

TEST_F(ZoColumnReportCtrlTest, AColumnUpdateLaysOutOnceAtItsEnd)
{
    List().BeginColumnUpdate();
    List().SetColumnWidth(kName, ZoColumnReportCtrl::kItemAreaWidth);
    EXPECT_EQ(List().GetHorzScrollRange(), 0);
    List().EndColumnUpdate();
    EXPECT_EQ(List().GetHorzScrollRange(), 200);
}

TEST_F(ZoColumnReportCtrlTest, SizesTheColumnsInEachMode)
{
    UseFixedWidthFont();
    // The longest cell with its padding, except that Level's caption is longer than its cells.
    constexpr int kNameWidth = 12 * kChar + 8;
    constexpr int kRoomWidth = 20 * kChar + 8;
    constexpr int kLevelWidth = 5 * kChar + 12;

    const struct
    {
        Sizing mode;
        int first;
        int available;
        std::vector<int> widths;
    } cases[] = {
        {Sizing::Content, 0, 10, {kNameWidth, kRoomWidth, kLevelWidth}},
        {Sizing::Fill, 0, 357, {kNameWidth + 12, kRoomWidth + 10, kLevelWidth + 10}},
        {Sizing::Shrink, 0, 357, {kNameWidth, kRoomWidth, kLevelWidth}},
        {Sizing::Shrink, 0, 163, {kNameWidth / 2, kRoomWidth / 2, kLevelWidth / 2}},
        {Sizing::Equal, 0, 100, {34, 33, 33}},
        {Sizing::Fill, kRoom, 1000, {kNameWidth, kRoomWidth, 33}},
    };
    for (const auto& [mode, first, available, widths] : cases)
    {
        EXPECT_TRUE(List().AutoSizeColumns(first, kLast, mode, available));
        EXPECT_EQ(Widths(), widths) << static_cast<int>(mode) << " in " << available;
        EXPECT_THAT(TakeCalls(), ElementsAre("changed"));
    }

    EXPECT_FALSE(List().AutoSizeColumns(0, kLast, Sizing::None));
    EXPECT_FALSE(List().AutoSizeColumns(0, kLast, Sizing::Equal, 0));
    EXPECT_TRUE(List().AutoSizeColumns(0, kLast, Sizing::Custom, 77));
    EXPECT_THAT(TakeCalls(), ElementsAre("changed", "custom 77", "changed"));

    List().fixedColumn = kRoom;
    List().fixedWidth = 50;
    List().extraWidth = 5;
    List().locked = {kName, kRoom, kLevel};
    List().AutoSizeColumns(0, kLast, Sizing::Fill, 100);
    EXPECT_THAT(Widths(), ElementsAre(kNameWidth + 5, 55, kLevelWidth + 5));
}

TEST_F(ZoColumnReportCtrlTest, FittedColumnsShowEveryTextAndLeaveRoomForTheScrollBar)
{
    List().SetCheckBoxes(true);
    List().AutoSizeColumns(0, kLast, Sizing::Content);
    for (const int column : {kName, kRoom, kLevel})
        EXPECT_FALSE(List().GetTruncatedTextRect(&Row(0), column) || List().GetTruncatedTextRect(&Row(1), column));
    Screenshot(L"columns-content");

    List().AutoSizeColumns(0, kLast, Sizing::Fill);
    const std::vector<int> widths = Widths();
    for (int row = 0; row < 30; ++row)
        AddRow(L"Spot", L"Hall", L"5");
    List().AutoSizeColumns(0, kLast, Sizing::Fill);
    Screenshot(L"columns-filled");

    EXPECT_EQ(Widths(), widths);
    EXPECT_EQ(Header().GetTotalWidth(), List().GetItemArea().Width() - 1);
    EXPECT_FALSE(List().GetScrollbars().IsHorizontalShown());
}

TEST_F(ZoColumnReportCtrlTest, MeasuresASampleOfTheRowsAndCapsCellsThatCompete)
{
    UseFixedWidthFont();
    Row(0).SetText(std::wstring(100, L'x').c_str(), kRoom);
    FillRows(4997);

    EXPECT_EQ(List().GetDesiredColumnWidths(0, kLast, Sizing::Shrink)->widths[kRoom], 350);
    EXPECT_EQ(List().measuredCells, 3 * 100);
    EXPECT_EQ(List().GetDesiredColumnWidths(0, kLast, Sizing::Content)->widths[kRoom], 100 * kChar + 8);
    EXPECT_EQ(List().GetDesiredColumnWidths(kRoom, kRoom, Sizing::Shrink)->widths[0], 100 * kChar + 8);
    EXPECT_FALSE(List().GetDesiredColumnWidths(-1, kLast, Sizing::Content));
}

TEST_F(ZoColumnReportCtrlTest, TabMovesTheEditorAcrossTheColumnsAsTheyAreShown)
{
    List().SetEditingEnabled(true);
    List().SetEditOnClick(true);
    DragInHeader(250, 120);
    ASSERT_EQ(Order(), L"Name Level Room");

    TestMouse::Click(List(), CellRect(0, kName).Center());
    ASSERT_TRUE(List().GetEditor());
    TestKeyboard::Type(L"Desk");
    TestKeyboard::Press(VK_TAB);
    EXPECT_EQ(EditorOrigin().x, CellRect(0, kLevel).left);
    TestKeyboard::Type(L"75");
    TestPicture::OfScreen(List().GetWindowRect()).SaveScreenshot(L"columns-editing");
    TestKeyboard::Press(VK_TAB);
    EXPECT_EQ(List().GetEditor()->GetValue(), L"Study");
    TestKeyboard::Press(VK_TAB);
    EXPECT_EQ(List().GetEditor()->GetValue(), L"Ceiling");
    TestKeyboard::Press(VK_TAB, Modifiers::Shift);
    TestKeyboard::Type(L"Office");
    TestKeyboard::Press(VK_RETURN);
    Screenshot(L"columns-edited");

    EXPECT_FALSE(List().GetEditor());
    EXPECT_EQ(Row(0).GetText(kName), L"Desk");
    EXPECT_EQ(Row(0).GetText(kLevel), L"75");
    EXPECT_EQ(Row(0).GetText(kRoom), L"Office");
    EXPECT_EQ(Row(1).GetText(kName), L"Ceiling");
}

TEST_F(ZoColumnReportCtrlTest, TabScrollsAColumnIntoView)
{
    List().SetEditingEnabled(true);
    List().SetColumnWidth(kRoom, 350);
    List().BeginEdit(&Row(0), kRoom);
    TestKeyboard::Press(VK_TAB);

    ASSERT_TRUE(List().GetEditor());
    EXPECT_EQ(List().GetEditor()->GetValue(), L"40");
    EXPECT_EQ(EditorOrigin().x, CellRect(0, kLevel).left);
    EXPECT_LT(CellRect(0, kLevel).right, List().GetItemArea().right);
}

TEST_F(ZoColumnReportCtrlTest, ResizingAColumnEndsAnEditWhoseWriteBackMayDeleteTheControl)
{
    List().SetEditingEnabled(true);
    List().BeginEdit(&Row(0), kRoom);
    TestKeyboard::Type(L"Den");
    List().SetColumnWidth(kName, 120);
    EXPECT_FALSE(List().GetEditor());
    EXPECT_EQ(Row(0).GetText(kRoom), L"Den");

    List().BeginEdit(&Row(0), kRoom);
    TestKeyboard::Type(L"Attic");
    List().onCall = [&](const std::string&) { DeleteList(); };
    TestMouse::Drag(Host(), {140, 30}, {180, 30});
    EXPECT_TRUE(IsListDeleted());
}
} // namespace
