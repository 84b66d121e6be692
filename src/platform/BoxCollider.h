#pragma once
#include "platform/Collider.h"

namespace rw::platform {

// A box of `size` along the object's own axes, oriented with the object.
class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::one();

    Box WorldBox() const;

    Sphere WorldBounds() const override;
    std::optional<CastHit> Cast(const Ray& ray, float castRadius, float maxDistance) const override;
    bool OverlapsSphere(const Sphere& sphere) const override;
    bool OverlapsBox(const Box& box) const override;
    bool Overlaps(const Collider& other) const override { return other.OverlapsBox(WorldBox()); }
    std::span<const std::byte> ShapeBytes() const override { return std::as_bytes(std::span(&size, 1)); }

private:
    // The world box and its enclosing sphere, kept while the transform's version, the centre and the size stay the
    // same.
    struct Kept {
        uint64_t version = 0;
        Vector3 center;
        Vector3 size;
        Box box;
        Sphere bounds;  // enclosing the box
    };
    mutable Kept kept_;
};

}  // namespace rw::platform
