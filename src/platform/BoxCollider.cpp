/*
 * Keeps a box's shape in world space and answers casts and overlaps from it. Those queries go
 * through WorldBox, which works the shape out again only when the transform's version differs or
 * ShapeChanged has cleared the kept one.
 */
#include "platform/BoxCollider.h"

#include <cmath>

#include "platform/Transform.h"

namespace rw::platform {

void BoxCollider::SetSize(const Vector3& size) {
    if (SameBits(size, size_)) return;
    size_ = size;
    ShapeChanged();
}

Box BoxCollider::WorldBox() const {
    const uint64_t version = transform().worldVersion();
    if (keptVersion_ == version) return keptBox_;
    Vector3 s = transform().lossyScale();
    Vector3 half{std::fabs(size_.x * s.x), std::fabs(size_.y * s.y), std::fabs(size_.z * s.z)};
    // half still holds full lengths here: size 2 at scale -3 gives 6, then a half extent of 3.
    keptBox_ = {transform().TransformPoint(center()), half * 0.5f, transform().rotation()};
    keptBounds_ = {keptBox_.center, keptBox_.halfExtents.magnitude()};
    keptVersion_ = version;
    return keptBox_;
}

Sphere BoxCollider::WorldBounds() const {
    // Called to refresh keptBounds_; its result is not needed.
    WorldBox();
    return keptBounds_;
}

std::optional<CastHit> BoxCollider::Cast(const Ray& ray, float castRadius, float maxDistance) const {
    return Geometry::Cast(ray, castRadius, maxDistance, WorldBox());
}

bool BoxCollider::OverlapsSphere(const Sphere& sphere) const { return Geometry::Overlap(sphere, WorldBox()); }

bool BoxCollider::OverlapsBox(const Box& box) const { return Geometry::Overlap(box, WorldBox()); }

}  // namespace rw::platform
