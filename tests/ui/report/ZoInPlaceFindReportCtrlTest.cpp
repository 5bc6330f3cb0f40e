#include "ui/report/ZoInPlaceFindReportCtrl.h"

#include "tests/ui/report/ReportFixture.h"
#include "ui/controls/ZoButton.h"
#include "ui/edit/ZoEditCtrl.h"
#include "ui/report/ZoInPlaceFindToolbarWnd.h"
#include "ui/report/ZoReportCtrlEx.h"

#include <gmock/gmock.h>

namespace
{
// A find-level control that lets a test ask its match directly.
class FindList : public ZoReportCtrlEx
{
public:
    using ZoReportCtrlEx::ItemMatchesTerms;
};

class ZoInPlaceFindReportCtrlTest : public ReportFixture<FindList>
{
protected:
    ZoInPlaceFindReportCtrlTest()
    {
        // Wide enough for every button of the toolbar.
        List().SetWindowPos({10, 10, 590, 290}, 0);
        Fill(L"Hall Lamp1 Desk Lamp2 Porch Lamp3 Spot Lamp4 Lamp5");
        List().SetFindToolbarVisible(true);
        TestPump::Drain();
    }

    ZoInPlaceFindToolbarWnd& Toolbar() { return *List().GetFindToolbar(); }
    std::wstring Message() { return std::wstring(Toolbar().GetMessageText().View()); }

    void PressButton(const wchar_t* caption)
    {
        for (int position = 0; position < Toolbar().GetControlCount(); ++position)
        {
            auto* button = dynamic_cast<ZoButton*>(Toolbar().GetControlAt(position));
            if (button && button->GetText() == caption)
                return TestMouse::Click(*button);
        }
        FAIL() << "no button " << caption;
    }

    void Screenshot(const wchar_t* name) { TestPicture::Of(List()).SaveScreenshot(name); }
};

TEST_F(ZoInPlaceFindReportCtrlTest, TypingFindsAndTheButtonsGoOnRoundTheEnds)
{
    ASSERT_TRUE(Toolbar().GetEdit().HasFocus(false, true));
    EXPECT_LT(List().GetItemArea().bottom, Toolbar().GetRectInParent().top + 1);
    TestKeyboard::Type(L"lamp");
    EXPECT_EQ(Selection(), L"Lamp1");
    EXPECT_EQ(Message(), L"");

    PressButton(L"Find Next (F3)");
    EXPECT_EQ(Selection(), L"Lamp2");
    for (int press = 0; press < 3; ++press)
        PressButton(L"Find Next (F3)");
    EXPECT_EQ(Selection(), L"Lamp5");
    Screenshot(L"find-next");
    PressButton(L"Find Next (F3)");
    EXPECT_EQ(Selection(), L"Lamp1");
    EXPECT_EQ(Message(), L"Reached end of list, continued from top");

    PressButton(L"Find Previous");
    EXPECT_EQ(Selection(), L"Lamp5");
    EXPECT_EQ(Message(), L"Reached top of list, continued from bottom");

    PressButton(L"Find All");
    EXPECT_EQ(Selection(), L"Lamp1 Lamp2 Lamp3 Lamp4 Lamp5");
    EXPECT_EQ(Message(), L"Found 5 matches");
    Screenshot(L"find-all");

    TestMouse::Click(Toolbar().GetEdit());
    for (int key = 0; key < 4; ++key)
        TestKeyboard::Press(VK_BACK);
    EXPECT_EQ(Selection(), L"");
    EXPECT_EQ(Message(), L"");
}

TEST_F(ZoInPlaceFindReportCtrlTest, ALoneMatchIsFoundAgainAndNoMatchIsSaid)
{
    TestKeyboard::Type(L"desk");
    PressButton(L"Find Next (F3)");
    EXPECT_EQ(Selection(), L"Desk");
    EXPECT_EQ(Message(), L"Reached end of list, continued from top");

    TestMouse::Click(Toolbar().GetEdit());
    TestKeyboard::Press(VK_END);
    TestKeyboard::Type(L"x");
    EXPECT_EQ(Selection(), L"");
    EXPECT_EQ(Message(), L"No matches found");

    PressButton(L"Close");
    EXPECT_FALSE(List().GetFindToolbar());
    EXPECT_EQ(List().GetItemArea().bottom, List().GetClientRect().bottom);
    List().SetFindToolbarVisible(true);
    EXPECT_EQ(Toolbar().GetEdit().GetText(), L"deskx");
}

TEST_F(ZoInPlaceFindReportCtrlTest, MatchesAreScrolledIntoViewAndNothingButItemsMatch)
{
    FillRows(60);
    Item(L"Row 55").SetText(L"Far lamp");
    TestKeyboard::Type(L"far");
    EXPECT_EQ(Selection(), L"Far lamp");
    WaitForScroll();
    EXPECT_EQ(List().ClassifyRect(List().GetItemRect(&Item(L"Far lamp"))), ReportRectPlace::Visible);

    // An empty pattern matches any text.
    EXPECT_FALSE(List().ItemMatchesTerms(nullptr, L""));
    EXPECT_FALSE(List().ItemMatchesTerms(&List().GetRoot(), L""));
    EXPECT_TRUE(List().ItemMatchesTerms(&Item(L"Desk"), L""));
    List().SetFindText(L"row");
    List().Find(ReportFind::All);
    EXPECT_EQ(List().GetSelectedItems().GetCount(), 59);
}

TEST_F(ZoInPlaceFindReportCtrlTest, AMatchInACollapsedBranchIsShownWithItsParents)
{
    List().RemoveAllItems();
    Fill(L"Hall Attic(Loft(Skylight) Eaves)");
    TestKeyboard::Type(L"sky");
    EXPECT_EQ(Selection(), L"Skylight");
    EXPECT_EQ(Outline(), L"Hall Attic[Loft[Skylight] Eaves]");
}

TEST_F(ZoInPlaceFindReportCtrlTest, TheWalkGoesOnceRoundTheEnd)
{
    List().RemoveAllItems();
    Fill(L"A(a1 a2) B");
    bool wrapped = false;
    const ZoReportCtrlItem* root = &List().GetRoot();
    EXPECT_EQ(List().NextItemInTreeOrder(nullptr, ReportFind::Previous, wrapped), &Item(L"B"));
    EXPECT_EQ(List().NextItemInTreeOrder(&Item(L"B"), ReportFind::Previous, wrapped), &Item(L"a2"));
    EXPECT_EQ(List().NextItemInTreeOrder(&Item(L"A"), ReportFind::Previous, wrapped), root);
    EXPECT_EQ(List().NextItemInTreeOrder(&Item(L"a2"), ReportFind::Next, wrapped), &Item(L"B"));
    EXPECT_FALSE(wrapped);
    EXPECT_EQ(List().NextItemInTreeOrder(&Item(L"B"), ReportFind::Next, wrapped), &Item(L"A"));
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(List().NextItemInTreeOrder(&Item(L"B"), ReportFind::Next, wrapped), nullptr);

    wrapped = false;
    EXPECT_EQ(List().NextItemInTreeOrder(&Item(L"B"), ReportFind::All, wrapped), nullptr);
    EXPECT_FALSE(wrapped);
}
} // namespace
