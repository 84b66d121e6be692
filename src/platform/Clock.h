#pragma once
#include <chrono>
#include <cstdint>

namespace rw::platform {

// The wall clock and the local calendar, for everything that counts real time: away time, daily resets,
// cooldowns that run while the game is closed. Every such countdown goes through ElapsedSince or
// SecondsUntil, so that a device clock set backwards or years ahead can never pay more than the countdown's
// allowance, nor a negative or NaN amount.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // An absence longer than this is taken for a device clock set ahead, not for a player who was away.
    static constexpr std::chrono::hours kLongestPlausibleAbsence{24 * 366};

    virtual ~Clock() = default;

    virtual TimePoint Now() const = 0;
    // Whole minutes east of UTC that the local calendar has at that moment (daylight saving included).
    virtual int32_t UtcOffsetMinutes(TimePoint moment) const = 0;

    // The local midnight that begins the day of `moment`.
    TimePoint StartOfLocalDay(TimePoint moment) const;
    // The local midnight that begins the day after the day of `moment` (23, 24 or 25 hours on).
    TimePoint NextLocalMidnight(TimePoint moment) const;
    TimePoint StartOfToday() const { return StartOfLocalDay(Now()); }
    TimePoint NextLocalMidnight() const { return NextLocalMidnight(Now()); }

    // Seconds from `since` until now, within [0, allowanceSeconds]. A moment in the future (the clock went
    // backwards) counts as no time at all; a negative or NaN allowance as 0. A clock change is logged once.
    double ElapsedSince(TimePoint since, double allowanceSeconds) const;
    // Seconds from now until `deadline`, within [0, longestSeconds]; a deadline further away than
    // `longestSeconds` was set by a clock that has gone back since, and it is logged once.
    double SecondsUntil(TimePoint deadline, double longestSeconds) const;

protected:
    // The implementation's wall clock was set (not merely running on): the next jump is a new change and
    // is logged again.
    void ClockWasSet() const;

private:
    mutable bool loggedBackwards_ = false;
    mutable bool loggedAhead_ = false;
};

}  // namespace rw::platform
