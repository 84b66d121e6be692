/*
 * Feeds remote configuration texts to the two ability config handlers and checks what reaches the
 * loaded tables. SetUp points the handlers at the fixture's own tables and runs a frame; Serve
 * then stores texts in the scripted service and raises OnConfigReady. The handlers write in place,
 * so the tests read results straight from those tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "abilities/AbilitiesConfigHandler.h"
#include "abilities/AbilitySO.h"
#include "abilities/RankValuesConfigHandler.h"
#include "abilities/RankValuesSO.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "services/ConfigManager.h"
#include "services/RemoteConfigTestSupport.h"

namespace rw {
namespace {

const std::filesystem::path kData = std::filesystem::path(RW_SOURCE_DIR) / "assets" / "data";

// The authored ability and rank tables under served remote texts, applied at every activation.
class AbilityConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        abilities = AbilityData::Load(kData / "abilities.json");
        ranks = RankValuesSO::Load(kData / "ranks.json");
        // A fatal failure here keeps the test body from running on empty optionals.
        ASSERT_TRUE(abilities && ranks);
        auto* config = scene.CreateGameObject("Config")->AddComponent<ConfigManager>();
        config->remoteConfig = &service;
        platform::GameObject* handlers = scene.CreateGameObject("Handlers");
        auto* abilityHandler = handlers->AddComponent<AbilitiesConfigHandler>();
        // The handler keeps element addresses, so the ability list must not grow or be reloaded
        // after this.
        for (AbilitySO& ability : abilities->abilities) abilityHandler->abilityDataArray.push_back(&ability);
        abilityHandler->starRankValuesData = &abilities->starRanks;
        handlers->AddComponent<RankValuesConfigHandler>()->rankValuesData = &*ranks;
        scene.RunFrames(1);
    }

    // Texts stay in the service between calls, so an empty map raises the event again with the
    // earlier ones.
    void Serve(const std::map<std::string, std::string>& values) {
        for (const auto& [key, value] : values) service.values[key] = value;
        ConfigManager::Instance->OnConfigReady.Raise();
    }

    // The scene is declared last and thus destroyed first, while the service and tables its
    // components point to still exist.
    rw::testing::ScriptedConfigService service;
    std::optional<AbilityData> abilities;
    std::optional<RankValuesSO> ranks;
    platform::Scene scene;
};

TEST_F(AbilityConfigTest, ServedRecordsReplaceTheTablesAndEveryActivationAppliesThemAgain) {
    EXPECT_TRUE(service.defaults.contains("Ability_1"));
    EXPECT_TRUE(service.defaults.contains("StarRankProbabilities"));
    EXPECT_TRUE(service.defaults.contains("RankValuesData"));
    Serve({{"Ability_1", R"({"value": [1, 1, 1, 1, 1, 1, 99]})"},
           {"StarRankProbabilities", R"({"starRankProbabilities": [1, 0, 0, 0, 0, 0, 0]})"},
           {"RankValuesData", R"({"rankATKValues": [0, 50], "rankHPValues": [0, 40], "bossHealthFromChapter": [7]})"}});
    EXPECT_DOUBLE_EQ(abilities->abilities[0].value[6], 99);
    EXPECT_DOUBLE_EQ(abilities->abilities[0].default_Value[6], 20);  // the registered default stays authored
    EXPECT_DOUBLE_EQ(abilities->starRanks.starRankProbabilities[0], 1);
    EXPECT_FLOAT_EQ(ranks->RankATKPercent(1), 50);
    EXPECT_FLOAT_EQ(ranks->RankHPPercent(1), 40);
    EXPECT_EQ(ranks->BossHealthFromChapter(0), 7);
    // The served arrays have two entries, yet the count is 1: entry 0 stands for no rank gained.
    EXPECT_EQ(ranks->RankCount(), 1);
    EXPECT_FLOAT_EQ(ranks->RankATKPercent(5), 50);  // past the table: its last entry

    // The hand-written 5 must give way to 99 although no new text was served, which proves that
    // the event itself reapplies the values.
    abilities->abilities[0].value[6] = 5;
    Serve({});
    EXPECT_DOUBLE_EQ(abilities->abilities[0].value[6], 99);
}

TEST_F(AbilityConfigTest, RecordsOfTheWrongShapeAreLoggedAndChangeNothing) {
    // These are copies, since a reference would follow any change made in place.
    const AbilitySO before = abilities->abilities[1];
    const RankValuesSO rankBefore = *ranks;
    platform::LogCapture log;
    // Each text breaks a different rule: three values instead of seven, unparsable text, a
    // negative weight, and a boss health of 0 where 7 is accepted above.
    Serve({{"Ability_2", R"({"value": [1, 2, 3]})"},
           {"Ability_3", "not json"},
           {"StarRankProbabilities", R"({"starRankProbabilities": [0.5, -1, 0, 0, 0, 0, 0]})"},
           {"RankValuesData", R"({"rankATKValues": [0, 5], "rankHPValues": [0, 5], "bossHealthFromChapter": [0]})"}});
    EXPECT_EQ(abilities->abilities[1].value, before.value);
    EXPECT_EQ(abilities->starRanks.starRankProbabilities, abilities->starRanks.default_StarRankProbabilities);
    EXPECT_EQ(ranks->rankATKValues, rankBefore.rankATKValues);
    EXPECT_EQ(ranks->bossHealthFromChapter, rankBefore.bossHealthFromChapter);
    EXPECT_EQ(log.Count(platform::Log::Level::Warning), 4u);
    EXPECT_TRUE(log.ContainsSubstring("\"RankValuesData\""));
}

}  // namespace
}  // namespace rw
