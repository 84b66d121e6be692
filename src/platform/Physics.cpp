#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/Collider.h"
#include "platform/ColliderGrid.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"

namespace rw::platform {

namespace {

// The colliders near a query, in list order; every collider when the grid cannot narrow it down.
class Nearby {
public:
    Nearby(const Vector3& a, const Vector3& b, float reach)
        : narrowed_(ColliderGrid::CellsOf(a, b, reach, cells_)),
          colliders_(narrowed_ ? ColliderGrid::Shared().Update(Scene::Current())
                               : SceneRegistry<Collider>::Items(Scene::Current())) {
        if (narrowed_) ColliderGrid::Shared().Candidates(cells_, Scratch());
    }

    template <typename Fn>
    void ForEach(Fn&& fn) const {
        if (!narrowed_) {
            for (Collider* c : colliders_) fn(c);
            return;
        }
        for (uint32_t i : Scratch()) fn(colliders_[i]);
    }

private:
    // Queries run one at a time and call no game code, so one buffer serves them all without allocating.
    static std::vector<uint32_t>& Scratch() {
        static std::vector<uint32_t> scratch;
        return scratch;
    }

    ColliderGrid::Cells cells_;
    bool narrowed_;
    const std::vector<Collider*>& colliders_;
};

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
    // A cast that is not a finite, forward one is left to the exact tests over every collider.
    const bool bounded = maxDistance >= 0 && maxDistance <= 1e6f && radius >= 0;
    const Nearby nearby(ray.origin, ray.origin + ray.direction * (bounded ? maxDistance : INFINITY), radius);
    nearby.ForEach([&](Collider* c) {
        if (!TakesPart(c, layerMask) || !CastCanReach(ray, radius, best.distance, c->WorldBounds())) return;
        auto h = c->Cast(ray, radius, best.distance);
        if (!h || (best.collider && h->distance >= best.distance)) return;
        best = RaycastHit{c, h->point, h->normal, h->distance};
    });
    if (best.collider && hit) *hit = best;
    return best.collider != nullptr;
}

size_t Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask, std::vector<Collider*>& out) {
    out.clear();
    Sphere sphere{center, radius};
    const Nearby nearby(center, center, radius >= 0 ? radius : INFINITY);
    nearby.ForEach([&](Collider* c) {
        if (TakesPart(c, layerMask) && OverlapCanReach(sphere, c->WorldBounds()) && c->OverlapsSphere(sphere)) {
            out.push_back(c);
        }
    });
    return out.size();
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, layerMask, out);
    return out;
}

}  // namespace rw::platform
