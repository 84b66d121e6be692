#pragma once
#include <cstdint>

#include "platform/Clock.h"

namespace rw::platform {

// A clock that stands still until told: tests and the simulator move it, so that away time, daily resets
// and cooldowns replay exactly. Its local calendar has one fixed offset from UTC.
class SimulatedClock : public Clock {
public:
    // Monday 5 January 2026, 09:00 UTC: a fixed start, so that runs on a new simulated clock are repeatable.
    static TimePoint DefaultStart();

    explicit SimulatedClock(TimePoint start = DefaultStart(), int32_t utcOffsetMinutes = 0);

    TimePoint Now() const override { return now_; }
    int32_t UtcOffsetMinutes(TimePoint) const override { return offsetMinutes_; }

    // Time running on: a negative or NaN step is ignored.
    void Advance(double seconds);
    // The device clock set to another time, which may lie in the past.
    void Set(TimePoint moment);
    void SetUtcOffsetMinutes(int32_t minutes) { offsetMinutes_ = minutes; }

private:
    TimePoint now_;
    int32_t offsetMinutes_;
};

}  // namespace rw::platform
