#include "standin/tools/MessageBoxGeometry.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace MessageBoxGeometry;

namespace
{
constexpr int kNoLimit = 10'000;
} // namespace

TEST(MessageBoxGeometry, PlacesTheBoxInsideTheWorkArea)
{
    constexpr ZoRect kWork{0, 0, 1280, 984};
    constexpr ZoRect kSecondWork{1280, 40, 2560, 1024};
    constexpr ZoSize kBox(400, 150);
    const struct
    {
        const char* name;
        std::optional<ZoRect> owner;
        ZoRect work;
        ZoRect expected;
    } cases[] = {
        {"centred on its owner", ZoRect(100, 100, 700, 500), kWork, {200, 225, 600, 375}},
        {"in the middle without an owner", std::nullopt, kWork, {440, 417, 840, 567}},
        {"owner beyond the top left", ZoRect(-50, -40, 50, 40), kWork, {0, 0, 400, 150}},
        {"owner beyond the bottom right", ZoRect(1200, 900, 1400, 1100), kWork, {880, 834, 1280, 984}},
        {"on a second monitor", ZoRect(2400, 60, 2600, 200), kSecondWork, {2160, 55, 2560, 205}},
        {"in the middle of a second monitor", std::nullopt, kSecondWork, {1720, 457, 2120, 607}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Place(kBox, test.owner, test.work), test.expected) << test.name;

    EXPECT_EQ(Place({2000, 1200}, ZoRect(100, 100, 200, 200), kSecondWork), kSecondWork);
}

TEST(MessageBoxGeometry, KeepsTheTextNarrowEnoughForTheScreen)
{
    constexpr int kIcon = 32;
    constexpr int kFrame = 8;
    EXPECT_EQ(GetTextWidthLimit({0, 0, 1280, 1024}, kIcon, kFrame), kWidestText);

    // On a narrow screen the whole box still fits: frame, margins, icon and text.
    constexpr ZoRect kNarrow(0, 0, 320, 240);
    const int limit = GetTextWidthLimit(kNarrow, kIcon, kFrame);
    EXPECT_LT(limit, kWidestText);
    const Layout layout =
        LayOut({.icon = {kIcon, kIcon}, .text = {limit, 100}, .button = {75, 23}, .buttonCount = 1}, kNoLimit);
    EXPECT_EQ(layout.client.cx + kFrame, kNarrow.Width());

    // A text taller than the screen is cut, and the buttons stay in the box.
    const Layout tall =
        LayOut({.text = {limit, 5000}, .check = {100, 16}, .button = {75, 23}, .buttonCount = 1}, kNarrow.Height());
    EXPECT_EQ(tall.client.cy, kNarrow.Height());
    EXPECT_LT(tall.text.bottom, tall.check.top);
    EXPECT_LT(tall.check.bottom, tall.buttons[0].top);
    EXPECT_EQ(tall.buttons[0].bottom, kNarrow.Height() - kMargin);
}

TEST(MessageBoxGeometry, LaysOutIconTextCheckBoxAndButtonsApart)
{
    const Parts parts{.icon = {32, 32}, .text = {300, 60}, .check = {180, 16}, .button = {75, 23}, .buttonCount = 3};
    const Layout layout = LayOut(parts, kNoLimit);
    const ZoRect inner = ZoRect(layout.client).Deflated(kMargin, kMargin);

    std::vector<ZoRect> all{layout.icon, layout.text, layout.check};
    all.insert(all.end(), layout.buttons.begin(), layout.buttons.end());
    ASSERT_EQ(layout.buttons.size(), 3u);
    for (std::size_t index = 0; index < all.size(); ++index)
    {
        EXPECT_EQ(inner.Intersection(all[index]), all[index]) << index;
        for (std::size_t other = index + 1; other < all.size(); ++other)
            EXPECT_FALSE(all[index].Intersects(all[other])) << index << " and " << other;
    }

    EXPECT_EQ(layout.text.Size(), parts.text);
    EXPECT_GT(layout.text.left, layout.icon.right);
    EXPECT_EQ(layout.check.left, layout.text.left);
    EXPECT_GT(layout.check.top, layout.text.bottom);
    EXPECT_GT(layout.buttons[0].top, layout.check.bottom);
    EXPECT_EQ(layout.buttons.back().right, inner.right);
    EXPECT_EQ(layout.buttons.back().bottom, inner.bottom);

    // Without an icon or check box the text starts at the margin, and a narrow text still leaves room for the row.
    const Layout plain = LayOut({.text = {20, 13}, .button = {75, 23}, .buttonCount = 2}, kNoLimit);
    EXPECT_EQ(plain.text.TopLeft(), ZoPoint(kMargin, kMargin));
    EXPECT_TRUE(plain.check.IsZero() && plain.icon.IsZero());
    EXPECT_EQ(plain.buttons.front().left, kMargin);
}
