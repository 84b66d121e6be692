/*
 * Works out local days and keeps elapsed and remaining times within their limits. The day
 * functions shift a moment by the UTC offset, cut it to a date and turn that date's midnight back
 * into a moment. ElapsedSince and SecondsUntil both measure against Now() and share the flag for a
 * clock that went back, so one warning serves both until ClockWasSet clears it.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"

namespace rw::platform {
namespace {
using namespace std::chrono;

// A local wall-clock time on the day grid (midnight = a whole number of days) back to the moment it names.
// The offset is taken at the moment itself, which differs from the first guess only across a change of
// daylight saving time.
Clock::TimePoint FromLocalWall(const Clock& clock, sys_seconds wall) {
    // Reads the wall time as if it were UTC, so near a change the offset may come from the wrong
    // side; the next line looks it up again at the guess.
    const sys_seconds guess = wall - minutes(clock.UtcOffsetMinutes(wall));
    return wall - minutes(clock.UtcOffsetMinutes(guess));
}

sys_days LocalDate(const Clock& clock, Clock::TimePoint moment) {
    const sys_seconds whole = floor<seconds>(moment);
    return floor<days>(whole + minutes(clock.UtcOffsetMinutes(whole)));
}

// NaN needs its own test, since NaN < 0 is false.
double Sanitised(double seconds) { return std::isnan(seconds) || seconds < 0 ? 0 : seconds; }

std::string WholeSeconds(double seconds) { return std::to_string(static_cast<int64_t>(std::llround(seconds))); }
}  // namespace

Clock::TimePoint Clock::StartOfLocalDay(TimePoint moment) const {
    return FromLocalWall(*this, LocalDate(*this, moment));
}

Clock::TimePoint Clock::NextLocalMidnight(TimePoint moment) const {
    // Steps the date, not the moment, by a day; adding 24 hours to a moment would miss midnight
    // when the offset changes that day.
    return FromLocalWall(*this, LocalDate(*this, moment) + days(1));
}

double Clock::ElapsedSince(TimePoint since, double allowanceSeconds) const {
    const double allowance = Sanitised(allowanceSeconds);
    const double elapsed = duration<double>(Now() - since).count();
    if (elapsed < 0) {
        if (!loggedBackwards_) {
            loggedBackwards_ = true;
            Log::Warning("Device clock went back by " + WholeSeconds(-elapsed) +
                         " s; the time before it counts as none");
        }
        return 0;
    }
    if (elapsed > duration<double>(kLongestPlausibleAbsence).count() && !loggedAhead_) {
        loggedAhead_ = true;
        Log::Warning("Device clock jumped ahead by " + WholeSeconds(elapsed) + " s; counting at most " +
                     WholeSeconds(allowance) + " s of it");
    }
    // The warning above does not alter the result: 5000 s against an allowance of 3600 gives 3600,
    // logged or not.
    return std::isnan(elapsed) ? 0 : std::min(elapsed, allowance);
}

double Clock::SecondsUntil(TimePoint deadline, double longestSeconds) const {
    const double longest = Sanitised(longestSeconds);
    const double remaining = duration<double>(deadline - Now()).count();
    if (std::isnan(remaining) || remaining <= 0) return 0;
    if (remaining > longest) {
        if (!loggedBackwards_) {
            loggedBackwards_ = true;
            Log::Warning("Device clock went back: a countdown had " + WholeSeconds(remaining) + " s left of at most " +
                         WholeSeconds(longest) + " s");
        }
        return longest;
    }
    return remaining;
}

void Clock::ClockWasSet() const { loggedBackwards_ = loggedAhead_ = false; }

}  // namespace rw::platform
