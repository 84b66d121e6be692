#pragma once
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Geometry.h"

namespace rw::platform {

// A physics shape on its object, in the object's local space (`center` offset, scaled and turned with
// the object). Queries and contacts see it while it is active and enabled; its object's `tag` and
// `layer` identify it to them.
class Collider : public Component {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    bool isTrigger = false;

    bool CompareTag(const std::string& tag) const { return gameObject()->CompareTag(tag); }

    // A sphere enclosing the shape, for cheap rejection.
    virtual Sphere WorldBounds() const = 0;
    // A ray (radius 0) or sphere cast; see Geometry for the rules.
    virtual std::optional<CastHit> Cast(const Ray& ray, float radius, float maxDistance) const = 0;
    virtual bool OverlapsSphere(const Sphere& sphere) const = 0;
    virtual bool OverlapsBox(const Box& box) const = 0;
    virtual bool Overlaps(const Collider& other) const = 0;

protected:
    template <typename T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    // For the setters of the fields that size the shape: drops the kept world shape and tells the
    // broad phase, through the transform it watches, to file the collider again.
    void ShapeChanged();
    // The world version of the transform the derived class's kept world shape was worked out for; 0:
    // none kept.
    mutable uint64_t keptVersion_ = 0;

    void OnEnable() final;
    void OnDisable() final;

private:
    Vector3 center_;
};

}  // namespace rw::platform
