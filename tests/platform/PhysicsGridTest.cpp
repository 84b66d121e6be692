#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"
#include "platform/SphereCollider.h"

using namespace rw::platform;

namespace {

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }
bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

// The queries narrow their search with a grid over the colliders; whatever the colliders do between two
// queries (move, move with a parent, grow, leave, come back, be destroyed), each query must find exactly
// what testing every live collider in list order finds.
class PhysicsGrid : public ::testing::Test {
protected:
    PhysicsGrid() {
        for (int i = 0; i < 6; ++i)
            parents.push_back(&scene.CreateGameObject("Group " + std::to_string(i))->transform());
        for (int i = 0; i < 90; ++i) {
            GameObject* o = scene.CreateGameObject("Collider " + std::to_string(i));
            if (i % 3 == 0) o->transform().SetParent(parents[static_cast<size_t>(i) % parents.size()], false);
            o->layer = i % 4;
            Collider* c = nullptr;
            if (i % 4 == 0) {
                auto* box = o->AddComponent<BoxCollider>();
                box->SetSize({Between(0.2f, 2), Between(0.2f, 2), Between(0.2f, 2)});
                c = box;
            } else {
                auto* sphere = o->AddComponent<SphereCollider>();
                sphere->SetRadius(Between(0.1f, 1.2f));
                c = sphere;
            }
            c->isTrigger = i % 7 == 0;
            colliders.push_back(c);
            Place(c);
        }
        // Wider than the grid files by cell: kept on a list every query tests.
        auto* wall = scene.CreateGameObject("Wall")->AddComponent<BoxCollider>();
        wall->SetSize({40, 1, 0.5f});
        colliders.push_back(wall);
    }

    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }

    void Place(Collider* c) {
        Transform& t = c->transform();
        t.SetLocalPosition({Between(-14, 14), Between(-0.5f, 0.5f), Between(-14, 14)});
        t.SetLocalRotation(Quaternion::Euler(Between(0, 40), Between(0, 360), 0));
        t.SetLocalScale(Vector3::one() * Between(0.5f, 1.5f));
    }

    // Something changes between most queries, as in a battle.
    // Returns the collider it changed (or might have).
    Collider* Stir(int step) {
        Collider* c = colliders[static_cast<size_t>(step * 7) % (colliders.size() - 1)];
        switch (step % 6) {
            case 0:
                Place(c);
                break;
            case 1: {
                Vector3 at = c->transform().localPosition();
                at.x += Between(-0.3f, 0.3f);  // a small step, often within its cells
                c->transform().SetLocalPosition(at);
                break;
            }
            case 2: {
                Transform& group = *parents[static_cast<size_t>(step) % parents.size()];
                group.SetLocalPosition({Between(-4, 4), 0, Between(-4, 4)});
                group.SetLocalRotation(Quaternion::Yaw(Between(0, 360)));
                break;
            }
            case 3:
                if (step % 30 == 3) {
                    c->SetEnabled(!c->enabled());  // leaves the list, or comes back at its end
                } else {
                    Vector3 at = c->transform().localPosition();
                    at.z += Between(-5, 5);
                    c->transform().SetLocalPosition(at);
                }
                break;
            case 4:
                if (auto* sphere = dynamic_cast<SphereCollider*>(c)) sphere->SetRadius(Between(0.1f, 3));
                c->SetCenter({Between(-1, 1), 0, Between(-1, 1)});
                break;
            default:
                break;  // nothing moved
        }
        return c;
    }

    static bool TakesPart(const Collider* c, uint32_t mask) {
        return !c->IsDestroyed() && (Physics::LayerBit(c->gameObject()->layer) & mask) != 0;
    }

    // Every live collider tested exactly, nearest first, ties to the earlier in the list.
    static std::optional<RaycastHit> BruteCast(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, uint32_t mask) {
        const Ray ray{origin, direction.normalized()};
        std::optional<RaycastHit> best;
        for (Collider* c : SceneRegistry<Collider>::Items(Scene::Current())) {
            if (!TakesPart(c, mask)) continue;
            auto h = c->Cast(ray, radius, best ? best->distance : maxDistance);
            if (h && (!best || h->distance < best->distance)) best = RaycastHit{c, h->point, h->normal, h->distance};
        }
        return best;
    }

    static std::vector<Collider*> BruteOverlap(const Sphere& query, uint32_t mask) {
        std::vector<Collider*> found;
        for (Collider* c : SceneRegistry<Collider>::Items(Scene::Current())) {
            if (TakesPart(c, mask) && c->OverlapsSphere(query)) found.push_back(c);
        }
        return found;
    }

    std::mt19937 random{20261225};
    Scene scene;
    std::vector<Transform*> parents;
    std::vector<Collider*> colliders;
};

TEST_F(PhysicsGrid, QueriesFindWhatTestingEveryColliderFindsWhileCollidersMove) {
    int hits = 0, overlaps = 0;
    std::vector<Collider*> found;
    for (int i = 0; i < 3000; ++i) {
        const Collider* stirred = Stir(i);
        if (i == 1500) scene.Destroy(colliders[5]->gameObject());  // gone for queries before it is freed
        SCOPED_TRACE("query " + std::to_string(i));
        const uint32_t mask = i % 3 == 0 ? Physics::kAllLayers : Physics::LayerBit(i % 4) | Physics::LayerBit(3);
        const Sphere target = stirred->WorldBounds();
        // Half the queries begin beside the collider that changed last, where it has only just come to be.
        const Vector3 origin =
            i % 2 ? target.center + Vector3{Between(-1, 1), 0, Between(-1, 1)} * (target.radius + Between(0.5f, 2))
                  : Vector3{Between(-16, 16), Between(-0.5f, 0.5f), Between(-16, 16)};
        if (i % 4 == 3) {
            const Sphere query{origin, i % 40 == 3 ? 30.f : Between(0, 3)};
            Physics::OverlapSphere(query.center, query.radius, mask, found);
            EXPECT_EQ(found, BruteOverlap(query, mask));
            overlaps += !found.empty();
            continue;
        }
        // Mostly short casts, as a shot's flight in one frame; some across the arena, some unbounded.
        const float maxDistance = i % 25 == 0 ? INFINITY : i % 5 == 0 ? Between(5, 40) : Between(0, 3);
        const float radius = i % 2 ? 0.f : Between(0, 0.6f);
        const Vector3 direction = i % 2 ? target.center + Vector3{Between(-1, 1), 0, Between(-1, 1)} - origin
                                        : Vector3{Between(-1, 1), Between(-0.1f, 0.1f), Between(-1, 1)};
        const auto expected = BruteCast(origin, radius, direction, maxDistance, mask);
        RaycastHit hit;
        ASSERT_EQ(Physics::SphereCast(origin, radius, direction, maxDistance, mask, &hit), expected.has_value());
        if (!expected) continue;
        ++hits;
        EXPECT_EQ(hit.collider, expected->collider);
        EXPECT_TRUE(SameBits(hit.distance, expected->distance));
        EXPECT_TRUE(SameBits(hit.point, expected->point));
        EXPECT_TRUE(SameBits(hit.normal, expected->normal));
    }
    // The queries do meet the colliders, so the comparison means something.
    EXPECT_GT(hits, 300);
    EXPECT_GT(overlaps, 200);
}

// A query sees only the current scene's colliders, also when a new scene takes the place (and perhaps the
// address) of one the grid was filled from.
TEST_F(PhysicsGrid, EachSceneIsQueriedOverItsOwnColliders) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -30}, {0, 0, 1}, 60, Physics::kAllLayers, &hit));
    for (int round = 0; round < 3; ++round) {
        auto other = std::make_unique<Scene>();
        if (round != 1) other->CreateGameObject("Lone")->AddComponent<SphereCollider>()->SetRadius(1);
        const bool found = Physics::Raycast({0, 0, -5}, {0, 0, 1}, 10, Physics::kAllLayers, &hit);
        ASSERT_EQ(found, round != 1);
        if (found) {
            EXPECT_EQ(hit.collider->gameObject()->name, "Lone");
        }
    }
}

}  // namespace
