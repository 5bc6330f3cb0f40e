/*
 * Checks the static text control inside a host window: tests place controls with AddStatic, drive
 * them with test mouse and keyboard input, and read back notifications, ideal sizes, pixels and
 * tooltips. The expected numbers rest on the fixed-width test font, 8 pixels a character and 15 a
 * line, and on kRect being 100 by 20 pixels. After a change of format the tests drain the message
 * pump before they probe the control.
 */
#include "ui/controls/ZoStatic.h"

#include "core/host/HostServices.h"
#include "core/system/ZoScopeExit.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"
#include "ui/controls/ZoTooltipWnd.h"

#include <gmock/gmock.h>

namespace
{
constexpr ZoRect kRect(20, 20, 120, 40);

class ZoStaticTest : public WindowFixture
{
protected:
    ZoStaticTest() { TestHost::UseFixedWidthFont(); }

    // Adds the style without removing any, sets the mode, and drains the pump last, so that a test
    // starts with pending messages handled. Clicks are recorded from here on, so CountOf covers
    // the whole test.
    ZoStatic& AddStatic(const ZoString& text, std::uint32_t style = 0, ZoStatic::Mode mode = ZoStatic::Mode::Plain)
    {
        ZoStatic& control = Place(Host().CreateStatic(text), kRect);
        control.ModifyStaticStyle(0, style);
        control.SetMode(mode);
        Record(control, {ZO_NOTIFY_CLICK});
        TestPump::Drain();
        return control;
    }
};

TEST_F(ZoStaticTest, OnlyAClickableTextTakesClicksKeysAndTheHand)
{
    ZoStatic& text = AddStatic(L"Text");
    TestMouse::Click(text, {5, 10});
    EXPECT_EQ(CountOf(ZO_NOTIFY_CLICK), 0);
    EXPECT_FALSE(text.IsTabStop());
    EXPECT_FALSE(text.WantsKey(VK_RETURN));
    EXPECT_EQ(text.GetCursorId({5, 10}), ZoCursorId::kArrow);
    EXPECT_FALSE(text.IsKindOf("ZoButtonBase"));

    text.SetMode(ZoStatic::Mode::Clickable);
    TestMouse::Click(text, {5, 10});
    // The key press names no target, so it relies on the click before it having given the text the
    // focus. Click and key together make the 2 below.
    TestKeyboard::Press(VK_SPACE);
    EXPECT_EQ(CountOf(ZO_NOTIFY_CLICK), 2);
    EXPECT_EQ(text.GetCursorId({5, 10}), ZoCursorId::kHand);

    text.ModifyStaticStyle(0, ZoStaticStyle::kNoHitTest);
    EXPECT_FALSE(text.HitTest({5, 10}, ZoHitMode::Move));
}

TEST_F(ZoStaticTest, TheHitAreaFollowsTheAlignment)
{
    ZoStatic& text = AddStatic(L"Text", 0, ZoStatic::Mode::Clickable);
    const std::pair<std::uint32_t, int> cases[] = {
        {ZoTextFlags::kNone, 0}, {ZoTextFlags::kCenter, 34}, {ZoTextFlags::kRight, 68}};
    for (const auto& [format, left] : cases)
    {
        // Passing the current format as the part to remove drops the alignment of the previous
        // case before the next one is added.
        text.ModifyFormat(text.GetFormat(), format);
        TestPump::Drain();
        // Probes both edges of the 32 pixel wide text. It starts at 0, at (100 - 32) / 2 = 34 or
        // at 100 - 32 = 68, and takes hits at offsets 0 to 31 but not at -1 or 32.
        for (const int x : {-1, 0, 31, 32})
            EXPECT_EQ(text.HitTest({left + x, 10}, ZoHitMode::Click), x == 0 || x == 31) << format << " at " << x;
    }
}

TEST_F(ZoStaticTest, IdealSizes)
{
    TestHost::AddTranslation(L"Text", L"Longer");
    using namespace ZoStaticStyle;
    // A box adds 6 to width and height, and a drop arrow adds 13 to the width. The minimum width
    // applies before the box: 32 is raised to 50, then 50 + 6 = 56. With a limit of 3 lines the
    // width is unlimited and the height is that of all three lines, 3 * 15 + 6 = 51, though the
    // text needs one.
    const struct
    {
        const wchar_t* text;
        std::uint32_t style;
        int lineMode;
        int minimumWidth;
        ZoSize expected;
    } cases[] = {
        {L"Text", 0, ZoStatic::kAnyLines, 0, {32, 15}},
        {L"Text", kTranslate, ZoStatic::kAnyLines, 0, {48, 15}},
        {L"Text", kBoxed | kDropArrow, ZoStatic::kSingleLine, 0, {32 + 13 + 6, 21}},
        {L"Text", kBoxed, ZoStatic::kAnyLines, 50, {56, 21}},
        {L"", kSeparator, ZoStatic::kAnyLines, 0, {kNoIdealSize, 2}},
        {L"Text", kBoxed | kDropArrow, 3, 0, {kNoWidthLimit, 3 * 15 + 6}},
    };
    for (const auto& test : cases)
    {
        ZoStatic& text = AddStatic(test.text, test.style);
        text.SetLineMode(test.lineMode);
        text.SetMinimumWidth(test.minimumWidth);
        EXPECT_EQ(text.GetIdealSize(), test.expected);
    }
}

TEST_F(ZoStaticTest, ALabelWidensATextUnlessThatIsUnlimited)
{
    ZoStatic& text = AddStatic(L"Text");
    Host().AddLabel(&text, L"To:");
    // Three label characters are 24 pixels, then come a gap of 8 and the 32 of the text.
    EXPECT_EQ(Host().GetControlIdealWidth(&text), 24 + 8 + 32);
    text.SetLineMode(2);
    EXPECT_EQ(Host().GetControlIdealWidth(&text), kNoWidthLimit);
}

TEST_F(ZoStaticTest, DrawsTheSeparatorAndTheDropArrow)
{
    ZoStatic& text = AddStatic(L"ab", ZoStaticStyle::kSeparator);
    const COLORREF dark = HostColor(Palette::DarkEdge);
    // The text "ab" ends at 16 and the line begins 8 pixels after it, so 23 is still background
    // and 24 is the first dark pixel.
    EXPECT_NE(TestPicture::Of(text).At({16 + 7, 9}), dark);
    EXPECT_EQ(TestPicture::Of(text).At({16 + 8, 9}), dark);

    constexpr COLORREF kRed = RGB(255, 0, 0);
    text.SetText({});
    text.SetColors({.normal = kRed});
    text.ModifyStaticStyle(ZoStaticStyle::kSeparator, ZoStaticStyle::kDropArrow);
    // The arrow is a triangle with rows of 5, 3 and 1 pixels, which fill 9 of the 15 pixels in
    // this 5 by 3 area.
    EXPECT_EQ(TestPicture::Of(text).Count(kRed, {91, 9, 96, 12}), 5 + 3 + 1);
}

TEST_F(ZoStaticTest, ACutOffTextShowsWholeAsATooltip)
{
    ZoStatic& text = AddStatic(L"Short", ZoStaticStyle::kTruncationTooltip);
    text.SetLineMode(ZoStatic::kSingleLine);
    for (const std::uint32_t format : {ZoTextFlags::kRight, ZoTextFlags::kNone})
    {
        text.ModifyFormat(text.GetFormat(), format);
        TestPump::Drain();
        // "Short" is 40 pixels wide and fits, so it has no tooltip under either alignment. The
        // probe must lie on the text: 95 is inside 60 to 100 when right-aligned, 5 is inside 0 to
        // 40 otherwise.
        EXPECT_TRUE(text.GetTooltipText({format ? 95 : 5, 10}).IsEmpty());
    }

    // 22 characters need 176 pixels, more than the 100 there are.
    text.SetText(L"Far too long to fit in");
    TestPump::Drain();
    TestMouse::MoveTo(text);
    const ZoTooltipWnd* tooltip = text.GetTooltip().GetTooltipWnd();
    ASSERT_NE(tooltip, nullptr);
    ASSERT_TRUE(TestPump::Until([&] { return tooltip->IsShown(); }));
    EXPECT_EQ(tooltip->GetFetchedText(), L"Far too long to fit in");
}

TEST_F(ZoStaticTest, ALinkThatOpensIsVisited)
{
    // A scheme of our own, whose program does nothing and ends.
    const std::wstring command = L"rundll32.exe";
    // Declared before the keys are written, so that they are removed however the test ends.
    const ZoScopeExit unregister([] { ::RegDeleteTreeW(HKEY_CLASSES_ROOT, L"zo-test-link"); });
    ::RegSetKeyValueW(HKEY_CLASSES_ROOT, L"zo-test-link", L"URL Protocol", REG_SZ, L"", sizeof(wchar_t));
    ::RegSetKeyValueW(HKEY_CLASSES_ROOT, L"zo-test-link\\shell\\open\\command", nullptr, REG_SZ, command.c_str(),
                      static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));

    ZoStatic& link = AddStatic(L"Link", 0, ZoStatic::Mode::Hyperlink);
    link.SetURL(L"zo-test-link://page");
    TestMouse::Click(link, {5, 10});
    EXPECT_TRUE(link.HasStaticStyle(ZoStaticStyle::kVisited));
    // A link opens its address instead of reporting a click to the host.
    EXPECT_EQ(CountOf(ZO_NOTIFY_CLICK), 0);
    EXPECT_THAT(TestHost::GetMessageBoxes(), testing::IsEmpty());
}

TEST_F(ZoStaticTest, ALinkThatCannotBeOpenedSaysSo)
{
    ZoStatic& link = AddStatic(L"Link", 0, ZoStatic::Mode::Hyperlink);
    link.SetURL(L"zo-no-such-scheme://page");

    // The shell complains first, in a box of its own.
    const auto findShellBox = [] { return ::FindWindowW(L"#32770", nullptr); };
    ModalScript script;
    // Must be set up before OnClick, which does not return while the shell's box is open.
    script.When([&] { return findShellBox() != nullptr; }, [&] { ::PostMessageW(findShellBox(), WM_CLOSE, 0, 0); });
    link.OnClick();

    EXPECT_FALSE(link.HasStaticStyle(ZoStaticStyle::kVisited));
    ASSERT_EQ(TestHost::GetMessageBoxes().size(), 1U);
    EXPECT_EQ(TestHost::GetMessageBoxes()[0].text, L"Can't open link:\r\n\r\nzo-no-such-scheme://page");
    EXPECT_EQ(TestHost::GetMessageBoxes()[0].caption, L"Information");
}
} // namespace
