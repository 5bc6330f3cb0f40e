/*
 * Tests a check box in a host window: how its state moves on input, which area answers the mouse,
 * how it looks and how its caption sets its size. Hit testing depends on what was last painted, so
 * a test that clicks must pump the pending paint first.
 */
#include "ui/controls/ZoCheckbox.h"

#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"

namespace
{
class ZoCheckboxTest : public WindowFixture
{
protected:
    // The host takes ownership of the box. The caller gets a pointer that turns null when the box
    // is removed, so a reference taken from it lasts as long as the host keeps the box.
    ZoTypedWndPtr<ZoCheckbox> AddBox(const ZoString& text)
    {
        auto box = std::make_unique<ZoCheckbox>();
        box->Create(&Host(), text);
        const ZoTypedWndPtr<ZoCheckbox> added = Host().AddOwnedControl(std::move(box));
        Record(Place(added, {20, 20, 320, 40}), {ZO_NOTIFY_CLICK});
        return added;
    }
};

TEST_F(ZoCheckboxTest, EveryChangeNotifiesOnce)
{
    ZoCheckbox& box = *AddBox(L"Option");
    // The box starts unchecked, so this changes nothing and must stay silent.
    box.SetCheck(ZoCheckState::Unchecked);
    EXPECT_EQ(CountOf(ZO_NOTIFY_CLICK), 0);
    box.SetCheck(ZoCheckState::Indeterminate);
    EXPECT_EQ(CountOf(ZO_NOTIFY_CLICK), 1);

    // Without this paint the click would find nothing to hit.
    TestPump::Drain();
    TestMouse::Click(box, {8, 10});
    EXPECT_EQ(box.GetCheck(), ZoCheckState::Checked);
    TestKeyboard::Press(VK_SPACE);
    EXPECT_EQ(box.GetCheck(), ZoCheckState::Unchecked);
    TestKeyboard::Press(VK_RETURN);
    EXPECT_EQ(box.GetCheck(), ZoCheckState::Checked);
    // One from SetCheck and one each from the click, space and Enter. The click took the box from
    // indeterminate to checked.
    EXPECT_EQ(CountOf(ZO_NOTIFY_CLICK), 4);
}

TEST_F(ZoCheckboxTest, OnlyWhatWasDrawnCanBeHit)
{
    TestHost::UseFixedWidthFont();
    const ZoCheckbox& box = *AddBox(L"Option");
    EXPECT_FALSE(box.HitTest({8, 10}, ZoHitMode::Click));

    TestPump::Drain();
    // The box takes 16, the gap 4 and six letters 8 each, so pixel 67 is the last that answers,
    // though the control itself is 300 wide.
    constexpr int kCaptionEnd = 16 + 4 + 6 * 8;
    EXPECT_TRUE(box.HitTest({kCaptionEnd - 1, 10}, ZoHitMode::Click));
    EXPECT_FALSE(box.HitTest({kCaptionEnd, 10}, ZoHitMode::Click));
}

TEST_F(ZoCheckboxTest, TheThreeChecksLookDifferent)
{
    ZoCheckbox& box = *AddBox({});
    const auto pictureOf = [&](ZoCheckState check) {
        box.SetCheck(check);
        return TestPicture::Of(box);
    };
    const TestPicture checked = pictureOf(ZoCheckState::Checked);
    const TestPicture indeterminate = pictureOf(ZoCheckState::Indeterminate);
    EXPECT_FALSE(indeterminate.GetDifference(checked).IsEmpty());
    EXPECT_FALSE(indeterminate.GetDifference(pictureOf(ZoCheckState::Unchecked)).IsEmpty());
    // Coming back to the same check must give the same picture; otherwise the differences above
    // could be mere leftovers of the previous state.
    EXPECT_TRUE(checked.GetDifference(pictureOf(ZoCheckState::Checked)).IsEmpty());
}

TEST_F(ZoCheckboxTest, CaptionWrapsAtTheRequestedWidth)
{
    TestHost::UseFixedWidthFont();
    ZoCheckbox& box = *AddBox(L"four four");
    EXPECT_EQ(box.GetIdealSize(), ZoSize(20 + 9 * 8, 20));

    // 48 pixels remain for the caption. Nine characters need 72, so it breaks into two lines of 15
    // plus 4 of padding.
    const ZoIdealSizeRequest narrow{.width = 20 + 6 * 8, .kind = ZoIdealSizeRequest::Kind::HeightForWidth};
    EXPECT_EQ(box.GetIdealSize(&narrow).Height(), 2 * 15 + 4);
}

TEST_F(ZoCheckboxTest, TheNotificationMayDeleteTheBox)
{
    const ZoTypedWndPtr<ZoCheckbox> box = AddBox(L"Option");
    OnNotification(*box, ZO_NOTIFY_CLICK, [&] { Host().RemoveControl(box); });
    TestPump::Drain();
    TestMouse::Click(*box, {8, 10});
    EXPECT_FALSE(box);
}
} // namespace
