/*
 * Deletes a control or its host from inside one of the control's own events, for one kind of event
 * after another. Each case pairs the name under which SpyWnd notes an event with the input that
 * causes it. RunCase builds a new host, ties the deletion to that name, raises the event and waits
 * until a weak pointer shows that the control is gone.
 */
#include "tests/support/window/WindowFixture.h"
#include "tests/ui/window/SpyWnd.h"

#include <gtest/gtest.h>

// Any handler may take down its own window, or the window around it. With the guarded heap, touching either afterwards
// crashes the test.

namespace
{
// All of it is one hover item, so that resting on it starts a hover.
class HoverSpy : public SpyControl
{
public:
    ZoHoverItem GetHoverItem(const ZoPoint& point) const override
    {
        return GetClientRect().Contains(point) ? 1 : kNoHoverItem;
    }
};

// Both may be dead once the awaited event has come, so the input that causes it comes last in each
// function.
struct Scene
{
    ZoControlsWnd& host;
    HoverSpy& control;
};

struct Case
{
    // Has to be spelled exactly as SpyWnd notes it, or the deletion never runs and the wait in
    // RunCase fails.
    const char* event;
    void (*raise)(const Scene& scene);
};

void Move(const Scene& scene)
{
    TestMouse::MoveTo(scene.control);
}

void Click(const Scene& scene)
{
    TestMouse::Click(scene.control);
}

void Type(const Scene& scene)
{
    // Keys go to the focused window. The key code of A is 65, which gives the event "key 65".
    scene.control.SetFocus();
    TestKeyboard::Press('A');
}

const Case kCases[] = {
    {"enter", Move},
    {"move", Move},
    {"leave",
     [](const Scene& scene) {
         // The mouse has to be over the control before it can leave it.
         Move(scene);
         TestMouse::MoveAway();
     }},
    {"down", Click},
    {"up", Click},
    {"click", Click},
    {"double",
     [](const Scene& scene) {
         TestMouse::DoubleClick(scene.control, {5, 5});
     }},
    {"menu",
     [](const Scene& scene) {
         TestMouse::RightClick(scene.control, {5, 5});
     }},
    {"right click",
     [](const Scene& scene) {
         TestMouse::RightClick(scene.control, {5, 5});
     }},
    {"wheel 120",
     [](const Scene& scene) {
         TestMouse::Wheel(scene.control, {5, 5}, 1);
     }},
    {"key 65", Type},
    {"char", Type},
    {"focus", [](const Scene&) { TestKeyboard::Press(VK_TAB); }},
    {"blur",
     [](const Scene& scene) {
         scene.control.SetFocus();
         TestKeyboard::Press(VK_TAB);
     }},
    {"timer 1", [](const Scene& scene) { scene.control.SetTimer(1, 10); }},
    {"layout",
     [](const Scene& scene) {
         scene.host.PlaceControl(&scene.control, {0, 0, 9, 9});
     }},
    {"hover 1", Move},
    {"hide",
     [](const Scene& scene) {
         scene.control.SetWindowPos({0, 0, 9, 9}, SWP_HIDEWINDOW);
     }},
    {"show",
     [](const Scene& scene) {
         // The control starts out visible, so it is hidden first to make the next call a change.
         scene.control.Hide();
         scene.control.SetWindowPos({0, 0, 9, 9}, SWP_SHOWWINDOW);
     }},
    {"hide",
     [](const Scene& scene) {
         // The control got its rectangle from SetWindowPos and never a place in the layout, so
         // this layout hides it.
         scene.host.SetHideUnplaced(true);
         scene.host.RecalcLayout();
     }},
};

class SelfDestruction : public WindowFixture
{
protected:
    enum class Victim
    {
        Control,
        Host,
    };

    void RunAllCases(Victim victim)
    {
        for (const Case& testCase : kCases)
        {
            SCOPED_TRACE(testCase.event);
            RunCase(testCase, victim);
            // Otherwise the mouse would already rest where the next case's control appears.
            TestMouse::MoveAway();
        }
    }

private:
    void RunCase(const Case& testCase, Victim victim)
    {
        auto host = std::make_unique<ZoControlsWnd>();
        ASSERT_TRUE(host->Create(0, L"Test Window", L"", WS_CHILD | WS_VISIBLE, {0, 0, 200, 200}, &Host()));
        Host().SetHandlesTab(false);
        host->SetFocus();

        HoverSpy& control = AddSpy<HoverSpy>(*host, {10, 10, 60, 60});
        control.SetTabStop(true);
        // A second tab stop gives Tab somewhere to go when the control has to lose the focus.
        AddSpy(*host, {100, 10, 150, 60}).SetTabStop(true);

        // Clears itself when the control dies, so it can be asked afterwards, unlike the
        // reference.
        const ZoWndPtr watched(&control);
        control.When(testCase.event, [&] {
            if (victim == Victim::Control)
                host->RemoveControl(watched);
            else
                host.reset();
        });
        testCase.raise({*host, control});
        // Timer and hover events come only after a while, so messages are handled until the
        // control is gone. Deleting the host takes the control with it.
        EXPECT_TRUE(TestPump::Until([&] { return !watched; }));
    }
};
} // namespace

TEST_F(SelfDestruction, AHandlerMayDeleteItsControl)
{
    RunAllCases(Victim::Control);
}

TEST_F(SelfDestruction, AHandlerMayDeleteTheNativeHost)
{
    RunAllCases(Victim::Host);
}

TEST_F(SelfDestruction, AChildMayDeleteItsParentOnTheWayOut)
{
    auto parent = std::make_unique<RootControl>();
    SpyControl& child = AddSpy(*parent);
    const ZoWndPtr sibling(&AddSpy(*parent));
    // Runs while the parent's Destroy is still at work on its children; the parent's destructor
    // then calls Destroy a second time, inside the first.
    child.When("uninitialize", [&] { parent.reset(); });

    parent->Destroy();

    EXPECT_FALSE(parent);
    EXPECT_FALSE(sibling);
}
