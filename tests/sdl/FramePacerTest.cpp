/*
 * Checks how the pacer measures frame steps and how much waiting it leaves, using made-up time
 * points so that nothing really sleeps.
 */
#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include "platform/Time.h"

using namespace rw::platform;
using namespace rw::platform::sdl;
using namespace std::chrono_literals;

namespace {

TEST(FramePacer, MeasuresTheRealStepAndCapsAStall) {
    FramePacer pacer(60);
    const auto t0 = FramePacer::Clock::time_point{} + 1h;
    EXPECT_NEAR(pacer.Measure(t0), 1.f / 60, 1e-6f);  // the first frame has no previous one
    EXPECT_NEAR(pacer.Measure(t0 + 20ms), 0.02f, 1e-6f);
    EXPECT_FLOAT_EQ(pacer.Measure(t0 + 20ms + 3s), Time::maximumDeltaTime);
    // The same instant again gives zero: the time cut off the stall is dropped, not carried into
    // later frames.
    EXPECT_FLOAT_EQ(pacer.Measure(t0 + 20ms + 3s), 0);
}

TEST(FramePacer, WaitsOnlyForWhatIsLeftOfTheFrame) {
    FramePacer pacer(50);
    const auto t0 = FramePacer::Clock::time_point{} + 1h;
    pacer.Measure(t0);
    // At 50 frames a second a frame lasts 20 ms, so 5 ms of work leaves 15. After 25 ms the result
    // is zero, not -5.
    EXPECT_EQ(pacer.Remaining(t0 + 5ms), 15ms);
    EXPECT_EQ(pacer.Remaining(t0 + 25ms), FramePacer::Clock::duration::zero());
}

TEST(FramePacer, AnUnusableRateIsHeldToSaneBounds) {
    EXPECT_EQ(FramePacer(0).FrameLength(), 1s);
    EXPECT_EQ(FramePacer(100000).FrameLength(), 1ms);
}

}  // namespace
