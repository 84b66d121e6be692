/*
 * Checks which shapes and world texts a scene lists for drawing, in what order, and how a shape's
 * local points reach the world. Tests create components in a scene, change their order or
 * liveness, and ask for the list anew with All, which reflects the state at the time of the call.
 * Lower sorting orders come first, and equal ones follow the order in which they were enabled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Scene.h"
#include "platform/ShapeRenderer.h"
#include "platform/WorldText.h"

using namespace rw::platform;

namespace {

class WorldRenderer : public ::testing::Test {
protected:
    ShapeRenderer* AddShape(const char* name, int32_t order) {
        auto* s = scene.CreateGameObject(name)->AddComponent<ShapeRenderer>();
        // Set after the component was added, so the listing has to go by the present value, not
        // the one at creation.
        s->sortingOrder = order;
        return s;
    }

    Scene scene;
};

TEST_F(WorldRenderer, AllListsLiveShapesInSortingThenEnableOrder) {
    ShapeRenderer* top = AddShape("top", 5);
    ShapeRenderer* groundA = AddShape("groundA", 0);
    ShapeRenderer* hidden = AddShape("hidden", 0);
    ShapeRenderer* under = AddShape("under", -3);
    ShapeRenderer* groundB = AddShape("groundB", 0);
    ShapeRenderer* off = AddShape("off", 9);
    hidden->gameObject()->SetActive(false);
    off->SetEnabled(false);

    // Starts with a stale entry to show that All replaces the contents instead of appending.
    std::vector<ShapeRenderer*> out{off};
    ShapeRenderer::All(&scene, out);
    EXPECT_EQ(out, (std::vector<ShapeRenderer*>{under, groundA, groundB, top}));

    hidden->gameObject()->SetActive(true);  // enabled last, so last among its equals
    scene.Destroy(groundA->gameObject());
    scene.RunFrames(1);
    ShapeRenderer::All(&scene, out);
    EXPECT_EQ(out, (std::vector<ShapeRenderer*>{under, groundB, hidden, top}));
}

TEST_F(WorldRenderer, LocalPointsFollowTheObjectsPositionYawAndScale) {
    ShapeRenderer* s = AddShape("line", 0);
    s->transform().SetLocalPosition({10, 0, 5});
    s->transform().SetLocalRotation(Quaternion::Yaw(90));
    s->transform().SetLocalScale({2, 2, 2});
    // The local point becomes (0, 0, 1) on the ground, scale makes it (0, 0, 2), the 90 degree yaw
    // turns it to (2, 0, 0), and the position moves it to x 12, z 5. Scaling and turning come
    // before moving; otherwise the position would be scaled and turned too.
    Vector3 p = s->ToWorld({0, 1});  // one unit up the screen, locally
    EXPECT_NEAR(p.x, 12, 1e-5f);
    EXPECT_NEAR(p.z, 5, 1e-5f);
}

TEST_F(WorldRenderer, WorldTextsListLikeShapes) {
    auto* crit = scene.CreateGameObject("crit")->AddComponent<WorldText>();
    crit->sortingOrder = 2;
    auto* plain = scene.CreateGameObject("plain")->AddComponent<WorldText>();
    std::vector<WorldText*> out;
    WorldText::All(&scene, out);
    // The text created second comes first, because its default order is below 2.
    EXPECT_EQ(out, (std::vector<WorldText*>{plain, crit}));
    Scene other;
    // The vector still holds the first scene's texts, so an empty result proves both that it is
    // cleared and that scenes are kept apart.
    WorldText::All(&other, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
