#include "platform/Physics.h"

#include "platform/Collider.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"

namespace rw::platform {

namespace {

const std::vector<Collider*>& LiveColliders() { return SceneRegistry<Collider>::Items(Scene::Current()); }

// A collider whose object is being destroyed is gone already for the game, though freed only at the
// end of the frame.
bool TakesPart(const Collider* c, uint32_t layerMask) {
    if (c->IsDestroyed()) return false;
    return (Physics::LayerBit(c->gameObject()->layer) & layerMask) != 0;
}

}  // namespace

uint32_t Physics::LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      RaycastHit* hit) {
    return SphereCast(origin, 0, direction, maxDistance, layerMask, hit);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                         uint32_t layerMask, RaycastHit* hit) {
    Ray ray{origin, direction.normalized()};
    if (ray.direction == Vector3::zero()) return false;
    RaycastHit best;
    best.distance = maxDistance;
    for (Collider* c : LiveColliders()) {
        if (!TakesPart(c, layerMask)) continue;
        auto h = c->Cast(ray, radius, best.distance);
        if (!h || (best.collider && h->distance >= best.distance)) continue;
        best = RaycastHit{c, h->point, h->normal, h->distance};
    }
    if (best.collider && hit) *hit = best;
    return best.collider != nullptr;
}

size_t Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask, std::vector<Collider*>& out) {
    out.clear();
    Sphere sphere{center, radius};
    for (Collider* c : LiveColliders()) {
        if (TakesPart(c, layerMask) && c->OverlapsSphere(sphere)) out.push_back(c);
    }
    return out.size();
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, layerMask, out);
    return out;
}

}  // namespace rw::platform
