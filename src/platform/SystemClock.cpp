/*
 * Reads the wall clock and, on each reading, compares its progress with the steady clock's to
 * notice that the device time was changed.
 */
#include "platform/SystemClock.h"

#include <cmath>
#include <ctime>

namespace rw::platform {
namespace {
constexpr double kSetThresholdSeconds = 5;
}

SystemClock::SystemClock()
    : lastWall_(std::chrono::system_clock::now()), lastSteady_(std::chrono::steady_clock::now()) {}

Clock::TimePoint SystemClock::Now() const {
    const TimePoint wall = std::chrono::system_clock::now();
    const auto steady = std::chrono::steady_clock::now();
    // If the wall clock moved 3610 s while the steady one moved 10 s, the drift is 3600 s; setting
    // the clock back gives a negative drift, hence the abs below.
    const double drift = std::chrono::duration<double>(wall - lastWall_).count() -
                         std::chrono::duration<double>(steady - lastSteady_).count();
    if (std::abs(drift) > kSetThresholdSeconds) ClockWasSet();
    lastWall_ = wall;
    lastSteady_ = steady;
    return wall;
}

int32_t SystemClock::UtcOffsetMinutes(TimePoint moment) const {
    const std::time_t time = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    if (!localtime_r(&time, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC: 19800 becomes 330.
    return static_cast<int32_t>(local.tm_gmtoff / 60);
}

}  // namespace rw::platform
