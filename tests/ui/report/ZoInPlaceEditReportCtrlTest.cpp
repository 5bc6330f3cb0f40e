#include "ui/report/ZoInPlaceEditReportCtrl.h"

#include "tests/ui/report/ReportFixture.h"
#include "ui/report/CUniversalEditCtrl.h"
#include "ui/report/ZoReportCtrlEx.h"

#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace
{
// A one-column list in which some rows are not editable, and whose write-back a test can follow.
class EditList : public ZoReportCtrlEx
{
public:
    std::vector<std::wstring> readOnly;
    // Runs after each write-back, and may refill or delete the control.
    std::function<void()> onWrite = [] {};
    int writes = 0;

private:
    bool IsEditingEnabled(ZoReportItemSpan items, int column) override
    {
        for (const ZoReportCtrlItem* item : items)
        {
            if (std::ranges::find(readOnly, std::wstring(item->GetText(0).View())) != readOnly.end())
                return false;
        }
        return ZoReportCtrlEx::IsEditingEnabled(items, column);
    }

    bool SetItemsText(ZoReportItemSpan items, int column, const ZoString& text) override
    {
        ZoReportCtrlEx::SetItemsText(items, column, text);
        ++writes;
        const auto handler = onWrite;
        handler();
        return true;
    }
};

class ZoInPlaceEditReportCtrlTest : public ReportFixture<EditList>
{
protected:
    ZoInPlaceEditReportCtrlTest()
    {
        Fill(L"Alpha Beta Gamma Delta");
        List().SetEditingEnabled(true);
    }

    CUniversalEditCtrl* Editor() { return List().GetEditor(); }
    std::wstring EditorText() { return Editor() ? std::wstring(Editor()->GetValue().View()) : L"-"; }

    // The row under the editor, which starts where its text does.
    std::wstring EditedRow()
    {
        const ZoRect rect = List().ScreenToClient(Editor()->GetWindowRect());
        const ZoReportCtrlItem* item = List().HitTest(rect.Center()).item;
        return item && PartsOf(item->GetText(0).c_str()).text.left == rect.left ? ReportOutline::TextOf(item) : L"-";
    }
};

TEST_F(ZoInPlaceEditReportCtrlTest, TabMovesToTheNextEditableRowAndWritesTheText)
{
    List().readOnly = {L"Gamma"};
    ASSERT_TRUE(List().BeginEdit(&Item(L"Alpha"), 0));
    EXPECT_EQ(EditedRow(), L"Alpha");
    TestKeyboard::Type(L"Ant");
    TestKeyboard::Press(VK_TAB);
    EXPECT_EQ(EditedRow(), L"Beta");
    EXPECT_EQ(EditorText(), L"Beta");

    TestKeyboard::Press(VK_TAB);
    EXPECT_EQ(EditorText(), L"Delta");
    TestKeyboard::Press(VK_TAB);
    EXPECT_EQ(EditorText(), L"Ant");
    TestKeyboard::Press(VK_TAB, Modifiers::Shift);
    EXPECT_EQ(EditorText(), L"Delta");
    TestKeyboard::Type(L"Dog");
    // A row that may not be edited ends the edit.
    TestKeyboard::Press(VK_UP);

    EXPECT_FALSE(Editor());
    EXPECT_EQ(Outline(), L"Ant Beta Gamma Dog");
    EXPECT_TRUE(List().HasFocus(false, true));
}

TEST_F(ZoInPlaceEditReportCtrlTest, EscapeKeepsTheTextsAndEnterGivesAllTheFirstOne)
{
    List().BeginEdit(&Item(L"Beta"), 0);
    TestKeyboard::Type(L"Bee");
    TestKeyboard::Press(VK_ESCAPE);
    EXPECT_FALSE(Editor());
    EXPECT_EQ(List().writes, 0);

    Click(L"Alpha");
    Click(L"Beta", Modifiers::Ctrl);
    Click(L"Delta", Modifiers::Ctrl);
    ASSERT_TRUE(List().BeginEdit(nullptr, 0));
    EXPECT_EQ(EditorText(), L"Alpha");
    TestKeyboard::Press(VK_RETURN);
    EXPECT_EQ(Outline(), L"Alpha Alpha Gamma Alpha");

    // Without Enter, a text that was left as it was is not written.
    List().BeginEdit(&Item(L"Gamma"), 0);
    List().EndEdit(UNIVERSAL_EDIT_END_NONE);
    EXPECT_EQ(List().writes, 1);
}

// The edited row may be merely highlighted by the press that began the edit, while another is selected.
TEST_F(ZoInPlaceEditReportCtrlTest, AMoveThatFindsNoOtherCellStaysOnTheEditedItem)
{
    List().readOnly = {L"Alpha", L"Gamma", L"Delta"};
    List().SetPressHighlight(true);
    Click(L"Alpha");
    ASSERT_TRUE(List().BeginEdit(&Item(L"Beta"), 0));
    ASSERT_EQ(Selection(), L"Alpha");
    TestKeyboard::Type(L"Bee");
    TestKeyboard::Press(VK_TAB);

    EXPECT_EQ(EditorText(), L"Bee");
    EXPECT_EQ(EditedRow(), L"Bee");
    TestKeyboard::Press(VK_RETURN);
    EXPECT_EQ(Outline(), L"Alpha Bee Gamma Delta");
}

TEST_F(ZoInPlaceEditReportCtrlTest, AMoveFromARemovedItemEnds)
{
    List().BeginEdit(&Item(L"Beta"), 0);
    List().RemoveItem(&Item(L"Beta"));
    TestKeyboard::Press(VK_TAB);
    EXPECT_EQ(EditorText(), L"Alpha");

    List().BeginEdit(&Item(L"Gamma"), 0);
    List().readOnly = {L"Alpha", L"Delta"};
    List().RemoveItem(&Item(L"Gamma"));
    TestKeyboard::Press(VK_TAB, Modifiers::Shift);
    EXPECT_FALSE(Editor());
    EXPECT_EQ(Outline(), L"Alpha Delta");
}

TEST_F(ZoInPlaceEditReportCtrlTest, AWriteBackMayRefillTheListOrDeleteIt)
{
    List().onWrite = [&] {
        List().RemoveAllItems();
        ReportOutline::Fill(List(), L"One Two");
    };
    List().BeginEdit(&Item(L"Alpha"), 0);
    TestKeyboard::Type(L"Ant");
    TestKeyboard::Press(VK_DOWN);
    EXPECT_FALSE(Editor());
    EXPECT_EQ(Outline(), L"One Two");

    List().BeginEdit(&Item(L"Two"), 0);
    TestKeyboard::Type(L"Three");
    List().onWrite = [&] { DeleteList(); };
    TestKeyboard::Press(VK_TAB);
    EXPECT_TRUE(IsListDeleted());
}

TEST_F(ZoInPlaceEditReportCtrlTest, TheEditTellsWhetherItsWriteBackDeletedTheControl)
{
    ASSERT_TRUE(List().BeginEdit(&Item(L"Alpha"), 0));
    TestKeyboard::Type(L"Ant");
    EXPECT_EQ(List().FinishEdit(UNIVERSAL_EDIT_END_NONE), ZoFate::Alive);
    EXPECT_EQ(Outline(), L"Ant Beta Gamma Delta");

    const ZoSurvived<bool> begun = List().EditItem(&Item(L"Beta"), 0);
    ASSERT_FALSE(begun.IsGone());
    EXPECT_TRUE(begun.Value());
    TestKeyboard::Type(L"Bee");
    // The second edit ends the first, whose write-back deletes the control.
    List().onWrite = [&] { DeleteList(); };
    EXPECT_TRUE(List().EditItem(&Item(L"Gamma"), 0).IsGone());
    EXPECT_TRUE(IsListDeleted());
}

// Scrolling to the next cell ends the edit before the next one begins, and its write-back may refill the list.
TEST_F(ZoInPlaceEditReportCtrlTest, AMoveThatScrollsMayRefillTheListOrDeleteIt)
{
    FillRows(40);
    List().onWrite = [&] {
        List().RemoveAllItems();
        ReportOutline::Fill(List(), L"One Two");
    };
    ASSERT_TRUE(List().BeginEdit(&Item(L"Row 39"), 0));
    TestKeyboard::Type(L"Last");
    TestKeyboard::Press(VK_HOME, Modifiers::Ctrl);
    EXPECT_FALSE(Editor());
    EXPECT_EQ(Outline(), L"One Two");

    FillRows(40);
    ASSERT_TRUE(List().BeginEdit(&Item(L"Row 39"), 0));
    TestKeyboard::Type(L"Last");
    List().onWrite = [&] { DeleteList(); };
    TestKeyboard::Press(VK_HOME, Modifiers::Ctrl);
    EXPECT_TRUE(IsListDeleted());
}

TEST_F(ZoInPlaceEditReportCtrlTest, ScrollingEndsTheEditAndKeepsTheText)
{
    FillRows(40);
    ASSERT_TRUE(List().BeginEdit(&Item(L"Row 30"), 0));
    TestKeyboard::Type(L"Far");
    static_cast<void>(List().ScrollTo(0, 0, ReportScroll::Jump));
    EXPECT_FALSE(Editor());
    EXPECT_EQ(ReportOutline::TextOf(List().GetItemAtPosition(34)), L"Far");
}

TEST_F(ZoInPlaceEditReportCtrlTest, ASlowSecondClickOnTheSameCellEdits)
{
    const ZoPoint point = PointOn(L"Beta");
    // The edit begins a little after the second click, and a busy machine may stretch that, so an edit is waited
    // for, while its absence is watched for a fixed time. A click counts as on the same cell only while the list keeps
    // the focus, so a window that takes it ends the wait and fails the test by name.
    enum class Wait
    {
        ForEdit,
        ForNothing,
    };
    const auto clickTwice = [&](int pauseMs, ZoPoint second, Wait wait) {
        TestMouse::Click(List(), point);
        TestPump::For(pauseMs);
        TestMouse::Click(List(), second);
        if (wait == Wait::ForEdit)
            static_cast<void>(TestPump::Until([&] { return Editor() != nullptr || !KeptTheFocus(); }));
        else
            TestPump::For(400);
        EXPECT_TRUE(KeptTheFocus());
        const bool editing = Editor() != nullptr;
        List().EndEdit(UNIVERSAL_EDIT_END_CANCEL);
        return editing;
    };

    EXPECT_FALSE(clickTwice(300, point, Wait::ForNothing));
    EXPECT_TRUE(clickTwice(900, point, Wait::ForEdit));
    EXPECT_TRUE(clickTwice(900, point + ZoPoint(20, 0), Wait::ForEdit));
    EXPECT_FALSE(clickTwice(900, point + ZoPoint(25, 0), Wait::ForNothing));
    EXPECT_FALSE(clickTwice(900, PointOn(L"Gamma"), Wait::ForNothing));

    TestMouse::Click(List(), point);
    TestPump::For(900);
    TestMouse::DoubleClick(List(), point);
    TestPump::For(400);
    EXPECT_FALSE(Editor());
}

TEST_F(ZoInPlaceEditReportCtrlTest, WithoutTheOptionNothingIsEdited)
{
    List().SetEditingEnabled(false);
    EXPECT_FALSE(List().BeginEdit(&Item(L"Alpha"), 0));
    List().SetEditingEnabled(true);
    List().SetEditOnClick(true);
    Click(L"Gamma");
    EXPECT_EQ(EditorText(), L"Gamma");
}
} // namespace
