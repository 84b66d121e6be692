/*
 * Builds small scenes by hand and checks what ray casts, sphere casts and overlap queries report
 * against distances worked out from the shapes. The queries are static calls that take no scene,
 * while the fixture owns the scene in which its helpers create one object per collider. Most
 * checks place a surface just inside or just outside a limit, so a small error in reach, scale or
 * rotation changes the answer. The last test leaves queries aside and follows a body through whole
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"
#include "platform/Scene.h"
#include "platform/SphereCollider.h"

using namespace rw::platform;

namespace {

// The scene is a member, so each test starts with an empty one and the colliders returned by the
// helpers are usable only until the test ends.
class PhysicsQuery : public ::testing::Test {
protected:
    SphereCollider* AddSphere(const char* name, const Vector3& at, float radius, int layer = 0) {
        GameObject* o = scene.CreateGameObject(name);
        o->transform().SetLocalPosition(at);
        o->layer = layer;
        auto* c = o->AddComponent<SphereCollider>();
        c->SetRadius(radius);
        return c;
    }

    // The yaw is in degrees and turns the box about the vertical axis; the size is the full edge
    // length, so a size of 2 reaches 1 to each side of the centre.
    BoxCollider* AddBox(const char* name, const Vector3& at, const Vector3& size, float yaw = 0) {
        GameObject* o = scene.CreateGameObject(name);
        o->transform().SetLocalPosition(at);
        o->transform().SetLocalRotation(Quaternion::Yaw(yaw));
        auto* c = o->AddComponent<BoxCollider>();
        c->SetSize(size);
        return c;
    }

    static const char* NameOf(const RaycastHit& hit) { return hit.collider->gameObject()->name.c_str(); }

    Scene scene;
};

// The box is centred at z = 5 with half size 1, so its near face is at 4, while the sphere made
// before it starts at 9. The direction has length 2 on purpose: the distance must still come out
// as 4 in world units, not as 2 multiples of the direction.
TEST_F(PhysicsQuery, RayHitsTheNearestColliderNotTheFirstMade) {
    AddSphere("far", {0, 0, 10}, 1);
    AddBox("near", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100, Physics::kAllLayers, &hit));
    EXPECT_STREQ(NameOf(hit), "near");
    EXPECT_FLOAT_EQ(hit.distance, 4);
    EXPECT_EQ(hit.point, (Vector3{0, 0, 4}));
    EXPECT_EQ(hit.normal, (Vector3{0, 0, -1}));
}

// The ball's near surface is at z = 9, so a length of 8.5 falls short and 9.5 reaches it. A zero
// direction gives no hit, and a caller that needs only yes or no may pass null for the hit.
TEST_F(PhysicsQuery, RayLengthAndDirectionLimitTheHit) {
    AddSphere("ball", {0, 0, 10}, 1);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 8.5f, Physics::kAllLayers, nullptr));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100, Physics::kAllLayers, nullptr));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100, Physics::kAllLayers, nullptr));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9.5f, Physics::kAllLayers, nullptr));
}

// Along the ray the surfaces come at 1.5 (layer 40), 4 (layer 8) and 9 (layer 3), so each expected
// name shows which nearer spheres the mask removed. A layer outside 0 to 31 gets no bit, and a
// mask of 0 matches nothing.
TEST_F(PhysicsQuery, LayerMaskSkipsCollidersOnOtherLayers) {
    AddSphere("enemy", {0, 0, 5}, 1, 8);
    AddSphere("edge", {0, 0, 10}, 1, 3);
    AddSphere("unlayerable", {0, 0, 2}, 0.5f, 40);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::LayerBit(3), &hit));
    EXPECT_STREQ(NameOf(hit), "edge");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, &hit));
    EXPECT_STREQ(NameOf(hit), "enemy");  // layer 40 has no mask bit
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 0, &hit));
    EXPECT_EQ(Physics::LayerBit(-1), 0u);
    EXPECT_EQ(Physics::LayerBit(31), 0x80000000u);
}

TEST_F(PhysicsQuery, RayStartingInsideAColliderPassesThroughIt) {
    AddSphere("shooter", {0, 0, 0}, 1);
    AddSphere("target", {0, 0, 10}, 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, &hit));
    EXPECT_STREQ(NameOf(hit), "target");
}

TEST_F(PhysicsQuery, SphereCastGrazesWhatTheRayMisses) {
    AddSphere("beside", {1.5f, 0, 10}, 1);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, &hit));
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.6f, {0, 0, 1}, 100, Physics::kAllLayers, &hit));
    EXPECT_STREQ(NameOf(hit), "beside");
    EXPECT_LT(hit.normal.x, 0);
}

TEST_F(PhysicsQuery, QueriesSeeOnlyActiveEnabledLiveColliders) {
    SphereCollider* hidden = AddSphere("hidden", {1, 0, 0}, 0.5f);
    SphereCollider* off = AddSphere("off", {-1, 0, 0}, 0.5f);
    SphereCollider* doomed = AddSphere("doomed", {0, 0, 1}, 0.5f);
    SphereCollider* kept = AddSphere("kept", {0, 0, -1}, 0.5f);
    BoxCollider* box = AddBox("box", {0, 0, 2.5f}, {1, 1, 1});
    AddSphere("far", {20, 0, 0}, 1);
    hidden->gameObject()->SetActive(false);
    off->SetEnabled(false);
    // Destruction waits for the end of the frame, but queries must leave the object out from this
    // call on, as the checks before the next frame show.
    scene.Destroy(doomed->gameObject());

    std::vector<Collider*> out{hidden};  // stale contents are replaced
    // The box's near face is at z = 2, just within 2.1, and "kept" lies 1 away; "far" begins at x
    // = 19.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.1f, Physics::kAllLayers, out), 2u);
    EXPECT_EQ(out, (std::vector<Collider*>{kept, box}));
    RaycastHit hit;  // the doomed sphere is first on this ray
    ASSERT_TRUE(Physics::Raycast({0, 0, 0.2f}, {0, 0, 1}, 100, Physics::kAllLayers, &hit));
    EXPECT_EQ(hit.collider, box);

    hidden->gameObject()->SetActive(true);
    off->SetEnabled(true);
    // The frame completes the pending destruction. The two colliders switched back on are then
    // listed after "kept" and "box", although they were made first, so result order is not simply
    // creation order.
    scene.RunFrames(1);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.1f, Physics::kAllLayers),
              (std::vector<Collider*>{kept, box, hidden, off}));
}

TEST_F(PhysicsQuery, CollidersFollowTheirObjectsScaleAndTurn) {
    GameObject* parent = scene.CreateGameObject("parent");
    parent->transform().SetLocalScale({2, 2, 2});
    SphereCollider* ball = AddSphere("ball", {0, 0, 0}, 0.5f);
    // The parent is set before the local position, so that position is read in the parent's
    // doubled space: 2 becomes 4.
    ball->gameObject()->SetParent(parent);
    ball->gameObject()->transform().SetLocalPosition({2, 0, 0});  // at x = 4, radius 1
    ball->SetCenter({0, 0, 0.5f});                                // at z = 1 in the world

    std::vector<Collider*> out;
    // The ball's world centre is at z = 1 with radius 1, so a query of radius 1 touches it up to z
    // = 3: 2.9 overlaps and 3.1 does not.
    EXPECT_EQ(Physics::OverlapSphere({4, 0, 2.9f}, 1, Physics::kAllLayers, out), 1u);
    EXPECT_EQ(Physics::OverlapSphere({4, 0, 3.1f}, 1, Physics::kAllLayers, out), 0u);

    BoxCollider* plank = AddBox("plank", {-10, 0, 0}, {4, 1, 0.5f}, 90);  // long side now along z
    // Turned by 90 degrees, the plank spans 2 each way along z and 0.25 along x. This query would
    // miss the unturned box, and the one at x = -11 would hit it, so the pair catches a lost
    // rotation.
    EXPECT_EQ(Physics::OverlapSphere({-10, 0, 1.9f}, 0.1f, Physics::kAllLayers, out), 1u);
    EXPECT_EQ(out.front(), plank);
    EXPECT_EQ(Physics::OverlapSphere({-11, 0, 0}, 0.5f, Physics::kAllLayers, out), 0u);
}

TEST_F(PhysicsQuery, RigidbodyMovesByItsVelocityUntilReset) {
    GameObject* o = scene.CreateGameObject("mover");
    auto* body = o->AddComponent<Rigidbody>();
    body->velocity = {3, 0, 0};
    body->angularVelocity = {0, 3.14159265f, 0};  // half a turn per second
    scene.RunFrames(60);
    EXPECT_NEAR(o->transform().position().x, 3, 1e-3f);
    // Half a turn may be reported as 180 or -180 degrees, so only the size of the angle is
    // compared.
    EXPECT_NEAR(std::fabs(o->transform().rotation().YawDegrees()), 180, 0.1f);
    // Clears both velocities but leaves the pose alone: after another 60 frames the body is still
    // at x = 3.
    body->ResetVelocity();
    scene.RunFrames(60);
    EXPECT_NEAR(o->transform().position().x, 3, 1e-3f);
    EXPECT_EQ(body->velocity, Vector3::zero());
    EXPECT_EQ(body->angularVelocity, Vector3::zero());
}

}  // namespace
