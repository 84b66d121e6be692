/*
 * Compares the physics queries with plain loops that test each collider in turn, over a fixed,
 * repeatable set of casts and overlaps. The fixture builds 32 colliders of varied size, turn,
 * layer and trigger state, and keeps them in a list in creation order. That order matters twice:
 * it settles ties between equally near hits, and it is the order in which overlap results are
 * expected. Inputs come from the loop index through remainders and sines, so a failing index
 * reproduces the same query.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SphereCollider.h"

using namespace rw::platform;

namespace {

// Queries skip colliders they cannot reach; they must still find exactly what testing every collider
// finds, grazing hits and hits at the very end of the cast included.
class PhysicsReach : public ::testing::Test {
protected:
    // The step of 0.2618 radians is about 15 degrees, so 24 spheres go once round a circle of
    // radius 6. The different divisors for height, scale, layer and radius keep neighbours from
    // being alike. The eight boxes stand inside the ring in a row from x = -5 to 5.5.
    PhysicsReach() {
        for (int i = 0; i < 24; ++i) {
            const float a = static_cast<float>(i) * 0.2618f;
            GameObject* o = scene.CreateGameObject("Sphere " + std::to_string(i));
            o->transform().SetLocalPosition({6 * std::sin(a), 0.3f * static_cast<float>(i % 3), 6 * std::cos(a)});
            o->transform().SetLocalScale(Vector3::one() * (0.5f + 0.1f * static_cast<float>(i % 4)));
            o->layer = i % 3;
            auto* c = o->AddComponent<SphereCollider>();
            c->SetRadius(0.4f + 0.05f * static_cast<float>(i % 5));
            // Triggers are included because the queries are expected to report them like other
            // colliders; the brute-force loops do not look at this flag.
            c->isTrigger = i % 4 == 0;
            colliders.push_back(c);
        }
        for (int i = 0; i < 8; ++i) {
            GameObject* o = scene.CreateGameObject("Box " + std::to_string(i));
            o->transform().SetLocalPosition({static_cast<float>(i) * 1.5f - 5, 0, static_cast<float>(i % 3) - 1});
            o->transform().SetLocalRotation(
                Quaternion::Euler(10.f * static_cast<float>(i), 37.f * static_cast<float>(i), 0));
            o->layer = i % 2;
            auto* c = o->AddComponent<BoxCollider>();
            c->SetSize({0.3f + 0.2f * static_cast<float>(i % 3), 1, 0.8f});
            c->SetCenter({0.1f * static_cast<float>(i % 2), 0, 0});
            colliders.push_back(c);
        }
    }

    // Every collider tested exactly, nearest first, ties to the earlier one.
    std::optional<RaycastHit> BruteCast(const Vector3& origin, float radius, const Vector3& direction,
                                        float maxDistance, uint32_t mask) const {
        // Callers pass directions of any length, and normalizing makes the cast distances world
        // units.
        const Ray ray{origin, direction.normalized()};
        std::optional<RaycastHit> best;
        for (Collider* c : colliders) {
            if (!(Physics::LayerBit(c->gameObject()->layer) & mask)) continue;
            // The limit shrinks to the best distance so far. A later collider may still report a
            // hit at exactly that distance, and the strict comparison below then keeps the earlier
            // one.
            auto h = c->Cast(ray, radius, best ? best->distance : maxDistance);
            if (h && (!best || h->distance < best->distance)) best = RaycastHit{c, h->point, h->normal, h->distance};
        }
        return best;
    }

    Scene scene;
    // Not owned: the scene holds the components, and this list only fixes the order in which they
    // are compared.
    std::vector<Collider*> colliders;
};

TEST_F(PhysicsReach, CastsFindWhatTestingEveryColliderFinds) {
    int hits = 0;
    // Aimed at each collider in turn, from the middle of it out to just past its edge, so that many casts
    // graze a shape.
    constexpr float kAim[] = {0, 0.5f, 0.9f, 0.99f, 1, 1.01f, 1.2f};
    for (int i = 0; i < 400; ++i) {
        const float a = static_cast<float>(i) * 0.7371f;
        const Vector3 origin{9 * std::sin(a * 0.37f), 0.25f * static_cast<float>(i % 5) - 0.5f,
                             9 * std::cos(a * 0.53f)};
        // Spheres were added first, so indexes 0 to 23 are spheres and 24 to 31 boxes. For i = 10
        // the target is sphere 10, the aim factor is 0.99, the cast radius 0.15, the length 1e9
        // and the mask layer 1.
        const Sphere target = colliders[static_cast<size_t>(i) % colliders.size()]->WorldBounds();
        const Vector3 toTarget = target.center - origin;
        // A horizontal unit vector at right angles to the line of sight, so the aim point slides
        // sideways off the target's centre by a share of its bounding radius.
        const Vector3 side = Vector3::Cross(toTarget, Vector3::up()).normalized();
        const Vector3 direction = toTarget + side * (target.radius * kAim[i % 7]);
        // Odd casts have radius 0 and so act as plain rays; even ones go up to 0.3.
        const float radius = i % 2 ? 0.f : 0.05f * static_cast<float>(i % 7);
        const float maxDistance = i % 5 == 0 ? 1e9f : 2.f + static_cast<float>(i % 13);
        // The mask may well leave out the collider aimed at. For i = 34 the target is on layer 2
        // but the mask admits only layer 1, so the cast must pass through it.
        const uint32_t mask = i % 3 == 0 ? Physics::kAllLayers : Physics::LayerBit(i % 3);
        SCOPED_TRACE("cast " + std::to_string(i));
        const auto expected = BruteCast(origin, radius, direction, maxDistance, mask);
        RaycastHit hit;
        ASSERT_EQ(Physics::SphereCast(origin, radius, direction, maxDistance, mask, &hit), expected.has_value());
        if (!expected) continue;
        ++hits;
        EXPECT_EQ(hit.collider, expected->collider);
        // Compares the bits, with no tolerance: both ways must arrive at the very same float.
        EXPECT_EQ(std::memcmp(&hit.distance, &expected->distance, sizeof(float)), 0);
        // The same cast cut just past the hit still finds it.
        EXPECT_TRUE(Physics::SphereCast(origin, radius, direction, std::nextafter(hit.distance, 1e9f), mask, nullptr));
    }
    EXPECT_GT(hits, 40);  // the rays do meet the colliders, so the comparison means something
}

TEST_F(PhysicsReach, OverlapsFindWhatTestingEveryColliderFinds) {
    std::vector<Collider*> found;
    for (int i = 0; i < 200; ++i) {
        const float a = static_cast<float>(i) * 0.4123f;
        const Sphere query{{7 * std::sin(a), 0.1f * static_cast<float>(i % 4), 7 * std::cos(a * 1.3f)},
                           0.1f + 0.3f * static_cast<float>(i % 6)};
        std::vector<Collider*> expected;
        for (Collider* c : colliders) {
            if (c->OverlapsSphere(query)) expected.push_back(c);
        }
        // The same vector serves every query, so leftovers from the previous one would show up
        // here. Comparing whole vectors checks the order as well as the members.
        Physics::OverlapSphere(query.center, query.radius, Physics::kAllLayers, found);
        EXPECT_EQ(found, expected) << "query " << i;
    }
}

}  // namespace
