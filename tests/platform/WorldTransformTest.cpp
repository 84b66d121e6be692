#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SphereCollider.h"

using namespace rw::platform;

namespace {

// The world values walked up the hierarchy on every call, as a reference for the kept ones.
Vector3 WalkPoint(const Transform& t, const Vector3& local) {
    Vector3 p = t.localRotation() * Vector3::Scale(t.localScale(), local) + t.localPosition();
    return t.parent() ? WalkPoint(*t.parent(), p) : p;
}
Vector3 WalkPosition(const Transform& t) {
    return t.parent() ? WalkPoint(*t.parent(), t.localPosition()) : t.localPosition();
}
Quaternion WalkRotation(const Transform& t) {
    return t.parent() ? WalkRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
Vector3 WalkScale(const Transform& t) {
    return t.parent() ? Vector3::Scale(WalkScale(*t.parent()), t.localScale()) : t.localScale();
}

template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class WorldTransform : public ::testing::Test {
protected:
    WorldTransform() {
        root = &scene.CreateGameObject("Root")->transform();
        middle = &scene.CreateGameObject("Middle", root->gameObject())->transform();
        leaf = &scene.CreateGameObject("Leaf", middle->gameObject())->transform();
        other = &scene.CreateGameObject("Other")->transform();
        root->SetLocalPosition({1.3f, 0.2f, -4.7f});
        root->SetLocalRotation(Quaternion::Yaw(33.3f));
        root->SetLocalScale({1.7f, 1.1f, 0.9f});
        middle->SetLocalPosition({0.1f, 2.9f, 3.3f});
        middle->SetLocalRotation(Quaternion::Euler(12, -71, 5));
        middle->SetLocalScale({0.6f, 1.4f, 2.2f});
        leaf->SetLocalPosition({-2.2f, 0.4f, 1.9f});
        leaf->SetLocalRotation(Quaternion::Yaw(-140));
        other->SetLocalPosition({5, 0, 5});
        other->SetLocalRotation(Quaternion::Yaw(90));
    }

    void ExpectWalked(const Transform& t, const std::string& step) {
        SCOPED_TRACE(step + ", " + t.gameObject()->name);
        EXPECT_TRUE(SameBits(t.position(), WalkPosition(t)));
        EXPECT_TRUE(SameBits(t.rotation(), WalkRotation(t)));
        EXPECT_TRUE(SameBits(t.lossyScale(), WalkScale(t)));
    }

    Scene scene;
    Transform* root = nullptr;
    Transform* middle = nullptr;
    Transform* leaf = nullptr;
    Transform* other = nullptr;
};

// Each change is made after every world value has been read (and kept), and must show at once, to the
// last bit, below the transform it was made on.
TEST_F(WorldTransform, KeptValuesFollowEveryKindOfChangeToTheLastBit) {
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"root moved by assignment",
         [&] {
             root->SetLocalPosition({-3, 1, 2});
         }},
        {"root turned through one component",
         [&] {
             Quaternion q = root->localRotation();
             q.y = 0.5f;
             root->SetLocalRotation(q);
         }},
        {"middle scaled through one component",
         [&] {
             Vector3 s = middle->localScale();
             s.z = -0.25f;
             middle->SetLocalScale(s);
         }},
        {"leaf moved by the world setter",
         [&] {
             leaf->SetPosition({7, 7, 7});
         }},
        {"middle turned by the world setter", [&] { middle->SetRotation(Quaternion::Yaw(10)); }},
        {"root translated",
         [&] {
             root->Translate({0.5f, 0, -0.5f});
         }},
        {"middle looks at a point",
         [&] {
             middle->LookAtFlat({30, 0, -8});
         }},
        {"middle moved under another parent", [&] { middle->SetParent(other); }},
        {"leaf moved to the top, keeping locals", [&] { leaf->SetParent(nullptr, false); }},
        {"leaf back under the root", [&] { leaf->SetParent(root, false); }},
        {"a zero's sign flipped",
         [&] {
             Vector3 p = root->localPosition();
             p.x = -0.f;
             root->SetLocalPosition(p);
         }},
    };
    for (const auto& [name, change] : changes) {
        for (Transform* t : {root, middle, leaf, other}) ExpectWalked(*t, "before " + name);
        change();
        for (Transform* t : {root, middle, leaf, other}) ExpectWalked(*t, "after " + name);
    }
}

TEST_F(WorldTransform, VersionMovesOnlyWhenTheTransformOrAParentChanged) {
    const uint64_t leafBefore = leaf->worldVersion();
    const uint64_t otherBefore = other->worldVersion();
    EXPECT_EQ(leaf->worldVersion(), leafBefore);  // nothing changed: the kept values stand
    root->SetLocalScale({2, root->localScale().y, root->localScale().z});
    EXPECT_NE(leaf->worldVersion(), leafBefore);
    EXPECT_EQ(other->worldVersion(), otherBefore);
    const uint64_t leafAfter = leaf->worldVersion();
    leaf->SetParent(other);  // keeps its world position, but under a new parent
    EXPECT_NE(leaf->worldVersion(), leafAfter);
}

// A move marks everything below the moved transform and nothing beside it: children and grandchildren
// show it at once, a sibling's and a parent's kept values stand.
TEST_F(WorldTransform, AMoveReachesEveryDescendantAndNoOneElse) {
    Transform* sibling = &scene.CreateGameObject("Sibling", root->gameObject())->transform();
    sibling->SetLocalPosition({0, 1, 0});
    const Vector3 leafBefore = leaf->position();
    const uint64_t rootVersion = root->worldVersion(), siblingVersion = sibling->worldVersion();
    const uint64_t otherVersion = other->worldVersion();

    middle->SetLocalPosition(middle->localPosition() + Vector3{0, 0, 2});
    EXPECT_FALSE(SameBits(leaf->position(), leafBefore));
    ExpectWalked(*leaf, "middle moved");
    EXPECT_EQ(root->worldVersion(), rootVersion);
    EXPECT_EQ(sibling->worldVersion(), siblingVersion);
    EXPECT_EQ(other->worldVersion(), otherVersion);

    // The same bits again change nothing, so nothing is worked out again.
    const uint64_t leafVersion = leaf->worldVersion();
    middle->SetLocalPosition(middle->localPosition());
    leaf->SetLocalRotation(leaf->localRotation());
    EXPECT_EQ(leaf->worldVersion(), leafVersion);

    // Re-parented under a moved parent, keeping its local values: it follows the new parent.
    other->SetLocalPosition({-9, 0, 4});
    middle->SetParent(other, false);
    for (Transform* t : {middle, leaf, sibling}) ExpectWalked(*t, "middle under other");
    EXPECT_EQ(sibling->worldVersion(), siblingVersion);
    other->SetLocalScale({2, 2, 2});
    ExpectWalked(*leaf, "other scaled");
}

// Marking stops at a child that is dirty already, so every mix of reads (which clean a transform and
// its parents only) and changes anywhere in a hierarchy must leave each world value equal to walking
// the hierarchy, to the last bit.
TEST_F(WorldTransform, AnyMixOfPartialReadsAndChangesMatchesTheWalk) {
    std::vector<Transform*> all{root, middle, leaf, other};
    all.push_back(&scene.CreateGameObject("Twig", leaf->gameObject())->transform());
    all.push_back(&scene.CreateGameObject("Bud", all.back()->gameObject())->transform());
    all.push_back(&scene.CreateGameObject("Offshoot", middle->gameObject())->transform());
    std::mt19937 random{77};
    auto between = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); };
    auto pick = [&] { return all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(random)]; };
    for (int step = 0; step < 2000; ++step) {
        Transform* t = pick();
        switch (step % 7) {
            case 0:
                t->SetLocalPosition({between(-5, 5), between(-1, 1), between(-5, 5)});
                break;
            case 1:
                t->SetLocalRotation(Quaternion::Euler(between(-30, 30), between(0, 360), between(-30, 30)));
                break;
            case 2:
                t->SetLocalScale({between(0.5f, 2), between(0.5f, 2), between(0.5f, 2)});
                break;
            case 3: {
                Transform* parent = pick();
                t->SetParent(parent == t || step % 5 == 0 ? nullptr : parent, step % 2 == 0);
                break;
            }
            case 4:
                t->SetPosition({between(-5, 5), 0, between(-5, 5)});
                break;
            default:
                break;  // reads only
        }
        // Read a few, not all: the rest stay dirty, or clean below a dirty parent's change.
        for (int r = 0; r < 2; ++r) ExpectWalked(*pick(), "step " + std::to_string(step));
        if (HasFailure()) return;
    }
    for (Transform* t : all) ExpectWalked(*t, "at the end");
}

// Collider shapes are kept with the transform: a query after any change must see the new shape.
TEST_F(WorldTransform, CollidersFollowTheirHierarchyAndTheirOwnFields) {
    auto* sphere = leaf->gameObject()->AddComponent<SphereCollider>();
    auto* box = other->gameObject()->AddComponent<BoxCollider>();
    auto hits = [&](const Vector3& from) {
        RaycastHit hit;
        return Physics::Raycast(from, Vector3::forward(), 100, Physics::kAllLayers, &hit) ? hit.collider : nullptr;
    };
    auto sphereAhead = [&] {
        const Vector3 at = sphere->WorldSphere().center;
        return Vector3{at.x, at.y, at.z - 20};
    };

    EXPECT_EQ(hits(sphereAhead()), sphere);
    const Vector3 before = sphere->WorldSphere().center;
    root->SetLocalPosition(root->localPosition() + Vector3{50, 0, 0});  // a grandparent moves: the sphere goes with it
    EXPECT_EQ(hits(Vector3{before.x, before.y, before.z - 20}), nullptr);
    EXPECT_TRUE(SameBits(sphere->WorldSphere().center, WalkPoint(*leaf, sphere->center())));
    EXPECT_EQ(hits(sphereAhead()), sphere);

    const Vector3 aside = sphereAhead() + Vector3{3, 0, 0};
    EXPECT_EQ(hits(aside), nullptr);
    sphere->SetRadius(4);  // a wider sphere now reaches the ray
    EXPECT_EQ(hits(aside), sphere);
    sphere->SetRadius(0.5f);
    sphere->SetCenter({3 / 1.7f / 0.6f, 0, 0});  // no longer round the object's origin
    EXPECT_TRUE(SameBits(sphere->WorldSphere().center, WalkPoint(*leaf, sphere->center())));

    const Vector3 boxAhead{5, 0, -20};
    EXPECT_EQ(hits(boxAhead), box);
    box->SetSize({0.1f, 0.1f, 0.1f});
    EXPECT_EQ(hits(boxAhead + Vector3{0.2f, 0, 0}), nullptr);
    box->SetCenter({0, 0, -0.2f});  // an offset centre, turned with the object
    EXPECT_TRUE(SameBits(box->WorldBox().center, WalkPoint(*other, box->center())));
    other->SetLocalRotation(Quaternion::identity());
    EXPECT_TRUE(SameBits(box->WorldBox().center, WalkPoint(*other, box->center())));
    EXPECT_TRUE(SameBits(box->WorldBox().rotation, Quaternion::identity()));
}

}  // namespace
