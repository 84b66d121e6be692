/*
 * Computes the scale and bars that centre the reference canvas in an output of any size.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace rw::platform::sdl {

// An output of 1440 by 1920 gives scale min(1.33, 1) = 1 and offsetX (1440 - 1080) / 2 = 180.
// Sizes below 1 count as 1, which keeps the scale above zero for ToReference to divide by.
Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
    const float w = static_cast<float>(std::max(outputWidth, 1));
    const float h = static_cast<float>(std::max(outputHeight, 1));
    Letterbox box;
    box.scale = std::min(w / kReferenceWidth, h / kReferenceHeight);
    box.offsetX = (w - kReferenceWidth * box.scale) * 0.5f;
    box.offsetY = (h - kReferenceHeight * box.scale) * 0.5f;
    return box;
}

}  // namespace rw::platform::sdl
