/*
 * Float pair with by-value arithmetic; the compound assignments and Lerp are built on the basic
 * operators, so a change to those carries through.
 */
#pragma once
#include <cmath>

namespace rw::platform {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    // Exact per-component comparison without tolerance; a NaN component makes a vector unequal
    // even to itself.
    constexpr bool operator==(const Vector2& o) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // `t` is not clamped: from x 2 to 6, 1.5 gives 2 + 4 * 1.5 = 8.
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
};

}  // namespace rw::platform
