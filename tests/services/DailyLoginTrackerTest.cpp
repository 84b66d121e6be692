#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <variant>
#include <vector>

#include "TempDir.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/JsonSaveFile.h"
#include "platform/MemorySaveFile.h"
#include "platform/RecordingAnalytics.h"
#include "platform/Scene.h"
#include "platform/SimulatedClock.h"
#include "platform/Time.h"
#include "save/SaveDateTime.h"
#include "services/DailyLoginTracker.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw {
namespace {

using platform::RecordingAnalytics;
using namespace std::chrono;

// One start of the game over the save file on disk: a fresh scene, a fresh file object, the tracker.
struct Start {
    std::vector<RecordingAnalytics::Event> events;
    int32_t daysPlayed = 0;
    int32_t daysCount = 0;
    std::string lastLogin;
};

Start RunStart(const std::filesystem::path& file, platform::SimulatedClock& clock, int32_t loadedDaysPlayed,
               bool debugMenu = false) {
    platform::Scene scene;
    platform::JsonSaveFile save(file);
    RecordingAnalytics analytics;
    PlayerData player;
    player.daysPlayed = loadedDaysPlayed;
    player.debugMenuEnabled = debugMenu;
    auto* tracker = scene.CreateGameObject("DailyLoginTracker")->AddComponent<DailyLoginTracker>();
    tracker->playerData = &player;
    tracker->saveFile = &save;
    tracker->clock = &clock;
    tracker->analytics = &analytics;
    scene.Tick(DailyLoginTracker::kSnapshotDelaySeconds + 0.5f);
    // The game's first save, with the save component's own key.
    if (!save.Exists()) save.Update([](platform::SaveKeySet& keys) { keys.SetInt("upgradesData1", 1); });
    GameEvents::SaveGame();
    platform::JsonSaveFile reread(file);
    return {analytics.Events(), player.daysPlayed, reread.Keys().GetInt("DaysCount", -1),
            reread.Keys().GetString("LastLogin")};
}

std::vector<std::string> Names(const std::vector<RecordingAnalytics::Event>& events) {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.name);
    return names;
}

TEST(DailyLoginTrackerTest, CountsADayAtMostOncePer24HoursAcrossRestartsAndClockChanges) {
    platform::testing::TempDir dir;
    const auto file = dir / "SaveFile.json";
    platform::SimulatedClock clock;
    const auto start = clock.Now();
    struct Case {
        const char* what;
        platform::Clock::TimePoint now;
        int32_t daysCount;  // stored after the start
        bool counted;
    };
    const std::vector<Case> cases = {
        {"first start ever", start, 1, true},
        {"23 hours later", start + hours{23}, 1, false},
        {"30 hours after the first", start + hours{30}, 2, true},
        {"clock set back two days", start - hours{48}, 2, false},
        {"back to the right time, 20 hours after the last count", start + hours{50}, 2, false},
        {"clock jumps a year ahead", start + hours{30} + days{365}, 3, true},
        {"clock set back to the real time", start + hours{60}, 3, false},
    };
    int32_t daysPlayed = 0;
    std::string lastLogin;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock.Set(c.now);
        const Start result = RunStart(file, clock, daysPlayed);
        EXPECT_EQ(result.daysCount, c.daysCount);
        if (c.counted) {
            EXPECT_EQ(result.daysPlayed, c.daysCount);
            EXPECT_EQ(Names(result.events), (std::vector<std::string>{"daily_snapshot", "upgrades_snapshot"}));
            EXPECT_NE(result.lastLogin, lastLogin);
            EXPECT_TRUE(result.lastLogin.ends_with("+00:00")) << result.lastLogin;
        } else {
            EXPECT_EQ(result.daysPlayed, daysPlayed) << "left as loaded";
            EXPECT_TRUE(result.events.empty());
            EXPECT_EQ(result.lastLogin, lastLogin);
        }
        daysPlayed = result.daysPlayed;
        lastLogin = result.lastLogin;
    }
}

TEST(DailyLoginTrackerTest, AGameNeverSavedWritesNoFileAndCountsAtItsFirstSave) {
    platform::Scene scene;
    platform::MemorySaveFile save;
    platform::SimulatedClock clock;
    PlayerData player;
    auto* tracker = scene.CreateGameObject("DailyLoginTracker")->AddComponent<DailyLoginTracker>();
    tracker->playerData = &player;
    tracker->saveFile = &save;
    tracker->clock = &clock;
    scene.Tick(1);
    EXPECT_EQ(player.daysPlayed, 1);
    EXPECT_FALSE(save.Exists()) << "a new game writes nothing before its first save";

    clock.Advance(60);
    save.Update([](platform::SaveKeySet& keys) { keys.SetInt("upgradesData1", 1); });
    GameEvents::SaveGame();
    EXPECT_EQ(save.Keys().GetInt("DaysCount"), 1);
    EXPECT_EQ(save.Keys().GetString("LastLogin"), SaveDateTime::Format(platform::SimulatedClock::DefaultStart(), 0))
        << "the moment of the count, not of the save";
}

TEST(DailyLoginTrackerTest, DeveloperModeCountsTheDayButSendsNothing) {
    platform::testing::TempDir dir;
    platform::SimulatedClock clock;
    const Start result = RunStart(dir / "SaveFile.json", clock, 0, true);
    EXPECT_EQ(result.daysCount, 1);
    EXPECT_EQ(result.daysPlayed, 1);
    EXPECT_TRUE(result.events.empty());
}

TEST(DailyLoginTrackerTest, ADamagedLastLoginCountsTheStartAndKeepsTheCount) {
    platform::testing::TempDir dir;
    const auto file = dir / "SaveFile.json";
    {
        platform::JsonSaveFile save(file);
        save.Update([](platform::SaveKeySet& keys) {
            keys.SetString("LastLogin", "yesterday");
            keys.SetInt("DaysCount", 6);
        });
    }
    platform::SimulatedClock clock;
    const Start result = RunStart(file, clock, 6);
    EXPECT_EQ(result.daysCount, 7);
    EXPECT_EQ(result.daysPlayed, 7);
    EXPECT_EQ(Names(result.events), (std::vector<std::string>{"daily_snapshot", "upgrades_snapshot"}));
}

// Which kind each parameter carries: 'i' integer, 'f' floating-point, 's' text.
std::string Kinds(const platform::Analytics::Params& params) {
    std::string kinds;
    for (const auto& param : params) kinds += "ifs"[param.value.index()];
    return kinds;
}

std::vector<std::string> ParamNames(const platform::Analytics::Params& params) {
    std::vector<std::string> names;
    for (const auto& param : params) names.push_back(param.name);
    return names;
}

TEST(DailyLoginTrackerTest, SnapshotsCarryEveryParameterInOrderAndType) {
    platform::Scene scene;
    RecordingAnalytics analytics;
    PlayerData player;
    player.daysPlayed = 4;
    player.CurrentWorld = 2;
    player.CurrentChapter = 7;
    player.playerDeaths = 3;
    player.premiumCurrency = 12.5;
    player.rubies = 40;
    player.keyA = 1;
    player.keyB = 2;
    player.keyC = 5;
    player.globalATKstrenght = 250.75;
    std::vector<UpgradesData> definitions(UpgradesData::kUpgradeTypeCount);
    for (int32_t i = 0; i < UpgradesData::kUpgradeTypeCount; ++i) {
        definitions[i].upgradeType = static_cast<UpgradesData::UpgradeType>(i);
        definitions[i].level = 10 + i;
    }
    auto* stats = scene.CreateGameObject("Stats")->AddComponent<UpgradesAllDataSingleton>();
    stats->SetDefinitions(definitions);
    auto* tracker = scene.CreateGameObject("DailyLoginTracker")->AddComponent<DailyLoginTracker>();
    tracker->playerData = &player;
    tracker->analytics = &analytics;
    tracker->upgrades = stats;
    tracker->SendSnapshots();

    ASSERT_EQ(analytics.Events().size(), 2u);
    const auto& daily = analytics.Events()[0];
    EXPECT_EQ(daily.name, "daily_snapshot");
    EXPECT_EQ(ParamNames(daily.params),
              (std::vector<std::string>{"days_played", "chapter", "stage", "player_deaths", "gems", "rubies", "key_a",
                                        "key_b", "key_c", "atk_s", "weapon_summon_lvl", "armor_summon_lvl",
                                        "skill_summon_lvl", "companion_summon_lvl", "number_of_boss_tries",
                                        "dungeon_a_lvl", "dungeon_b_lvl", "dungeon_c_lvl"}));
    EXPECT_EQ(Kinds(daily.params), "iiiiffiiifssssiiii");
    const std::vector<platform::AnalyticsParam> head(daily.params.begin(), daily.params.begin() + 10);
    EXPECT_EQ(head, (platform::Analytics::Params{{"days_played", int64_t{4}},
                                                 {"chapter", int64_t{2}},
                                                 {"stage", int64_t{7}},
                                                 {"player_deaths", int64_t{3}},
                                                 {"gems", 12.5},
                                                 {"rubies", 40.0},
                                                 {"key_a", int64_t{1}},
                                                 {"key_b", int64_t{2}},
                                                 {"key_c", int64_t{5}},
                                                 {"atk_s", 250.75}}));

    const auto& upgrades = analytics.Events()[1];
    EXPECT_EQ(upgrades.name, "upgrades_snapshot");
    using T = UpgradesData::UpgradeType;
    const auto level = [](T type) { return int64_t{10 + static_cast<int32_t>(type)}; };
    EXPECT_EQ(upgrades.params, (platform::Analytics::Params{
                                   {"atk_lvl", level(T::Attack)},
                                   {"atk_speed_lvl", level(T::AttackTime)},
                                   {"hp_lvl", level(T::Health)},
                                   {"hp_regen_lvl", level(T::HealthRegen)},
                                   {"crit_chance_lvl", level(T::CriticalChance)},
                                   {"crit_factor_lvl", level(T::CriticalFactor)},
                                   {"attack_range_lvl", level(T::AttackRange)},
                                   {"supreme_atk_lvl", level(T::SupremeATK)},
                                   {"supreme_hp_lvl", level(T::SupremeHP)},
                                   {"boss_damage_lvl", level(T::BossDamage)},
                                   {"idle_time_lvl", level(T::IdleTime)},
                                   {"skill_cooldown_lvl", level(T::SkillCooldown)},
                               }));
}

}  // namespace
}  // namespace rw
