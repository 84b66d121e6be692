#pragma once
#include <chrono>

#include "platform/Clock.h"

namespace rw::platform {

// The device's wall clock and its local time zone.
class SystemClock : public Clock {
public:
    SystemClock();

    TimePoint Now() const override;
    int32_t UtcOffsetMinutes(TimePoint moment) const override;

private:
    // The last reading on both the wall clock and the steady one: when the two part by more than a few
    // seconds between readings, the device clock was set.
    mutable TimePoint lastWall_;
    mutable std::chrono::steady_clock::time_point lastSteady_;
};

}  // namespace rw::platform
