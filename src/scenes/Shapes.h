#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Vector2.h"

namespace rw {

// Outlines of the flat shapes the battle draws, in local units: +y is forward (up the screen for an
// unturned object) and an angle a points along (sin a, cos a), as on the spawn arc.
class Shapes {
public:
    // A regular polygon with a corner at `firstCornerDegrees`.
    static std::vector<platform::Vector2> Regular(int32_t corners, float radius, float firstCornerDegrees = 0);
    // A star outline (not convex: draw it unfilled).
    static std::vector<platform::Vector2> Star(int32_t points, float outerRadius, float innerRadius);
    // An open arc from `fromDegrees` to `toDegrees`.
    static std::vector<platform::Vector2> Arc(float radius, float fromDegrees, float toDegrees, int32_t segments);
    // The body of an enemy look: "Circle", "Triangle", "Square", "Diamond", "Pentagon" or "Hexagon", `size`
    // across; an unknown name gives a circle.
    static std::vector<platform::Vector2> Body(std::string_view shape, float size);
};

}  // namespace rw
