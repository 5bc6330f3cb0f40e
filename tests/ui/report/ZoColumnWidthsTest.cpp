#include "ui/report/ZoColumnWidths.h"

#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;
using Widths = ZoNumberArray<int>;

TEST(ZoColumnWidths, FitsTheUnlockedColumnsAndGivesTheLastTheRemainder)
{
    const struct
    {
        const char* what;
        Widths widths;
        std::vector<bool> locked;
        int target;
        bool grow;
        Widths expected;
    } cases[] = {
        {"grown", {100, 100, 100}, {false, false, false}, 400, true, {133, 133, 134}},
        {"not grown", {100, 100, 100}, {false, false, false}, 400, false, {100, 100, 100}},
        {"shrunk", {100, 100, 100}, {false, false, false}, 200, false, {67, 67, 66}},
        {"shrunk in proportion", {300, 100, 200}, {false, false, false}, 300, true, {150, 50, 100}},
        {"one locked", {150, 100, 100}, {true, false, false}, 250, true, {150, 50, 50}},
        {"locked beyond the target", {300, 100, 100}, {true, false, false}, 250, true, {300, 0, 0}},
        {"locked last", {100, 100, 100}, {false, false, true}, 401, true, {150, 150, 101}},
        {"all locked, room to spare", {100, 100}, {true, true}, 300, true, {100, 200}},
        {"all locked, too wide", {100, 100}, {true, true}, 150, true, {100, 100}},
        {"a locked one alone", {100}, {true}, 300, true, {100}},
        {"none", {}, {}, 300, true, {}},
    };
    for (auto [what, widths, locked, target, grow, expected] : cases)
    {
        FitColumnWidths(widths, locked, target, grow);
        EXPECT_EQ(widths, expected) << what;
    }
}

TEST(ZoColumnWidths, SharesEqually)
{
    Widths widths{1, 2, 3};
    ShareWidthEqually(widths, 101);
    EXPECT_THAT(std::vector(widths.begin(), widths.end()), ElementsAre(33, 33, 35));
}

TEST(ZoColumnWidths, ThePercentileDropsOnlyRealOutliers)
{
    const auto choose = [](int caption, int usual, int longest, bool usePercentile = true) {
        Widths samples{longest};
        for (int count = 0; count < 18; ++count)
            samples.Add(usual);
        return ChooseColumnWidth(caption, samples, usePercentile);
    };
    EXPECT_EQ(choose(30, 100, 116), 100);
    EXPECT_EQ(choose(30, 100, 115), 115);
    EXPECT_EQ(choose(30, 20, 80), 80);
    EXPECT_EQ(choose(150, 100, 300), 150);
    EXPECT_EQ(choose(30, 100, 300, /*usePercentile=*/false), 300);
    EXPECT_EQ(ChooseColumnWidth(90, {}, /*usePercentile=*/true), 90);

    TestHost::SetScale(2.0);
    EXPECT_EQ(choose(30, 20, 160), 160);
    EXPECT_EQ(choose(30, 200, 231), 231);
}
} // namespace
