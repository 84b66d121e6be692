/*
 * Checks the player record in three areas: currency changes with their analytics and coin effect,
 * upgrades applied by type, and loading from JSON with its start values and scene holder. The
 * currency tests share a fixture that connects a recording analytics service, so each can compare
 * balances with the events sent. The loading tests write small files into a directory of their own
 * and read the captured log, since a rejected file must name its path and key and leave the old
 * values in place.
 */
#include "core/PlayerData.h"

#include <gtest/gtest.h>

#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/GoldRateSource.h"
#include "core/PlayerDataHolder.h"
#include "core/SetStartValues.h"
#include "core/StateMachineEvents.h"
#include "platform/Log.h"
#include "platform/RecordingAnalytics.h"
#include "platform/Scene.h"

using namespace rw;
using rw::platform::AnalyticsParam;
using rw::platform::RecordingAnalytics;

namespace {

// Supplies a constant percentage, so coin gains can be worked out by hand: with 25, a gain of 100
// becomes 125.
class FixedGoldRate : public GoldRateSource {
public:
    explicit FixedGoldRate(float total) : total_(total) {}
    float GoldRateTotal() const override { return total_; }

private:
    float total_;
};

// Counts the "_AddCoinsFX" broadcasts while it lives.
class CoinsFxCounter {
public:
    // The handler captures this, and Broadcast is shared beyond the counter's life, so the
    // destructor has to remove it or a later broadcast would call into a dead object.
    CoinsFxCounter()
        : handle_(StateMachineEvents::Broadcast.Add([this](std::string_view name) {
              if (name == "_AddCoinsFX") ++count;
          })) {}
    ~CoinsFxCounter() { StateMachineEvents::Broadcast.Remove(handle_); }
    int count = 0;

private:
    uint64_t handle_;
};

class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override { player.SetAnalytics(&analytics); }

    // Builds the event expected for a change. The change value carries no sign for a subtraction:
    // taking 30 from 70 gems is reported as a total of 40 and a change of 30.
    RecordingAnalytics::Event CountEvent(const std::string& event, const std::string& countParam, int64_t total,
                                         int64_t change, const std::string& source) {
        return {event, {{countParam, total}, {"change_value", change}, {"change_source", source}}};
    }

    PlayerData player;
    RecordingAnalytics analytics;
};

TEST_F(PlayerDataTest, AddCoinsAppliesTheGoldRateFactor) {
    player.AddCoins(100);
    EXPECT_DOUBLE_EQ(player.coins, 100);
    FixedGoldRate goldRate(25);
    // The first 100 coins came in without any source and counted in full. From here the factor is
    // 1 + 25 / 100, so the next 100 add 125 and make 225.
    player.SetGoldRateSource(&goldRate);
    player.AddCoins(100);
    EXPECT_DOUBLE_EQ(player.coins, 225);
    // Coin changes send no event, unlike gems, rubies and dice.
    EXPECT_TRUE(analytics.Events().empty());
}

TEST_F(PlayerDataTest, NoGoldRateSourceMeansNoBonus) {
    NoGoldRate none;
    player.SetGoldRateSource(&none);
    player.AddCoins(40);
    EXPECT_DOUBLE_EQ(player.coins, 40);
}

TEST_F(PlayerDataTest, GoldRateFactorIsFormedInThirtyTwoBits) {
    FixedGoldRate goldRate(10);
    player.SetGoldRateSource(&goldRate);
    player.AddCoins(1e6);
    // The float factor is about 1.10000002, which turns 1e6 into roughly 1100000.02. Forming it in
    // double would give 1100000, and the inequality below would then fail.
    EXPECT_DOUBLE_EQ(player.coins, 1e6 * static_cast<double>(1.0f + 10.0f / 100.0f));
    EXPECT_NE(player.coins, 1e6 * 1.1);
}

TEST_F(PlayerDataTest, SubtractionsDoNotCheckTheBalance) {
    player.SubtractCoins(10);
    player.SubtractPremiumCurrency(5, "special_upgrade");
    player.SubtractRubies(2, "Attack");
    player.SubtractDices(7, "roll");
    EXPECT_DOUBLE_EQ(player.coins, -10);
    EXPECT_DOUBLE_EQ(player.premiumCurrency, -5);
    EXPECT_DOUBLE_EQ(player.rubies, -2);
    // A fresh record starts with 5 dice, so taking 7 leaves -2. The other three balances start at
    // 0.
    EXPECT_DOUBLE_EQ(player.dices, -2);
}

TEST_F(PlayerDataTest, EveryCurrencyChangeIsReportedWithItsSource) {
    player.premiumCurrency = 50;
    player.rubies = 10;
    player.dices = 5;
    player.AddPremiumCurrency(20, "achievement");
    player.SubtractPremiumCurrency(30, "summon_Weapon");
    player.AddRubies(4, "dungeon");
    player.SubtractRubies(3, "Attack");
    player.AddDices(2, "chapter_reward");
    player.SubtractDices(1, "roll");
    const std::vector<RecordingAnalytics::Event> expected{
        CountEvent("gem_count_change", "new_gem_count", 70, 20, "achievement"),
        CountEvent("gem_count_change", "new_gem_count", 40, 30, "summon_Weapon"),
        CountEvent("ruby_count_change", "new_ruby_count", 14, 4, "dungeon"),
        CountEvent("ruby_count_change", "new_ruby_count", 11, 3, "Attack"),
        CountEvent("dice_count_change", "new_dice_count", 7, 2, "chapter_reward"),
        CountEvent("dice_count_change", "new_dice_count", 6, 1, "roll"),
    };
    // The totals are those after each change, for example 50 + 20 = 70 gems and then 70 - 30 = 40,
    // and the events keep the order of the calls.
    EXPECT_EQ(analytics.Events(), expected);
}

TEST_F(PlayerDataTest, ReportedAmountsAreTruncatedButTheBalanceKeepsTheFraction) {
    player.AddPremiumCurrency(12.7, "tap_for_reward");
    EXPECT_DOUBLE_EQ(player.premiumCurrency, 12.7);
    // Takes the balance from 0 to -0.9. Truncation goes toward zero, so the event reports 0, where
    // rounding down would give -1.
    player.SubtractRubies(0.9, "Health");
    ASSERT_EQ(analytics.Events().size(), 2u);
    EXPECT_EQ(analytics.Events()[0], CountEvent("gem_count_change", "new_gem_count", 12, 12, "tap_for_reward"));
    EXPECT_EQ(analytics.Events()[1], CountEvent("ruby_count_change", "new_ruby_count", 0, 0, "Health"));
}

TEST_F(PlayerDataTest, TotalsBeyondThirtyTwoBitsAreReportedAtTheLimit) {
    player.premiumCurrency = 5e12;
    player.AddPremiumCurrency(1, "redeem_code");
    // Subtracting a negative amount adds it, so the total passes the upper 32-bit limit while the
    // change of -3e10 passes the lower one. Each number is clamped on its own side.
    player.SubtractDices(-3e10, "roll");
    EXPECT_EQ(analytics.Events()[0], CountEvent("gem_count_change", "new_gem_count", 2147483647, 1, "redeem_code"));
    EXPECT_EQ(analytics.Events()[1],
              CountEvent("dice_count_change", "new_dice_count", 2147483647, -2147483648, "roll"));
}

// The balances must still move, because only the reporting is switched off: the dice go from their
// starting 5 to 10.
TEST_F(PlayerDataTest, DeveloperModeChangesBalancesButReportsNothing) {
    player.debugMenuEnabled = true;
    player.AddPremiumCurrency(5, "achievement");
    player.AddRubies(5, "dungeon");
    player.AddDices(5, "dungeon");
    EXPECT_DOUBLE_EQ(player.premiumCurrency, 5);
    EXPECT_DOUBLE_EQ(player.rubies, 5);
    EXPECT_DOUBLE_EQ(player.dices, 10);
    EXPECT_TRUE(analytics.Events().empty());
}

TEST_F(PlayerDataTest, CoinAndGemGainsPlayTheCoinEffect) {
    CoinsFxCounter fx;
    player.AddCoins(1);
    player.AddPremiumCurrency(1, "achievement");
    player.SubtractPremiumCurrency(1, "idle_bonus");
    player.AddRubies(1, "dungeon");
    player.AddDices(1, "dungeon");
    player.SubtractCoins(1);
    // Only the coin gain and the gem gain count. Ruby and dice gains and both subtractions stay
    // silent.
    EXPECT_EQ(fx.count, 2);
}

TEST(PlayerDataUpgrade, AppliesIdleEconomyUpgradesByType) {
    using Type = UpgradeData::UpgradeType;
    struct Case {
        Type type;
        float multiplier;
        // Reads the field that a row is about as a double, so fields of different types fit into
        // one table.
        std::function<double(const PlayerData&)> field;
        double expected;
    };
    const std::vector<Case> cases{
        {Type::CpsMult, 0.5f, [](const PlayerData& p) { return p.CpsMultiplier; }, 1.5},
        {Type::IdleTime, 600, [](const PlayerData& p) { return p.idleTime; }, 600},
        {Type::GeneratorSpeed, 0.25f, [](const PlayerData& p) { return p.speedFactorUpgrade; }, 1.25},
        {Type::Permit, 2.9f, [](const PlayerData& p) { return p.generatorsLimit; }, 2},
    };
    for (const Case& c : cases) {
        // A new record for each row keeps one upgrade from adding to the next. On it, 0.5 turns
        // the multiplier into 1.5, and the permit's 2.9 is truncated to 2.
        PlayerData player;
        UpgradeData upgrade;
        upgrade.upgradeType = c.type;
        upgrade.multiplier = c.multiplier;
        player.UpgradeUnlocked(upgrade);
        EXPECT_DOUBLE_EQ(c.field(player), c.expected) << static_cast<int>(c.type);
    }
}

TEST(PlayerDataUpgrade, CostReductionLeavesTheRecordUnchanged) {
    PlayerData player;
    UpgradeData upgrade;
    upgrade.upgradeType = UpgradeData::UpgradeType::GeneratorCostReduction;
    upgrade.multiplier = 3;
    player.UpgradeUnlocked(upgrade);
    // An untouched record serves as the reference, so the test does not depend on what the
    // defaults are. Exact comparison is right because none of these fields may have been written.
    const PlayerData fresh;
    EXPECT_EQ(player.CpsMultiplier, fresh.CpsMultiplier);
    EXPECT_EQ(player.idleTime, fresh.idleTime);
    EXPECT_EQ(player.speedFactorUpgrade, fresh.speedFactorUpgrade);
    EXPECT_EQ(player.generatorsLimit, fresh.generatorsLimit);
}

// Gives each loading test its own directory, a file path in it and a log capture. The file itself
// exists only after a call to Write.
class PlayerAssetTest : public ::testing::Test {
protected:
    // Removing a path that was never written is not an error for std::filesystem::remove, so tests
    // that skip Write can share this.
    void TearDown() override { std::filesystem::remove(file); }

    void Write(const std::string& text) { std::ofstream(file) << text; }

    platform::testing::TempDir dir;  // one per test: ctest runs tests in parallel
    // Built from dir, so it has to be declared after it: members are initialised in order of
    // declaration.
    std::filesystem::path file = dir / "rw_player_asset_test.json";
    platform::LogCapture log;
};

TEST_F(PlayerAssetTest, TheAuthoredFileLoads) {
    PlayerData player;
    ASSERT_TRUE(player.LoadAsset(std::filesystem::path(RW_SOURCE_DIR) / "assets/data/player.json"));
    EXPECT_GT(player.delayBtwAttacks, 0);
    EXPECT_FALSE(player.debugMenuEnabled);
    EXPECT_EQ(log.Count(platform::Log::Level::Error), 0u);
}

TEST_F(PlayerAssetTest, FaultyValuesAreRejectedWithFileAndKey) {
    const PlayerData defaults;
    struct Case {
        std::string playerData;
        std::string error;
    };
    // The first four records lack worldLevel too, yet the message about their own bad value must
    // still be logged.
    const std::vector<Case> cases{
        {R"({"delayBtwAttacks": 0})", "key \"playerData.delayBtwAttacks\" must be above 0"},
        {R"({"generatorsLimit": -1})", "key \"playerData.generatorsLimit\" must be at least 0"},
        {R"({"musicOff": "yes"})", "key \"playerData.musicOff\" must be true or false"},
        {R"({"zoomLevel": 1.5})", "key \"playerData.zoomLevel\" must be a 32-bit integer"},
        {R"({})", "key \"playerData.worldLevel\" is missing"},
    };
    for (const Case& c : cases) {
        Write(R"({"playerData": )" + c.playerData + "}");
        // Without this, a message left over from an earlier row could satisfy the check below.
        log.Clear();
        PlayerData player;
        EXPECT_FALSE(player.LoadAsset(file)) << c.playerData;
        EXPECT_TRUE(log.Contains("Invalid data in " + file.string() + ": " + c.error)) << c.playerData;
        // A refused file must not leave its faulty value behind, such as a delay of 0 or a limit
        // of -1.
        EXPECT_EQ(player.delayBtwAttacks, defaults.delayBtwAttacks);
        EXPECT_EQ(player.generatorsLimit, defaults.generatorsLimit);
    }
}

TEST_F(PlayerAssetTest, AnUnreadableFileIsAnError) {
    PlayerData player;
    // Write was not called, so there is nothing at this path to open. The log must still say which
    // file was meant.
    EXPECT_FALSE(player.LoadAsset(file));
    EXPECT_TRUE(log.ContainsSubstring(file.string()));
}

TEST_F(PlayerAssetTest, StartValuesAreWrittenOnTheFirstEnablingOnly) {
    PlayerData player;
    player.achievementLevel = 4;
    platform::Scene scene;
    auto* object = scene.CreateGameObject("StartValues");
    // Kept inactive while the component is added and wired, so that its first enabling finds
    // playerData and the start values in place.
    object->SetActive(false);
    auto* start = object->AddComponent<SetStartValues>();
    ASSERT_TRUE(start->LoadAsset(std::filesystem::path(RW_SOURCE_DIR) / "assets/data/player.json"));
    start->playerData = &player;
    // Set after LoadAsset, which would otherwise replace these numbers with those from the file.
    start->coins = 250;
    start->premiumCurrency = 30;
    start->rubies = 2;
    start->weaponUpgradesMultiplier = 1.5f;
    object->SetActive(true);
    EXPECT_DOUBLE_EQ(player.coins, 250);
    EXPECT_DOUBLE_EQ(player.premiumCurrency, 30);
    EXPECT_DOUBLE_EQ(player.rubies, 2);
    EXPECT_FLOAT_EQ(player.CpsMultiplier, 1.5f);
    EXPECT_EQ(player.achievementLevel, 0);
    // Stands for play after the start. Enabling the object again must leave these 7 coins alone
    // and not bring back the 250.
    player.coins = 7;
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_DOUBLE_EQ(player.coins, 7);
}

TEST_F(PlayerAssetTest, NegativeStartBalancesAreRejected) {
    Write(R"({"startValues": {"coins": -5, "premiumCurrency": 0, "rubies": 0, "weaponUpgradesMultiplier": 1}})");
    platform::Scene scene;
    auto* start = scene.CreateGameObject("StartValues")->AddComponent<SetStartValues>();
    start->SetEnabled(false);
    start->coins = 3;
    EXPECT_FALSE(start->LoadAsset(file));
    EXPECT_TRUE(log.Contains("Invalid data in " + file.string() + ": key \"startValues.coins\" must be at least 0"));
    // The field keeps the 3 it held before the load, so the rejected -5 never got into the
    // component.
    EXPECT_DOUBLE_EQ(start->coins, 3);
}

TEST(PlayerDataHolderTest, ASecondHolderDestroysItsOwnObject) {
    PlayerData player;
    platform::Scene scene;
    auto* first = scene.CreateGameObject("Holder")->AddComponent<PlayerDataHolder>();
    first->playerData = &player;
    auto* secondObject = scene.CreateGameObject("Holder2");
    secondObject->AddComponent<PlayerDataHolder>();
    // No frame has run yet, so the first holder must have claimed Instance, and the second must
    // have given way, while being added.
    EXPECT_EQ(PlayerDataHolder::Instance, first);
    EXPECT_TRUE(secondObject->IsDestroyed());
    EXPECT_EQ(PlayerDataHolder::Instance->playerData, &player);
}

}  // namespace
