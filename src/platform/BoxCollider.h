#pragma once
#include "platform/Collider.h"

namespace rw::platform {

// A box of `size` along the object's own axes, oriented with the object.
class BoxCollider : public Collider {
public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);

    Box WorldBox() const;

    Sphere WorldBounds() const override;
    std::optional<CastHit> Cast(const Ray& ray, float castRadius, float maxDistance) const override;
    bool OverlapsSphere(const Sphere& sphere) const override;
    bool OverlapsBox(const Box& box) const override;
    bool Overlaps(const Collider& other) const override { return other.OverlapsBox(WorldBox()); }

private:
    Vector3 size_ = Vector3::one();
    // The world box and its enclosing sphere, kept while the transform's version stays the one in keptVersion_.
    mutable Box keptBox_;
    mutable Sphere keptBounds_;
};

}  // namespace rw::platform
