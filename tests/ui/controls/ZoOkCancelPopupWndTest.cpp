/*
 * Runs a dialog with OK, Cancel and optional extra buttons through its ways of ending, then checks
 * the layout, captions and painting of the same dialog opened without a modal loop. A modal run
 * blocks its caller, so the input is scripted beforehand and played from inside the loop. The
 * layout tests rely on a fixed-width font to make caption widths computable, and options are set
 * before the dialog is opened because its controls are built at that time.
 */
#include "ui/controls/ZoOkCancelPopupWnd.h"

#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"
#include "ui/controls/ZoFixedSizeOkCancelPopupWnd.h"
#include "ui/window/ZoWndMessages.h"

namespace
{
using enum ZoDialogButton;

// Makes protected settings reachable and logs the handlers that run. The public fields steer
// CreateControls and the Has methods, so they must be set before Open.
class Dialog : public ZoFixedSizeOkCancelPopupWnd
{
public:
    using ZoFixedSizeOkCancelPopupWnd::OverrideCaption;
    using ZoFixedSizeOkCancelPopupWnd::SetBottomBar;
    using ZoFixedSizeOkCancelPopupWnd::SetDoneMode;
    using ZoFixedSizeOkCancelPopupWnd::SetHideOK;

    bool Open() { return Create({}, {}, Ownership::Owned, Placement::PlaceAndShow); }
    // The button must exist: a hidden OK or an extra button that was not asked for has no window
    // to measure.
    ZoRect RectOf(ZoDialogButton id) const { return GetButton(id)->GetRectInParent(); }

    int lines = 1;
    bool extraButtons = false;
    std::string calls;
    // Set while the controls are created, so it is null until the dialog is open.
    ZoWndPtr lastLine;

private:
    void CreateControls(CLayoutHelper& layout) override
    {
        for (int line = 0; line < lines; ++line)
        {
            lastLine = CreateStatic(L"A line of text");
            LayoutTop(lastLine, layout);
        }
    }

    bool HasApplyButton() const override { return extraButtons; }
    bool HasHelpButton() const override { return extraButtons; }
    bool HasLeftButton() const override { return extraButtons; }
    void OnApply() override { calls += "apply "; }
    void OnHelp() override { calls += "help "; }
    void OnLeftButton() override { calls += "left "; }
};

using ZoOkCancelPopupWndTest = WindowFixture;

// One way to end the dialog: the action to play and the result DoModal must return.
struct Ending
{
    const char* name;
    void (*act)(Dialog&);
    int result;
    bool doneMode = false;
};

// Finds the close box by asking the window, so the test does not depend on the frame's metrics or
// theme.
void ClickCloseBox(Dialog& dialog)
{
    const ZoRect frame = dialog.GetWindowRect();
    // Half way between the top of the frame and the client area lies the caption. The search
    // starts at the right edge and steps left until the window answers HTCLOSE, which gives the
    // rightmost pixel of the box.
    ZoPoint box(frame.right - 1, (frame.top + dialog.GetClientOrigin().y) / 2);
    while (box.x > frame.left && dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(box.x, box.y)) != HTCLOSE)
        --box.x;
    ASSERT_GT(box.x, frame.left) << "The frame has no close box";

    // The system follows this press in a loop that takes mouse messages only, so the release cannot wait for the
    // script.
    constexpr int kIntoTheBox = 8;
    ::SetCursorPos(box.x - kIntoTheBox, box.y);
    ::mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    ::mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

void PressEnterOnCancel(Dialog&)
{
    // Tab moves the focus from OK to Cancel, and Enter then goes to the focused button instead of
    // the default.
    TestKeyboard::Press(VK_TAB);
    TestKeyboard::Press(VK_RETURN);
}

void PressEnterOnNoButton(Dialog& dialog)
{
    // Takes the focus away from both buttons, so Enter has to fall back to OK.
    dialog.SetFocus();
    TestKeyboard::Press(VK_RETURN);
}

// The close box cancels, except in done mode, where there is no Cancel button and it means OK. The
// last entry shows that the parameter of the end message becomes the result unchanged.
const Ending kEndings[] = {
    {"ClickOnOk", [](Dialog& dialog) { TestMouse::Click(*dialog.GetButton(Ok)); }, ZoPopupResult::kOk},
    {"ClickOnCancel", [](Dialog& dialog) { TestMouse::Click(*dialog.GetButton(Cancel)); }, ZoPopupResult::kCancel},
    {"Enter", [](Dialog&) { TestKeyboard::Press(VK_RETURN); }, ZoPopupResult::kOk},
    {"EnterOnCancel", PressEnterOnCancel, ZoPopupResult::kCancel},
    {"EnterOnNoButton", PressEnterOnNoButton, ZoPopupResult::kOk},
    {"Escape", [](Dialog&) { TestKeyboard::Press(VK_ESCAPE); }, ZoPopupResult::kCancel},
    {"CloseBox", ClickCloseBox, ZoPopupResult::kCancel},
    {"CloseBoxInDoneMode", ClickCloseBox, ZoPopupResult::kOk, true},
    {"OkMessage", [](Dialog& dialog) { dialog.PostMessage(WM_ZO_POPUPOK); }, ZoPopupResult::kOk},
    {"CancelMessage", [](Dialog& dialog) { dialog.PostMessage(WM_ZO_POPUPCANCEL); }, ZoPopupResult::kCancel},
    {"EndMessage", [](Dialog& dialog) { dialog.PostMessage(WM_ZO_ENDPOPUP, 7); }, 7},
};

class DialogEndingTest : public WindowFixture, public testing::WithParamInterface<Ending>
{
};

TEST_P(DialogEndingTest, GivesItsResult)
{
    Dialog dialog;
    dialog.SetDoneMode(GetParam().doneMode);
    ModalScript script;
    // Registered before DoModal, which does not return until the dialog ends. The action waits for
    // the focus too, since keys pressed earlier would go to another window.
    script.When([&] { return dialog.IsVisible() && ::GetFocus() == dialog.GetHandle(); },
                [&] { GetParam().act(dialog); });

    EXPECT_EQ(dialog.DoModal(), GetParam().result);
    // The buttons are gone with the window although the dialog object still lives, and the host
    // must accept input again.
    EXPECT_EQ(dialog.GetButton(Ok), nullptr);
    EXPECT_TRUE(Host().IsEnabled());
}

// The names become part of the test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, DialogEndingTest, testing::ValuesIn(kEndings),
                         [](const auto& ending) { return ending.param.name; });

TEST_F(ZoOkCancelPopupWndTest, ButtonsRunFromTheRightAndReachTheirHandlers)
{
    TestHost::UseFixedWidthFont();
    Dialog dialog;
    dialog.extraButtons = true;
    dialog.OverrideCaption(Apply, L"Apply now!");
    ASSERT_TRUE(dialog.Open());

    const ZoRect client = dialog.GetClientRect();
    // Margins of 8 and a standard button of 75 by 23. Each further standard button lies 75 + 8 =
    // 83 to the left.
    const ZoRect help(client.right - 8 - 75, client.bottom - 8 - 23, client.right - 8, client.bottom - 8);
    EXPECT_EQ(dialog.RectOf(Help), help);
    EXPECT_EQ(dialog.RectOf(Cancel), help.Shifted(-83, 0));
    EXPECT_EQ(dialog.RectOf(Ok), help.Shifted(-2 * 83, 0));
    // Ten characters of 8 plus 20 make this button 100 wide, so its left edge is reckoned from
    // OK's: a gap of 8, then its own width.
    EXPECT_EQ(dialog.RectOf(Apply), ZoRect({help.left - 2 * 83 - 8 - 100, help.top}, {100, 23}));
    EXPECT_EQ(dialog.RectOf(Left).left, 8);
    // The separating line is 2 high and ends 8 above the buttons.
    EXPECT_EQ(dialog.GetLabel()->GetRectInParent(), ZoRect(8, help.top - 10, help.right, help.top - 8));

    TestPump::Drain();
    TestMouse::Click(*dialog.GetButton(Help));
    TestMouse::Click(*dialog.GetButton(Apply));
    TestMouse::Click(*dialog.GetButton(Left), {5, 5});
    EXPECT_EQ(dialog.calls, "help apply left ");
    // None of the three extra buttons ends the dialog.
    EXPECT_TRUE(dialog.IsWindow());
}

TEST_F(ZoOkCancelPopupWndTest, StandardCaptionsAreTranslatedAndOwnOnesAreNot)
{
    TestHost::AddTranslation(L"Done", L"Fertig");
    TestHost::AddTranslation(L"Help", L"Hilfe");
    Dialog dialog;
    dialog.extraButtons = true;
    dialog.SetDoneMode(true);
    // The same word as the standard Help caption, which does have a translation: here it must stay
    // as given.
    dialog.OverrideCaption(Left, L"Help");
    ASSERT_TRUE(dialog.Open());

    EXPECT_EQ(dialog.GetButton(Ok)->GetText(), L"Fertig");
    EXPECT_EQ(dialog.GetButton(Help)->GetText(), L"Hilfe");
    EXPECT_EQ(dialog.GetButton(Left)->GetText(), L"Help");
    EXPECT_EQ(dialog.GetButton(Cancel), nullptr);
}

TEST_F(ZoOkCancelPopupWndTest, HeightFollowsTheContent)
{
    TestHost::UseFixedWidthFont();
    Dialog small;
    Dialog large;
    large.lines = 2;
    ASSERT_TRUE(small.Open() && large.Open());

    // From top to bottom: margin, one line of 15, a gap of 16, the line of 2, a gap of 8, the
    // buttons and the margin. A second line of text adds its 15 and a gap of 8.
    EXPECT_EQ(small.GetClientRect().Size(), ZoSize(8 + 400 + 8, 8 + 15 + 16 + 2 + 8 + 23 + 8));
    EXPECT_EQ(large.GetClientRect().Height() - small.GetClientRect().Height(), 15 + 8);
    EXPECT_LT(large.lastLine->GetRectInParent().bottom, large.GetLabel()->GetRectInParent().top);
}

TEST_F(ZoOkCancelPopupWndTest, ABottomBarTakesThePlaceOfTheButtons)
{
    struct Bar : ZoPopupBottomButtonsWnd
    {
    };

    Dialog dialog;
    dialog.SetHideOK(true);
    ASSERT_TRUE(dialog.Open());
    EXPECT_EQ(dialog.GetButton(Ok), nullptr);
    // Read before the bar takes over, since the bar must fill the same row, from the left margin
    // to Cancel's right edge.
    const ZoRect cancel = dialog.RectOf(Cancel);

    Bar& bar = AddControlTo<Bar>(dialog, {});
    dialog.SetBottomBar(&bar);
    dialog.RecalcLayout();
    EXPECT_EQ(bar.GetRectInParent(), ZoRect(8, cancel.top, cancel.right, cancel.bottom));
    // Cancel is merely hidden and still exists, unlike the OK button above, which was never
    // created.
    EXPECT_FALSE(dialog.GetButton(Cancel)->IsVisible());
}

TEST_F(ZoOkCancelPopupWndTest, APartialRepaintLooksLikeAWholeOne)
{
    Dialog dialog;
    ASSERT_TRUE(dialog.Open());
    dialog.GetButton(Ok)->Hide();
    dialog.Invalidate();
    TestPump::Drain();
    // A running fade would make two pictures differ for reasons of time alone.
    dialog.StopAnimation();
    dialog.Invalidate();

    const TestPicture whole = TestPicture::Of(dialog);
    // The shifted rectangle cuts through Cancel, the separating line and the place of the hidden
    // OK, so a background painted relative to the clip instead of the window would show a seam.
    dialog.InvalidateRect(dialog.RectOf(Cancel).Shifted(-30, -15));
    EXPECT_TRUE(TestPicture::Of(dialog).GetDifference(whole).IsEmpty());
}
} // namespace
