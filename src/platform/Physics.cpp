#include "platform/Physics.h"

#include <algorithm>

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

// A collider is tested exactly only when the query can reach its enclosing sphere at all. The margin is
// generous so that rounding never drops a hit the exact test finds; a value that is not a number keeps
// the collider, as the exact test decides those.
float Margin(float reach, float along) { return 1e-3f * (reach + std::fabs(along) + 1); }

bool CastCanReach(const Ray& ray, float radius, float maxDistance, const Sphere& bounds) {
    const Vector3 toCenter = bounds.center - ray.origin;
    const float along = std::min(std::max(Vector3::Dot(toCenter, ray.direction), 0.f), maxDistance);
    const Vector3 closest = ray.origin + ray.direction * along;
    const float reach = bounds.radius + radius;
    const float limit = reach + Margin(reach, along);
    return !((bounds.center - closest).sqrMagnitude() > limit * limit);
}

bool OverlapCanReach(const Sphere& sphere, const Sphere& bounds) {
    const float reach = bounds.radius + sphere.radius;
    const float limit = reach + Margin(reach, 0);
    return !((bounds.center - sphere.center).sqrMagnitude() > limit * limit);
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
        if (!TakesPart(c, layerMask) || !CastCanReach(ray, radius, best.distance, c->WorldBounds())) continue;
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
        if (TakesPart(c, layerMask) && OverlapCanReach(sphere, c->WorldBounds()) && c->OverlapsSphere(sphere)) {
            out.push_back(c);
        }
    }
    return out.size();
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, layerMask, out);
    return out;
}

}  // namespace rw::platform
