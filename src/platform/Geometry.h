#pragma once
#include <optional>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace rw::platform {

// A half-line; `direction` has unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction;
};

struct Sphere {
    Vector3 center;
    float radius = 0;
};

// An oriented box: `halfExtents` along the axes of `rotation`.
struct Box {
    Vector3 center;
    Vector3 halfExtents;
    Quaternion rotation;
};

// Where a cast first touches a shape: `distance` along the ray, the contact `point` on the shape's
// surface and the surface `normal` there.
struct CastHit {
    float distance = 0;
    Vector3 point;
    Vector3 normal;
};

// Exact intersection tests of the physics shapes. A cast of radius 0 is a ray. Casts that start
// inside or touching a shape ignore it, as the game's projectiles expect of their own start point.
class Geometry {
public:
    static std::optional<CastHit> Cast(const Ray& ray, float radius, float maxDistance, const Sphere& target);
    static std::optional<CastHit> Cast(const Ray& ray, float radius, float maxDistance, const Box& target);

    // Touching counts as overlapping.
    static bool Overlap(const Sphere& a, const Sphere& b);
    static bool Overlap(const Sphere& a, const Box& b);
    static bool Overlap(const Box& a, const Box& b);
};

}  // namespace rw::platform
