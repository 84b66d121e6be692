/*
 * Runs the headless simulation twice per test and checks the summaries it returns. Runs that share
 * a data directory continue from the save left there, while runs without one start afresh and,
 * with the seed fixed, come out equal. One case edits the save between its runs to hand the second
 * one a card set.
 */
#include "scenes/SimulationRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "TempDir.h"
#include "platform/JsonSaveFile.h"
#include "platform/Paths.h"
#include "save/SaveAndLoad.h"

namespace rw {
namespace {

class ProgressSimulationTest : public ::testing::Test {
protected:
    // The data directory is static state that outlives the fixture. This body runs before the
    // member dir is destroyed, so the path is cleared first.
    ~ProgressSimulationTest() override { platform::Paths::SetDataDir({}); }

    SimulationSummary Play(double seconds, std::optional<std::filesystem::path> dir) {
        SimulationOptions options;
        options.seconds = seconds;
        options.seed = 7;
        options.dataDir = std::move(dir);
        const std::optional<SimulationSummary> summary = SimulationRun(options).Play();
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed run is
        // recorded here and yields a default summary.
        EXPECT_TRUE(summary.has_value());
        return summary.value_or(SimulationSummary{});
    }

    platform::testing::TempDir dir;
};

TEST_F(ProgressSimulationTest, ASecondRunOnTheSameDataDirectoryResumesTheFirst) {
    const SimulationSummary first = Play(130, dir.Path());
    ASSERT_FALSE(first.resumed);
    ASSERT_GE(first.chapter, 2);  // the first chapter is won in this time
    EXPECT_TRUE(std::filesystem::exists(dir / std::string(SaveAndLoad::kSaveFileName)));

    // Short enough that world and chapter must still match; coins may have grown, hence the GE
    // below.
    const SimulationSummary second = Play(0.5, dir.Path());

    EXPECT_TRUE(second.resumed);
    EXPECT_EQ(second.world, first.world);
    EXPECT_EQ(second.chapter, first.chapter);
    EXPECT_GE(second.coins, first.coins);
    EXPECT_EQ(second.towerDeaths, first.towerDeaths);
}

// A designer prepares a card set in the game; the headless run plays with it and reports it.
TEST_F(ProgressSimulationTest, ARunPlaysWithTheCardsOfTheSaveItResumes) {
    Play(1, dir.Path());
    // The link is stated from both ends: card 21 names slot "1" and that slot names card 21. Card
    // 2 has no slot, so it counts as owned but is absent from equippedCards.
    const nlohmann::json record = {
        {"CategoryDatas",
         {{{"CategoryEnum", 1},
           {"CardData",
            {{{"Id", 21}, {"IsUnlocked", true}, {"IsEquipped", true}, {"EquippedSlotId", "1"}, {"CurrentLevel", 5}},
             {{"Id", 2}, {"IsUnlocked", true}}}},
           {"CardSlotData", {{{"SlotId", "1"}, {"IsOccupied", true}, {"EquippedCardId", 21}}}}}}}};
    platform::JsonSaveFile(dir / std::string(SaveAndLoad::kSaveFileName)).Update([&](platform::SaveKeySet& keys) {
        keys.SetRecord("PlayerData", record);
    });
    const SimulationSummary resumed = Play(1, dir.Path());
    EXPECT_EQ(resumed.cardsOwnedPerRarity[0], 1);  // Common
    EXPECT_EQ(resumed.cardsOwnedPerRarity[6], 1);  // Arcane
    EXPECT_EQ(resumed.equippedCards, std::vector<std::string>{"Weapon slot 1: Worldsplitter (level 5)"});
}

TEST_F(ProgressSimulationTest, WithoutADataDirectoryEveryRunIsTheSameNewGame) {
    const SimulationSummary first = Play(70, std::nullopt);
    const SimulationSummary second = Play(70, std::nullopt);

    EXPECT_FALSE(first.resumed);
    // Rules out two summaries that are equal because nothing happened in either run.
    EXPECT_GT(first.kills, 0);
    EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace rw
