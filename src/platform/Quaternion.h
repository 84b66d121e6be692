#pragma once
#include <cmath>

#include "platform/Vector3.h"

namespace rw::platform {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {}; }

    // Rotation of `degrees` about the vertical axis; the battle turns things only this way.
    static Quaternion Yaw(float degrees) { return AngleAxis(degrees, Vector3::up()); }

    static Quaternion AngleAxis(float degrees, const Vector3& axis) {
        float half = degrees * 0.5f * kDegToRad;
        Vector3 n = axis.normalized();
        float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }

    // Yaw, pitch, roll in degrees applied as Z, then X, then Y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) * AngleAxis(zDeg, Vector3::forward());
    }

    // Rotation whose forward (+z) axis points along `direction`, kept upright.
    static Quaternion LookRotation(const Vector3& direction) {
        if (direction.x == 0 && direction.z == 0) return identity();
        float yaw = std::atan2(direction.x, direction.z) / kDegToRad;
        float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
        float pitch = -std::atan2(direction.y, flat) / kDegToRad;
        return Euler(pitch, yaw, 0);
    }

    // Angle about the vertical axis in degrees, in (-180, 180].
    float YawDegrees() const {
        Vector3 f = *this * Vector3::forward();
        return std::atan2(f.x, f.z) / kDegToRad;
    }

    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    Vector3 operator*(const Vector3& v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.f;
        return v + t * w + Vector3::Cross(u, t);
    }

    Quaternion Inverse() const { return {-x, -y, -z, w}; }

    static constexpr float kDegToRad = 3.14159265358979f / 180.f;
};

}  // namespace rw::platform
