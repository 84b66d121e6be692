/*
 * Checks how the current world picks one of the environments loaded by the level manager and how
 * its colours reach the arena and the enemies. The battle tests set the player's world, call
 * Begin() or NextWorldNoRewards(), advance the scene clock and compare the camera, floor and ring
 * with the expected list entry. Timing matters here: the arena changes partway through the fade,
 * while an enemy look takes its tint at the moment it is shown. The last test needs no battle and
 * feeds a broken worlds file straight to a level manager.
 */
#include <gtest/gtest.h>

#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "WorldFixture.h"
#include "combat/WorldTint.h"

namespace rw::testing {
namespace {

using platform::Color;
using platform::LogCapture;

// Drops alpha and returns a tuple because std::set needs an ordering, which tuples supply.
std::tuple<float, float, float> Rgb(const Color& c) { return {c.r, c.g, c.b}; }

class WorldEnvironmentTest : public WorldTest {
protected:
    // Takes a zero-based index, so world 3 is Level(2); at() throws on a bad index instead of
    // reading past the list.
    const WorldEnvironment& Level(size_t index) const { return levelManager->levels.at(index); }

    void ExpectArenaShows(const WorldEnvironment& environment) const {
        EXPECT_EQ(camera->backgroundColor, environment.background);
        EXPECT_EQ(floor->color, environment.floor);
        EXPECT_EQ(ring->color, environment.ring);
    }
};

TEST_F(WorldEnvironmentTest, TheAuthoredEnvironmentsAreTenDistinctThemes) {
    Begin();
    ASSERT_GE(levelManager->levels.size(), 10u);
    std::set<std::tuple<float, float, float>> backgrounds, floors, rings;
    for (const WorldEnvironment& environment : levelManager->levels) {
        backgrounds.insert(Rgb(environment.background));
        floors.insert(Rgb(environment.floor));
        rings.insert(Rgb(environment.ring));
    }
    // A set drops duplicates, so two environments sharing one floor colour would leave 9 floors
    // for 10 levels. The three parts are compared separately, and by exact float value.
    EXPECT_EQ(backgrounds.size(), levelManager->levels.size());
    EXPECT_EQ(floors.size(), levelManager->levels.size());
    EXPECT_EQ(rings.size(), levelManager->levels.size());
}

TEST_F(WorldEnvironmentTest, TheBattleOpensOnTheEnvironmentOfTheCurrentWorld) {
    SetProgress(3, 5, 3, 5);
    Begin();
    EXPECT_EQ(levelManager->currentLevelIndex, 2);
    ExpectArenaShows(Level(2));
}

// Worlds past the list start it over, so with ten environments world 11 looks like world 1.
TEST_F(WorldEnvironmentTest, WorldsPastTheListWrapAround) {
    Begin();
    const auto count = static_cast<int32_t>(levelManager->levels.size());
    struct Case {
        int32_t world;
        int32_t index;
    };
    // The index is world - 1 wrapped into the list. With 10 environments, world 12 gives 11 - 10 =
    // 1, world 25 gives 24 - 20 = 4, and world 0 wraps backwards from -1 to 9.
    for (const Case& c : std::vector<Case>{
             {1, 0}, {count, count - 1}, {count + 1, 0}, {count + 2, 1}, {2 * count + 5, 4}, {0, count - 1}}) {
        SCOPED_TRACE(c.world);
        player.CurrentWorld = c.world;
        levelManager->NextWorldNoRewards(true);
        // The arena keeps its old colours until the swap delay has passed, so the check has to
        // wait slightly longer than that.
        scene.Tick(LevelManager::kEnvironmentSwapDelay + 0.05f);
        EXPECT_EQ(levelManager->currentLevelIndex, c.index);
        ExpectArenaShows(Level(static_cast<size_t>(c.index)));
    }
}

TEST_F(WorldEnvironmentTest, AWorldChangeSwapsTheEnvironmentInsideTheFade) {
    Begin();
    player.CurrentWorld = 2;
    levelManager->NextWorldNoRewards(true);
    EXPECT_TRUE(levelManager->FadeInOut->gameObject()->activeSelf());
    // Stops 0.1 before the swap, when the old colours must still show; the next tick of 0.2 ends
    // 0.1 after it.
    scene.Tick(LevelManager::kEnvironmentSwapDelay - 0.1f);
    ExpectArenaShows(Level(0));
    scene.Tick(0.2f);
    ExpectArenaShows(Level(1));
    scene.Tick(1.5f);
    EXPECT_FALSE(levelManager->FadeInOut->gameObject()->activeSelf()) << "the fade hides itself at its end";
}

TEST_F(WorldEnvironmentTest, WithoutAFadeTheEnvironmentStays) {
    Begin();
    player.CurrentWorld = 2;
    // The colour swap belongs to the fade, so without one the arena keeps world 1's colours even
    // though the player is in world 2.
    levelManager->NextWorldNoRewards(false);
    scene.Tick(1);
    ExpectArenaShows(Level(0));
}

TEST_F(WorldEnvironmentTest, AnEnemyLookWearsTheTintOfTheWorldItAppearsIn) {
    SetProgress(2, 1, 2, 1);
    Begin();
    platform::GameObject* look = scene.CreateGameObject("Look");
    // Hidden while it is put together, so that the later SetActive(true) is what applies the tint.
    look->SetActive(false);
    auto* shape = look->AddComponent<platform::ShapeRenderer>();
    shape->color = Color(1, 0.5f, 0.25f, 1);
    WorldTint::Add(*shape);

    look->SetActive(true);
    const Color& tint = Level(1).enemyTint;
    // The tint multiplies channel by channel; the red channel starts at 1 and therefore ends up
    // equal to the tint's own red.
    EXPECT_FLOAT_EQ(shape->color.r, tint.r);
    EXPECT_FLOAT_EQ(shape->color.g, 0.5f * tint.g);
    EXPECT_FLOAT_EQ(shape->color.b, 0.25f * tint.b);

    // Shown again in another world: tinted from its own colour, not from the last tint.
    look->SetActive(false);
    player.CurrentWorld = 3;
    // No tick follows, so the look must take world 3's tint at once, without waiting for the
    // arena's delayed swap. Tinting on top of the last result would give 0.5 * Level(1) green *
    // Level(2) green instead.
    levelManager->NextWorldNoRewards(true);
    look->SetActive(true);
    EXPECT_FLOAT_EQ(shape->color.g, 0.5f * Level(2).enemyTint.g);
}

class WorldAssetTest : public ::testing::Test {
protected:
    rw::platform::testing::TempDir dir_;  // one per test: ctest runs tests in parallel
    std::filesystem::path Write(const std::string& text) {
        const std::filesystem::path file = dir_ / "ringward_worlds_test.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is handed to a reader.
        std::ofstream(file) << text;
        return file;
    }
    platform::Scene scene;
};

TEST_F(WorldAssetTest, AFaultyWorldsFileIsRejectedWholeWithTheKeyNamed) {
    auto* manager = scene.CreateGameObject("LevelManager")->AddComponent<LevelManager>();
    // Starts from values that differ from the file's: Gems 1 against 9, and rewards on against
    // off. The file's reward section is well formed and comes before the bad ring colour, so
    // applying it before checking the environments would show up below.
    manager->Gems = {1};
    const std::filesystem::path file = Write(R"({
        "levelManager": {"rewardsEnabled": false, "Gems": [9], "Rubies": [], "KeyA": [], "KeyB": [], "KeyC": [],
                         "Dice": []},
        "environments": [{"name": "A", "background": "#000000", "floor": "#111111", "ring": "green",
                          "enemyTint": "#ffffff"}]
    })");
    LogCapture log;
    EXPECT_FALSE(manager->LoadAsset(file));
    EXPECT_TRUE(log.ContainsSubstring("environments[0]"));
    EXPECT_TRUE(log.ContainsSubstring("\"ring\""));
    EXPECT_EQ(manager->Gems, (std::vector<double>{1}));
    EXPECT_TRUE(manager->rewardsEnabled);
    EXPECT_TRUE(manager->levels.empty());
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace rw::testing
