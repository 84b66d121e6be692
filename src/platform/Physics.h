#pragma once
#include <cstdint>
#include <vector>

#include "platform/Vector3.h"

namespace rw::platform {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

// Queries over the live colliders of the current scene. A collider takes part when the bit of its
// object's layer is set in `layerMask`; triggers are included. Casts find the nearest collider and
// ignore the ones they start in or touching; ties go to the collider enabled first.
class Physics {
public:
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    // The mask bit of a layer; no bit for layers outside 0..31.
    static uint32_t LayerBit(int layer);

    // `hit` may be null when only the yes/no matters.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                        RaycastHit* hit);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                           uint32_t layerMask, RaycastHit* hit);
    // Replaces the contents of `out` (so a kept vector does not allocate) and returns the count.
    static size_t OverlapSphere(const Vector3& center, float radius, uint32_t layerMask, std::vector<Collider*>& out);
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, uint32_t layerMask);
};

}  // namespace rw::platform
