/*
 * Saves a battle scene, tears it down and builds another on the same save file, preferences and
 * clock, then compares dungeon levels, tries and keys. Start builds the scene and lets it run, so
 * loading and the first refill check are over when a test looks. What carries over between two
 * starts is held by the fixture, not the scene.
 */
#include "dungeons/DungeonsSaveSection.h"

#include <gtest/gtest.h>

#include <memory>

#include "dungeons/DungeonFixture.h"
#include "platform/Log.h"
#include "save/SaveAndLoad.h"
#include "save/SaveDateTime.h"

namespace rw::testing {
namespace {

// Levels, tries and the refill time across a save and a new start on the same files.
class DungeonsSaveTest : public ::testing::Test {
protected:
    void Start() {
        platform::Time::Reset();
        scene = std::make_unique<platform::Scene>();
        BattleSceneOptions options;
        options.saveFile = &save;
        options.prefs = &prefs;
        options.clock = &clock;
        options.assetsDir = DungeonSceneTest::kAssets;
        ASSERT_TRUE(BuildBattleScene(*scene, options));
        scene->Tick(1.5f);
    }
    const std::vector<Dungeon*>& Dungeons() const { return DungeonManager::Instance->dungeons; }
    PlayerData& Player() const { return *PlayerDataHolder::Instance->playerData; }

    platform::MemorySaveFile save;
    platform::MemoryPrefs prefs;
    platform::SimulatedClock clock;
    // Declared last, so it is destroyed first, while the save, preferences and clock it was given
    // pointers to still exist.
    std::unique_ptr<platform::Scene> scene;
};

TEST_F(DungeonsSaveTest, LevelsTriesAndTheRefillTimeComeBack) {
    Start();
    Dungeons()[0]->level = 7;
    Dungeons()[2]->tries = 4;
    Player().keyC = 1;
    SaveAndLoad::Instance->SaveGame();
    EXPECT_EQ(save.Keys().GetInt("dungeon1_level"), 7);
    EXPECT_EQ(save.Keys().GetInt("dungeon3_tries"), 4);
    const auto refill = SaveDateTime::Parse(save.Keys().GetString("KeyRefillTime"));
    ASSERT_TRUE(refill.has_value());
    EXPECT_EQ(*refill, clock.NextLocalMidnight());

    // The old scene has to go before Start: the assignment there would create the new one first.
    scene.reset();
    clock.Advance(3600);  // the same day: no refill
    Start();
    EXPECT_EQ(Dungeons()[0]->level, 7);
    EXPECT_EQ(Dungeons()[2]->tries, 4);
    EXPECT_EQ(Dungeons()[1]->level, 1);
    // A refill would have raised this 1 to 3, so it also shows that none ran.
    EXPECT_EQ(Player().keyC, 1);
}

TEST_F(DungeonsSaveTest, ASaveFromBeforeDungeonsLoadsWithFreshDungeonsAndRefillsAtOnce) {
    Start();
    SaveAndLoad::Instance->SaveGame();
    save.Update([](platform::SaveKeySet& keys) {
        for (const char* key :
             {"dungeon1_level", "dungeon1_tries", "dungeon2_level", "dungeon2_tries", "dungeon3_level",
              "dungeon3_tries", "dungeon4_level", "dungeon4_tries", "KeyRefillTime"}) {
            keys.DeleteKey(key);
        }
        keys.SetInt("dungeon2_level", -3);  // damaged
        nlohmann::json record = keys.GetRecord("playerData");
        // Starting from 0 makes the refill after loading visible.
        record["keyB"] = 0;
        keys.SetRecord("playerData", record);
    });
    scene.reset();
    // Capturing begins before Start, because the warning comes while the save loads.
    platform::LogCapture log;
    Start();
    for (const Dungeon* dungeon : Dungeons()) {
        EXPECT_EQ(dungeon->level, 1) << dungeon->dungeonID;
        EXPECT_EQ(dungeon->tries, 0) << dungeon->dungeonID;
    }
    EXPECT_TRUE(log.Contains("Save key \"dungeon2_level\" holds -3; keeping level 1"));
    // The missing refill time reads as now: the first check, a quarter second in, refilled.
    EXPECT_EQ(Player().keyB, 3);
}

}  // namespace
}  // namespace rw::testing
