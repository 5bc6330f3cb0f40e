/*
 * Drives the report control in a real window with mouse, keyboard, wheel and commands, and checks
 * the selection, the outline, the scroll position and the notifications that reach its owner.
 * HookedList turns the control's virtual slots into replaceable handlers and makes some protected
 * calls reachable. The later suites let those handlers delete or refill the control in the middle
 * of an operation, and check that the operation then stops and says so. Input may take effect only
 * once messages are pumped, so tests wait for a condition, and a handler that intervenes is
 * installed after the setup that would trigger it.
 */
#include "ui/report/ZoReportCtrl.h"

#include "core/host/HostSettings.h"
#include "tests/ui/report/ReportFixture.h"
#include "ui/report/ZoReportCtrlEx.h"
#include "ui/window/ZoWndMessages.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// Records what the control reports and hands it on to the handlers that a test installs.
class HookedList : public ZoReportCtrl
{
public:
    using ZoReportCtrl::ActivateItem;
    using ZoReportCtrl::ClickItem;
    using ZoReportCtrl::ReportFocusLost;
    using ZoReportCtrl::SetWheelBlocked;

    // Has no default, unlike the other handlers: calling an empty std::function throws, so a test
    // has to set it before it reloads or refills the list.
    std::function<void()> populate;
    std::function<void()> afterPopulate = [] {};
    std::function<void()> afterExpand = [] {};
    std::function<void()> whilePressed = [] {};
    bool defersClicks = false;
    // Empty until a press arrives, which keeps "nothing pressed yet" apart from a press that
    // handed over no items.
    std::optional<std::wstring> pressedItems;
    ZoPoint pressedAt;
    std::wstring activated;
    int zoom = 0;

private:
    // By value, since the handler may delete the control.
    static void Call(std::function<void()> handler) { handler(); }

    void Populate() override { populate(); }
    void OnAfterPopulate() override { afterPopulate(); }
    void OnAfterExpand(ZoReportCtrlItem&, bool) override { Call(afterExpand); }
    bool DefersItemClick(ZoReportCtrlItem&) override { return defersClicks; }
    void OnCtrlShiftWheel(short delta) override { zoom += delta; }

    void OnItemsPressed(ZoReportItemSpan items, ZoPoint screenPoint) override
    {
        // The results are stored before the handler runs, since the handler may delete this object
        // and no member may be touched after it.
        pressedItems = ReportOutline::TextsOf(items);
        pressedAt = ScreenToClient(screenPoint);
        Call(whilePressed);
    }

    void OnItemActivate(ZoReportCtrlItem* item, ZoPoint point, bool byKeyboard) override
    {
        // Noted before the base class is called, because that call reaches the owner, who may
        // delete the control.
        activated = ReportOutline::TextOf(item);
        ZoReportCtrl::OnItemActivate(item, point, byKeyboard);
    }
};

class ZoReportCtrlTest : public ReportFixture<HookedList>
{
protected:
    void Screenshot(const wchar_t* name) { TestPicture::Of(List()).SaveScreenshot(name); }

    // Answers the selection after the key.
    std::wstring Press(UINT key, Modifiers modifiers = Modifiers::None)
    {
        TestKeyboard::Press(key, modifiers);
        return Selection();
    }

    std::wstring WaitForPressedItems()
    {
        EXPECT_TRUE(TestPump::Until([&] { return List().pressedItems.has_value(); }));
        // Taking the value also resets it, so the next wait can't be satisfied by an earlier
        // press. After a timeout the answer is an empty text besides the failed expectation.
        return std::exchange(List().pressedItems, {}).value_or(L"");
    }

    void AddWideRow()
    {
        ReportOutline::Add(List(), L"A row whose text is far too long for a list of this width, and makes it scroll");
        // Lets pending messages run, so that the bar this row calls for is in place before the
        // test goes on.
        TestPump::Drain();
    }
};

TEST_F(ZoReportCtrlTest, ClicksSelectExtendAndToggle)
{
    FillRows(8);
    // The rows build on each other, so their order matters. Shift extends from the row clicked
    // before, Ctrl toggles a single row, and both together add a range to what is already
    // selected. Ctrl on the only selected row does not clear it.
    const struct
    {
        const wchar_t* item;
        Modifiers modifiers;
        const wchar_t* selection;
    } clicks[] = {
        {L"Row 1", Modifiers::None, L"Row 1"},
        {L"Row 1", Modifiers::Ctrl, L"Row 1"},
        {L"Row 3", Modifiers::Shift, L"Row 1 Row 2 Row 3"},
        {L"Row 2", Modifiers::Ctrl, L"Row 1 Row 3"},
        {L"Row 5", Modifiers::Ctrl, L"Row 1 Row 3 Row 5"},
        {L"Row 6", Modifiers::CtrlShift, L"Row 1 Row 3 Row 5 Row 6"},
    };
    for (const auto& click : clicks)
    {
        Click(click.item, click.modifiers);
        EXPECT_EQ(Selection(), click.selection);
    }
    // Six clicks but five notices: the second one left the selection as it was.
    EXPECT_EQ(CountOf(ZO_NOTIFY_SELECTION_CHANGED), 5);
    EXPECT_TRUE(List().IsFocusedForDrawing());
    Screenshot(L"report-list-selection");

    // This point lies below the last row. A click there keeps the selection until the setting says
    // otherwise.
    TestMouse::Click(List(), {100, 190});
    EXPECT_NE(Selection(), L"");
    List().SetClickClearsSelection(true);
    TestMouse::Click(List(), {100, 190});
    EXPECT_EQ(Selection(), L"");
}

TEST_F(ZoReportCtrlTest, WithoutPressHighlightThePressSelects)
{
    List().SetPressHighlight(false);
    Fill(L"a b");
    TestMouse::MoveTo(List(), PointOn(L"b"));
    // There is no release on purpose: the selection has to change on the press itself, and with
    // one notice.
    TestMouse::Press();
    EXPECT_EQ(Selection(), L"b");
    EXPECT_EQ(CountOf(ZO_NOTIFY_SELECTION_CHANGED), 1);
}

TEST_F(ZoReportCtrlTest, AReleaseOnAnotherRowOrAfterARelayoutIsNoClick)
{
    Fill(L"a b");
    const ZoRect row = PartsOf(L"a").full;
    // The drag covers only four pixels but crosses from a to b, so the release belongs to another
    // row than the press.
    TestMouse::Drag(List(), {50, row.bottom - 2}, {50, row.bottom + 2});

    TestMouse::Press();
    // The new row makes the layout stale between press and release. The press must then be dropped
    // completely, with its highlight and the mouse capture.
    Fill(L"c");
    TestMouse::Release();
    EXPECT_EQ(Selection(), L"");
    EXPECT_EQ(List().GetHighlightedItem(), nullptr);
    EXPECT_FALSE(List().HasCapture());
}

TEST_F(ZoReportCtrlTest, TheMouseExpandsAndChecksATree)
{
    List().SetCheckBoxes(true);
    List().SetTriStateChecks(true);
    List().SetPartOptions({.reserveExpanderSpace = true});
    Fill(L"Kitchen(Ceiling Counter(Left Right)) Garden(Path Pond) Hall");

    // The button opens the branch without selecting it, whereas the click on Counter's row below
    // does both.
    TestMouse::Click(List(), PartsOf(L"Kitchen").expandButton.Center());
    EXPECT_EQ(Selection(), L"");
    Click(L"Counter");
    EXPECT_EQ(Outline(), L"Kitchen[Ceiling Counter[Left Right]] Garden(Path Pond) Hall");
    // Drops the notices so far, so that the count below covers the check box alone.
    TakeCodes();

    TestMouse::Click(List(), PartsOf(L"Left").checkBox.Center());
    // Kitchen and Counter change their state along with Left, but the owner hears of the clicked
    // item only.
    ASSERT_EQ(GetNotifications().size(), 1u);
    EXPECT_EQ(GetNotifications()[0].data, reinterpret_cast<UINT_PTR>(&Item(L"Left")));
    // A check on a parent goes down to its children and up to the root, which is mixed while
    // Kitchen and Hall are not fully checked.
    TestMouse::Click(List(), PartsOf(L"Garden").checkBox.Center());
    EXPECT_EQ(Item(L"Kitchen").GetCheck(), ReportCheck::Mixed);
    EXPECT_EQ(Item(L"Pond").GetCheck(), ReportCheck::Checked);
    EXPECT_EQ(List().GetRoot().GetCheck(), ReportCheck::Mixed);
    Screenshot(L"report-tree-checks");

    // A mixed box becomes checked at the first click, and all below it with it. Space then acts on
    // the selected Counter and unchecks that branch, Right included.
    TestMouse::Click(List(), PartsOf(L"Kitchen").checkBox.Center());
    EXPECT_EQ(Item(L"Kitchen").GetCheck(), ReportCheck::Checked);
    EXPECT_EQ(Press(VK_SPACE), L"Counter");
    EXPECT_EQ(Item(L"Right").GetCheck(), ReportCheck::Unchecked);

    // A click on the selected, open row closes it.
    Click(L"Counter");
    EXPECT_FALSE(Item(L"Counter").IsExpanded());
}

TEST_F(ZoReportCtrlTest, ADoubleClickOrEnterActivates)
{
    Fill(L"a b");
    TestMouse::DoubleClick(List(), PointOn(L"b"));
    EXPECT_EQ(List().activated, L"b");
    // A double click on empty space activates too, with no item, which the helper writes as "-".
    // It leaves b selected, so Enter finds b again.
    TestMouse::DoubleClick(List(), {100, 150});
    EXPECT_EQ(List().activated, L"-");
    Press(VK_RETURN);
    EXPECT_EQ(List().activated, L"b");
    EXPECT_EQ(CountOf(ZO_NOTIFY_ITEM_ACTIVATE), 3);
}

TEST_F(ZoReportCtrlTest, AMenuRequestHandsOverTheSelectionOrThePressedItem)
{
    Fill(L"a b c");
    Click(L"a");
    Click(L"b", Modifiers::Shift);

    // A press inside the selection hands over all of it; one outside hands over only the item
    // pressed and leaves the selection alone, as the key below shows.
    TestMouse::RightClick(List(), PointOn(L"b"));
    EXPECT_EQ(WaitForPressedItems(), L"a b");
    TestMouse::RightClick(List(), PointOn(L"c"));
    EXPECT_EQ(WaitForPressedItems(), L"c");
    EXPECT_EQ(List().pressedAt, PointOn(L"c"));
    EXPECT_EQ(List().GetHighlightedItem(), nullptr);

    TestKeyboard::Press(VK_APPS);
    EXPECT_EQ(WaitForPressedItems(), L"a b");
    // A request by key has no mouse position, so it uses a point near the left edge of the first
    // selected row, at half its height.
    EXPECT_EQ(List().pressedAt, ZoPoint(4, PartsOf(L"a").full.Center().y));

    // A deferred click takes the same way as a menu request and selects nothing.
    List().defersClicks = true;
    Click(L"c");
    EXPECT_EQ(WaitForPressedItems(), L"c");
    EXPECT_EQ(Selection(), L"a b");
}

TEST_F(ZoReportCtrlTest, RemovingTheItemUnderAnOpenMenuTakesTheFocusBack)
{
    Fill(L"a b");
    // The handler acts as the open menu: it runs inside the press, moves the focus to the host as
    // a menu may, and removes the pressed item. The list must have the focus back before the
    // handler returns.
    List().whilePressed = [&] {
        Host().SetFocus();
        List().RemoveItem(&Item(L"b"));
        EXPECT_TRUE(List().IsFocusedForDrawing());
    };
    TestMouse::RightClick(List(), PointOn(L"b"));
    EXPECT_EQ(WaitForPressedItems(), L"b");
}

TEST_F(ZoReportCtrlTest, TheWheelScrollsSmoothly)
{
    FillRows(100);
    AddWideRow();
    const ZoPoint point = PointOn(L"Row 3");
    // One step of the wheel is three sixteenths of the view's height, with the division rounded
    // down first.
    const int notch = 3 * (List().GetItemArea().Height() / 16);

    TestMouse::Wheel(List(), point, -2);
    TestMouse::Wheel(List(), point, -2, Modifiers::Shift);
    TestMouse::HorizontalWheel(List(), point, -1);
    TestMouse::Wheel(List(), point, 1, Modifiers::CtrlShift);
    List().SetWheelBlocked(true);
    TestMouse::Wheel(List(), point, -1);
    WaitForScroll();

    // Only the first turn moves the list down, by two steps. With Shift the two steps go 60 to the
    // right, and the horizontal wheel takes 30 back. Ctrl with Shift reaches the zoom slot
    // instead, and the blocked wheel does nothing.
    EXPECT_EQ(List().GetDisplayedScroll(), ZoPoint(30, 2 * notch));
    EXPECT_EQ(List().GetScrollbars().GetVertical()->GetPos(), 2 * notch);
    EXPECT_EQ(List().zoom, WHEEL_DELTA);
    // Back to the left edge for the picture, with the vertical position kept.
    static_cast<void>(List().ScrollTo(0, ZoReportCtrl::kKeepScroll, ReportScroll::Jump));
    Screenshot(L"report-list-wheel");
}

TEST_F(ZoReportCtrlTest, WithoutAVerticalBarTheWheelScrollsSideways)
{
    AddWideRow();
    EXPECT_FALSE(List().HasVScrollbar());
    TestMouse::Wheel(List(), {50, 50}, -1);
    EXPECT_EQ(List().GetScrollTarget(), ZoPoint(30, 0));
}

TEST_F(ZoReportCtrlTest, TheScrollBarTouchAndTheMiddleButtonScroll)
{
    FillRows(100);
    const ZoScrollbar& bar = *List().GetScrollbars().GetVertical();
    // The click on the bar must scroll without passing through to the rows under or beside it.
    TestMouse::Click(bar, {5, 150});
    EXPECT_EQ(List().GetScrollTarget().y, 200);
    EXPECT_EQ(Selection(), L"");

    List().OnTouchScroll(-50);
    EXPECT_EQ(List().GetScrollTarget().y, 150);

    TestMouse::MoveTo(List(), {100, 50});
    TestMouse::Press(ZoMouseButton::Middle);
    // The pointer rests 100 pixels below the press, and the list keeps scrolling while the button
    // is held; hence the wait for a target beyond the earlier ones.
    TestMouse::MoveTo(List(), {100, 150});
    EXPECT_TRUE(TestPump::Until([&] { return List().GetScrollTarget().y > 200; }));
    TestMouse::Release(ZoMouseButton::Middle);
    EXPECT_EQ(Selection(), L"");
}

TEST_F(ZoReportCtrlTest, TheMiddleButtonCanSelectInstead)
{
    List().SetMiddleButton(ZoReportCtrl::MiddleButton::Select);
    FillRows(100);
    TestMouse::Click(List(), PointOn(L"Row 2"), {.button = ZoMouseButton::Middle});
    EXPECT_EQ(Selection(), L"Row 2");
}

TEST_F(ZoReportCtrlTest, ASettingLetsTheBarsGrowUnderTheMouse)
{
    OpenHostSettings(kHostPropertiesKey)->WriteInt(L"List Enlarge Scrollbars", 1);
    // The list is created again after the setting is written, so that it starts with the new
    // value.
    List().Create(&Host(), kListRect);
    FillRows(100);
    // Measured before the pointer reaches the bar. Under the pointer the bar becomes twice as
    // wide, at the cost of the item area.
    const int barWidth = kListRect.Width() - List().GetItemArea().Width();
    TestMouse::MoveTo(*List().GetScrollbars().GetVertical());
    EXPECT_TRUE(TestPump::Until([&] { return List().GetItemArea().Width() == kListRect.Width() - 2 * barWidth; }));
}

TEST_F(ZoReportCtrlTest, KeysMoveThroughAList)
{
    FillRows(100);
    List().SetFocus();
    // Focus alone selects the first row if nothing is selected yet.
    EXPECT_EQ(Selection(), L"Row 0");
    EXPECT_EQ(Press(VK_UP), L"Row 0");
    EXPECT_EQ(Press(VK_DOWN), L"Row 1");
    EXPECT_EQ(Press(VK_DOWN, Modifiers::Shift), L"Row 1 Row 2");
    // Ctrl moves the caret from 2 to 3 and then to 4 without selecting. Ctrl with Space adds the
    // row under the caret, which is why Row 3 is missing below.
    Press(VK_DOWN, Modifiers::Ctrl);
    EXPECT_EQ(Press(VK_DOWN, Modifiers::Ctrl), L"Row 1 Row 2");
    EXPECT_EQ(Press(VK_SPACE, Modifiers::Ctrl), L"Row 1 Row 2 Row 4");

    // A page is one row less than the view shows, so one row stays as a link between pages.
    const int page = List().GetVisibleRows().itemCount - 1;
    EXPECT_EQ(Press(VK_NEXT), L"Row " + std::to_wstring(4 + page));
    WaitForScroll();
    // The caret's row keeps 12 pixels of air below it and does not touch the edge.
    EXPECT_EQ(List().GetItemArea().bottom - List().GetItemRect(List().GetCaret(), {.scrolled = true}).bottom, 12);
    Screenshot(L"report-list-page");

    EXPECT_EQ(Press(VK_END), L"Row 99");
    // Only the start is compared, since the exact row depends on how many fit in the view: one
    // page up from 99 lands in the eighties.
    EXPECT_EQ(Press(VK_PRIOR).substr(0, 5), L"Row 8");
    EXPECT_EQ(Press(VK_HOME), L"Row 0");
    EXPECT_EQ(List().GetScrollTarget().y, 0);
    // Home left the anchor on Row 0, so the range up to the end takes in all 100 rows.
    Press(VK_END, Modifiers::Shift);
    EXPECT_EQ(List().GetSelectedItems().GetCount(), 100);
}

TEST_F(ZoReportCtrlTest, KeysOpenAndCloseATree)
{
    Fill(L"header A(a1(x) a2) B(b1)");
    Item(L"header").SetFlag(REPORT_ITEM_NOT_SELECTABLE);
    // Auto expand is off only while focus arrives and selects the first selectable row. With it on
    // again, the outline checked below shows that moving by key opens neither A nor B.
    List().SetAutoExpand(false);
    List().SetFocus();
    List().SetAutoExpand(true);

    EXPECT_EQ(Press(VK_DOWN), L"B");
    EXPECT_EQ(Press(VK_UP), L"A");
    // The header above A can't be selected, so the caret stays where it is.
    EXPECT_EQ(Press(VK_UP), L"A");
    EXPECT_EQ(Outline(), L"header A(a1(x) a2) B(b1)");
    // With Shift the key opens the whole branch, a1 included.
    Press(VK_RIGHT, Modifiers::Shift);
    EXPECT_EQ(Outline(), L"header A[a1[x] a2] B(b1)");
    EXPECT_EQ(Press(VK_DOWN), L"a1");
    // The first Left closes a1 and stays on it; the second, with nothing left to close, goes to
    // the parent.
    EXPECT_EQ(Press(VK_LEFT), L"a1");
    EXPECT_EQ(Press(VK_LEFT), L"A");
    EXPECT_EQ(Outline(), L"header A[a1(x) a2] B(b1)");

    // In this mode Left and Right walk among siblings instead of opening and closing. Right stops
    // at the last one and does not go on to B, while Left leaves the first one for its parent.
    List().SetCellNavigation(true);
    Press(VK_DOWN);
    EXPECT_EQ(Press(VK_RIGHT), L"a2");
    EXPECT_EQ(Press(VK_RIGHT), L"a2");
    EXPECT_EQ(Press(VK_LEFT), L"a1");
    EXPECT_EQ(Press(VK_LEFT), L"A");
}

TEST_F(ZoReportCtrlTest, ATreeIsExtendedPagedAndWheeledAcrossItsBranches)
{
    Fill(L"A[a1 a2] B[b1] C[]");
    ReportOutline::FillRows(List(), 60, &Item(L"C"));

    Click(L"a2");
    Click(L"b1", Modifiers::Shift);
    // The range runs in visible order across the branches, so it takes in the parent B between a2
    // and b1.
    EXPECT_EQ(Press(VK_DOWN, Modifiers::Shift), L"a2 B b1 C");
    Screenshot(L"report-tree-range");

    const int page = List().GetVisibleRows().itemCount - 1;
    // The caret is on C, the sixth row. Row 0 is the seventh, so a page further down is Row page -
    // 1.
    EXPECT_EQ(Press(VK_NEXT), L"Row " + std::to_wstring(page - 1));
    WaitForScroll();
    EXPECT_EQ(List().ClassifyRect(Item(L"A").GetRect()), ReportRectPlace::Above);
    TestMouse::Wheel(List(), {100, 100}, 10);
    WaitForScroll();
    EXPECT_EQ(List().HitTest({100, 5}).item, &Item(L"A"));
}

TEST_F(ZoReportCtrlTest, TypingFindsARowAndAPauseStartsANewText)
{
    FillRows(100);
    Fill(L"Bath[Basin Bulb] Bedroom");
    List().SetFocus();
    // Space is a command key until a text has been started. During typing it belongs to the text,
    // as in "row 42".
    EXPECT_FALSE(List().WantsKey(VK_SPACE));

    TestKeyboard::Type(L"row 42");
    EXPECT_EQ(Selection(), L"Row 42");
    EXPECT_TRUE(List().WantsKey(VK_SPACE));
    // Waits until the typed text has lapsed. Otherwise "bu" would be added to "row 42" and find
    // nothing.
    ASSERT_TRUE(TestPump::Until([&] { return !List().IsToggleSelectMode(); }));

    // A letter with Ctrl is no typed text, so it must neither move the selection nor start a new
    // search.
    EXPECT_EQ(Press('B', Modifiers::Ctrl), L"Row 42");
    // The letter b alone also fits Bath and Basin, which come earlier; the second letter narrows
    // it to Bulb.
    TestKeyboard::Type(L"bu");
    EXPECT_EQ(Selection(), L"Bulb");
    WaitForScroll();
    EXPECT_EQ(List().ClassifyRect(Item(L"Bulb").GetRect()), ReportRectPlace::Visible);
    Screenshot(L"report-tree-type-ahead");
}

TEST_F(ZoReportCtrlTest, InputInAnEmptyListDoesNothing)
{
    Fill(L"removed");
    List().SetFocus();
    // Removing the last item must leave nothing selected and no notice behind that would blur the
    // check below.
    List().SetSelectNeighbourOnRemove(false);
    List().RemoveItem(&Item(L"removed"));
    TakeCodes();

    for (const Modifiers modifiers : {Modifiers::Ctrl, Modifiers::Shift, Modifiers::None})
    {
        for (const int key :
             {VK_SPACE, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_PRIOR, VK_NEXT, VK_HOME, VK_END, VK_RETURN})
            Press(key, modifiers);
    }
    TestKeyboard::Type(L"ab");
    TestMouse::Click(List());
    TestMouse::RightClick(List(), {5, 5});
    TestMouse::Wheel(List(), {5, 5}, -1);
    EXPECT_THAT(TakeCodes(), IsEmpty());
    // The root remains in an empty list, and no key or click may fall back on it as if it were a
    // row.
    EXPECT_FALSE(List().GetRoot().IsSelected());
}

TEST_F(ZoReportCtrlTest, AnswersCommandsAndTheirQueries)
{
    Fill(L"a b");
    static_cast<void>(List().SelectItem(&Item(L"a")));
    EXPECT_TRUE(List().OnAppMessage(REPORT_CMD_INVERT_SELECTION, 0));
    EXPECT_EQ(Selection(), L"b");
    EXPECT_TRUE(List().OnCommand(REPORT_CMD_SELECT_ALL, 0));
    EXPECT_EQ(Selection(), L"a b");
    EXPECT_TRUE(List().OnCommand(REPORT_CMD_SELECT_NONE, 0));

    List().SetSingleSelection(true);
    EXPECT_FALSE(List().OnCommand(REPORT_CMD_SELECT_ALL, 0));
    // A negated command is a question and runs nothing. Select all is a known command and is
    // answered even in single selection, and the selection is still empty afterwards.
    EXPECT_TRUE(List().OnAppMessage(-REPORT_CMD_SELECT_ALL, 0));
    EXPECT_FALSE(List().OnCommand(-REPORT_CMD_SKIN_CHANGED, 0));
    EXPECT_EQ(Selection(), L"");
}

TEST_F(ZoReportCtrlTest, AReloadKeepsTheExpansionAndTheScrollPosition)
{
    // Runs on each reload and makes new items, so expansion and position must be carried over by
    // something other than item pointers.
    List().populate = [&] {
        ReportOutline::Fill(List(), L"A(a) B(b)");
        ReportOutline::FillRows(List(), 50, &Item(L"B"));
    };
    List().Reload();
    static_cast<void>(List().ExpandItem(&Item(L"B"), ReportExpand::Expand));
    static_cast<void>(List().ScrollTo(0, 300, ReportScroll::Jump));

    // This slot runs inside the update, after the open items are restored but before the position
    // is. The jump to 0 is therefore overridden, and 300 comes back.
    List().afterPopulate = [&] {
        EXPECT_TRUE(List().IsInUpdate());
        EXPECT_TRUE(Item(L"B").IsExpanded());
        static_cast<void>(List().ScrollTo(0, 0, ReportScroll::Jump));
    };
    List().Reload();
    EXPECT_FALSE(Item(L"A").IsExpanded());
    EXPECT_EQ(List().GetScrollTarget().y, 300);
    EXPECT_FALSE(List().IsInUpdate());

    List().SetBorder(true);
    List().SetInsets({9, 3, 9, 4});
    // The rows are A, B, b and the 50 below B; a is hidden in the closed A. Added to these are two
    // border pixels and the insets 3 + 4.
    EXPECT_EQ(List().GetIdealSize().cy, 53 * List().GetRowHeight() + 2 + 7);
}

TEST_F(ZoReportCtrlTest, OnlyFocusThatGoesElsewhereCountsAsLost)
{
    ZoControlsWnd tooltip;
    ASSERT_TRUE(tooltip.Create(0, kTooltipWindowClass, L"", WS_POPUP, {}, nullptr));
    List().SetFocus();
    // The tooltip window is only named as the receiver of the focus. Neither it nor the list's own
    // scroll bar counts as elsewhere, so the owner hears nothing yet.
    List().OnKillFocus(&tooltip);
    List().GetScrollbars().GetVertical()->SetFocus();
    EXPECT_THAT(TakeCodes(), IsEmpty());

    List().SetFocus();
    AddControl<ZoControlWnd>({400, 0, 450, 50}).SetFocus();
    EXPECT_THAT(TakeCodes(), ElementsAre(ZO_NOTIFY_KILLFOCUS));
}

// Each gesture reaches the owner, whose handler deletes the control or refills it.
class ZoReportCtrlHandlerTest : public ZoReportCtrlTest, public testing::WithParamInterface<std::tuple<int, bool>>
{
public:
    // Also the size of the array in Play, so a new gesture has to raise it. Too high a number
    // would leave empty functions, which throw when called. It is public because the instantiation
    // below stands outside the class.
    static constexpr int kGestureCount = 16;

protected:
    // Offers closed branches, an open one and a leaf, so there is something to open, close and
    // select. The refill uses it too, which lets the end of the test compare against it.
    static constexpr wchar_t kOutline[] = L"A(a1) B[b1] C(c1) D";

    void Play(int gesture)
    {
        // The functions live on the stack of the test, not in the list, so the one that is running
        // survives the deletion of the control.
        const std::function<void()> gestures[kGestureCount] = {
            [&] { Click(L"D"); },
            [&] { Click(L"B"); },
            [&] { Click(L"C"); },
            [&] { Click(L"D", Modifiers::Shift); },
            [&] {
                // Hits empty space, so the activation that reaches the owner carries no item.
                TestMouse::DoubleClick(List(), {100, 150});
            },
            [&] { TestMouse::Click(List(), PartsOf(L"A").expandButton.Center()); },
            [&] { TestMouse::Click(List(), PartsOf(L"D").checkBox.Center()); },
            [&] { TestMouse::RightClick(List(), PointOn(L"D")); },
            [&] { TestKeyboard::Press(VK_DOWN); },
            [&] { TestKeyboard::Press(VK_HOME); },
            [&] { TestKeyboard::Press(VK_LEFT); },
            [&] { TestKeyboard::Press(VK_RETURN); },
            [&] { TestKeyboard::Press(VK_SPACE); },
            [&] { TestKeyboard::Type(L"d"); },
            [&] { List().RemoveItem(&Item(L"B")); },
            [&] { static_cast<void>(List().SelectAll(ReportSelect::Select)); },
        };
        gestures[gesture]();
    }

    void Intervene(bool deleteList)
    {
        // Acts once only. Deleting or refilling can itself bring further notices, and those would
        // start it again.
        if (std::exchange(m_intervened, true))
            return;
        if (deleteList)
            return DeleteList();
        List().RemoveAllItems();
        ReportOutline::Fill(List(), kOutline);
    }

    bool m_intervened = false;
};

TEST_P(ZoReportCtrlHandlerTest, NothingGoesOnWithWhatIsGone)
{
    const auto [gesture, deleteList] = GetParam();
    List().SetCheckBoxes(true);
    // Lets a check box change the selection as well, so that one gesture has more than one point
    // at which the owner can step in.
    List().SetSelectOnCheck(true);
    Fill(kOutline);
    // B is selected and focused before the handlers are installed, so that the setup does not use
    // up the single intervention.
    static_cast<void>(List().SelectItem(&Item(L"B")));
    List().SetFocus();

    const auto intervene = [this, deleteList = deleteList] { Intervene(deleteList); };
    for (const UINT code : {ZO_NOTIFY_SELECTION_CHANGED, ZO_NOTIFY_ITEM_ACTIVATE, ZO_NOTIFY_CHECK_CHANGED})
        OnNotification(List(), code, intervene);
    // Opening a branch and a press for a menu reach these slots rather than the notifications
    // above.
    List().afterExpand = List().whilePressed = intervene;

    Play(gesture);
    // Some gestures, such as the right click, arrive only after further messages, so the pump runs
    // until the owner has been reached.
    ASSERT_TRUE(TestPump::Until([&] { return m_intervened; }));
    ASSERT_EQ(IsListDeleted(), deleteList);
    if (deleteList)
        return;

    // After the refill the rest of the gesture must not touch the new items: nothing is opened,
    // closed or selected by it, and auto expand is not left switched off.
    EXPECT_EQ(Outline(), kOutline);
    EXPECT_EQ(Selection(), L"");
    EXPECT_TRUE(List().GetAutoExpand());
    // A last ordinary click shows that no half-finished state keeps the list from taking input.
    Click(L"D");
    EXPECT_EQ(Selection(), L"D");
}

INSTANTIATE_TEST_SUITE_P(DeletesOrRefills, ZoReportCtrlHandlerTest,
                         testing::Combine(testing::Range(0, ZoReportCtrlHandlerTest::kGestureCount), testing::Bool()));

// Each wrapper of a slot that reaches the owner, called where its handler deletes the control or only notes the call.
// A wrapper that answered Alive after the deletion would let its caller go on with freed memory.
class ZoReportCtrlFateTest : public ZoReportCtrlTest, public testing::WithParamInterface<std::tuple<int, bool>>
{
public:
    // Has to match the switch in Call, where the last wrapper is the default branch. A number too
    // high would only repeat that one.
    static constexpr int kWrapperCount = 6;

protected:
    ZoFate Call(int wrapper)
    {
        HookedList& list = List();
        switch (wrapper)
        {
        case 0:
            return list.ActivateItem(&Item(L"B"), {}, /*byKeyboard=*/true);
        case 1:
            return list.ReportFocusLost();
        case 2:
            return list.HandleKey(VK_DOWN, ZoReportCtrl::KeyInput::Key).Fate();
        case 3:
            return list.RunCommand(REPORT_CMD_SELECT_ALL, 0).Fate();
        case 4:
            return list.ClickItem(&Item(L"C"), PointOn(L"C"));
        default:
            return list.Refill();
        }
    }

    // Each notice that the owner hears, and whether the owner deletes the control then.
    void Hear()
    {
        ++m_heard;
        // The test for the list's existence is needed because the deletion may bring further
        // notices, and the control can be deleted only once.
        if (m_deletes && !IsListDeleted())
            DeleteList();
    }

    int m_heard = 0;
    bool m_deletes = false;
};

TEST_P(ZoReportCtrlFateTest, AWrapperAnswersGoneExactlyWhenTheOwnerDeletedTheControl)
{
    const auto [wrapper, deleteList] = GetParam();
    Fill(L"A B C");
    // Both this selection and the focus come before the handlers, so the count below includes only
    // what the wrapper under test causes.
    ASSERT_FALSE(List().SelectItem(&Item(L"A")).IsGone());
    List().SetFocus();

    m_deletes = deleteList;
    for (const UINT code : {ZO_NOTIFY_SELECTION_CHANGED, ZO_NOTIFY_ITEM_ACTIVATE, ZO_NOTIFY_KILLFOCUS})
        OnNotification(List(), code, [this] { Hear(); });
    // Refilling reaches the owner through this slot and not through a notification.
    List().populate = [this] { Hear(); };

    const ZoFate fate = Call(wrapper);
    // Without this, a wrapper that never reached the owner would pass the case in which nothing is
    // deleted.
    EXPECT_GT(m_heard, 0);
    EXPECT_EQ(IsListDeleted(), deleteList);
    EXPECT_EQ(fate, deleteList ? ZoFate::Gone : ZoFate::Alive);
}

INSTANTIATE_TEST_SUITE_P(Wrappers, ZoReportCtrlFateTest,
                         testing::Combine(testing::Range(0, ZoReportCtrlFateTest::kWrapperCount), testing::Bool()));

// A query that needs the layout, and whether it gave the answer for nothing found. The item is never looked at: it goes
// with the list.
struct LayoutQuery
{
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool (*answersNothing)(ZoReportCtrlEx& list, ZoReportCtrlItem& item);
};

// In fill mode the layout pass selects the page in the middle, so a pass that finds it unselected reaches the owner.
// The level with the lasso is used, since it matches typed text by the index that the layout finds.
class ZoReportCtrlLayoutDeleteTest : public ReportFixture<ZoReportCtrlEx>,
                                     public testing::WithParamInterface<LayoutQuery>
{
};

TEST_P(ZoReportCtrlLayoutDeleteTest, AQueryStopsWhenItsLayoutPassDeletesTheControl)
{
    List().SetFillMode(true);
    Fill(L"a b(b1) c");
    List().SetFocus();
    // Focus has selected a page. Clearing that leaves the page in the middle unselected, which is
    // what makes the next pass select it and so notify the owner.
    static_cast<void>(List().SelectNone());
    TestPump::Drain();
    // Now only the layout is stale, and no other change is pending, which would spare a measurement its pass.
    List().SetInsets({1, 1, 1, 1});
    ZoReportCtrlItem& item = Item(L"b");
    // Installed last, so that only the pass started by the query can delete the list.
    OnNotification(List(), ZO_NOTIFY_SELECTION_CHANGED, [this] { DeleteList(); });

    EXPECT_TRUE(GetParam().answersNothing(List(), item));
    // Proves that the query did run a pass; an answer of nothing from a query that skipped it
    // would pass the line above.
    EXPECT_TRUE(IsListDeleted());
}

// Each entry names the value that its query gives for nothing found. After the query returns, an
// entry may use only that value or its own locals, since the list is gone.
const LayoutQuery kLayoutQueries[] = {
    {"GetItemRect", [](ZoReportCtrlEx& list, ZoReportCtrlItem& item) { return list.GetItemRect(&item).IsZero(); }},
    {"GetItemIndex",
     [](ZoReportCtrlEx& list, ZoReportCtrlItem& item) { return list.GetItemIndex(&item) == ZoReportCtrlItem::kNone; }},
    {"GetItemAtPosition", [](ZoReportCtrlEx& list, ZoReportCtrlItem&) { return list.GetItemAtPosition(0) == nullptr; }},
    {"ClassifyRect",
     [](ZoReportCtrlEx& list, ZoReportCtrlItem&) {
         // An ordinary rectangle at the top left corner is not empty in itself, so this answer can
         // only stand for the missing layout.
         return list.ClassifyRect({0, 0, 10, 10}) == ReportRectPlace::Empty;
     }},
    {"NextVisibleItem",
     [](ZoReportCtrlEx& list, ZoReportCtrlItem&) { return list.NextVisibleItem(nullptr) == nullptr; }},
    {"GetVisibleRows", [](ZoReportCtrlEx& list, ZoReportCtrlItem&) { return list.GetVisibleRows().itemCount == 0; }},
    {"GetVisibleRange", [](ZoReportCtrlEx& list, ZoReportCtrlItem&) { return !list.GetVisibleRange().has_value(); }},
    {"SelectItemsInRect",
     [](ZoReportCtrlEx& list, ZoReportCtrlItem&) {
         return list.SelectItemsInRect({0, 0, 300, 300}, ReportOtherItems::Deselect, ReportSelect::Select) ==
                ZoFate::Gone;
     }},
    {"GetHorzScrollRange", [](ZoReportCtrlEx& list, ZoReportCtrlItem&) { return list.GetHorzScrollRange() == 0; }},
    {"GetVertScrollRange", [](ZoReportCtrlEx& list, ZoReportCtrlItem&) { return list.GetVertScrollRange() == 0; }},
    {"GetIdealSize",
     [](ZoReportCtrlEx& list, ZoReportCtrlItem&) { return list.GetIdealSize(ReportMargins::With) == ZoSize(); }},
    {"GetWidthPercentile",
     [](ZoReportCtrlEx& list, ZoReportCtrlItem&) { return list.GetWidthPercentile(10, 0.5) == 0; }},
    {"GetItemByOffset",
     [](ZoReportCtrlEx& list, ZoReportCtrlItem& item) { return list.GetItemByOffset(&item, 1) == nullptr; }},
    {"MoveByRows", [](ZoReportCtrlEx& list, ZoReportCtrlItem& item) { return list.MoveByRows(&item, 1) == nullptr; }},
    {"FirstSelectableItem",
     [](ZoReportCtrlEx& list, ZoReportCtrlItem&) { return list.FirstSelectableItem() == nullptr; }},
    {"TypeAhead",
     [](ZoReportCtrlEx&, ZoReportCtrlItem&) {
         // Typing returns no value to compare. The entry passes if the search survives the
         // deletion, which the test then confirms.
         TestKeyboard::Type(L"c");
         return true;
     }},
    {"ExpandAll", [](ZoReportCtrlEx& list, ZoReportCtrlItem&) { return list.ExpandAll(true).IsGone(); }},
    {"GetWindowIdealSize",
     [](ZoReportCtrlEx& list, ZoReportCtrlItem&) {
         // Starts at 1 by 1, so that zeros afterwards show that the call wrote them.
         SIZE ideal{1, 1};
         list.GetIdealSize(ideal, nullptr);
         return ideal.cx == 0 && ideal.cy == 0;
     }},
};

INSTANTIATE_TEST_SUITE_P(Queries, ZoReportCtrlLayoutDeleteTest, testing::ValuesIn(kLayoutQueries),
                         [](const auto& query) { return std::string(query.param.name); });
} // namespace
