#pragma once
#include <cstdint>

namespace rw::platform {

// The engine's quality switches that the game's graphics levels set and the renderer and the frame loop
// read. Process-wide, as the frame rate and the shadows are; tests that change them call Reset().
struct QualitySettings {
    enum class ShadowQuality { Disable, HardOnly };

    static inline ShadowQuality shadows = ShadowQuality::HardOnly;
    // Frames per second the front end aims at; 0 leaves its own setting.
    static inline int32_t targetFrameRate = 0;

    static void Reset() {
        shadows = ShadowQuality::HardOnly;
        targetFrameRate = 0;
    }
};

}  // namespace rw::platform
