#include "ui/window/ZoPlacement.h"

#include "ui/window/ZoMonitor.h"
#include "ui/window/ZoSavedPlacement.h"
#include "ui/window/ZoTouchScroller.h"

#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

TEST(ZoPlacementTest, PlacesAPopupAtItsAnchorInsideTheWorkArea)
{
    constexpr ZoRect kWork{0, 0, 1000, 1000};
    const struct
    {
        const char* name;
        ZoRect anchor;
        ZoSize size;
        int percent;
        ZoRect expected;
    } cases[] = {
        {"below", {100, 100, 200, 120}, {300, 200}, 0, {100, 120, 400, 320}},
        {"above, where there is more room", {100, 900, 200, 920}, {300, 200}, 0, {100, 700, 400, 900}},
        {"pushed up, with more room below", {100, 380, 200, 400}, {300, 700}, 0, {100, 300, 400, 1000}},
        {"limited to a share of the height", {100, 100, 200, 120}, {300, 900}, 50, {100, 120, 400, 620}},
        {"right-aligned near the right edge", {850, 100, 950, 120}, {300, 200}, 0, {650, 120, 950, 320}},
        {"anchor beyond the right edge", {1100, 100, 1200, 120}, {300, 200}, 0, {700, 120, 1000, 320}},
        {"anchor beyond the left edge", {-50, 100, 20, 120}, {300, 200}, 0, {0, 120, 300, 320}},
        {"larger than the work area", {100, 600, 200, 620}, {1500, 1500}, 0, kWork},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ZoPlaceAtAnchor(test.anchor, test.size, test.percent, kWork), test.expected) << test.name;
}

TEST(ZoPlacementTest, FitsARectangleToSeveralMonitors)
{
    constexpr ZoRect kMonitors[] = {{0, 0, 1000, 800}, {1000, 0, 1600, 400}};
    EXPECT_EQ(ZoFitToMonitors({900, 100, 1200, 200}, kMonitors), ZoRect(900, 100, 1200, 200));
    EXPECT_EQ(ZoFitToMonitors({-20, -30, 180, 170}, kMonitors), ZoRect(0, 0, 200, 200));
    EXPECT_EQ(ZoFitToMonitors({1450, 100, 1650, 200}, kMonitors), ZoRect(1400, 100, 1600, 200));

    // Inside the bounds of the two, but on neither.
    EXPECT_EQ(ZoFitToMonitors({1200, 600, 1400, 700}, kMonitors), ZoRect(400, 350, 600, 450));
}

TEST(ZoMonitorTest, KnowsTheScreenAndLogsAMonitorThatIsNone)
{
    const ZoRect screen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    ZoMonitor monitors;
    EXPECT_EQ(monitors.GetPrimary().full, screen);
    EXPECT_EQ(monitors.GetNearest({-5000, -5000, -4000, -4000}).full, screen);
    EXPECT_EQ(monitors.FitPopupRect({10, 10, 20, 20}, 50, 5000, 50).Height(), monitors.GetPrimary().work.Height() / 2);

    EXPECT_FALSE(ZoMonitor::GetMonitorInfo(reinterpret_cast<HMONITOR>(12345)));
    EXPECT_TRUE(TestHost::HasLogged(L"ZoMonitor::GetMonitorInfo", L"Failed to get monitor info for monitor 12345 ("));
}

TEST(ZoSavedPlacementTest, StoresCoordinatesDividedByTheRoundedScaleFactor)
{
    WINDOWPLACEMENT placement{};
    placement.ptMaxPosition = {-8, 10};
    placement.rcNormalPosition = {101, 200, 701, 600};

    ZoSavedPlacement record = ZoSavedPlacement::FromWindowPlacement(placement, 1.5);
    EXPECT_EQ(record.length, 44u);
    EXPECT_EQ(record.flags, 0x100u);
    EXPECT_EQ(record.maxPosition, ZoPoint(-4, 5));
    EXPECT_EQ(ZoRect(record.ToWindowPlacement(1.0).rcNormalPosition), ZoRect(50, 100, 350, 300));
    EXPECT_EQ(ZoRect(record.ToWindowPlacement(2.0).rcNormalPosition), ZoRect(100, 200, 700, 600));

    record.flags = 0;
    EXPECT_EQ(ZoRect(record.ToWindowPlacement(2.0).rcNormalPosition), ZoRect(50, 100, 350, 300));
}

TEST(ZoTouchScrollerTest, ReportsTheStepSinceTheLastPointOfAStroke)
{
    ZoTouchScroller scroller;
    EXPECT_EQ(scroller.Step(100, 0), 0);
    EXPECT_EQ(scroller.Step(90, 60), 10);
    EXPECT_EQ(scroller.Step(85, 100), 5);
    EXPECT_EQ(scroller.Step(300, 101), 0);
    EXPECT_EQ(scroller.Step(307, 10), -7);
}
