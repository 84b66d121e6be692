#pragma once
#include <chrono>

namespace rw::platform::sdl {

// Measures the real step between frames and holds frames to the target rate when the display does
// not pace them itself (no vsync, or a window that is hidden).
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int targetFrameRate);

    // The real seconds since the previous call, capped at Time::maximumDeltaTime so that a stall (a
    // dragged window, a debugger) does not move the game by seconds in one step.
    float Measure(Clock::time_point now);
    // How long to wait before the next frame may start.
    Clock::duration Remaining(Clock::time_point now) const;
    Clock::duration FrameLength() const { return frameLength_; }

private:
    Clock::duration frameLength_;
    Clock::time_point previous_{};
    bool started_ = false;
};

}  // namespace rw::platform::sdl
