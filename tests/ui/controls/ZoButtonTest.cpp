/*
 * Drives a real button in a host window with simulated mouse and keyboard input, and compares the
 * notifications it sends, its visual state and its pixels with what is expected. The fixture
 * records the notifications, and taking the codes empties the record, so each check sees just what
 * came since the last one. State changes, fades and repeats need time, so the tests pump messages
 * until a condition holds before they look.
 */
#include "ui/controls/ZoButton.h"

#include "core/system/ZoProcessInfo.h"
#include "core/system/ZoScopedValue.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"

#include <gmock/gmock.h>

namespace
{
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr ZoRect kButtonRect(20, 20, 120, 50);

class ZoButtonTest : public WindowFixture
{
protected:
    // The default initializer of m_button has already run here, so the button exists and is placed
    // before recording starts.
    ZoButtonTest() { RecordAll(m_button); }

    void RecordAll(ZoButton& button)
    {
        // Codes missing from this list go unrecorded, and a check for an empty record says nothing
        // about them.
        Record(button, {ZO_NOTIFY_CLICK, ZO_NOTIFY_REPEAT, ZO_NOTIFY_HOVER, ZO_NOTIFY_DBLCLK, ZO_NOTIFY_RCLICK,
                        ZO_NOTIFY_MCLICK});
    }

    // The state is read afresh on each try, since it follows the input with a delay.
    [[nodiscard]] bool ReachesState(ZoButtonState state)
    {
        return TestPump::Until([&] { return m_button.GetVisualState() == state; });
    }

    ZoButton& m_button = Place(Host().CreateButton(L"Press"), kButtonRect);
};

TEST_F(ZoButtonTest, EachMouseButtonHasItsNotification)
{
    TestMouse::Click(m_button);
    TestMouse::RightClick(m_button, {5, 5});
    TestMouse::Click(m_button, {5, 5}, {.button = ZoMouseButton::Middle});
    EXPECT_THAT(TakeCodes(), ElementsAre(ZO_NOTIFY_CLICK, ZO_NOTIFY_RCLICK, ZO_NOTIFY_MCLICK));
}

TEST_F(ZoButtonTest, ReleaseJustOutsideIsNoClick)
{
    // The press lands 2 pixels inside the left edge and the release 2 pixels outside it. The
    // capture must be gone even though no click came of it.
    TestMouse::Drag(m_button, {2, 5}, {-2, 5});
    EXPECT_THAT(TakeCodes(), IsEmpty());
    EXPECT_FALSE(m_button.HasCapture());
}

TEST_F(ZoButtonTest, FastClicksAreSingleOnlyWithTheFlag)
{
    // By default the second press of a fast pair counts as one more click. With single clicks off
    // it is reported as a double click instead of a click, not in addition to one.
    TestMouse::DoubleClick(m_button, {5, 5});
    EXPECT_THAT(TakeCodes(), ElementsAre(ZO_NOTIFY_CLICK, ZO_NOTIFY_CLICK));

    m_button.SetSingleClicks(false);
    TestMouse::DoubleClick(m_button, {5, 5});
    EXPECT_THAT(TakeCodes(), ElementsAre(ZO_NOTIFY_CLICK, ZO_NOTIFY_DBLCLK));
}

TEST_F(ZoButtonTest, LookFollowsMouseAndState)
{
    // Taken before the mouse arrives, as the reference for the pictures below.
    const TestPicture normal = TestPicture::Of(m_button);
    TestMouse::MoveTo(m_button);
    EXPECT_TRUE(ReachesState(ZoButtonState::Hot));
    // A picture taken during a fade would be a blend of two states and match neither.
    WaitForFades();
    EXPECT_FALSE(TestPicture::Of(m_button).GetDifference(normal).IsEmpty());

    TestMouse::MoveAway();
    EXPECT_TRUE(ReachesState(ZoButtonState::Normal));
    WaitForFades();
    EXPECT_TRUE(TestPicture::Of(m_button).GetDifference(normal).IsEmpty());

    TestMouse::MoveTo(m_button);
    TestMouse::Press();
    EXPECT_TRUE(ReachesState(ZoButtonState::Pressed));
    TestMouse::Release();
    m_button.Enable(false);
    EXPECT_TRUE(ReachesState(ZoButtonState::Disabled));
}

TEST_F(ZoButtonTest, EnterAndSpaceClickUnlessSpaceIsClaimedOrTheButtonDisabled)
{
    m_button.SetFocus();
    TestKeyboard::Press(VK_RETURN);
    TestKeyboard::Press(VK_SPACE);
    EXPECT_EQ(TakeCodes().size(), 2U);

    // From here to the end of the test the space key counts as claimed, which is why the disabled
    // button below is tried with Enter: space would be silent anyway.
    const ZoScopedValue claim(ZoProcessInfo::Get().GetBlock()->spaceKeyGuard, 9999);
    TestKeyboard::Press(VK_SPACE);
    EXPECT_THAT(TakeCodes(), IsEmpty());
    TestKeyboard::Press(VK_RETURN);
    EXPECT_THAT(TakeCodes(), ElementsAre(ZO_NOTIFY_CLICK));

    m_button.Enable(false);
    TestKeyboard::Press(VK_RETURN);
    EXPECT_THAT(TakeCodes(), IsEmpty());
}

TEST_F(ZoButtonTest, HoldingRepeatsAndThenDoesNotClick)
{
    m_button.SetAutoRepeat(30, 10);
    TestMouse::MoveTo(m_button);
    TestMouse::Press();
    // The button is still held here. Three repeats prove that the interval runs after the first
    // delay.
    ASSERT_TRUE(TestPump::Until([&] { return CountOf(ZO_NOTIFY_REPEAT) >= 3; }));
    TestMouse::Release();
    EXPECT_THAT(TakeCodes(), Each(ZO_NOTIFY_REPEAT));

    // Twice the first delay and six intervals, so a timer that survived the release would show up.
    TestPump::For(60);
    EXPECT_THAT(TakeCodes(), IsEmpty());
}

TEST_F(ZoButtonTest, WithoutAnIntervalThereIsOneTickAndOneMoreOnRelease)
{
    // The first tick comes after the delay of 10 and no interval follows. The wait of 60 shows
    // that nothing more comes while the button is held, so the second code belongs to the release.
    m_button.SetAutoRepeat(10, ZoButton::kNoRepeat);
    TestMouse::MoveTo(m_button);
    TestMouse::Press();
    ASSERT_TRUE(TestPump::Until([&] { return CountOf(ZO_NOTIFY_REPEAT) == 1; }));
    TestPump::For(60);
    TestMouse::Release();
    EXPECT_THAT(TakeCodes(), ElementsAre(ZO_NOTIFY_REPEAT, ZO_NOTIFY_REPEAT));
}

TEST_F(ZoButtonTest, MenuButtonHoversInsteadOfClicking)
{
    m_button.SetMenuButton(true);
    TestMouse::Click(m_button);
    // The hover notification may come after the click has ended, so it is waited for; the click
    // count is read afterwards to catch a late click too.
    EXPECT_TRUE(TestPump::Until([&] { return CountOf(ZO_NOTIFY_HOVER) > 0; }));
    EXPECT_EQ(CountOf(ZO_NOTIFY_CLICK), 0);
}

TEST_F(ZoButtonTest, AnyNotificationMayDeleteTheButton)
{
    // Leaves the mouse button down, so the button is deleted while it holds the capture and its
    // repeat timer runs.
    const auto hold = [](ZoButton& button) {
        button.SetAutoRepeat(1, 1);
        TestMouse::MoveTo(button);
        TestMouse::Press();
    };
    const auto pressEnter = [](ZoButton& button) {
        button.SetFocus();
        TestKeyboard::Press(VK_RETURN);
    };
    const std::pair<UINT, std::function<void(ZoButton&)>> cases[] = {
        {ZO_NOTIFY_CLICK, [](ZoButton& button) { TestMouse::Click(button); }},
        {ZO_NOTIFY_CLICK, pressEnter},
        {ZO_NOTIFY_RCLICK,
         [](ZoButton& button) {
             TestMouse::RightClick(button, {5, 5});
         }},
        {ZO_NOTIFY_REPEAT, hold},
    };
    for (const auto& [code, act] : cases)
    {
        // The pointer turns null when the button goes, which is how the deletion is noticed. After
        // the action nothing may touch the button except through it.
        const ZoTypedWndPtr<ZoButton> button = Host().CreateButton(L"Doomed");
        // 50 pixels lower, the doomed button covers y 70 to 100 and stays clear of the fixture's
        // own, which ends at 50.
        OnNotification(Place(button, kButtonRect.Shifted(0, 50)), code, [&] { Host().RemoveControl(button); });
        act(*button);
        EXPECT_TRUE(TestPump::Until([&] { return !button; })) << code;
    }
    // A button deleted in mid-press must not leave the mouse captured.
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ZoButtonTest, IdealSizeIsTheLargestOfStandardImageAndCaption)
{
    TestHost::UseFixedWidthFont();
    // Two letters need 2 * 8 + 20 = 36 pixels, less than the standard 75 by 23. Eleven characters
    // need 108 and win on width, while the height stays standard.
    ZoButton& button = *Host().CreateButton(L"OK");
    EXPECT_EQ(button.GetIdealSize(), ZoSize(75, 23));
    button.SetText(L"Ten letters");
    EXPECT_EQ(button.GetIdealSize(), ZoSize(11 * 8 + 20, 23));

    // Without a caption and with an item of its own, the button is as large as its image, and
    // empty when the item gives none.
    button.SetText({});
    button.SetSkinSection(L"frame");
    EXPECT_TRUE(button.HasStandardSize());
    button.SetSkinItem(L"ComboBox");
    EXPECT_EQ(button.GetIdealSize(), ZoSize(16, 16));
    button.SetSkinItem(L"BUTTON");
    EXPECT_EQ(button.GetIdealSize(), ZoSize());
}

TEST_F(ZoButtonTest, AFifthImageMasksTheHitTest)
{
    EXPECT_TRUE(m_button.HitTest({0, 0}, ZoHitMode::Click));

    // The check box's fifth image is a box with a transparent margin.
    m_button.SetSkinItem(L"CheckBox");
    EXPECT_FALSE(m_button.HitTest({0, 0}, ZoHitMode::Click));
    // Guards against a mask that rejects every point, which would pass the check above as well.
    EXPECT_TRUE(m_button.HitTest(m_button.GetClientRect().Center(), ZoHitMode::Click));
}

TEST_F(ZoButtonTest, AStateWithoutAnImageBorrowsAFaintOne)
{
    m_button.SetText({});
    m_button.SetSkinSection(L"List");
    m_button.SetSkinItem(L"HeaderBar");
    const TestPicture normal = TestPicture::Of(m_button);
    // Read from the host's corner, which lies outside the button.
    const COLORREF background = TestPicture::Of(Host()).At({0, 0});

    m_button.Enable(false);
    ASSERT_TRUE(ReachesState(ZoButtonState::Disabled));
    WaitForFades();
    // The bottom row of the button. Its pixel must differ from the normal look, so the image is
    // faint, and from the background, so something is drawn at all.
    const ZoPoint onRule(50, kButtonRect.Height() - 1);
    EXPECT_THAT(TestPicture::Of(m_button).At(onRule), testing::Not(testing::AnyOf(normal.At(onRule), background)));

    m_button.Enable(true);
    ASSERT_TRUE(ReachesState(ZoButtonState::Normal));
    WaitForFades();
    EXPECT_TRUE(TestPicture::Of(m_button).GetDifference(normal).IsEmpty());
}
} // namespace
