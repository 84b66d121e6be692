#pragma once
#include "platform/Collider.h"

namespace rw::platform {

// A sphere; the largest axis of the object's scale scales its radius.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Sphere WorldSphere() const;

    Sphere WorldBounds() const override { return WorldSphere(); }
    std::optional<CastHit> Cast(const Ray& ray, float castRadius, float maxDistance) const override;
    bool OverlapsSphere(const Sphere& sphere) const override;
    bool OverlapsBox(const Box& box) const override;
    bool Overlaps(const Collider& other) const override { return other.OverlapsSphere(WorldSphere()); }
    std::span<const std::byte> ShapeBytes() const override { return std::as_bytes(std::span(&radius, 1)); }

private:
    // The world sphere, kept while the transform's version, the centre and the radius stay the same.
    struct Kept {
        uint64_t version = 0;
        Vector3 center;
        float radius = 0;
        Sphere sphere;
    };
    mutable Kept kept_;
};

}  // namespace rw::platform
