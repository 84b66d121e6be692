/*
 * Saves a game in the second world, resumes it, and checks that floor, rings and enemies wear that
 * world's colours. Floor and ring colours must be equal to the environment's, while an enemy's
 * expected colour is worked out here from its look and the world's tint and matched within a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/LevelManager.h"
#include "platform/Camera.h"
#include "platform/ShapeRenderer.h"
#include "scenes/EnemyView.h"
#include "scenes/ProgressFixture.h"

namespace rw::testing {
namespace {
using platform::Color;

bool Near(const Color& a, const Color& b) {
    constexpr float kEps = 1e-5f;
    return std::abs(a.r - b.r) < kEps && std::abs(a.g - b.g) < kEps && std::abs(a.b - b.b) < kEps &&
           std::abs(a.a - b.a) < kEps;
}

// Multiplies channel by channel, alpha included: 0.8 under a tint of 0.5 gives 0.4, and a white
// tint leaves the look unchanged.
Color Tinted(const Color& look, const Color& tint) {
    return {look.r * tint.r, look.g * tint.g, look.b * tint.b, look.a * tint.a};
}

class ProgressWorldTest : public ProgressTest {
protected:
    // A save made in the first chapter of the second world.
    void SaveInTheSecondWorld() {
        StartProgram();
        EnterBattle();
        Run(platform::Time::fixedStep);
        // Set in the running game so that Restart carries them through the save; the caller still
        // has to enter the battle.
        Player().CurrentWorld = 2;
        Player().ReachedWorld = 2;
        Restart();
    }

    static std::vector<EnemyView*> ShownEnemies() { return platform::Scene::Current()->FindObjectsOfType<EnemyView>(); }
};

TEST_F(ProgressWorldTest, AGameResumedInTheSecondWorldShowsThatWorldAndItsEnemies) {
    SaveInTheSecondWorld();
    EnterBattle();
    // Without a shown enemy the last loop would have nothing to check and would pass.
    ASSERT_TRUE(RunUntil([] { return !ShownEnemies().empty(); }, 10));

    ASSERT_EQ(StageShown(), "2 - 1");
    const LevelManager& worlds = *LevelManager::Instance;
    const WorldEnvironment& world = *worlds.CurrentEnvironment();
    ASSERT_NE(world.enemyTint, Color::white());  // else the case shows nothing
    for (const platform::ShapeRenderer* floor : worlds.floorShapes) EXPECT_EQ(floor->color, world.floor);
    for (const platform::ShapeRenderer* ring : worlds.ringShapes) EXPECT_EQ(ring->color, world.ring);
    for (const EnemyView* enemy : ShownEnemies()) {
        // An enemy can have several looks, and matching one of them is enough.
        bool wearsAWorldLook = false;
        for (const EnemyView::Look& look : enemy->looks) {
            wearsAWorldLook = wearsAWorldLook || Near(enemy->body->color, Tinted(look.color, world.enemyTint));
        }
        EXPECT_TRUE(wearsAWorldLook) << enemy->gameObject()->name;
    }
}

}  // namespace
}  // namespace rw::testing
