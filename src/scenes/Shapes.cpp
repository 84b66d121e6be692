/*
 * Computes outlines as lists of points, placing corners by angle and radius through one helper;
 * Body maps a shape name to such an outline.
 */
#include "scenes/Shapes.h"

#include <cmath>

namespace rw {
namespace {
using platform::Vector2;

constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr int32_t kCircleCorners = 24;

// Sine gives x and cosine gives y, so 0 degrees points up, 90 points right and angles run
// clockwise.
Vector2 AtAngle(float degrees, float radius) {
    return {radius * std::sin(degrees * kDegToRad), radius * std::cos(degrees * kDegToRad)};
}
}  // namespace

std::vector<Vector2> Shapes::Regular(int32_t corners, float radius, float firstCornerDegrees) {
    std::vector<Vector2> points;
    for (int32_t i = 0; i < corners; ++i) {
        // Four corners from 45 degrees fall at 45, 135, 225 and 315. The first is not repeated to
        // close the outline.
        points.push_back(
            AtAngle(firstCornerDegrees + 360.f * static_cast<float>(i) / static_cast<float>(corners), radius));
    }
    return points;
}

std::vector<Vector2> Shapes::Star(int32_t points, float outerRadius, float innerRadius) {
    std::vector<Vector2> outline;
    // Five points make ten corners 36 degrees apart, the even ones on the outer radius.
    for (int32_t i = 0; i < points * 2; ++i) {
        outline.push_back(AtAngle(180.f * static_cast<float>(i) / static_cast<float>(points),
                                  i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

std::vector<Vector2> Shapes::Arc(float radius, float fromDegrees, float toDegrees, int32_t segments) {
    std::vector<Vector2> points;
    // Both ends are included, so 4 segments give 5 points; segments must be at least 1 for the
    // division below.
    for (int32_t i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(AtAngle(fromDegrees + (toDegrees - fromDegrees) * t, radius));
    }
    return points;
}

std::vector<Vector2> Shapes::Body(std::string_view shape, float size) {
    const float r = size * 0.5f;
    if (shape == "Triangle") return Regular(3, r * 1.15f);  // a point leads the way
    // Turned by 45 degrees to lie flat: size 1 gives a radius of 0.55 and sides of about 0.78.
    if (shape == "Square") return Regular(4, r * 1.1f, 45);
    if (shape == "Diamond") return {{0, r * 1.2f}, {r * 0.7f, 0}, {0, -r * 0.9f}, {-r * 0.7f, 0}};
    if (shape == "Pentagon") return Regular(5, r);
    if (shape == "Hexagon") return Regular(6, r, 30);
    return Regular(kCircleCorners, r);
}

}  // namespace rw
