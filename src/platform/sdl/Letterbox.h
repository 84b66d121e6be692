#pragma once
#include "platform/Vector2.h"

namespace rw::platform::sdl {

// Fits the portrait reference canvas into the drawable area, centred, with bars on the long sides.
// Both the UI and the world camera draw into the same fitted area.
struct Letterbox {
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    float scale = 1;    // output pixels per reference pixel
    float offsetX = 0;  // output pixels left of the fitted area
    float offsetY = 0;  // output pixels above it

    static Letterbox Fit(int outputWidth, int outputHeight);

    Vector2 ToOutput(Vector2 reference) const { return {offsetX + reference.x * scale, offsetY + reference.y * scale}; }
    Vector2 ToReference(Vector2 output) const { return {(output.x - offsetX) / scale, (output.y - offsetY) / scale}; }
    float Width() const { return kReferenceWidth * scale; }
    float Height() const { return kReferenceHeight * scale; }
};

}  // namespace rw::platform::sdl
