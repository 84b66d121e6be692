#include "platform/BoxCollider.h"

#include <cmath>

#include "platform/Transform.h"

namespace rw::platform {

Box BoxCollider::WorldBox() const {
    const uint64_t version = transform().worldVersion();
    if (kept_.version == version && SameBits(kept_.center, center) && SameBits(kept_.size, size)) return kept_.box;
    Vector3 s = transform().lossyScale();
    Vector3 half{std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)};
    const Box box{transform().TransformPoint(center), half * 0.5f, transform().rotation()};
    kept_ = {version, center, size, box, {box.center, box.halfExtents.magnitude()}};
    return kept_.box;
}

Sphere BoxCollider::WorldBounds() const {
    WorldBox();
    return kept_.bounds;
}

std::optional<CastHit> BoxCollider::Cast(const Ray& ray, float castRadius, float maxDistance) const {
    return Geometry::Cast(ray, castRadius, maxDistance, WorldBox());
}

bool BoxCollider::OverlapsSphere(const Sphere& sphere) const { return Geometry::Overlap(sphere, WorldBox()); }

bool BoxCollider::OverlapsBox(const Box& box) const { return Geometry::Overlap(box, WorldBox()); }

}  // namespace rw::platform
