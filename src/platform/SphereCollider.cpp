/*
 * Answers casts and overlap tests by handing a world-space sphere to Geometry. That sphere is
 * worked out from the transform on demand and reused until the transform's version changes.
 */
#include "platform/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"

namespace rw::platform {

void SphereCollider::SetRadius(float radius) {
    // The transform's version says nothing about the radius, so a real change has to be announced
    // through ShapeChanged().
    if (SameBits(radius, radius_)) return;
    radius_ = radius;
    ShapeChanged();
}

Sphere SphereCollider::WorldSphere() const {
    const uint64_t version = transform().worldVersion();
    if (keptVersion_ == version) return kept_;
    Vector3 s = transform().lossyScale();
    // Mirrored axes count by their size: scale (1, -3, 2) turns radius 0.5 into 1.5.
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    kept_ = {transform().TransformPoint(center()), radius_ * scale};
    keptVersion_ = version;
    return kept_;
}

std::optional<CastHit> SphereCollider::Cast(const Ray& ray, float castRadius, float maxDistance) const {
    return Geometry::Cast(ray, castRadius, maxDistance, WorldSphere());
}

bool SphereCollider::OverlapsSphere(const Sphere& sphere) const { return Geometry::Overlap(sphere, WorldSphere()); }

bool SphereCollider::OverlapsBox(const Box& box) const { return Geometry::Overlap(WorldSphere(), box); }

}  // namespace rw::platform
