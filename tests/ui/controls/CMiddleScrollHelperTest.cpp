/*
 * Tests scrolling with the middle button through real mouse and keyboard input. Start presses the
 * button over a control that records what it is asked to scroll, and returns a pointer to the
 * marker window. That pointer turns null when the marker is destroyed, so most tests check the end
 * of scrolling by looking at it. The cases cover dragging, click-and-release, the cursors, the
 * ways to end, and a refused start.
 */
#include "ui/controls/CMiddleScrollHelper.h"

#include "core/host/HostServices.h"
#include "core/system/ZoUniqueHandle.h"
#include "tests/support/window/WindowFixture.h"

#include <set>

namespace
{
// Stands in for a scrollable control: it keeps only the latest step and counts the wheel turns
// that get through to it.
class Scrolled : public ZoControlWnd, public IMiddleScrollOwner
{
public:
    bool ScrollBy(int dx, int dy) override
    {
        lastStep = {dx, dy};
        return true;
    }

    void OnMouseWheel(short, const ZoPoint&) override { ++wheelTurns; }

    ZoPoint lastStep;
    int wheelTurns = 0;
};

// In the owner's client coordinates: the centre of its 300 by 300 area, which leaves room to move
// in every direction.
constexpr ZoPoint kPress(150, 150);

class CMiddleScrollHelperTest : public WindowFixture
{
protected:
    // With the middle button still down, as when a control starts it.
    ZoWndPtr Start(MiddleScrollMode mode = MiddleScrollMode::Both)
    {
        TestMouse::MoveTo(m_owner, kPress);
        TestMouse::Press(ZoMouseButton::Middle);
        return CMiddleScrollHelper::Start(m_owner, &m_owner, m_owner.ClientToScreen(kPress), mode);
    }

    // Created while the fixture is constructed, which works because the base constructor has
    // already made the host.
    Scrolled& m_owner = AddControl<Scrolled>({20, 20, 320, 320});
};

TEST_F(CMiddleScrollHelperTest, ADragScrollsUntilTheRelease)
{
    const ZoWndPtr marker = Start();
    ASSERT_TRUE(marker.IsAlive());
    // The marker starts 17 pixels left of and above the press, so the pressed point is its pixel
    // (17, 17), whose colour is checked below.
    EXPECT_EQ(marker->GetWindowRect(), ZoRect(m_owner.ClientToScreen(kPress) - ZoPoint(17, 17), ZoSize(36, 36)));
    EXPECT_TRUE(m_owner.HasFocus(false, true));

    const TestPicture picture = TestPicture::Of(*marker);
    picture.SaveScreenshot(L"middle-scroll");
    EXPECT_EQ(picture.At({17, 17}), RGB(0x80, 0x80, 0x80));
    EXPECT_EQ(picture.At({11, 11}), HostColor(Palette::ListBack));

    TestMouse::MoveTo(m_owner, kPress + ZoPoint(-20, 25));
    // The step is a fifth of the distance from the press, with the same signs: (-20, 25) gives
    // (-4, 5). Steps come over time, hence the wait.
    EXPECT_TRUE(TestPump::Until([&] { return m_owner.lastStep == ZoPoint(-4, 5); }));
    TestMouse::Release(ZoMouseButton::Middle);
    EXPECT_FALSE(marker);
}

TEST_F(CMiddleScrollHelperTest, EachDirectionHasItsCursor)
{
    const ZoWndPtr marker = Start();
    std::set<HCURSOR> cursors;
    // Three by three offsets, the resting point (0, 0) included, must give nine distinct cursors.
    for (const int dy : {-30, 0, 30})
    {
        for (const int dx : {-30, 0, 30})
        {
            TestMouse::MoveTo(m_owner, kPress + ZoPoint(dx, dy));
            cursors.insert(::GetCursor());
        }
    }
    EXPECT_EQ(cursors.size(), 9U);
    EXPECT_FALSE(cursors.contains(nullptr));
    // A vertical scroll has no image for a sideways direction.
    EXPECT_EQ(MiddleScrollImages(MiddleScrollMode::Vertical).GetCursor({1, 0}), nullptr);
}

TEST_F(CMiddleScrollHelperTest, OutlivesAPlainClickAndEndsOnTheNextInput)
{
    const std::function<void(const ZoWndPtr&)> endings[] = {
        [&](const ZoWndPtr&) { TestMouse::Click(m_owner, kPress); },
        [&](const ZoWndPtr&) { TestKeyboard::Press(VK_SHIFT); },
        [&](const ZoWndPtr&) { TestMouse::Wheel(m_owner, kPress, 1); },
        [&](const ZoWndPtr& marker) { ::DestroyWindow(marker.GetHandle()); },
    };
    for (const auto& end : endings)
    {
        const ZoWndPtr marker = Start();
        // Released without having moved, the button leaves the scrolling on, and each ending has
        // to stop it from that state.
        TestMouse::Release(ZoMouseButton::Middle);
        ASSERT_TRUE(marker.IsAlive());
        end(marker);
        // The pointer difference is the index of the ending: 1 is the Shift key.
        EXPECT_FALSE(marker) << "ending " << &end - endings;
        EXPECT_EQ(::GetCapture(), nullptr);
    }

    // The turn that ended it was swallowed; with the hooks gone, the next one arrives.
    EXPECT_EQ(m_owner.wheelTurns, 0);
    TestMouse::Wheel(m_owner, kPress, 1);
    EXPECT_EQ(m_owner.wheelTurns, 1);
}

TEST_F(CMiddleScrollHelperTest, StrayingSidewaysMakesItADrag)
{
    const ZoWndPtr marker = Start(MiddleScrollMode::Vertical);
    // In vertical mode a move of 40 pixels sideways scrolls nothing, yet it counts as movement, so
    // the release ends the scrolling instead of leaving it on as a plain click would.
    TestMouse::MoveTo(m_owner, kPress + ZoPoint(40, 0));
    TestMouse::Release(ZoMouseButton::Middle);
    EXPECT_FALSE(marker);
    EXPECT_EQ(m_owner.lastStep, ZoPoint());
}

// Refuses every new window of the thread, as a system short of resources might.
LRESULT CALLBACK RefuseWindows(int code, WPARAM wParam, LPARAM lParam)
{
    // For HCBT_CREATEWND, a nonzero result makes the system cancel the creation.
    return code == HCBT_CREATEWND ? TRUE : ::CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(CMiddleScrollHelperTest, NeedsADirectionAndAWindow)
{
    EXPECT_FALSE(Start(MiddleScrollMode::None));

    ZoHookHandle refusal(::SetWindowsHookExW(WH_CBT, RefuseWindows, nullptr, ::GetCurrentThreadId()));
    const ZoWndPtr marker = Start();
    // The refusal covers just the start; the hook must be gone before anything else needs a
    // window.
    refusal.Reset();
    EXPECT_FALSE(marker);

    // No hook was left behind to swallow the wheel.
    TestMouse::Release(ZoMouseButton::Middle);
    TestMouse::Wheel(m_owner, kPress, 1);
    EXPECT_EQ(m_owner.wheelTurns, 1);
}

TEST_F(CMiddleScrollHelperTest, EndsWithItsOwner)
{
    const ZoWndPtr marker = Start();
    TestMouse::MoveTo(m_owner, kPress + ZoPoint(0, 50));
    Host().RemoveControl(&m_owner);
    // The marker may notice the loss of its owner only when later messages are handled, so this
    // waits, unlike the check after destroying the host.
    EXPECT_TRUE(TestPump::Until([&] { return !marker; }));
}

TEST_F(CMiddleScrollHelperTest, GoesWithTheNativeWindow)
{
    const ZoWndPtr marker = Start();
    Host().Destroy();
    EXPECT_FALSE(marker);
}
} // namespace
