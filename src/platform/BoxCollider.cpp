#include "platform/BoxCollider.h"

#include <cmath>

#include "platform/Transform.h"

namespace rw::platform {

Box BoxCollider::WorldBox() const {
    Vector3 s = transform().lossyScale();
    Vector3 half{std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)};
    return {transform().TransformPoint(center), half * 0.5f, transform().rotation()};
}

Sphere BoxCollider::WorldBounds() const {
    Box box = WorldBox();
    return {box.center, box.halfExtents.magnitude()};
}

std::optional<CastHit> BoxCollider::Cast(const Ray& ray, float castRadius, float maxDistance) const {
    return Geometry::Cast(ray, castRadius, maxDistance, WorldBox());
}

bool BoxCollider::OverlapsSphere(const Sphere& sphere) const { return Geometry::Overlap(sphere, WorldBox()); }

bool BoxCollider::OverlapsBox(const Box& box) const { return Geometry::Overlap(box, WorldBox()); }

}  // namespace rw::platform
