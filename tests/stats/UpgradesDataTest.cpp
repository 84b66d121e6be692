/*
 * Checks price curves, tuning defaults, remote configuration and asset loading of
 * rw::UpgradesData. Three builders give one record per price curve, and the pricing tests set a
 * level on a copy and compare PriceForLevels with worked sums. Remote text passes through
 * UpgradeConfigJson::FromJson and then ApplyConfig, while asset records come in through LoadAll or
 * UpgradesData::FromJson; LogCapture shows what the two routes report. Some tests read the shipped
 * data files, so editing those files can fail a test here without a code change.
 */
#include "stats/UpgradesData.h"

#include <gtest/gtest.h>

#include "TempDir.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/DataFile.h"
#include "platform/Log.h"
#include "stats/Calculations.h"

using rw::UpgradeConfigJson;
using rw::UpgradesData;
using rw::platform::Log;
using rw::platform::LogCapture;
using Json = nlohmann::json;

namespace {

const std::filesystem::path kAssetFile = std::filesystem::path(RW_SOURCE_DIR) / "assets/data/upgrades.json";

// The price at level n is baseCost * factor^n, here 10 * 1.5^n. These numbers are exact in binary,
// which lets the tests compare prices with EXPECT_EQ.
UpgradesData ExponentialUpgrade() {
    UpgradesData data;
    data.priceIncreaseType = UpgradesData::PriceIncreaseType::Exponential;
    data.factor = 1.5f;
    data.baseCost = 10;
    return data;
}

// Setting useQuadratic selects the power law growthRate * (n + 1)^curveShape, here 2 * (n + 1)^2.
UpgradesData PowerLawUpgrade() {
    UpgradesData data;
    data.useQuadratic = true;
    data.growthRate = 2;
    data.curveShape = 2;
    return data;
}

// The price at level n is baseCost + linear * n, so level 3 costs 10 + 5 * 3 = 25. A change that
// tested useQuadratic before priceIncreaseType would show up here as power-law prices.
UpgradesData LinearUpgrade() {
    UpgradesData data;
    data.priceIncreaseType = UpgradesData::PriceIncreaseType::Linear;
    data.linear = 5;
    data.baseCost = 10;
    data.useQuadratic = true;  // ignored by the linear curve
    return data;
}

// The position in this list must equal the enum value, because LoadAll returns records in type
// order and the boss test below indexes them by type. The names matter too: the remote key is
// built from the name, so renaming a type cuts it off from configuration stored under the old key.
TEST(UpgradesDataEnums, TypeValuesAndNames) {
    using T = UpgradesData::UpgradeType;
    const std::vector<std::pair<T, std::string>> types = {
        {T::Attack, "Attack"},
        {T::AttackTime, "AttackTime"},
        {T::CriticalChance, "CriticalChance"},
        {T::CriticalFactor, "CriticalFactor"},
        {T::AttackRange, "AttackRange"},
        {T::DamagePerMeter, "DamagePerMeter"},
        {T::Health, "Health"},
        {T::HealthRegen, "HealthRegen"},
        {T::DefensePercent, "DefensePercent"},
        {T::DefenseAbsolute, "DefenseAbsolute"},
        {T::SupremeATK, "SupremeATK"},
        {T::SupremeHP, "SupremeHP"},
        {T::BossDamage, "BossDamage"},
        {T::IdleTime, "IdleTime"},
        {T::SkillCooldown, "SkillCooldown"},
    };
    for (size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(types[i].first), i);
        EXPECT_EQ(UpgradesData::UpgradeTypeName(types[i].first), types[i].second);
        UpgradesData data;
        data.upgradeType = types[i].first;
        EXPECT_EQ(data.RemoteConfigKey(), "Upgrade_" + types[i].second);
    }
    EXPECT_EQ(static_cast<int>(UpgradesData::CostType::Rubies), 2);
    EXPECT_EQ(static_cast<int>(UpgradesData::ValueDisplayType::Time), 8);
    EXPECT_EQ(static_cast<int>(UpgradesData::PriceIncreaseType::Linear), 1);
}

// A batch adds one price per level bought, starting at the current level. Two linear levels from
// level 3 cost 25 + 30 = 55, and two power-law levels from level 1 cost 2 * 2^2 + 2 * 3^2 = 26. A
// count of zero or less costs 0.
TEST(UpgradesDataPrice, OneLevelAndBatchesOfEachCurve) {
    struct Case {
        std::string curve;
        UpgradesData data;
        int32_t level;
        int32_t levels;
        double expected;
    };
    const std::vector<Case> cases = {
        {"exponential", ExponentialUpgrade(), 1, 1, 15},
        {"exponential", ExponentialUpgrade(), 2, 1, 22.5},
        {"exponential", ExponentialUpgrade(), 1, 2, 37.5},
        {"power law", PowerLawUpgrade(), 1, 1, 8},  // priced at the level reached
        {"power law", PowerLawUpgrade(), 1, 2, 26},
        {"linear", LinearUpgrade(), 3, 1, 25},
        {"linear", LinearUpgrade(), 3, 2, 55},
        {"exponential", ExponentialUpgrade(), 1, 0, 0},
        {"power law", PowerLawUpgrade(), 1, 0, 0},
        {"linear", LinearUpgrade(), 1, -1, 0},
    };
    for (auto c : cases) {
        c.data.level = c.level;
        EXPECT_EQ(c.data.PriceForLevels(c.levels), c.expected) << c.curve << " level " << c.level << " x" << c.levels;
    }
}

// Equality is exact although factors such as 1.07f make the single prices inexact, so the batch
// has to round like a level-by-level sum in ascending order. A closed-form series could differ in
// the last bits and fail here.
TEST(UpgradesDataPrice, ABatchCostsTheSumOfItsSingleLevels) {
    UpgradesData powerLaw = PowerLawUpgrade();
    powerLaw.growthRate = 0.5f;
    powerLaw.curveShape = 2.3f;
    powerLaw.multiplier = 10;
    powerLaw.offset = 10;
    UpgradesData exponential = ExponentialUpgrade();
    exponential.factor = 1.07f;
    for (UpgradesData data : {exponential, powerLaw, LinearUpgrade()}) {
        for (int32_t start : {1, 9, 250}) {
            for (int32_t levels : {10, 50}) {
                double singles = 0;
                for (int32_t k = 0; k < levels; ++k) {
                    data.level = start + k;
                    singles += data.PriceForLevels(1);
                }
                // The loop left level at start + levels - 1, so it has to go back to start before
                // the batch is priced.
                data.level = start;
                EXPECT_EQ(data.PriceForLevels(levels), singles) << start << " x" << levels;
            }
        }
    }
}

// From level 2147483647 a batch of three has just one level to count, so it costs the same as one.
// Stepping further in 32 bits would be signed overflow, which is undefined.
TEST(UpgradesDataPrice, NoLevelPastTheLargest32BitOne) {
    UpgradesData data = LinearUpgrade();
    data.level = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(data.PriceForLevels(3), data.PriceForLevels(1));
}

// Remote curves can make a price undefined (0 x infinity); such a level is never affordable rather than NaN,
// which every price comparison would let through or block at random.
TEST(UpgradesDataPrice, AnUndefinedPriceIsNeverAffordable) {
    UpgradesData powerLaw = PowerLawUpgrade();
    powerLaw.growthRate = 0;
    powerLaw.curveShape = -1;  // 0 to the power -1 is infinite, times a growth of 0
    powerLaw.level = -1;       // priced at level 0
    EXPECT_EQ(powerLaw.PriceForLevels(1), std::numeric_limits<double>::infinity());
    UpgradesData exponential = ExponentialUpgrade();
    // An infinite factor times a base cost of 0 is the same undefined product on the exponential
    // curve, so replacing it with infinity cannot be left to the power-law branch alone.
    exponential.factor = std::numeric_limits<float>::infinity();
    exponential.baseCost = 0;
    EXPECT_EQ(exponential.PriceForLevels(1), std::numeric_limits<double>::infinity());
}

// CopyDefaultValues stores the tuning in the default fields and CopyValuesFromDefaul brings it
// back. The numbers differ from field to field, so a crossed or forgotten field changes the JSON
// comparison.
TEST(UpgradesDataDefaults, CopiesBothWaysCoverTheElevenTunableFields) {
    UpgradesData data;
    data.factor = 1.1f;
    data.linear = 2;
    data.baseCost = 3;
    data.useQuadratic = true;
    data.multiplier = 4;
    data.offset = 5;
    data.curveShape = 6;
    data.growthRate = 7;
    data.baseValue = 8;
    data.startValue = 9;
    data.maxlevel = 10;
    data.CopyDefaultValues();
    const UpgradeConfigJson defaults = data.DefaultConfig();

    UpgradesData other;
    // ApplyConfig leaves the default fields alone, so this record needs its own CopyDefaultValues.
    // Three tuning fields are then spoiled to make the later checks depend on the copy back.
    other.ApplyConfig(defaults);
    other.CopyDefaultValues();
    other.factor = 0;
    other.maxlevel = 0;
    other.useQuadratic = false;
    other.CopyValuesFromDefaul();
    EXPECT_EQ(other.DefaultConfig().ToJson(), defaults.ToJson());
    EXPECT_EQ(other.factor, 1.1f);
    EXPECT_EQ(other.maxlevel, 10);
    EXPECT_TRUE(other.useQuadratic);
}

TEST(UpgradesDataDefaults, ResetSetsLevelZero) {
    UpgradesData data;
    data.level = 12;
    data.Reset();
    EXPECT_EQ(data.level, 0);
}

// Defaults and tuning get different numbers on purpose: on a freshly loaded asset they are equal,
// and reading the wrong set would go unnoticed.
TEST(UpgradesDataRemote, DefaultConfigComesFromTheDefaultFieldsNotTheTuning) {
    UpgradesData data;
    data.default_Factor = 1.25f;
    data.default_MaxLevel = 40;
    data.default_UseQuadratic = true;
    data.factor = 9;
    data.maxlevel = 7;
    const UpgradeConfigJson config = data.DefaultConfig();
    EXPECT_EQ(config.factor, 1.25f);
    EXPECT_EQ(config.maxlevel, 40);
    EXPECT_TRUE(config.useQuadratic);
}

TEST(UpgradesDataRemote, ApplyLeavesLevelValueAndDefaultsAlone) {
    UpgradesData data;
    data.level = 17;
    data.value = 123;
    data.valueWithoutPotions = 120;
    data.default_Factor = 1.5f;
    UpgradeConfigJson config;
    config.factor = 2;
    config.linear = 3;
    config.baseCost = 4;
    config.baseValue = 5;
    config.startValue = 6;
    config.maxlevel = 7;
    config.multiplier = 8;
    config.offset = 9;
    config.curveShape = 10;
    config.growthRate = 11;
    config.useQuadratic = true;
    data.ApplyConfig(config);
    EXPECT_EQ(data.factor, 2);
    EXPECT_EQ(data.linear, 3);
    EXPECT_EQ(data.baseCost, 4);
    EXPECT_EQ(data.baseValue, 5);
    EXPECT_EQ(data.startValue, 6);
    EXPECT_EQ(data.maxlevel, 7);
    EXPECT_EQ(data.multiplier, 8);
    EXPECT_EQ(data.offset, 9);
    EXPECT_EQ(data.curveShape, 10);
    EXPECT_EQ(data.growthRate, 11);
    EXPECT_TRUE(data.useQuadratic);
    EXPECT_EQ(data.level, 17);
    // The value is not recomputed although baseValue and startValue have changed, so a caller that
    // needs the new value must calculate it after applying a config.
    EXPECT_EQ(data.value, 123);
    EXPECT_EQ(data.valueWithoutPotions, 120);
    EXPECT_EQ(data.default_Factor, 1.5f);
}

TEST(UpgradesDataRemote, JsonRoundTripKeepsEveryFieldAndWritesShortFloats) {
    // The initializer is positional: factor, linear, baseCost, baseValue, startValue, maxlevel,
    // multiplier, offset, curveShape, growthRate, useQuadratic. Reordering the struct's members
    // would change what such lists mean.
    UpgradeConfigJson config{1.1f, 0.2f, 12.5, 3.25, 0.7f, 99, 10, -4, 2.2f, 0.013f, true};
    const std::string text = config.ToJson();
    const Json json = Json::parse(text);
    EXPECT_EQ(json.size(), 11u);
    // A float widened to double would print as 1.10000002 and more digits, so the writer has to
    // emit short text that still reads back as the same float. The exact comparisons after parsing
    // check the second half.
    EXPECT_EQ(json.at("factor").dump(), "1.1");
    EXPECT_EQ(json.at("growthRate").dump(), "0.013");
    const auto back = UpgradeConfigJson::FromJson(text, "Upgrade_Attack");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), text);
    EXPECT_EQ(back->factor, 1.1f);
    EXPECT_EQ(back->growthRate, 0.013f);
    EXPECT_EQ(back->maxlevel, 99);
}

// A config is a full replacement, not a patch: a key left out resets its field instead of keeping
// the record's current tuning.
TEST(UpgradesDataRemote, MissingKeysReadAsZeroAndFalse) {
    const auto empty = UpgradeConfigJson::FromJson("{}", "Upgrade_Attack");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->ToJson(), UpgradeConfigJson{}.ToJson());

    UpgradesData data = ExponentialUpgrade();
    data.useQuadratic = true;
    data.level = 5;
    data.ApplyConfig(*UpgradeConfigJson::FromJson(R"({"factor": 2, "baseCost": 3})", "Upgrade_Health"));
    EXPECT_EQ(data.maxlevel, 0);  // maxed at once
    EXPECT_FALSE(data.useQuadratic);
    // With useQuadratic back to false the exponential curve applies, so level 5 costs 3 * 2^5 =
    // 96. The maxlevel of 0 does not affect the price.
    EXPECT_EQ(data.PriceForLevels(1), 3 * 32.0);
}

// The upper bound is 2^30 rather than the 32-bit maximum, which leaves room for subtracting a
// slightly negative level: 2147483647 - (-1) would overflow. A number outside the range moves to
// the nearer bound and is logged with its key, while 500 passes without a line.
TEST(UpgradesDataRemote, AMaximumLevelAtThe32BitLimitsIsBroughtIntoRangeWithTheKey) {
    struct Case {
        const char* text;
        int32_t maxlevel;
        const char* warning;  // nullptr: none
    };
    const Case cases[] = {
        {R"({"maxlevel": -2147483648})", 0,
         "Remote config key Upgrade_Attack maxlevel holds -2147483648, outside 0..1073741824; using 0"},
        {R"({"maxlevel": 2147483647})", 1073741824,
         "Remote config key Upgrade_Attack maxlevel holds 2147483647, outside 0..1073741824; using 1073741824"},
        {R"({"maxlevel": 500})", 500, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UpgradesData data = ExponentialUpgrade();
        data.upgradeType = UpgradesData::UpgradeType::Attack;
        data.level = 5;
        LogCapture log;
        data.ApplyConfig(*UpgradeConfigJson::FromJson(c.text, "Upgrade_Attack"));
        EXPECT_EQ(data.maxlevel, c.maxlevel);
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning));
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
        // What the panel computes with stays in range: the levels left to buy.
        EXPECT_LE(static_cast<int64_t>(data.maxlevel) - data.level, std::numeric_limits<int32_t>::max());
    }
}

// Truncated text fails to parse, while [1, 2] and 7 are valid JSON of the wrong kind. They share
// one result, no config and a single error, which keeps them apart from {}, accepted as a config
// of zeros.
TEST(UpgradesDataRemote, TextThatIsNotAJsonObjectIsRejectedWithItsKey) {
    for (const std::string text : {"", "{\"factor\": ", "[1, 2]", "7"}) {
        LogCapture log;
        EXPECT_FALSE(UpgradeConfigJson::FromJson(text, "Upgrade_Attack")) << text;
        ASSERT_EQ(log.Count(Log::Level::Error), 1u) << text;
        EXPECT_TRUE(log.Lines()[0].text.starts_with("Invalid JSON in Upgrade_Attack")) << log.Lines()[0].text;
    }
}

TEST(UpgradesDataAsset, RecordRoundTripsThroughItsJsonForm) {
    UpgradesData data;
    data.upgradeType = UpgradesData::UpgradeType::IdleTime;
    data.id = 13;
    data.costType = UpgradesData::CostType::Rubies;
    data.type = UpgradesData::Type::Special;
    data.valueDisplayType = UpgradesData::ValueDisplayType::Time;
    data.priceIncreaseType = UpgradesData::PriceIncreaseType::Linear;
    data.linear = 25;
    data.baseValue = 1800;
    data.addToDisplayValue = 14400;
    data.namee = "Away Time";
    data.description = "+{0} minutes";
    data.descriptionKey = "Upgrade_IdleTime_Description";
    data.sprite = "upgrade_idle_time";
    data.maxlevel = 9;
    std::optional<rw::DataFile> entry = rw::DataFile::FromJson(data.ToJson(), "test");
    ASSERT_TRUE(entry);
    // The type is passed in beside the record because in the file it is the key under which the
    // record is stored.
    const auto back = UpgradesData::FromJson(*entry, UpgradesData::UpgradeType::IdleTime);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->upgradeType, UpgradesData::UpgradeType::IdleTime);
    EXPECT_EQ(back->ToJson(), data.ToJson());
    EXPECT_EQ(back->level, 1);
    EXPECT_EQ(back->default_Linear, 25);  // an asset's defaults are its authored values
    EXPECT_EQ(back->default_MaxLevel, 9);
}

// The vector index doubles as the upgrade type, so LoadAll must return one record per type without
// gaps.
TEST(UpgradesDataAsset, ShippedFileDefinesEveryTypeOnceInTypeOrder) {
    LogCapture log;
    const auto all = UpgradesData::LoadAll(kAssetFile);
    ASSERT_TRUE(all);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    ASSERT_EQ(all->size(), static_cast<size_t>(UpgradesData::kUpgradeTypeCount));
    for (size_t i = 0; i < all->size(); ++i) {
        const UpgradesData& data = (*all)[i];
        EXPECT_EQ(static_cast<size_t>(data.upgradeType), i);
        // Rebuilds a config from the live tuning fields, by position, to check that loading filled
        // the defaults with the same values.
        const UpgradeConfigJson authored{data.factor,     data.linear,     data.baseCost,    data.baseValue,
                                         data.startValue, data.maxlevel,   data.multiplier,  data.offset,
                                         data.curveShape, data.growthRate, data.useQuadratic};
        EXPECT_EQ(data.DefaultConfig().ToJson(), authored.ToJson());
        const bool coins = data.costType == UpgradesData::CostType::Coins;
        EXPECT_EQ(data.type, coins ? UpgradesData::Type::Gold : UpgradesData::Type::Special) << i;
        const double price = data.PriceForLevels(1);
        EXPECT_TRUE(std::isfinite(price) && price > 0) << i;
    }
}

TEST(UpgradesDataAsset, ShippedBaseStatsWinTheFirstBossWithoutUpgrades) {
    // The first boss has its base health and damage (chapter 1 of world 1 scales by 1), hits once a second
    // after about 5 s of walking and must fall within 60 s; the tower fires every 1 / (attack speed + 1) s.
    std::ifstream scalingFile(std::filesystem::path(RW_SOURCE_DIR) / "assets/data/enemy_scaling.json");
    const Json scaling = Json::parse(scalingFile);
    const double bossHealth = scaling.at("bossA_health").get<double>();
    const double bossDamage = scaling.at("bossA_damage").get<double>();
    const auto all = UpgradesData::LoadAll(kAssetFile);
    ASSERT_TRUE(all);
    const auto start = [&](UpgradesData::UpgradeType type) {
        const UpgradesData& data = (*all)[static_cast<size_t>(type)];
        return rw::Calculations::CalculateUpgradeValue(data.level, data.baseValue, data.startValue, 1, 1);
    };
    using T = UpgradesData::UpgradeType;
    // Average damage factor from critical hits, with the chance in percent: a chance of 10 and a
    // factor of 2 would give 1 + 0.1 * (2 - 1) = 1.1.
    const double critical = 1 + start(T::CriticalChance) / 100 * (start(T::CriticalFactor) - 1);
    const double dps = start(T::Attack) * (start(T::AttackTime) + 1) * critical;
    const double secondsToWin = bossHealth / dps;
    EXPECT_LT(secondsToWin, 45);
    const double hitSeconds = secondsToWin - 5;
    // Health plus regeneration must beat the boss's damage by 20 percent. For a win after 40 s the
    // boss hits for 35 s, so the tower would need more than 42 times the damage of one hit.
    EXPECT_GT(start(T::Health) + start(T::HealthRegen) * hitSeconds, bossDamage * hitSeconds * 1.2);
}

// Writes mutated copies of the shipped file and loads them.
class UpgradesLoadErrors : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(kAssetFile);
        valid_ = Json::parse(in);
    }
    std::filesystem::path Write(const std::string& text) {
        const std::filesystem::path file = dir_ / "upgrades.json";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a loader opens it. Each call overwrites the same file.
        std::ofstream(file) << text;
        return file;
    }

    // Must stay declared before dir_, whose initializer calls temp_.Path(): members are
    // initialized in declaration order.
    rw::platform::testing::TempDir temp_;
    std::filesystem::path dir_ = temp_.Path();
    Json valid_;
};

// The asset loader is strict where remote configuration is lenient: a missing key is an error
// instead of zero, and a maxlevel of -1 is refused instead of raised to 0. A single fault makes
// the whole load fail, and a nested key is named as type and field.
TEST_F(UpgradesLoadErrors, EachFaultGivesOneErrorNamingFileAndKey) {
    struct Case {
        std::function<void(Json&)> mutate;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {[](Json& j) { j["CriticalChance"].erase("maxlevel"); }, R"(key "CriticalChance.maxlevel" is missing)"},
        {[](Json& j) { j["AttackRange"].erase("sprite"); }, R"(key "AttackRange.sprite" is missing)"},
        {[](Json& j) { j["CriticalChance"]["maxlevel"] = -1; }, R"(key "CriticalChance.maxlevel" must be at least 0)"},
        {[](Json& j) { j["AttackTime"]["factor"] = "fast"; }, R"(key "AttackTime.factor" must be a number)"},
        {[](Json& j) { j["AttackTime"]["maxlevel"] = 2.5; }, R"(key "AttackTime.maxlevel" must be a 32-bit integer)"},
        {[](Json& j) { j["Health"]["useQuadratic"] = 1; }, R"(key "Health.useQuadratic" must be true or false)"},
        {[](Json& j) { j["CriticalFactor"]["costType"] = "Diamonds"; },
         R"(key "CriticalFactor.costType" has the unknown value "Diamonds")"},
        {[](Json& j) { j["IdleTime"]["valueDisplayType"] = "Hours"; },
         R"(key "IdleTime.valueDisplayType" has the unknown value "Hours")"},
        {[](Json& j) { j.erase("SkillCooldown"); }, R"(key "SkillCooldown" is missing)"},
        {[](Json& j) { j["Attack"] = 5; }, R"(key "Attack" must be an object)"},
        {[](Json& j) { j = Json::array(); }, "the document must be a JSON object"},
    };
    for (const auto& c : cases) {
        // Each case spoils its own copy, since a fault left from the previous case would push the
        // error count above one.
        Json document = valid_;
        c.mutate(document);
        const std::filesystem::path file = Write(document.dump(2));
        LogCapture log;
        EXPECT_FALSE(UpgradesData::LoadAll(file)) << c.fault;
        ASSERT_EQ(log.Count(Log::Level::Error), 1u) << c.fault;
        EXPECT_TRUE(log.Contains("Invalid data in " + file.string() + ": " + c.fault)) << log.Lines().back().text;
    }
}

// Validation goes on after the first fault, so somebody editing the file sees both problems in one
// run.
TEST_F(UpgradesLoadErrors, EveryFaultOfAFileIsReported) {
    valid_["Attack"].erase("baseValue");
    valid_["BossDamage"]["maxlevel"] = -5;
    const std::filesystem::path file = Write(valid_.dump());
    LogCapture log;
    EXPECT_FALSE(UpgradesData::LoadAll(file));
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
    EXPECT_TRUE(log.ContainsSubstring(R"(key "Attack.baseValue" is missing)"));
    EXPECT_TRUE(log.ContainsSubstring(R"(key "BossDamage.maxlevel" must be at least 0)"));
}

TEST_F(UpgradesLoadErrors, UnreadableOrInvalidFileNamesTheFile) {
    const std::filesystem::path missing = dir_ / "absent.json";
    LogCapture log;
    EXPECT_FALSE(UpgradesData::LoadAll(missing));
    ASSERT_EQ(log.Count(Log::Level::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring(missing.string()));

    // Without clearing, the absent file's error would still be counted and the next check would
    // find two.
    log.Clear();
    const std::filesystem::path file = Write("{\"upgrades\": [");
    EXPECT_FALSE(UpgradesData::LoadAll(file));
    ASSERT_EQ(log.Count(Log::Level::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring("Invalid JSON in " + file.string()));
}

}  // namespace
