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
// queries (move, move with a parent or a grandparent, turn in place, grow, leave, come back, be
// destroyed), each query must find exactly what testing every live collider in list order finds.
class PhysicsGrid : public ::testing::Test {
protected:
    PhysicsGrid() {
        band = &scene.CreateGameObject("Band")->transform();
        for (int i = 0; i < 6; ++i)
            parents.push_back(&scene.CreateGameObject("Group " + std::to_string(i))->transform());
        // Two groups hang one level deeper, under the band: their colliders move when only the band does.
        parents[0]->SetParent(band, false);
        parents[1]->SetParent(band, false);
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
        // Two colliders on one object move together, and either may change shape alone.
        GameObject* pair = scene.CreateGameObject("Pair");
        auto* pairSphere = pair->AddComponent<SphereCollider>();
        auto* pairBox = pair->AddComponent<BoxCollider>();
        pairBox->SetSize({1.5f, 0.5f, 0.3f});
        for (Collider* c : {static_cast<Collider*>(pairSphere), static_cast<Collider*>(pairBox)}) {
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
        switch (step % 8) {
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
            case 6:
                band->SetLocalPosition({Between(-3, 3), 0, Between(-3, 3)});
                band->SetLocalRotation(Quaternion::Yaw(Between(0, 360)));
                break;
            case 7:
                // Turned about its own origin: a box's enclosing sphere stays, the cells under it do not.
                c->transform().SetLocalRotation(Quaternion::Euler(0, Between(0, 360), 0));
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
    Transform* band = nullptr;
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

// A long box turned a quarter about its centre keeps its enclosing sphere bit for bit, but now lies in
// other cells: a short cast there must still find it.
TEST_F(PhysicsGrid, ABoxTurnedInPlaceIsFoundWhereItNowLies) {
    auto* bar = scene.CreateGameObject("Bar")->AddComponent<BoxCollider>();
    bar->SetSize({10, 1, 0.5f});
    bar->transform().SetLocalPosition({100, 0, 100});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({104, 0, 97}, {0, 0, 1}, 6, Physics::kAllLayers, &hit));
    EXPECT_EQ(hit.collider, bar);
    EXPECT_FALSE(Physics::Raycast({97, 0, 104}, {1, 0, 0}, 6, Physics::kAllLayers, &hit));

    bar->transform().SetLocalRotation(Quaternion::Yaw(90));
    ASSERT_TRUE(Physics::Raycast({97, 0, 104}, {1, 0, 0}, 6, Physics::kAllLayers, &hit));
    EXPECT_EQ(hit.collider, bar);
    EXPECT_FALSE(Physics::Raycast({104, 0, 97}, {0, 0, 1}, 6, Physics::kAllLayers, &hit));
}

// Transforms of a scene the grid is not filed from may move, and be destroyed while they wait to be
// re-filed; the queries of the current scene pass over them and still follow their own colliders.
TEST_F(PhysicsGrid, MovesElsewhereAndDestroyedTransformsLeaveTheCurrentSceneRight) {
    auto passing = std::make_unique<Scene>();
    GameObject* drifter = passing->CreateGameObject("Drifter");
    drifter->AddComponent<SphereCollider>();
    auto current = std::make_unique<Scene>();
    GameObject* lone = current->CreateGameObject("Lone");
    auto* loneSphere = lone->AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -2}, {0, 0, 1}, 4, Physics::kAllLayers, &hit));
    EXPECT_EQ(hit.collider, loneSphere);

    // Waiting to be re-filed, then gone, along with moves in the fixture's own scene.
    drifter->transform().SetLocalPosition({0, 0, 1});
    colliders[0]->transform().SetLocalPosition({0, 0, 0});
    band->SetLocalPosition({1, 0, 1});
    passing.reset();
    lone->transform().SetLocalPosition({20, 0, 20});
    EXPECT_FALSE(Physics::Raycast({0, 0, -2}, {0, 0, 1}, 4, Physics::kAllLayers, &hit));
    ASSERT_TRUE(Physics::Raycast({20, 0, 18}, {0, 0, 1}, 4, Physics::kAllLayers, &hit));
    EXPECT_EQ(hit.collider, loneSphere);

    // Its radius changed through the setter: a ray beside it now meets it.
    EXPECT_FALSE(Physics::Raycast({24, 0, 16}, {0, 0, 1}, 8, Physics::kAllLayers, &hit));
    loneSphere->SetRadius(4.5f);
    ASSERT_TRUE(Physics::Raycast({24, 0, 16}, {0, 0, 1}, 8, Physics::kAllLayers, &hit));
    EXPECT_EQ(hit.collider, loneSphere);
}

// An object destroyed right after it moved (its transform still waiting to be re-filed) and freed at the
// end of the frame: the next queries find what testing every live collider finds.
TEST_F(PhysicsGrid, AnObjectDestroyedWhileWaitingToBeRefiledLeavesNoTrace) {
    RaycastHit hit;
    Physics::Raycast({0, 0, -20}, {0, 0, 1}, 40, Physics::kAllLayers, &hit);  // the grid is filed
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Collider* doomed = colliders[static_cast<size_t>(round * 13 % 90)];
        doomed->transform().SetLocalPosition({Between(-5, 5), 0, Between(-5, 5)});
        parents[static_cast<size_t>(round) % parents.size()]->SetLocalPosition({Between(-2, 2), 0, Between(-2, 2)});
        scene.Destroy(doomed->gameObject());
        std::erase(colliders, doomed);
        scene.Step(0);  // frees it
        // One that comes to be in its place, perhaps at its address.
        auto* fresh = scene.CreateGameObject("Fresh")->AddComponent<SphereCollider>();
        colliders.insert(colliders.begin(), fresh);
        Place(fresh);
        for (int i = 0; i < 40; ++i) {
            Stir(i + round);
            const Vector3 origin{Between(-16, 16), 0, Between(-16, 16)};
            const Vector3 direction{Between(-1, 1), 0, Between(-1, 1)};
            const float maxDistance = Between(0, 4);
            const auto expected = BruteCast(origin, 0, direction, maxDistance, Physics::kAllLayers);
            ASSERT_EQ(Physics::SphereCast(origin, 0, direction, maxDistance, Physics::kAllLayers, &hit),
                      expected.has_value());
            if (expected) {
                EXPECT_EQ(hit.collider, expected->collider);
            }
        }
    }
}

}  // namespace
