/*
 * Checks how the clocks work out local midnights, elapsed time and time left, and when they warn
 * that the device clock was moved. Expected moments are written in UTC, so local midnights appear
 * shifted by the offset. Most tests set a SimulatedClock by hand; the daylight saving test uses
 * SystemClock under a chosen zone and passes the moments in, so the real time of day does not
 * matter.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "LocalZone.h"
#include "platform/Log.h"
#include "platform/SimulatedClock.h"
#include "platform/SystemClock.h"

using namespace rw::platform;
using namespace std::chrono;
using TimePoint = Clock::TimePoint;

namespace {

// Adds the time of day to a calendar day counted in UTC, with no zone applied. The date is not
// checked, so callers pass days that exist.
TimePoint Utc(int y, unsigned m, unsigned d, int h, int mi = 0, int s = 0) {
    return sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(mi) + seconds(s);
}

TEST(ClockTest, LocalMidnightsFollowTheCalendarOfTheOffset) {
    struct Case {
        int32_t offsetMinutes;
        TimePoint now;
        TimePoint startOfDay;
        TimePoint nextMidnight;
    };
    // Local midnight in UTC is 00:00 less the offset. With 330 minutes, 20:00 UTC on 28 February
    // is already 01:30 on 1 March, so the day began at 18:30 UTC and the next one begins 24 hours
    // later.
    const Case cases[] = {
        {0, Utc(2026, 1, 5, 9), Utc(2026, 1, 5, 0), Utc(2026, 1, 6, 0)},
        {0, Utc(2026, 1, 5, 0), Utc(2026, 1, 5, 0), Utc(2026, 1, 6, 0)},          // midnight itself begins a day
        {60, Utc(2026, 1, 5, 23, 30), Utc(2026, 1, 5, 23), Utc(2026, 1, 6, 23)},  // already 00:30 local
        {-300, Utc(2026, 1, 5, 3), Utc(2026, 1, 4, 5), Utc(2026, 1, 5, 5)},       // still the 4th local
        {330, Utc(2026, 2, 28, 20), Utc(2026, 2, 28, 18, 30), Utc(2026, 3, 1, 18, 30)},
        {0, Utc(2024, 2, 28, 12), Utc(2024, 2, 28, 0), Utc(2024, 2, 29, 0)},  // leap day
    };
    for (const Case& c : cases) {
        const SimulatedClock clock(c.now, c.offsetMinutes);
        EXPECT_EQ(clock.StartOfToday(), c.startOfDay) << c.offsetMinutes;
        EXPECT_EQ(clock.NextLocalMidnight(), c.nextMidnight) << c.offsetMinutes;
    }
}

TEST(ClockTest, DeviceMidnightAcrossDaylightSavingChanges) {
    // Must stay in scope for all the checks below, because SystemClock works in the zone of the
    // device.
    rw::platform::testing::LocalZone zone(rw::platform::testing::kCentralEurope);
    const SystemClock clock;
    // 29 March 2026 has 23 hours in Central Europe, 25 October 2026 has 25.
    EXPECT_EQ(clock.NextLocalMidnight(Utc(2026, 3, 29, 12)), Utc(2026, 3, 29, 22));
    // This midnight is still in winter time, UTC+1, and the next in summer time, UTC+2: from 23:00
    // to 22:00 UTC are 23 hours. In October 22:00 to 23:00 UTC makes 25. Adding a fixed 24 hours
    // would miss both.
    EXPECT_EQ(clock.StartOfLocalDay(Utc(2026, 3, 29, 12)), Utc(2026, 3, 28, 23));
    EXPECT_EQ(clock.NextLocalMidnight(Utc(2026, 10, 25, 12)), Utc(2026, 10, 25, 23));
    EXPECT_EQ(clock.StartOfLocalDay(Utc(2026, 10, 25, 12)), Utc(2026, 10, 24, 22));
    EXPECT_EQ(clock.UtcOffsetMinutes(Utc(2026, 7, 1, 0)), 120);
}

TEST(ClockTest, ElapsedSinceStaysWithinTheAllowance) {
    const TimePoint start = Utc(2026, 1, 5, 9);
    struct Case {
        const char* name;
        TimePoint since;
        double allowance;
        double expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The result is the smaller of the elapsed time and the allowance, and never below 0. A
    // negative or NaN allowance grants nothing, while an infinite one leaves the 90 s uncapped.
    const Case cases[] = {
        {"within", start - seconds(90), 7200, 90},
        {"capped", start - hours(5), 7200, 7200},
        {"no time", start, 7200, 0},
        {"clock went back", start + hours(3), 7200, 0},
        {"years ahead", start - hours(24 * 365 * 30), 7200, 7200},
        {"negative allowance", start - seconds(90), -5, 0},
        {"NaN allowance", start - seconds(90), nan, 0},
        {"infinite allowance", start - seconds(90), std::numeric_limits<double>::infinity(), 90},
    };
    LogCapture log;
    for (const Case& c : cases) {
        // A new clock for each case, so that a change noticed in one does not affect the next.
        const SimulatedClock clock(start);
        const double elapsed = clock.ElapsedSince(c.since, c.allowance);
        EXPECT_FALSE(std::isnan(elapsed)) << c.name;
        EXPECT_DOUBLE_EQ(elapsed, c.expected) << c.name;
    }
}

TEST(ClockTest, AClockChangeIsLoggedOnceUntilTheClockIsSetAgain) {
    SimulatedClock clock(Utc(2026, 1, 5, 9));
    const TimePoint saved = clock.Now();
    clock.Set(Utc(2026, 1, 1, 9));
    LogCapture log;
    // Advance is the normal passing of time and does not rearm the warning; Set does. The logged
    // 345600 s are the four days from 5 back to 1 January, measured in the first pass.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(clock.ElapsedSince(saved, 600), 0);
        // By the moved clock five days remain, but the wait is capped at the one day allowed.
        EXPECT_EQ(clock.SecondsUntil(saved + hours(24), 24 * 3600.0), 24 * 3600.0);
        clock.Advance(1);
    }
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
    EXPECT_TRUE(log.ContainsSubstring("Device clock went back by 345600 s"));

    // Twenty years ahead is taken as a second change: three calls add one warning, and the elapsed
    // time is still capped at 600.
    clock.Set(Utc(2046, 1, 1, 9));
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(clock.ElapsedSince(saved, 600), 600);
    EXPECT_EQ(log.Count(Log::Level::Warning), 2u);
    EXPECT_TRUE(log.ContainsSubstring("Device clock jumped ahead by"));

    // A long absence within reason is no clock change: capped, but not logged.
    SimulatedClock away(Utc(2026, 1, 5, 9));
    away.Advance(30 * 24 * 3600.0);
    EXPECT_EQ(away.ElapsedSince(Utc(2026, 1, 5, 9), 600), 600);
    EXPECT_EQ(log.Count(Log::Level::Warning), 2u);
}

TEST(ClockTest, SecondsUntilADeadline) {
    const SimulatedClock clock(Utc(2026, 1, 5, 9));
    EXPECT_EQ(clock.SecondsUntil(Utc(2026, 1, 5, 10), 86400), 3600);
    // A deadline that has passed gives 0 rather than a negative wait, and so does a NaN limit.
    EXPECT_EQ(clock.SecondsUntil(Utc(2026, 1, 5, 8), 86400), 0);
    EXPECT_EQ(clock.SecondsUntil(Utc(2026, 1, 5, 10), std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(ClockTest, SimulatedClockIgnoresStepsThatWouldBreakIt) {
    SimulatedClock clock(Utc(2026, 1, 5, 9));
    clock.Advance(-30);
    clock.Advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(clock.Now(), Utc(2026, 1, 5, 9));
    clock.Advance(1.5);
    EXPECT_EQ(clock.Now(), Utc(2026, 1, 5, 9) + milliseconds(1500));
    // Unlike NaN, an infinite step is not ignored: it takes the clock far ahead, to a moment that
    // still compares as later than 2100.
    clock.Advance(std::numeric_limits<double>::infinity());
    EXPECT_GT(clock.Now(), Utc(2100, 1, 1, 0));
}

}  // namespace
