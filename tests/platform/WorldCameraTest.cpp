/*
 * Checks the mapping between world and screen for an orthographic camera looking down on the
 * ground, and the choice of a scene's main camera. The fixture puts the camera at x 3, z -2 with a
 * half height of 8, so on a 1080 x 1920 viewport 16 units fill 1920 px and one unit is 120 px.
 * Tests use that scale in both directions, including inputs that leave no scale at all.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Scene.h"

using namespace rw::platform;

namespace {

const Vector2 kViewport{1080, 1920};

class WorldCamera : public ::testing::Test {
protected:
    WorldCamera() : camera(scene.CreateGameObject("camera")->AddComponent<Camera>()) {
        camera->transform().SetLocalPosition({3, 20, -2});
        camera->orthographicSize = 8;
    }

    // Must be declared before camera, because members are initialised in declaration order and
    // camera is created from the scene.
    Scene scene;
    Camera* camera;
};

TEST_F(WorldCamera, PlusZIsUpTheScreenAndTheSizeIsHalfTheHeight) {
    EXPECT_EQ(camera->WorldToScreen({3, 0, -2}, kViewport), (Vector2{540, 960}));
    // z 6 is 8 units above the centre, and 8 * 120 = 960 px reach exactly the top edge.
    EXPECT_EQ(camera->WorldToScreen({3, 5, 6}, kViewport), (Vector2{540, 0}));  // height does not show
    EXPECT_EQ(camera->WorldToScreen({3, 0, -10}, kViewport), (Vector2{540, 1920}));
    EXPECT_EQ(camera->WorldToScreen({4, 0, -2}, kViewport), (Vector2{660, 960}));
}

TEST_F(WorldCamera, ScreenAndWorldRoundTrip) {
    for (Vector3 w : {Vector3{0, 0, 0}, Vector3{-7.5f, 0, 12.25f}, Vector3{3, 0, -2}, Vector3{10, 0, -9}}) {
        Vector3 back = camera->ScreenToWorld(camera->WorldToScreen(w, kViewport), kViewport);
        EXPECT_NEAR(back.x, w.x, 1e-4f);
        EXPECT_NEAR(back.z, w.z, 1e-4f);
        // ScreenToWorld answers with a point on the ground, y 0, so only points on it survive the
        // round trip.
        EXPECT_EQ(back.y, 0);
    }
    Vector2 tap{123, 1700};
    Vector2 again = camera->WorldToScreen(camera->ScreenToWorld(tap, kViewport), kViewport);
    // Looser than the world tolerance because one unit is 120 px, which enlarges the same error.
    EXPECT_NEAR(again.x, tap.x, 1e-2f);
    EXPECT_NEAR(again.y, tap.y, 1e-2f);
}

TEST_F(WorldCamera, ShakeMovesTheView) {
    // Shifts the view centre from x 3 to 4, so the point at x 4 now lands mid-screen.
    camera->shake = {1, 0, 0};
    EXPECT_EQ(camera->WorldToScreen({4, 0, -2}, kViewport), (Vector2{540, 960}));
}

TEST_F(WorldCamera, EmptyViewportGivesTheViewCentreNotNaN) {
    EXPECT_EQ(camera->ScreenToWorld({10, 10}, {0, 0}), (Vector3{3, 0, -2}));
    // The other way to lose the scale: a view of no height on a proper viewport.
    camera->orthographicSize = 0;
    EXPECT_EQ(camera->ScreenToWorld({10, 10}, kViewport), (Vector3{3, 0, -2}));
}

TEST_F(WorldCamera, MainPrefersTheTaggedLiveCamera) {
    EXPECT_EQ(Camera::Main(&scene), camera);
    GameObject* second = scene.CreateGameObject("main");
    second->tag = "MainCamera";
    auto* tagged = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(&scene), tagged);
    tagged->SetEnabled(false);
    // With the tagged camera disabled, the untagged one is used again rather than none.
    EXPECT_EQ(Camera::Main(&scene), camera);
    camera->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(&scene), nullptr);
}

}  // namespace
