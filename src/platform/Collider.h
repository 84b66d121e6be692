#pragma once
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "platform/Component.h"
#include "platform/Geometry.h"

namespace rw::platform {

// A physics shape on its object, in the object's local space (`center` offset, scaled and turned with
// the object). Queries and contacts see it while it is active and enabled; its object's `tag` and
// `layer` identify it to them.
class Collider : public Component {
public:
    Vector3 center;
    bool isTrigger = false;

    bool CompareTag(const std::string& tag) const { return gameObject()->CompareTag(tag); }

    // A sphere enclosing the shape, for cheap rejection.
    virtual Sphere WorldBounds() const = 0;
    // A ray (radius 0) or sphere cast; see Geometry for the rules.
    virtual std::optional<CastHit> Cast(const Ray& ray, float radius, float maxDistance) const = 0;
    virtual bool OverlapsSphere(const Sphere& sphere) const = 0;
    virtual bool OverlapsBox(const Box& box) const = 0;
    virtual bool Overlaps(const Collider& other) const = 0;
    // The bytes of the fields besides `center` that size the shape, so that a change to them is seen
    // without asking the shape again.
    virtual std::span<const std::byte> ShapeBytes() const = 0;

protected:
    // Whether a kept world shape is still the one the current fields give; compares bits so that no
    // change, however small, is missed.
    template <typename T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }

    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace rw::platform
