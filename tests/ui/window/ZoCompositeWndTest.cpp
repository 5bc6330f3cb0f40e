#include "ui/window/ZoCompositeWnd.h"

#include "core/host/HostServices.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"
#include "tests/ui/window/SpyWnd.h"
#include "ui/window/ZoWndQueries.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr ZoRect kAnyRect{10, 10, 60, 60};
constexpr UINT kNeverMs = 1'000'000;

class ZoCompositeWndTest : public WindowFixture
{
protected:
    static SpyControl& AddStop(ZoCompositeWnd& parent)
    {
        SpyControl& control = AddSpy(parent, kAnyRect);
        control.SetTabStop(true);
        return control;
    }

    static ZoWnd* Tab(Modifiers modifiers = Modifiers::None)
    {
        TestKeyboard::Press(VK_TAB, modifiers);
        return ZoGetFocusWnd(ZoFocusDepth::Innermost).Get();
    }
};

// Shows which of its own timers a window runs for its children.
class TimerHost : public RootControl
{
public:
    const std::map<UINT_PTR, UINT>& GetPeriods() const { return m_periods; }

    void SetTimer(UINT_PTR id, UINT milliseconds) override { m_periods[id] = milliseconds; }
    void KillTimer(UINT_PTR id) override { m_periods.erase(id); }

private:
    std::map<UINT_PTR, UINT> m_periods;
};
} // namespace

TEST_F(ZoCompositeWndTest, TheMouseGoesToTheTopmostChildThatAcceptsIt)
{
    SpyControl& below = AddSpy(Host(), {0, 0, 100, 100});
    SpyControl& above = AddSpy(Host(), {10, 10, 100, 100});
    SpyControl& inner = AddSpy(above, {5, 5, 50, 50});
    AddSpy(Host(), {0, 0, 100, 100}).Enable(false);
    AddSpy(Host(), {0, 0, 100, 100}).Hide();
    inner.Watch({"click", "wheel -120", "x 2", "menu"});

    TestMouse::Click(Host(), {20, 30});
    EXPECT_EQ(inner.GetLastPoint(), ZoPoint(5, 15));
    TestMouse::Wheel(Host(), {20, 30}, -1);
    Host().OnXButtonDown({20, 30}, XBUTTON2);
    TestMouse::RightClick(Host(), {20, 30});

    EXPECT_THAT(inner.TakeEvents(), ElementsAre("click", "wheel -120", "x 2", "menu"));
    EXPECT_FALSE(above.Saw("click"));
    EXPECT_THAT(below.TakeEvents(), IsEmpty());
    EXPECT_EQ(Host().ControlFromPoint({20, 30}, ZoHitMode::Locate, {}), &above);
    EXPECT_EQ(Host().ControlFromPoint({20, 30}, ZoHitMode::Locate, {.deep = true}), &inner);
}

TEST_F(ZoCompositeWndTest, AChildMayTakeMovesAndLetClicksThrough)
{
    struct Caption : SpyControl
    {
        bool AcceptsHitTest(ZoHitMode mode, bool) const override { return mode != ZoHitMode::Click; }
        UINT GetCursorId(const ZoPoint&) override { return ZoCursorId::kHand; }
    };
    SpyControl& below = AddSpy(Host(), kAnyRect);
    Caption& caption = AddSpy<Caption>(Host(), kAnyRect);

    TestMouse::Click(caption);

    EXPECT_TRUE(caption.Saw("move") && !caption.Saw("click"));
    EXPECT_TRUE(below.Saw("click") && !below.Saw("move"));
    EXPECT_EQ(Host().GetCursorId(kAnyRect.Center()), ZoCursorId::kHand);
}

TEST_F(ZoCompositeWndTest, ANestedControlHoldsTheMouseEvenOutsideTheHost)
{
    SpyControl& inner = AddSpy(AddSpy(Host(), kAnyRect), {5, 5, 20, 20});
    inner.When("down", [&] { inner.SetCapture(); });
    TestMouse::MoveTo(inner);
    TestMouse::Press();
    EXPECT_EQ(::GetCapture(), Host().GetHandle());

    TestMouse::MoveTo(inner, {-50, -40});
    TestMouse::Release();
    EXPECT_TRUE(inner.Saw("up"));
    EXPECT_EQ(inner.GetLastPoint(), ZoPoint(-50, -40));

    inner.ReleaseCapture();
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ZoCompositeWndTest, AControlThatGoesAwayLosesTheMouse)
{
    SpyControl& survivor = AddSpy(Host(), kAnyRect);
    SpyControl& removed = AddSpy(Host());
    removed.SetCapture();
    Host().RemoveControl(&removed);
    EXPECT_EQ(::GetCapture(), nullptr);

    SpyControl& deleted = AddSpy(Host());
    deleted.SetCapture();
    delete &deleted;
    TestMouse::Click(survivor);
    EXPECT_TRUE(survivor.Saw("click"));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ZoCompositeWndTest, KeyboardInputGoesToTheFocusedChild)
{
    SpyControl& other = AddSpy(Host(), kAnyRect);
    SpyControl& focused = AddSpy(AddSpy(Host(), kAnyRect), kAnyRect);
    EXPECT_FALSE(Host().OnIMEComposition(0, 0));

    focused.SetFocus();
    TestKeyboard::Press('A');
    EXPECT_TRUE(Host().OnIMEComposition(0, 0));
    EXPECT_TRUE(Host().OnContextMenu(&Host(), {-1, -1}));

    EXPECT_THAT(focused.TakeEvents(), ElementsAre("focus", "key 65", "char", "composition", "menu"));
    EXPECT_THAT(other.TakeEvents(), IsEmpty());
}

TEST_F(ZoCompositeWndTest, TabVisitsTheStopsDepthFirstAndWrapsAround)
{
    SpyControl& first = AddStop(Host());
    AddStop(Host()).Enable(false);
    AddStop(Host()).Hide();
    AddStop(Host()).SetWindowPos({}, 0);
    SpyControl& group = AddStop(Host());
    SpyControl& last = AddStop(Host());
    SpyControl& inner = AddStop(group);

    for (const ZoWnd* expected : {&first, &group, &inner, &last, &first})
        EXPECT_EQ(Tab(), expected);
    for (const ZoWnd* expected : {&last, &inner})
        EXPECT_EQ(Tab(Modifiers::Shift), expected);
    EXPECT_TRUE(group.Saw("key 9"));
}

TEST_F(ZoCompositeWndTest, ShiftTabWithoutACurrentStopTakesTheLast)
{
    AddStop(Host());
    AddStop(Host());
    SpyControl& last = AddStop(Host());
    EXPECT_EQ(Tab(Modifiers::Shift), &last);
}

TEST_F(ZoCompositeWndTest, TabStaysWithTheOnlyStopOrOneThatWantsIt)
{
    struct TextArea : SpyControl
    {
        bool WantsKey(UINT key) const override { return key == VK_TAB; }
    };
    AddStop(Host()).SetFocus();
    EXPECT_FALSE(Host().OnTabKey(/*shift=*/false));

    TextArea& text = AddSpy<TextArea>(Host(), kAnyRect);
    text.SetFocus();
    EXPECT_EQ(Tab(), &text);
}

TEST_F(ZoCompositeWndTest, TimersOfNestedControlsArriveUnderTheirOwnIds)
{
    SpyControl& outer = AddSpy(Host());
    SpyControl& inner = AddSpy(outer);
    outer.SetTimer(1, 10);
    inner.SetTimer(1, kNeverMs);
    inner.SetTimer(1, 10);
    ASSERT_TRUE(TestPump::Until([&] { return inner.Saw("timer 1") && outer.Saw("timer 1"); }));

    inner.KillTimer(1);
    inner.KillTimer(1);
    inner.TakeEvents();
    TestPump::For(50);
    EXPECT_THAT(inner.TakeEvents(), IsEmpty());
}

TEST(ZoCompositeWndTimers, HandsOutTheLowestOfAThousandIds)
{
    TimerHost host;
    SpyControl& control = AddSpy(host);
    for (UINT_PTR id = 1; id <= 1001; ++id)
        control.SetTimer(id, kNeverMs);
    EXPECT_EQ(host.GetPeriods().size(), 1000u);
    control.KillTimer(1001);
    EXPECT_EQ(host.GetPeriods().size(), 1000u);

    control.KillTimer(500);
    control.KillTimer(8);
    control.SetTimer(42'000, 5);
    EXPECT_EQ(host.GetPeriods().at(6007), 5u);

    host.RemoveControl(&control);
    EXPECT_THAT(host.GetPeriods(), IsEmpty());
}

TEST(ZoCompositeWndTimers, ATimerWithoutALivingControlStopsAtItsNextTick)
{
    TimerHost host;
    SpyControl& deleted = AddSpy(host);
    SpyControl& destroyed = AddSpy(host);
    deleted.SetTimer(1, 10);
    destroyed.SetTimer(1, 10);
    host.SetTimer(6002, 10);
    delete &deleted;
    destroyed.Destroy();

    for (const UINT_PTR id : {6000, 6001, 6002})
        host.OnTimer(id);

    EXPECT_THAT(host.GetPeriods(), IsEmpty());
    EXPECT_FALSE(destroyed.Saw("timer 1"));
}

TEST_F(ZoCompositeWndTest, ReparentingTakesTimersOwnershipAndNativeWindowsAlong)
{
    ZoControlsWnd newHost;
    ASSERT_TRUE(newHost.Create(0, L"Test Window", L"", WS_POPUP, {0, 0, 50, 50}, {}));
    SpyControl& control = AddSpy(Host(), kAnyRect);
    const ZoWndPtr moved(&control);
    const ZoWndPtr label(&AddSpy(Host()));
    Host().AttachLabel(moved, label);
    ZoControlsWnd native;
    ASSERT_TRUE(native.Create(0, L"Test Window", L"", WS_CHILD, {0, 0, 5, 5}, moved));
    control.AddControl(&native, /*owned=*/false);
    control.SetTimer(7, 10);

    ASSERT_TRUE(Host().ReparentControl(moved, newHost));

    EXPECT_EQ(Host().GetControlCount(), 0);
    EXPECT_FALSE(label);
    EXPECT_EQ(::GetParent(native.GetHandle()), newHost.GetHandle());
    Host().Destroy();
    EXPECT_TRUE(TestPump::Until([&] { return control.Saw("timer 7"); }));

    newHost.Destroy();
    EXPECT_FALSE(moved);
}

TEST(ZoCompositeWnd, RefusesToMoveAStrangerOrAControlIntoItself)
{
    RootControl root;
    RootControl stranger;
    SpyControl& control = AddSpy(root);
    SpyControl& inner = AddSpy(control);

    EXPECT_FALSE(root.ReparentControl(&stranger, control));
    EXPECT_FALSE(root.ReparentControl(&control, inner));
    EXPECT_TRUE(root.ReparentControl(&inner, control));
    EXPECT_EQ(control.GetParent().Get(), &root);
}

TEST(ZoCompositeWnd, DeletesOnlyTheChildrenItOwns)
{
    RootControl root;
    RootControl borrowed;
    EXPECT_FALSE(root.AddControl({}, /*owned=*/true));
    root.AddControl(&borrowed, /*owned=*/false);
    const ZoTypedWndPtr<SpyControl> owned(&AddSpy(root));
    const ZoWndPtr grandchild(&AddSpy(*owned));
    root.AddControl(owned, /*owned=*/true);

    root.Destroy();

    EXPECT_FALSE(owned);
    EXPECT_FALSE(grandchild);
    EXPECT_TRUE(borrowed.IsWindow());
    EXPECT_FALSE(root.RemoveControl(&borrowed));
}

TEST(ZoCompositeWnd, IsCreatedWithoutASkin)
{
    TestHost::Withhold(StandInService::Skin);
    const RootControl root;
    EXPECT_TRUE(root.IsCreated());
    EXPECT_EQ(GetHostSkin(), nullptr);
}
