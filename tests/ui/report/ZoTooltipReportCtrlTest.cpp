/*
 * Moves a simulated mouse over a list and checks when a cell's cut-off text appears in a tooltip
 * window, where that window lies and what holds it back. The constructor fills the list with a
 * text that fits, one that doesn't, and further rows. The tests reach the tooltip through the list
 * and pump messages while they wait for it.
 */
#include "ui/report/ZoTooltipReportCtrl.h"

#include "tests/ui/report/ReportFixture.h"
#include "ui/controls/ZoTooltipWnd.h"
#include "ui/report/ZoReportCtrlEx.h"
#include "ui/report/ZoReportCtrlTooltip.h"

#include <gmock/gmock.h>

namespace
{
constexpr wchar_t kLongText[] = L"The lamp above the stairs that leads to the attic and the loft";

class ZoTooltipReportCtrlTest : public ReportFixture<ZoReportCtrlEx>
{
protected:
    ZoTooltipReportCtrlTest()
    {
        Fill(L"Short");
        ReportOutline::Add(List(), kLongText);
        FillRows(20);
    }

    ZoTooltipWnd& Tip() { return List().GetTruncationTooltip()->GetWindow(); }
    bool WaitForTip()
    {
        return TestPump::Until([&] { return Tip().IsShown(); });
    }
};

TEST_F(ZoTooltipReportCtrlTest, ACutOffTextIsShownWholeOverTheCell)
{
    TestMouse::MoveTo(List(), PointOn(L"Short"));
    // A tip that must not come can't be waited for, so messages are pumped for a fixed time before
    // the check.
    TestPump::For(200);
    EXPECT_FALSE(Tip().IsShown());

    TestMouse::MoveTo(List(), PointOn(kLongText));
    ASSERT_TRUE(WaitForTip());
    EXPECT_EQ(Tip().GetFetchedText(), kLongText);
    const ZoRect cell = List().ClientToScreen(PartsOf(kLongText).text);
    // With the text at (100, 50) on the screen, the window starts at (94, 44).
    EXPECT_EQ(Tip().GetWindowRect().TopLeft(), cell.TopLeft() - ZoPoint(6, 6));
    TestPicture::OfScreen(kHostRect).SaveScreenshot(L"report-truncation-tooltip");

    TestMouse::MoveTo(List(), PointOn(L"Short"));
    EXPECT_TRUE(TestPump::Until([&] { return !Tip().IsShown(); }));
}

TEST_F(ZoTooltipReportCtrlTest, NoTipShowsDuringALassoOrAnEdit)
{
    List().SetLassoEnabled(true);
    const ZoPoint onText = PointOn(kLongText);
    // The right-button drag starts 20 pixels above the text and ends on it, where a tip would
    // otherwise show.
    TestMouse::MoveTo(List(), {onText.x, onText.y - 20});
    TestMouse::Press(ZoMouseButton::Right);
    TestMouse::MoveTo(List(), {onText.x, onText.y - 5});
    TestMouse::MoveTo(List(), onText);
    ASSERT_TRUE(List().IsLassoActive());
    TestPump::For(200);
    EXPECT_FALSE(Tip().IsShown());
    TestMouse::Release(ZoMouseButton::Right);

    List().SetEditingEnabled(true);
    ASSERT_TRUE(List().BeginEdit(&Item(kLongText), 0));
    // The cursor already rests on the text, so one pixel to the side makes this a real move.
    TestMouse::MoveTo(List(), {onText.x + 1, onText.y});
    TestPump::For(200);
    EXPECT_FALSE(Tip().IsShown());
}

TEST_F(ZoTooltipReportCtrlTest, OverNoItemTheHotRectangleIsABoxAroundTheCursor)
{
    const ZoPoint below = List().ClientToScreen(ZoPoint(100, 190));
    static_cast<void>(List().ScrollTo(0, 1000, ReportScroll::Jump));
    const CTooltipKey key = List().GetTruncationTooltip()->GetKey(below);
    EXPECT_EQ(key.object, 0u);
    // For a cursor at (300, 400) the box is (295, 390, 305, 420), which reaches further down than
    // up.
    EXPECT_EQ(List().GetTruncationTooltip()->GetHotRect(key, below),
              ZoRect(below.x - 5, below.y - 10, below.x + 5, below.y + 20));
}
} // namespace
