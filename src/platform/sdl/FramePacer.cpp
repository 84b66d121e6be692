/*
 * Turns a target rate into a frame length and times frames against one shared timestamp: Measure
 * moves it at the start of a frame, and Remaining, asked after the work, only reads it.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

#include "platform/Time.h"

namespace rw::platform::sdl {

FramePacer::FramePacer(int targetFrameRate)
    : frameLength_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / static_cast<double>(std::clamp(targetFrameRate, 1, 1000))))) {}

float FramePacer::Measure(Clock::time_point now) {
    if (!started_) {
        started_ = true;
        previous_ = now;
        // With no earlier call to measure from, the first step is one nominal frame.
        return std::chrono::duration<float>(frameLength_).count();
    }
    const float seconds = std::chrono::duration<float>(now - previous_).count();
    previous_ = now;
    return std::clamp(seconds, 0.f, Time::maximumDeltaTime);
}

FramePacer::Clock::duration FramePacer::Remaining(Clock::time_point now) const {
    const Clock::duration elapsed = now - previous_;
    return elapsed >= frameLength_ ? Clock::duration::zero() : frameLength_ - elapsed;
}

}  // namespace rw::platform::sdl
