#include "platform/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"

namespace rw::platform {

Sphere SphereCollider::WorldSphere() const {
    const uint64_t version = transform().worldVersion();
    if (kept_.version == version && SameBits(kept_.center, center) && SameBits(kept_.radius, radius)) {
        return kept_.sphere;
    }
    Vector3 s = transform().lossyScale();
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    kept_ = {version, center, radius, {transform().TransformPoint(center), radius * scale}};
    return kept_.sphere;
}

std::optional<CastHit> SphereCollider::Cast(const Ray& ray, float castRadius, float maxDistance) const {
    return Geometry::Cast(ray, castRadius, maxDistance, WorldSphere());
}

bool SphereCollider::OverlapsSphere(const Sphere& sphere) const { return Geometry::Overlap(sphere, WorldSphere()); }

bool SphereCollider::OverlapsBox(const Box& box) const { return Geometry::Overlap(WorldSphere(), box); }

}  // namespace rw::platform
