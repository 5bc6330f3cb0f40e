/*
 * Exercises click counting, mouse enter and leave, coordinate conversion, class names, owned
 * objects and hovering. The click tests call the button handlers directly instead of sending
 * messages, while the fixtures based on WindowFixture work inside its host window with a simulated
 * mouse. Events that a spy watches pile up until TakeEvents hands them over, so a test compares
 * what came since the last call. Hovering depends on real timers, so those tests pump messages
 * until an event arrives or a time has passed.
 */
#include "ui/window/ZoCoreWnd.h"

#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"
#include "tests/ui/window/SpyWnd.h"
#include "ui/window/ZoTimerId.h"
#include "ui/window/ZoWndMessages.h"

#include <gmock/gmock.h>
#include <vector>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// Presses and releases without a pause, so that repeated calls belong to one sequence as long as
// their points lie close enough together.
void Click(ZoWnd& window, const ZoPoint& point, int times = 1)
{
    for (int i = 0; i < times; ++i)
    {
        window.OnLButtonDown(point);
        window.OnLButtonUp(point);
    }
}

class ZoCoreWndClicks : public testing::Test
{
protected:
    // Just the named events are recorded, so that presses, releases and moves stay out of the
    // expected lists.
    ZoCoreWndClicks() { m_window.Watch({"click", "double", "triple", "middle click", "right click"}); }

    RootControl m_window;
};

class ZoCoreWndTest : public WindowFixture
{
};

// A menu bar of two items, 50 pixels each, with empty room after them.
class MenuBar : public SpyControl
{
public:
    static constexpr ZoPoint kFirst{20, 10};
    static constexpr ZoPoint kSecond{70, 10};
    static constexpr ZoPoint kNoItem{150, 10};

    ZoHoverItem GetHoverItem(const ZoPoint& point) const override
    {
        // Items count from 1: x = 20 gives 20 / 50 + 1 = 1 and x = 70 gives 70 / 50 + 1 = 2, while
        // x = 150 lies outside the 100 pixels and has no item.
        return ZoRect(0, 0, 100, 20).Contains(point) ? point.x / 50 + 1 : kNoHoverItem;
    }
};

// Has no behaviour of its own; the class declaration alone sets it apart from a plain
// ZoControlsWnd.
class ZoMenuWnd : public ZoControlsWnd
{
public:
    ZO_WND_CLASS(ZoMenuWnd, ZoControlsWnd);
};

class ZoCoreWndHover : public WindowFixture
{
protected:
    ZoCoreWndHover() { m_bar.Watch({"hover 1", "hover 2"}); }

    // Hovers over the first item, whose handler opens a menu and runs the steps while that is open.
    void WithMenuOpen(const std::function<void(ZoWnd& menu)>& steps)
    {
        // The menu is a local of the handler and goes when the handler returns. The steps
        // therefore run while the hover event of the bar is still being handled.
        m_bar.When("hover 1", [&] {
            ZoMenuWnd menu;
            menu.Create(WS_EX_TOOLWINDOW, kMenuWindowClass, L"", WS_POPUP | WS_VISIBLE, {110, 200, 210, 300}, &Host());
            menu.SetFocus();
            // The bar getting the focus back is taken as the sign that the menu was closed, so
            // this is set after the menu has taken the focus.
            m_bar.When("focus", [&] { m_menuClosed = true; });
            steps(menu);
        });
        TestMouse::MoveTo(m_bar, MenuBar::kFirst);
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(TestPump::Until([&] { return m_bar.Saw("hover 1"); }));
    }

    // The host holds the control, so this reference dangles once a test has removed the bar from
    // the host.
    MenuBar& m_bar = AddControl<MenuBar>({10, 10, 210, 30});
    bool m_menuClosed = false;
};
} // namespace

TEST_F(ZoCoreWndClicks, CountsUpToThree)
{
    // The fourth click adds no event: it neither counts on nor starts again at "click".
    Click(m_window, {10, 10}, 4);
    EXPECT_THAT(m_window.TakeEvents(), ElementsAre("click", "double", "triple"));
}

TEST_F(ZoCoreWndClicks, CanBeToldToSeeOnlySingleClicks)
{
    m_window.SetSingleClicks(true);
    Click(m_window, {10, 10}, 3);
    EXPECT_THAT(m_window.TakeEvents(), ElementsAre("click", "click", "click"));
}

TEST_F(ZoCoreWndClicks, ASequenceReachesEightScaledPixelsFromItsFirstPress)
{
    // At scale 2 the reach is 8 * 2 = 16 pixels. x = 26 is 16 away from the first press at 10 and
    // still counts; x = 27 is 17 away and starts anew, though it is just one pixel from the second
    // press.
    TestHost::SetScale(2);
    Click(m_window, {10, 10});
    Click(m_window, {26, 10});
    Click(m_window, {27, 10});
    EXPECT_THAT(m_window.TakeEvents(), ElementsAre("click", "double", "click"));
}

TEST_F(ZoCoreWndClicks, ASlowSecondClickIsASingleOne)
{
    Click(m_window, {10, 10});
    // 20 ms past the system's double-click time, so that the second press comes too late for the
    // sequence.
    TestPump::For(static_cast<int>(::GetDoubleClickTime()) + 20);
    Click(m_window, {10, 10});
    EXPECT_THAT(m_window.TakeEvents(), ElementsAre("click", "click"));
}

TEST_F(ZoCoreWndClicks, AReleaseElsewhereOrOfAnotherButtonIsNoClick)
{
    m_window.OnLButtonDown({10, 10});
    m_window.OnLButtonUp({30, 10});
    m_window.OnLButtonDown({10, 10});
    // The stray release of the right button ends the pending left press, so that even a left
    // release at the very same point makes no click.
    m_window.OnRButtonUp({10, 10});
    m_window.OnLButtonUp({10, 10});
    EXPECT_THAT(m_window.TakeEvents(), IsEmpty());
}

TEST_F(ZoCoreWndClicks, TheOtherButtonsHaveNoDoubleClick)
{
    // The second click of each pair adds none of the watched events, neither another click nor a
    // double one.
    for (int i = 0; i < 2; ++i)
    {
        m_window.OnMButtonDown({10, 10});
        m_window.OnMButtonUp({10, 10});
    }
    for (int i = 0; i < 2; ++i)
    {
        m_window.OnRButtonDown({10, 10});
        m_window.OnRButtonUp({10, 10});
    }
    EXPECT_THAT(m_window.TakeEvents(), ElementsAre("middle click", "right click"));
}

TEST_F(ZoCoreWndClicks, AClickOnAChildNeverClicksTheParent)
{
    // The child begins at x = 12, so x = 10 falls on the parent and x = 13 on the child. The two
    // clicks are near enough for a sequence, but each window counts its own: the parent gets no
    // "double" and the child starts with "click".
    SpyControl& child = AddSpy(m_window, {12, 0, 50, 50});

    Click(m_window, {10, 10});
    Click(m_window, {13, 10});

    EXPECT_THAT(m_window.TakeEvents(), ElementsAre("click"));
    EXPECT_THAT(child.TakeEvents(), ElementsAre("down", "up", "click"));
}

TEST_F(ZoCoreWndTest, TheHostsPumpMayTakeADoubleClick)
{
    struct FilteringWnd : SpyWnd<ZoControlsWnd>
    {
        // Returning true takes the double click away from the window. The counting goes on
        // regardless, which is why the third click still arrives as "triple".
        bool PreTranslateMessage(MSG* message) override { return message->message == WM_LBUTTONDBLCLK; }
    } window;
    ASSERT_TRUE(window.Create(0, L"Test Window", L"", WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, &Host()));
    window.Watch({"click", "double", "triple"});

    TestMouse::Click(window, {10, 10}, {}, 3);

    EXPECT_THAT(window.TakeEvents(), ElementsAre("click", "triple"));
}

TEST_F(ZoCoreWndTest, TheOfferedDoubleClickIsWhereTheSequenceBegan)
{
    struct FilteringWnd : SpyWnd<ZoControlsWnd>
    {
        bool PreTranslateMessage(MSG* message) override
        {
            // lParam holds the point, x in the low word and y in the high one. The false below
            // lets the double click go on to the window.
            if (message->message == WM_LBUTTONDBLCLK)
                offered.push_back(message->lParam);
            return false;
        }
        std::vector<LPARAM> offered;
    } window;
    ASSERT_TRUE(window.Create(0, L"Test Window", L"", WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, &Host()));
    window.Watch({"double"});

    // Each press and release a little further on, all within the reach of the first press.
    window.OnLButtonDown({10, 10});
    window.OnLButtonUp({12, 11});
    window.OnLButtonDown({14, 12});
    window.OnLButtonUp({16, 13});

    // No double-click message was sent by the test, so the offered one is built by the window, and
    // it carries the first press at (10, 10) rather than a later point of the sequence.
    EXPECT_THAT(window.offered, ElementsAre(MAKELPARAM(10, 10)));
    EXPECT_THAT(window.TakeEvents(), ElementsAre("double"));
}

TEST_F(ZoCoreWndTest, ReportsEnterAndLeaveButNoLeaveDuringACapture)
{
    auto& control = AddControl<SpyControl>({10, 10, 60, 60});
    control.Watch({"enter", "leave"});
    TestMouse::MoveTo(control, {5, 5});
    // A second point inside the control brings no second "enter".
    TestMouse::MoveTo(control, {6, 5});

    control.SetCapture();
    TestMouse::MoveTo(control, {100, 100});
    // As long as the control has the capture, 150 ms with the mouse outside bring no leave.
    TestPump::For(150);
    EXPECT_THAT(control.TakeEvents(), ElementsAre("enter"));

    control.ReleaseCapture();
    // The mouse does not move again: giving up the capture is enough for the leave to arrive while
    // messages are pumped.
    EXPECT_TRUE(TestPump::Until([&] { return control.Saw("leave"); }));
}

TEST_F(ZoCoreWndTest, IgnoresAMoveToTheSamePoint)
{
    auto& control = AddControl<SpyControl>({10, 10, 60, 60});
    control.Watch({"move"});
    // The second message repeats x = 20, so just the first and the third count as moves.
    for (const int x : {20, 20, 21})
        Host().OnMouseMoveMessage({x, 20});
    EXPECT_THAT(control.TakeEvents(), ElementsAre("move", "move"));
}

TEST_F(ZoCoreWndTest, WalksTheParentChain)
{
    auto& outer = AddControl<SpyControl>({10, 20, 110, 120});
    SpyControl& inner = AddSpy(outer, {1, 2, 11, 12});

    // Offsets add up along the chain: 10 + 1 = 11 and 20 + 2 = 22, with the inner size of 10 by 10
    // kept.
    EXPECT_EQ(inner.GetRectInHost(), ZoRect(11, 22, 21, 32));
    EXPECT_EQ(inner.GetWindowRect(), inner.GetRectInHost().Shifted(kHostRect.TopLeft()));
    EXPECT_EQ(inner.GetNativeHost(ZoNativeHostSearch::FromSelf).Get(), &Host());
    EXPECT_EQ(inner.GetTopLevel().Get(), &Host());
    // FromParent leaves out the window itself, so the host finds no native window, whereas
    // FromSelf may return the window that was asked.
    EXPECT_FALSE(Host().GetNativeHost(ZoNativeHostSearch::FromParent));
    EXPECT_TRUE(outer.IsParentNativeHost());
    EXPECT_FALSE(inner.IsParentNativeHost());
    EXPECT_TRUE(Host().IsAncestorOf(&inner));
    EXPECT_FALSE(inner.IsAncestorOf(&outer));
    EXPECT_TRUE(inner.IsCreated(/*includeParents=*/true));

    // Each conversion against its inverse, for a rectangle and for a point.
    const ZoPoint screen = kHostRect.TopLeft() + ZoPoint(11, 22);
    EXPECT_EQ(inner.ClientToScreen(ZoRect(0, 0, 5, 5)), ZoRect(screen, ZoSize(5, 5)));
    EXPECT_EQ(inner.ScreenToClient(ZoRect(screen, ZoSize(5, 5))), ZoRect(0, 0, 5, 5));
    EXPECT_EQ(inner.ClientToScreen(ZoPoint(3, 4)), screen + ZoPoint(3, 4));
    EXPECT_EQ(inner.ScreenToClient(screen + ZoPoint(3, 4)), ZoPoint(3, 4));
    // The parent here is outer, so the shift is (1, 2) and not the (11, 22) that leads to the
    // host.
    EXPECT_EQ(inner.ClientToParent(ZoRect(0, 0, 5, 5)), ZoRect(1, 2, 6, 7));
    EXPECT_EQ(inner.ParentToClient(ZoRect(1, 2, 6, 7)), ZoRect(0, 0, 5, 5));
    EXPECT_EQ(inner.ClientToParent(ZoPoint(3, 4)), ZoPoint(4, 6));
    EXPECT_EQ(inner.ParentToClient(ZoPoint(4, 6)), ZoPoint(3, 4));
    EXPECT_EQ(inner.ClientPointToParent(ZoPoint(3, 4)), ZoPoint(4, 6));
    EXPECT_EQ(inner.ParentPointToClient(ZoPoint(4, 6)), ZoPoint(3, 4));

    // Disabling or hiding a parent leaves the child's own state alone; the effect shows when the
    // query includes the parents.
    outer.Enable(false);
    EXPECT_TRUE(inner.IsEnabled());
    EXPECT_FALSE(inner.IsEnabled(/*includeParents=*/true));
    EXPECT_FALSE(inner.AcceptsHitTest(ZoHitMode::Click, /*includeParents=*/true));

    outer.Hide();
    EXPECT_TRUE(inner.IsVisible());
    EXPECT_FALSE(inner.IsVisible(/*includeParents=*/true));
}

TEST_F(ZoCoreWndTest, KnowsItsClassesByName)
{
    SpyControl& control = AddSpy(AddControl<SpyControl>({}));

    // A spy carries the class name of the control it spies on, not one of its own.
    EXPECT_STREQ(control.GetClassName(), "ZoControlWnd");
    for (const char* name : {"ZoControlWnd", "ZoCompositeWnd", "ZoLayoutWnd", "ZoCoreWnd", "ZoWnd"})
        EXPECT_TRUE(control.IsKindOf(name)) << name;
    // Names are compared whole and with their case, so "zownd" and the empty string match nothing.
    // ZoControlsWnd is the class of a parent, so it matches below once the parents are included.
    for (const char* name : {"ZoCallbackWnd", "zownd", "ZoControlsWnd", ""})
        EXPECT_FALSE(control.IsKindOfInChain(name, /*includeParents=*/false)) << name;

    EXPECT_TRUE(control.IsKindOfInChain("ZoControlsWnd", /*includeParents=*/true));
    EXPECT_FALSE(control.IsKindOf(nullptr));
    EXPECT_FALSE(control.IsKindOfInChain(nullptr, /*includeParents=*/true));
    EXPECT_EQ(ZoWndCast<ZoControlWnd>(&control), &control);
    // A window of another class gives null instead of a wrongly typed pointer.
    EXPECT_EQ(ZoWndCast<ZoControlWnd>(&Host()), nullptr);
}

namespace
{
// Counts its destruction, so that a release too many or too few shows.
struct CountedObject
{
    // Points to a counter of the test, which has to outlive the object. While it is null, the
    // destruction goes uncounted.
    int* destroyed = nullptr;
    CountedObject() = default;
    // A copy would share the counter and add a destruction of its own.
    CountedObject(const CountedObject&) = delete;
    CountedObject& operator=(const CountedObject&) = delete;
    ~CountedObject()
    {
        if (destroyed)
            ++*destroyed;
    }
};
} // namespace

TEST(ZoCoreWnd, LetsGoOfItsOwnedObjectTheWayItWasMade)
{
    int single = 0;
    int array = 0;
    int lent = 0;
    int last = 0;
    auto window = std::make_unique<RootControl>();

    auto object = std::make_unique<CountedObject>();
    object->destroyed = &single;
    window->SetOwnedObject(std::move(object));

    auto objects = std::make_unique<CountedObject[]>(3);
    for (int i = 0; i < 3; ++i)
        objects[i].destroyed = &array;
    // Taken before the move, because the unique_ptr is empty afterwards.
    void* const arrayAddress = objects.get();
    // The previous object is let go of at once, so single reaches 1 here and not when the window
    // dies.
    window->SetOwnedObject(std::move(objects));
    EXPECT_EQ(single, 1);
    EXPECT_EQ(window->GetOwnedObject(), arrayAddress);

    // With flags of 0 the object stays the caller's, and the window must not delete it. It counts
    // its own destruction at the end of the test, when lent, declared earlier, still exists.
    CountedObject borrowed;
    borrowed.destroyed = &lent;
    window->SetOwnedObject(&borrowed, /*flags=*/0);
    // Three and not one: the array is freed as an array, which runs the destructor of each
    // element.
    EXPECT_EQ(array, 3);

    object = std::make_unique<CountedObject>();
    object->destroyed = &last;
    window->SetOwnedObject(std::move(object));
    EXPECT_EQ(lent, 0);

    window.reset();
    // The window takes its last object with it, and the older counts stay as they were, so nothing
    // is freed twice.
    EXPECT_EQ(last, 1);
    EXPECT_EQ(single, 1);
    EXPECT_EQ(array, 3);
}

TEST_F(ZoCoreWndHover, StartsAfterADelayAndNotAgainWhileTheMouseStands)
{
    // Started before the move, so that the measured time covers the whole delay of at least 150
    // ms.
    const ZoTimer stopwatch;
    TestMouse::MoveTo(m_bar, MenuBar::kFirst);
    ASSERT_TRUE(TestPump::Until([&] { return m_bar.Saw("hover 1"); }));
    EXPECT_GE(stopwatch.GetElapsedMs(), 150);

    // Hands the same point straight to the handler. An item that has had its hover gets no second
    // one, even after another 300 ms.
    m_bar.OnMouseMove(MenuBar::kFirst);
    TestPump::For(300);
    EXPECT_THAT(m_bar.TakeEvents(), ElementsAre("hover 1"));
}

TEST_F(ZoCoreWndHover, APressStartsItWithoutAMove)
{
    TestMouse::MoveTo(m_bar, MenuBar::kSecond);
    ASSERT_TRUE(TestPump::Until([&] { return m_bar.Saw("hover 2"); }));
    // Drops the first hover, so that Saw can be true below just for a new one.
    m_bar.TakeEvents();

    TestMouse::Press();
    EXPECT_TRUE(TestPump::Until([&] { return m_bar.Saw("hover 2"); }));
}

TEST_F(ZoCoreWndHover, MovingToAnotherItemClosesTheMenuAndHoversThere)
{
    WithMenuOpen([&](ZoWnd&) {
        TestMouse::MoveTo(m_bar, MenuBar::kSecond);
        EXPECT_TRUE(TestPump::Until([&] { return m_menuClosed; }));
        // The hover of the second item is held back while the handler of the first still runs, and
        // comes after that handler has returned.
        EXPECT_FALSE(m_bar.Saw("hover 2"));
    });
    EXPECT_TRUE(TestPump::Until([&] { return m_bar.Saw("hover 2"); }));
}

TEST_F(ZoCoreWndHover, RestingOffTheItemClosesTheMenuButRestingOnTheMenuDoesNot)
{
    WithMenuOpen([&](ZoWnd& menu) {
        TestMouse::MoveTo(menu);
        // A second on the menu is longer than the 751 ms measured below, and still the menu stays
        // open.
        TestPump::For(1000);
        EXPECT_FALSE(m_menuClosed);

        const ZoTimer stopwatch;
        // The timer handler is called by hand while the mouse still rests on the menu. This tick
        // must not close it: from here at least 751 ms pass before the menu goes.
        m_bar.OnTimer(ZoTimerId::kHoverSwitch);
        TestMouse::MoveTo(m_bar, MenuBar::kNoItem);
        EXPECT_TRUE(TestPump::Until([&] { return m_menuClosed; }));
        EXPECT_GE(stopwatch.GetElapsedMs(), 751);
    });
}

TEST_F(ZoCoreWndHover, ItsHandlerMayDeleteTheWindow)
{
    // A ZoWndPtr turns empty when its window goes, so it can be asked afterwards, unlike the
    // reference m_bar.
    const ZoWndPtr bar(&m_bar);
    m_bar.When("hover 1", [&] { Host().RemoveControl(bar); });
    TestMouse::MoveTo(m_bar, MenuBar::kFirst);
    EXPECT_TRUE(TestPump::Until([&] { return !bar; }));
}
