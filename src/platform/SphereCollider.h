#pragma once
#include "platform/Collider.h"

namespace rw::platform {

// A sphere; the largest axis of the object's scale scales its radius.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    Sphere WorldSphere() const;

    Sphere WorldBounds() const override { return WorldSphere(); }
    std::optional<CastHit> Cast(const Ray& ray, float castRadius, float maxDistance) const override;
    bool OverlapsSphere(const Sphere& sphere) const override;
    bool OverlapsBox(const Box& box) const override;
    bool Overlaps(const Collider& other) const override { return other.OverlapsSphere(WorldSphere()); }

private:
    float radius_ = 0.5f;
    // The world sphere, kept while the transform's version stays the one in keptVersion_.
    mutable Sphere kept_;
};

}  // namespace rw::platform
