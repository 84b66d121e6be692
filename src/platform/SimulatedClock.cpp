/*
 * Keeps a moment that moves only on request: Advance lets time run on silently, while Set jumps
 * and reports the jump through ClockWasSet().
 */
#include "platform/SimulatedClock.h"

#include <algorithm>
#include <cmath>

namespace rw::platform {

Clock::TimePoint SimulatedClock::DefaultStart() {
    using namespace std::chrono;
    return sys_days(year(2026) / January / 5) + hours(9);
}

SimulatedClock::SimulatedClock(TimePoint start, int32_t utcOffsetMinutes)
    : now_(start), offsetMinutes_(utcOffsetMinutes) {}

void SimulatedClock::Advance(double seconds) {
    if (std::isnan(seconds) || seconds <= 0) return;
    // Far beyond any absence the game counts, and still inside the clock's range.
    constexpr double kLongestStep = 100.0 * 366 * 24 * 3600;
    // An infinite step also ends up here as 100 * 366 days, which the conversion to whole clock
    // ticks can hold.
    seconds = std::min(seconds, kLongestStep);
    now_ += std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(seconds));
}

void SimulatedClock::Set(TimePoint moment) {
    now_ = moment;
    ClockWasSet();
}

}  // namespace rw::platform
