/*
 * Builds the battle scene from the project's assets on in-memory files, steps it through game time
 * and checks what shows on screen and which events and states follow. Objects are reached by name
 * in the scene or through Instance pointers, so a case has to build its scene before it uses the
 * helpers. The random generator and GameEvents are shared by the whole process: the fixture seeds
 * the one before each case, and handlers added to the other are removed by hand. A second,
 * parameterised suite breaks one file in a copy of the data directory and expects the build to
 * refuse it.
 */
#include "scenes/BattleScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "combat/HealthManager.h"
#include "combat/PlayerTurret.h"
#include "combat/Spawner.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "core/PlayerDataHolder.h"
#include "core/UIStateManager.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemorySaveFile.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
using namespace rw;
using GameState = UIStateManager::GameState;
using platform::Log;
using platform::LogCapture;
using platform::Scene;

const std::filesystem::path kAssets = std::filesystem::path(RW_SOURCE_DIR) / "assets";
constexpr uint64_t kSeed = 11;

// In-memory files, so that every case begins a new game and no player's files are touched.
struct Files {
    platform::MemorySaveFile save;
    platform::MemoryPrefs prefs;

    // The options carry raw pointers to save and prefs, so a Files object has to outlive the scene
    // built from it. The cases declare Files before Scene for that reason: locals are destroyed in
    // reverse order.
    BattleSceneOptions Options(const std::filesystem::path& assets = kAssets) {
        BattleSceneOptions options;
        options.saveFile = &save;
        options.prefs = &prefs;
        options.assetsDir = assets;
        return options;
    }
};

// What a run leaves behind, to compare runs.
struct Outcome {
    std::vector<std::string> chapters;  // "world-chapter@seconds" for each chapter reached
    std::vector<GameState> states;
    int32_t kills = 0;
    double coins = 0;
    int32_t towerDeaths = 0;

    // Compares member by member and coins without a tolerance; a field added to Outcome joins the
    // comparison by itself.
    bool operator==(const Outcome&) const = default;
};

class BattleSceneTest : public ::testing::Test {
protected:
    // The generator is global, so without this the draws of an earlier case would decide the
    // battle of the next.
    void SetUp() override { platform::Random::Global().Seed(kSeed); }

    static PlayerData& Player() { return *PlayerDataHolder::Instance->playerData; }
    static platform::Button* ButtonNamed(const Scene& scene, const std::string& name) {
        return scene.Find(name)->GetComponent<platform::Button>();
    }
    // Relies on Find returning hidden objects too: the cases use it to prove that a panel is not
    // showing, and the result is dereferenced unchecked.
    static bool Shown(const Scene& scene, const std::string& name) { return scene.Find(name)->activeInHierarchy(); }
    // Taps the centre of the button's rectangle on screen instead of calling its handler, so the
    // tap takes the same way as a player's.
    static void Tap(const platform::Button* button) {
        platform::EventSystem::Instance->Tap(button->GetComponent<platform::RectTransform>()->GetWorldRect().center());
    }
    // The path starts below the canvas, which keeps apart labels of the same name, such as the
    // Value under Stage and the one under Wave.
    static std::string TextOf(const Scene& scene, const std::string& path) {
        return scene.Find("Battle Canvas")->Find(path)->GetComponent<platform::Text>()->text;
    }

    // A fresh battle played for `seconds` of game time without touching anything.
    static Outcome Play(float seconds) {
        Outcome outcome;
        Files files;
        Scene scene;
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this
        // function returns an Outcome.
        EXPECT_TRUE(BuildBattleScene(scene, files.Options()));
        // Both GameEvents handlers hold references to the local outcome, and the events outlive
        // this call. The ids returned here are needed to remove them before the function returns.
        const auto kills = GameEvents::EnemyKilled.Add([&] { ++outcome.kills; });
        const auto chapters = GameEvents::NextChapter.Add([&] {
            outcome.chapters.push_back(std::to_string(Player().CurrentWorld) + "-" +
                                       std::to_string(Player().CurrentChapter) + "@" +
                                       std::to_string(platform::Time::time));
        });
        // Added after the build, so the list starts with the first change of state and not with
        // the Gameplay the battle opens in.
        UIStateManager::Instance->GameStateChanged.Add([&](GameState state) { outcome.states.push_back(state); });
        scene.Tick(seconds);
        outcome.coins = Player().coins;
        outcome.towerDeaths = Player().playerDeaths;
        GameEvents::EnemyKilled.Remove(kills);
        GameEvents::NextChapter.Remove(chapters);
        return outcome;
    }
};

TEST_F(BattleSceneTest, BuildsAndStartsTheFirstWaveWithoutErrors) {
    // Captures from before the build, so that messages logged while loading count as well.
    LogCapture log;
    Files files;
    Scene scene;
    ASSERT_TRUE(BuildBattleScene(scene, files.Options()));
    scene.Tick(3);

    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    EXPECT_EQ(log.Count(Log::Level::Warning), 0u);
    // The lines below dereference these pointers, so a null has to end the case here.
    ASSERT_NE(Spawner::Instance, nullptr);
    ASSERT_NE(PlayerTurret::Instance, nullptr);
    EXPECT_TRUE(Spawner::Instance->spawnEnemies);
    EXPECT_EQ(UIStateManager::Instance->CurrentGameState, GameState::Gameplay);
    EXPECT_EQ(TextOf(scene, "SafeArea/Stage/Caption"), "STAGE");
    EXPECT_EQ(TextOf(scene, "SafeArea/Stage/Value"), "1 - 1");
    EXPECT_EQ(TextOf(scene, "SafeArea/Wave Group/Wave/Value"), "1 / 2");
    EXPECT_EQ(TextOf(scene, "Tower Health/Max"), "100");
    EXPECT_TRUE(Shown(scene, "Wave Group"));
    EXPECT_FALSE(Shown(scene, "Boss Group"));
    EXPECT_FALSE(Shown(scene, "Fight Boss"));
    EXPECT_FALSE(Shown(scene, "You Died"));
}

TEST_F(BattleSceneTest, WithoutUpgradesTheFirstChapterIsWonWithinTwoMinutes) {
    const Outcome outcome = Play(120);

    ASSERT_FALSE(outcome.chapters.empty());
    // The event comes after the chapter has advanced, so the first entry already names chapter 2.
    // Four characters are compared: the time is left open, while the "@" keeps "1-20" from
    // matching.
    EXPECT_EQ(outcome.chapters.front().substr(0, 4), "1-2@");
    ASSERT_GE(outcome.states.size(), 2u);
    EXPECT_EQ(outcome.states[0], GameState::Bossfight);  // the first wave cleared, the boss comes
    EXPECT_EQ(outcome.states[1], GameState::Gameplay);   // and is beaten
    EXPECT_GE(outcome.kills, 16);                        // a wave of 15 and the boss
    EXPECT_GT(outcome.coins, 0);
    EXPECT_EQ(outcome.towerDeaths, 0);
}

TEST_F(BattleSceneTest, OneSeedGivesOneBattle) {
    const Outcome first = Play(120);
    // SetUp seeds only once per case, and the first battle has used up part of the sequence;
    // without this the second would carry on from there.
    platform::Random::Global().Seed(kSeed);
    const Outcome second = Play(120);

    EXPECT_EQ(first, second);
}

TEST_F(BattleSceneTest, TheDeathPanelsReviveRestartsTheChapter) {
    Files files;
    Scene scene;
    ASSERT_TRUE(BuildBattleScene(scene, files.Options()));
    scene.Tick(5);
    HealthManager* tower = PlayerTurret::Instance->healthManager;
    tower->DealDamage(1e9);
    EXPECT_TRUE(Shown(scene, "Death Flash"));
    EXPECT_FALSE(Shown(scene, "You Died"));  // it follows a second later
    scene.Tick(1.1f);
    ASSERT_TRUE(Shown(scene, "You Died"));
    EXPECT_TRUE(Shown(scene, "Stages"));  // outside a boss fight the stage menu is offered too
    EXPECT_EQ(Player().playerDeaths, 1);

    Tap(ButtonNamed(scene, "Revive"));
    // One frame is enough for the revive to show, and stopping there reads enemiesSpawned before
    // the restarted wave adds to it.
    scene.RunFrames(1);

    EXPECT_FALSE(Shown(scene, "You Died"));
    EXPECT_FALSE(Shown(scene, "Death Flash"));
    EXPECT_FALSE(tower->isDead);
    EXPECT_DOUBLE_EQ(tower->currentHealth, tower->maxHealth());
    EXPECT_EQ(Player().CurrentWave, 1);
    EXPECT_EQ(Spawner::Instance->enemiesSpawned, 0);
}

TEST_F(BattleSceneTest, ABossFightThatTimesOutOffersTheFightBossButton) {
    Files files;
    Scene scene;
    ASSERT_TRUE(BuildBattleScene(scene, files.Options()));
    Player().CurrentChapter = 9;  // a boss far beyond the tower's strength
    // The last wave is the boss's, so the fight starts without clearing the others: in "1 / 2" of
    // the first chapter, wave 2 is the boss.
    Player().CurrentWave = Player().MaxWave;
    // Keeps the tower alive, so that the fight can end only by its timer.
    PlayerTurret::Instance->healthManager->godMode = true;
    scene.Tick(1);
    ASSERT_EQ(UIStateManager::Instance->CurrentGameState, GameState::Bossfight);
    EXPECT_TRUE(Shown(scene, "Boss Group"));

    // The fight began within the second already played, so a full fight length more surely passes
    // its limit.
    scene.Tick(Spawner::kBossFightSeconds);

    EXPECT_TRUE(Shown(scene, "Time Ran Out"));
    EXPECT_EQ(UIStateManager::Instance->CurrentGameState, GameState::GameplayBossButton);
    ASSERT_TRUE(Shown(scene, "Fight Boss"));
    Tap(ButtonNamed(scene, "Fight Boss"));
    EXPECT_EQ(UIStateManager::Instance->CurrentGameState, GameState::Bossfight);
    EXPECT_FALSE(Shown(scene, "Fight Boss"));
}

// One broken data file: the battle is not built, and one error line names the file and the key.
struct DataFault {
    const char* file;
    std::function<void(nlohmann::json&)> change;  // null: the file is removed
    const char* expected;                         // the error line, after the file's path
};

// Has no need of the seeding fixture, since no battle is played here.
class BattleSceneDataTest : public ::testing::TestWithParam<DataFault> {};

TEST_P(BattleSceneDataTest, StopsWithOneErrorNamingTheFileAndKey) {
    const DataFault& fault = GetParam();
    platform::testing::TempDir dir;
    // Each fault starts from an intact copy, and the project's own assets stay untouched. Without
    // the recursive option, copy takes only the files directly in data, not those in
    // subdirectories.
    std::filesystem::copy(kAssets / "data", dir / "data");
    const std::filesystem::path file = dir / "data" / fault.file;
    if (fault.change) {
        nlohmann::json json = nlohmann::json::parse(platform::testing::TempDir::ReadText(file));
        fault.change(json);
        platform::testing::TempDir::WriteText(file, json.dump(2));
    } else {
        std::filesystem::remove(file);
    }

    LogCapture log;
    Files files;
    Scene scene;
    // Takes the directory above data, just as kAssets is, since the build looks for data inside
    // it.
    EXPECT_FALSE(BuildBattleScene(scene, files.Options(dir.Path())));

    ASSERT_EQ(log.Count(Log::Level::Error), 1u);
    for (const LogCapture::Line& line : log.Lines()) {
        // Lines of other levels are allowed beside the one error.
        if (line.level != Log::Level::Error) continue;
        EXPECT_NE(line.text.find(file.string() + fault.expected), std::string::npos) << line.text;
    }
}

// These cases edit copies of the project's real data, so they depend on its shape. The limits
// "(4)" and "(0 to 3)" come from the four enemy kinds in enemies.json: a fifth kind there would
// change both messages.
INSTANTIATE_TEST_SUITE_P(
    Faults, BattleSceneDataTest,
    ::testing::Values(
        DataFault{"enemies.json", nullptr, ": No such file"}, DataFault{"spawner.json", nullptr, ": No such file"},
        DataFault{"player.json", nullptr, ": No such file"},
        DataFault{"tower.json", [](nlohmann::json& j) { j["turret"]["lookAtSpeed"] = -1; },
                  ": key \"turret.lookAtSpeed\" must be above 0"},
        DataFault{"spawner.json", [](nlohmann::json& j) { j["spawner"]["enemyStartCount"] = "many"; },
                  ": key \"spawner.enemyStartCount\" must be a 32-bit integer"},
        DataFault{"spawner.json",
                  [](nlohmann::json& j) {
                      // Becomes the array [[12,3],[10,5]]: two counts in each row, where four
                      // enemy kinds call for four.
                      j["spawnAmountsPerWorld"] = {{12, 3}, {10, 5}};
                  },
                  ": key \"spawnAmountsPerWorld\" must hold one count per enemy kind of enemies.json (4)"},
        DataFault{"enemies.json", [](nlohmann::json& j) { j["boss"].erase("moveSpeed"); },
                  ": key \"boss.moveSpeed\" is missing"},
        DataFault{"player.json", [](nlohmann::json& j) { j["playerData"]["delayBtwAttacks"] = 0; },
                  ": key \"playerData.delayBtwAttacks\" must be above 0"},
        DataFault{"enemy_scaling.json", [](nlohmann::json& j) { j.erase("bossA_health"); },
                  ": key \"bossA_health\" is missing"},
        DataFault{"effects.json", [](nlohmann::json& j) { j["AnimateFX"].erase("DeathFlash"); },
                  ": key \"AnimateFX.DeathFlash\" is missing"},
        DataFault{"dungeons.json", nullptr, ": No such file"},
        DataFault{"dungeons.json", [](nlohmann::json& j) { j["dungeons"][1]["rewardType"] = "Gold"; },
                  " (dungeons[1]): key \"rewardType\" must be one of Coins, Gems, Rubies, Challenge, Dice"},
        DataFault{"dungeons.json", [](nlohmann::json& j) { j["dungeons"][2]["dungeonID"] = 1; },
                  " (dungeons[2]): key \"dungeonID\" must differ from every other dungeon's (1 is taken)"},
        DataFault{"dungeons.json", [](nlohmann::json& j) { j["dungeons"][0]["damageFromHealthDivider"] = 0; },
                  " (dungeons[0]): key \"damageFromHealthDivider\" must be above 0"},
        DataFault{"dungeons.json", [](nlohmann::json& j) { j["dungeons"][3]["enemy"] = 9; },
                  ": key \"dungeons[3].enemy\" must name an enemy kind of enemies.json (0 to 3)"},
        DataFault{"dungeons.json", [](nlohmann::json& j) { j["dungeons"] = nlohmann::json::array(); },
                  ": key \"dungeons\" must be a non-empty array of dungeon objects"}));

}  // namespace
