#pragma once
#include <algorithm>

#include "platform/Vector2.h"

namespace rw::platform {

// An axis-aligned rectangle in canvas pixels: (x, y) is the top-left corner, y grows downwards.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool operator==(const Rect& o) const = default;

    // Edges count as inside on the top/left and outside on the bottom/right, so that two
    // touching rectangles never both contain a point.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    // The overlap of two rectangles; an empty rectangle (zero size) when they do not overlap.
    static constexpr Rect Intersect(const Rect& a, const Rect& b) {
        const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
        const float right = std::min(a.xMax(), b.xMax()), bottom = std::min(a.yMax(), b.yMax());
        return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
    }
};

// Per-axis access for code written once for both axes: 0 = x (horizontal), 1 = y (vertical).
constexpr float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
constexpr void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace rw::platform
