/*
 * Pins down how the player record turns into JSON and back. Records are written with JsonWriter
 * and read with ReadFields into a record that already holds values, so the tests can tell a field
 * that was read from one that was left alone. They cover the stored names, a full round trip,
 * absent fields, values of the wrong kind, and a pointer in the record that is not part of the
 * stored data.
 */
#include "save/PlayerDataFields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Log.h"
#include "platform/RecordingAnalytics.h"
#include "save/SaveFixture.h"

using namespace rw;
using rw::platform::JsonReader;
using rw::platform::JsonWriter;

namespace {

// The record passed in supplies the starting values. A field that is absent or unreadable in the
// stored JSON shows up in the result with its starting value.
PlayerData ReadBack(const nlohmann::json& stored, PlayerData record = {}) {
    ReadFields(JsonReader(stored, "test record"), record);
    return record;
}

TEST(PlayerDataFieldsTest, RecordIsStoredUnderTheFieldNamesOfTheGame) {
    // These strings are the keys in existing saves, odd spellings included. Renaming one would
    // make older saves lose that field on load.
    const std::set<std::string> names = {
        "loadGame",
        "coins",
        "CPS",
        "premiumCurrency",
        "rubies",
        "dices",
        "keyA",
        "keyB",
        "keyC",
        "keyD",
        "potionA",
        "potionB",
        "potionC",
        "worldLevel",
        "achievementLevel",
        "delayBtwAttacks",
        "globalATKstrenght",
        "CurrentWave",
        "MaxWave",
        "CurrentWorld",
        "CurrentChapter",
        "CurrentChapterTotal",
        "ReachedWorld",
        "ReachedChapter",
        "hasFailedBossFight",
        "idleTime",
        "startIdleTime",
        "speedFactorUpgrade",
        "generatorsPurchased",
        "generatorsLimit",
        "generatorBaseCost",
        "CpsMultiplier",
        "CpsTimeBoostMultipler",
        "upgradeCostFactor1",
        "upgradeCostFactor2",
        "upgradeCostFactor3",
        "dpaFactor1",
        "dpaFactor2",
        "weaponSummons",
        "armorSummons",
        "skillSummons",
        "companionSummons",
        "autoSkill",
        "skipSkillCooldown",
        "attackLvl",
        "attackUpgradeCost",
        "autoPlayDungeons",
        "coinsWhileAway",
        "coinsWhileAwayCollectable",
        "debugMenuEnabled",
        "daysPlayed",
        "playerDeaths",
        "musicOff",
        "sfxOff",
        "zoomLevel",
        "rankChallengeLevel",
        "apexTutorialCleared",
    };
    const nlohmann::json record = JsonWriter::WriteRecord(PlayerData{});
    std::set<std::string> written;
    for (const auto& [key, value] : record.items()) written.insert(key);
    // Comparing whole sets fails on a field that is no longer written as well as on a new one that
    // is not listed here.
    EXPECT_EQ(written, names);
}

TEST(PlayerDataFieldsTest, EveryFieldReadsBackAsWritten) {
    PlayerData original;
    rw::testing::SetEveryField(original);

    const PlayerData loaded = ReadBack(JsonWriter::WriteRecord(original));

    // Comparing the JSON of both records covers the written fields without naming them. The checks
    // below look at the members themselves, so an error that writing and reading share does not
    // cancel out.
    EXPECT_EQ(JsonWriter::WriteRecord(loaded), JsonWriter::WriteRecord(original));
    EXPECT_EQ(loaded.coins, 1.25e31);
    EXPECT_EQ(loaded.delayBtwAttacks, 0.7f);
    EXPECT_EQ(loaded.idleTime, 3600.5f);
    EXPECT_EQ(loaded.keyD, 7);
    EXPECT_TRUE(loaded.apexTutorialCleared);
}

TEST(PlayerDataFieldsTest, OlderRecordLeavesTheFieldsItLacks) {
    PlayerData editor;
    editor.startIdleTime = 300;
    editor.zoomLevel = 2;

    // The braces build a JSON object, because both inner lists are pairs that start with a string.
    const PlayerData loaded = ReadBack({{"coins", 42.5}, {"CurrentWorld", 3}}, editor);

    EXPECT_EQ(loaded.coins, 42.5);
    EXPECT_EQ(loaded.CurrentWorld, 3);
    EXPECT_EQ(loaded.startIdleTime, 300);
    EXPECT_EQ(loaded.zoomLevel, 2);
}

TEST(PlayerDataFieldsTest, ValueOfTheWrongKindKeepsTheFieldWithAWarning) {
    PlayerData editor;
    editor.keyA = 3;
    platform::LogCapture log;

    const PlayerData loaded = ReadBack({{"keyA", "many"}, {"keyB", 9}}, editor);

    EXPECT_EQ(loaded.keyA, 3);
    EXPECT_EQ(loaded.keyB, 9);
    EXPECT_TRUE(log.ContainsSubstring("\"keyA\""));
    EXPECT_EQ(log.Count(platform::Log::Level::Warning), 1u);
}

TEST(PlayerDataFieldsTest, ReadingKeepsTheRecordsWiring) {
    platform::RecordingAnalytics analytics;
    PlayerData record;
    record.SetAnalytics(&analytics);

    // The temporary JSON lives until the end of this statement, which is long enough for the read.
    ReadFields(JsonReader(nlohmann::json{{"premiumCurrency", 10}}, "test record"), record);
    record.AddPremiumCurrency(5, "test");

    EXPECT_EQ(record.premiumCurrency, 15);
    // The event arrives only if the analytics pointer set before the read is still in the record.
    EXPECT_EQ(analytics.Events().size(), 1u);
}

}  // namespace
