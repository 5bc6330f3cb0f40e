/*
 * Checks that a timer runs from its construction and that a restarting read begins a new span.
 */
#include "core/system/ZoTimer.h"

#include "core/Win32.h"

#include <gtest/gtest.h>

TEST(ZoTimer, RunsFromConstructionAndRestartsOnReset)
{
    const ZoTimer outer;
    ZoTimer timer;
    ::Sleep(51);

    const double first = timer.GetElapsedMs(ZoTimerRead::AndRestart);
    const double second = timer.GetElapsedMs();

    EXPECT_GE(first, 50.0);
    // The outer timer starts earlier and is read last, so it must cover both spans.
    EXPECT_LE(first + second, outer.GetElapsedMs());
}
