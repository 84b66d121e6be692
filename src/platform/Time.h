#pragma once
#include <cstdint>

namespace rw::platform {

// The frame clock. The running scene writes it at the start of every frame; the game reads it.
// Game time is kept in double so that simulated days stay exact to the millisecond.
struct Time {
    static inline float deltaTime = 0;  // scaled by timeScale
    static inline float unscaledDeltaTime = 0;
    static inline double time = 0;  // scaled seconds since the scene started
    static inline double unscaledTime = 0;
    static inline float timeScale = 1;
    static inline int64_t frameCount = 0;
    static inline float fixedStep = 1.f / 60.f;   // real seconds per headless frame
    static inline float maximumDeltaTime = 0.1f;  // cap on a measured windowed step

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        time = unscaledTime = 0;
        timeScale = 1;
        frameCount = 0;
    }
};

}  // namespace rw::platform
