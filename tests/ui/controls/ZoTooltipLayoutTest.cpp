/*
 * Checks the pure geometry of tooltips, without any window: the size of the image, the window
 * around image and text, the two boxes inside it, and the move away from another tooltip. The
 * cases share a monitor of 1000 by 1000 pixels, a border of 6 on each side and a gap of 6 between
 * image and text.
 */
#include "ui/controls/ZoTooltipLayout.h"

#include "ui/controls/ITooltipGetInfo.h"

#include <gtest/gtest.h>

namespace
{

constexpr ZoSize kMonitor{1000, 1000};

TEST(ZoTooltipLayoutTest, SizesTheImageAndTheWindow)
{
    // Beside the text, widths add up: 6 + 60 + 6 + 100 + 6 = 178. Stacked, heights do: 6 + 40 + 6
    // + 20 + 6 = 78. An image that follows the text takes its height, so 60 by 40 becomes 30 by
    // 20. The very tall one gets what a window height of 800 leaves: 800 - 12 - 6 - 22 = 760.
    const struct
    {
        const char* name;
        ZoSize image;
        bool stacked;
        bool followsText;
        ZoSize text;
        ZoSize expectedImage;
        ZoSize expectedWindow;
    } cases[] = {
        {"text alone", {}, false, true, {100, 15}, {}, {112, 27}},
        {"an image without height is none", {50, 0}, false, true, {100, 15}, {}, {112, 27}},
        {"image alone", {60, 40}, false, true, {0, 15}, {60, 40}, {72, 52}},
        {"image as tall as the text", {60, 40}, false, true, {100, 20}, {30, 20}, {148, 32}},
        {"image at its own size", {60, 40}, false, false, {100, 20}, {60, 40}, {178, 52}},
        {"stacked", {60, 40}, true, false, {100, 20}, {60, 40}, {112, 78}},
        {"very wide", {4000, 400}, false, false, {100, 20}, {250, 125}, {368, 137}},
        {"very wide, stacked", {4000, 400}, true, false, {100, 20}, {500, 250}, {512, 288}},
        {"very tall, stacked", {400, 4000}, true, false, {100, 22}, {76, 760}, {112, 800}},
    };
    for (const auto& test : cases)
    {
        const ZoTooltipLayout layout({kMonitor, {}, test.image, test.stacked, test.followsText});
        EXPECT_EQ(layout.GetImageSize(test.text), test.expectedImage) << test.name;
        EXPECT_EQ(layout.GetWindowSize(test.text), test.expectedWindow) << test.name;
    }
    // Extra margins come on top of the border: 100 + 12 + 1 + 3 = 116 and 15 + 12 + 2 + 4 = 33.
    EXPECT_EQ(ZoTooltipLayout({kMonitor, {1, 2, 3, 4}, {}}).GetWindowSize({100, 15}), ZoSize(116, 33));
}

TEST(ZoTooltipLayoutTest, LimitsTheTextWidth)
{
    EXPECT_EQ(ZoTooltipLayout({kMonitor, {}, {400, 10}, false}).GetTextWidthLimit(300), 300);
    // Stacked, the text may be as wide as the image above it.
    EXPECT_EQ(ZoTooltipLayout({kMonitor, {}, {400, 10}, true}).GetTextWidthLimit(300), 400);
    EXPECT_EQ(ZoTooltipLayout({kMonitor, {}, {}}).GetTextWidthLimit(1280), 550);
}

TEST(ZoTooltipLayoutTest, PutsTheImageLeftOfOrAboveTheText)
{
    // No image size is passed: the image box is what the window leaves beside or above the text,
    // here 178 - 12 - 6 - 100 = 60 wide.
    const auto beside = ZoTooltipLayout({kMonitor, {}, {}, false}).GetBoxes({0, 0, 178, 52}, {100, 20});
    EXPECT_EQ(beside.image, ZoRect(6, 6, 66, 46));
    EXPECT_EQ(beside.text, ZoRect(72, 6, 172, 46));

    const auto stacked = ZoTooltipLayout({kMonitor, {}, {}, true}).GetBoxes({0, 0, 112, 78}, {100, 20});
    EXPECT_EQ(stacked.image, ZoRect(6, 6, 106, 46));
    EXPECT_EQ(stacked.text, ZoRect(6, 52, 106, 72));
}

TEST(ZoTooltipLayoutTest, KeepsClearOfAnotherTooltip)
{
    const ZoRect monitor(kMonitor);
    EXPECT_EQ(ZoTooltipLayout::KeepClearOf({0, 0, 50, 30}, {60, 10, 90, 50}, monitor), ZoRect(0, 0, 50, 30));
    // Below the other tooltip is tried first, then above it: in the next case 980 + 30 would pass
    // 1000, so the bottom goes to 950. With no room on either side the window ends at the top of
    // the monitor.
    EXPECT_EQ(ZoTooltipLayout::KeepClearOf({0, 0, 50, 30}, {10, 10, 90, 50}, monitor), ZoRect(0, 50, 50, 80));
    EXPECT_EQ(ZoTooltipLayout::KeepClearOf({0, 960, 50, 990}, {10, 950, 90, 980}, monitor), ZoRect(0, 920, 50, 950));
    EXPECT_EQ(ZoTooltipLayout::KeepClearOf({0, 500, 50, 530}, {10, 10, 90, 990}, monitor), ZoRect(0, 0, 50, 30));
}

TEST(ITooltipGetInfoTest, TheKeyIsAHashOfTheText)
{
    ITooltipGetInfo source;
    EXPECT_EQ(source.GetKey({}), (CTooltipKey{0, -1, 0}));
    source.SetInfoText(L"abc");
    EXPECT_EQ(source.GetKey({}), (CTooltipKey{0, -1, 0x3025F862}));
}

} // namespace
