/*
 * Drives a list of forty rows with a simulated mouse and checks which rows a lasso selects, how it
 * scrolls the list and when a press starts an item drag instead. Start and end points are computed
 * from the first two rows, either in the empty space right of the texts or left of them. The list
 * under test notes the start of an item drag, and the last test then asks it for the drag picture.
 */
#include "ui/report/ZoReportCtrlEx.h"

#include "tests/ui/report/ReportFixture.h"

#include <gmock/gmock.h>
#include <string>

namespace
{
// Notes where an item drag begins.
class DragList : public ZoReportCtrlEx
{
public:
    std::wstring dragged;
    ZoPoint dragPoint;

private:
    // Records the call without passing it on to the base class. The texts are copied here, so they
    // can still be compared after the rows are removed.
    void BeginDragItems(ZoReportItemSpan items, ZoPoint point) override
    {
        dragged = ReportOutline::TextsOf(items);
        dragPoint = point;
    }
};

class ZoReportCtrlExTest : public ReportFixture<DragList>
{
protected:
    ZoReportCtrlExTest() { FillRows(40); }

    // The distance between two neighbouring text tops, which stays the same however far the list
    // is scrolled.
    int RowHeight() { return PartsOf(L"Row 1").text.top - PartsOf(L"Row 0").text.top; }
    // A point in the empty space right of the texts, on the given row of the view.
    ZoPoint Beside(int row) { return {250, PartsOf(L"Row 0").text.Center().y + row * RowHeight()}; }
    // One left of the texts; a lasso from the other side reaches across them.
    ZoPoint Before(int row) { return {2, Beside(row).y}; }

    // The top byte of a pixel is its alpha. A pixel counts as drawn as soon as that is not zero,
    // whatever its colour.
    static int CountDrawn(const IZoImage& image, const ZoRect& rect)
    {
        int drawn = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
        {
            for (int x = rect.left; x < rect.right; ++x)
                drawn += (image.GetPixel(x, y) >> 24) != 0;
        }
        return drawn;
    }

    // Shows the image on the host for a moment, where a person can look at it.
    void SaveScreenshotOf(const IZoImage& image, const wchar_t* name)
    {
        const HDC dc = ::GetDC(Host().GetHandle());
        const ZoRect rect(image.GetSize());
        ::PatBlt(dc, 0, 0, rect.Width() + 40, rect.Height() + 40, BLACKNESS);
        // A margin of 20 on all sides lies within the black area, which is 40 larger than the
        // image both ways.
        image.BlitToDC(dc, rect.Shifted(20, 20), rect);
        ::ReleaseDC(Host().GetHandle(), dc);
        TestPicture::OfScreen(Host().GetWindowRect()).SaveScreenshot(name);
        // The image was drawn straight onto the window, so the host has to repaint itself to get
        // rid of it.
        Host().Invalidate();
    }

    void Lasso(ZoPoint from, ZoPoint to, ZoMouseButton button, Modifiers modifiers = Modifiers::None)
    {
        TestMouse::Drag(List(), from, to, {.button = button, .modifiers = modifiers});
    }
};

TEST_F(ZoReportCtrlExTest, OnlyTheEnabledButtonsDrawALasso)
{
    Lasso(Beside(1), Before(3), ZoMouseButton::Right);
    EXPECT_EQ(Selection(), L"");

    List().SetLassoEnabled(true);
    Lasso(Beside(1), Before(3), ZoMouseButton::Left);
    EXPECT_EQ(Selection(), L"");
    Lasso(Beside(1), Before(3), ZoMouseButton::Right);
    EXPECT_EQ(Selection(), L"Row 1 Row 2 Row 3");
    EXPECT_FALSE(List().IsLassoActive());
    // Nor did the release click the row under it.
    EXPECT_THAT(TakeCodes(), testing::Not(testing::Contains(ZO_NOTIFY_ITEM_ACTIVATE)));

    List().SetLeftButtonLasso(true);
    Lasso(Beside(5), Before(4), ZoMouseButton::Left);
    EXPECT_EQ(Selection(), L"Row 4 Row 5");
    // The left button now serves two purposes. A press in the empty space beside a text draws a
    // lasso and must not start an item drag.
    EXPECT_EQ(List().dragged, L"");
}

TEST_F(ZoReportCtrlExTest, ShiftAddsWhatTheLassoTouchesNow)
{
    List().SetLassoEnabled(true);
    Click(L"Row 0");
    TestMouse::MoveTo(List(), Beside(2));
    TestKeyboard::Down(VK_SHIFT);
    TestMouse::Press(ZoMouseButton::Right);
    TestMouse::MoveTo(List(), Before(4));
    TestMouse::MoveTo(List(), Before(5));
    EXPECT_EQ(Selection(), L"Row 0 Row 2 Row 3 Row 4 Row 5");
    TestPicture::Of(List()).SaveScreenshot(L"lasso");
    // Going back from row 5 to row 3 gives up rows 4 and 5 again, so the lasso's share is worked
    // out anew as it moves. Row 0 was selected before the press and stays because Shift is down.
    TestMouse::MoveTo(List(), Before(3));
    TestMouse::Release(ZoMouseButton::Right);
    TestKeyboard::Up(VK_SHIFT);
    EXPECT_EQ(Selection(), L"Row 0 Row 2 Row 3");
}

TEST_F(ZoReportCtrlExTest, AReleaseOutsideTheControlEndsTheLasso)
{
    List().SetLassoEnabled(true);
    TestMouse::MoveTo(List(), Beside(1));
    TestMouse::Press(ZoMouseButton::Right);
    TestMouse::MoveTo(List(), Before(2));
    ASSERT_TRUE(List().IsLassoActive());
    TestMouse::MoveTo(List(), {-60, Beside(2).y});
    TestMouse::Release(ZoMouseButton::Right);

    EXPECT_FALSE(List().IsLassoActive());
    // The text is kept to compare it after one more move. It must not be empty, or an unchanged
    // selection would prove little.
    const ZoString selection = Selection().c_str();
    ASSERT_NE(selection, L"");
    TestMouse::MoveTo(List(), Before(6));
    EXPECT_EQ(Selection(), selection.View());
}

TEST_F(ZoReportCtrlExTest, HoldingTheCursorBelowTheListScrollsIt)
{
    List().SetLassoEnabled(true);
    TestMouse::MoveTo(List(), Beside(1));
    TestMouse::Press(ZoMouseButton::Right);
    TestMouse::MoveTo(List(), Before(3));
    TestMouse::MoveTo(List(), {2, List().GetClientRect().bottom + 30});
    const int scrolled = List().GetDisplayedScroll().Y();
    // The mouse rests while this waits, so the scrolling has to go on by itself as messages are
    // pumped.
    EXPECT_TRUE(TestPump::Until([&] { return List().GetDisplayedScroll().Y() > scrolled + 3 * RowHeight(); }));
    TestPicture::Of(List()).SaveScreenshot(L"lasso-scrolled");
    TestMouse::Release(ZoMouseButton::Right);

    const ZoReportItemArray selected = List().GetSelectedItems();
    ASSERT_GT(selected.GetCount(), 10);
    // Row 1, where the lasso began, is still the first selected row after scrolling: the starting
    // corner moves with the content and doesn't stay at its place in the view.
    EXPECT_EQ(selected[0], &Item(L"Row 1"));
    EXPECT_GE(selected.GetLast()->GetPosition(), List().GetVisibleRows().lastRow - 1);
}

TEST_F(ZoReportCtrlExTest, ADragFromTheSelectionDragsItsItemsWithTheirPicture)
{
    List().SetLassoEnabled(true);
    List().SetLeftButtonLasso(true);
    Click(L"Row 1");
    Click(L"Row 3", Modifiers::Ctrl);
    // The press lands on the text of a selected row. Even with the left button lasso on, this
    // drags both selected rows and leaves the selection alone.
    TestMouse::Drag(List(), PointOn(L"Row 3"), PointOn(L"Row 6"));
    EXPECT_EQ(List().dragged, L"Row 1 Row 3");
    EXPECT_EQ(Selection(), L"Row 1 Row 3");

    ZoOwnedPtr<IZoImage> image;
    ZoPoint hotspot;
    ASSERT_TRUE(List().GetDragImage(image, hotspot));
    ASSERT_TRUE(image.Get());
    EXPECT_EQ(image->GetSize(), List().GetClientRect().Size());
    // Only the dragged rows are drawn, on a clear sheet.
    EXPECT_GT(CountDrawn(*image, PartsOf(L"Row 1").text), 10);
    EXPECT_GT(CountDrawn(*image, PartsOf(L"Row 3").text), 10);
    EXPECT_EQ(CountDrawn(*image, PartsOf(L"Row 2").text), 0);
    EXPECT_EQ(hotspot, PointOn(L"Row 6"));
    SaveScreenshotOf(*image, L"drag-image");

    List().RemoveItem(&Item(L"Row 1"));
    List().RemoveItem(&Item(L"Row 3"));
    image.Release();
    // With both dragged rows gone the call still answers true but hands out no image, so a caller
    // has to test the pointer as well.
    ASSERT_TRUE(List().GetDragImage(image, hotspot));
    EXPECT_FALSE(image.Get());
}
} // namespace
