/*
 * Counts the days the player starts the game, keeps the count and its moment in the save file, and
 * reports a newly counted day to analytics. Start launches CountDay, which after a few frames
 * calls CountLogin and, if that counted a day, updates the player data and sends the snapshots
 * after a further delay. When no save file exists yet, the count stays in memory with
 * countPending_ set, and the save event, Update and OnDisable each try to write it once the file
 * is there.
 */
#include "services/DailyLoginTracker.h"

#include <chrono>
#include <optional>
#include <string>

#include "cards/CardCategoryEnum.h"
#include "cards/DatabaseController.h"
#include "combat/Spawner.h"
#include "core/GameAnalytics.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "dungeons/Dungeon.h"
#include "dungeons/DungeonManager.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "save/SaveAndLoad.h"
#include "save/SaveDateTime.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw {
namespace {
using platform::Log;
// A day is 24 hours since the last counted start, not a calendar date: after a start at 23:00, one
// at 08:00 the next morning does not count, while one at 23:00 does.
constexpr std::chrono::hours kDay{24};

int64_t LevelOf(const UpgradesData* upgrade) { return upgrade ? upgrade->level : 0; }

// The portal levels go to analytics as text, unlike the dungeon and upgrade levels, which are sent
// as integers.
std::string PortalLevel(CardCategoryEnum category) {
    return std::to_string(DatabaseController::GetSummonPortalLevelInt(category));
}

}  // namespace

void DailyLoginTracker::Start() {
    // After the save component's own handler, which writes the file first.
    GameEvents::GameSave.Add(this, [this] {
        // Once the count is in the file, later saves leave these keys alone.
        if (countPending_) WriteCount();
    });
    StartCoroutine(CountDay());
}

void DailyLoginTracker::Update() {
    // The flag is tested first, so the file is looked for each frame only while a count is
    // waiting.
    if (countPending_ && saveFile->Exists()) WriteCount();
}

// Last chance to store a waiting count, as a first session may end before any save file was made.
void DailyLoginTracker::OnDisable() {
    if (!countPending_) return;
    // The quit save may not have run yet; it runs once, whoever asks first.
    if (app && app->QuitRequested()) SaveAndLoad::SaveOnQuit();
    // Harmless if the save event has already written it: the same count and moment are stored
    // again.
    if (saveFile->Exists()) WriteCount();
}

void DailyLoginTracker::SingletonDestroy() { GameEvents::GameSave.RemoveAll(this); }

// When no new day is counted, the routine ends before it touches daysPlayed or sends anything.
platform::Routine DailyLoginTracker::CountDay() {
    co_await platform::WaitFrames(kStartDelayFrames);
    if (!CountLogin()) co_return;
    playerData->daysPlayed = LoginCount;
    LogEvent();
}

// Returns true only when a new day was counted. Without a stored moment this is day one, whatever
// the count key holds. With a stored count of 6, a start 25 hours later gives 7, and one 23 hours
// later changes nothing and returns false.
bool DailyLoginTracker::CountLogin() {
    const platform::Clock::TimePoint now = clock->Now();
    const platform::SaveKeySet& keys = saveFile->Keys();
    int32_t count = 1;
    if (keys.HasKey(LastLoginKey)) {
        const std::optional<platform::Clock::TimePoint> last = SaveDateTime::Parse(keys.GetString(LastLoginKey));
        if (!last) {
            // The day count is worth more than one damaged moment: count this start and store a good one.
            Log::Warning(std::string(LastLoginKey) +
                         " in the save file is no date-time; counting this start as a new day");
        } else if (now < *last) {
            // A clock set back: the last counted day stays, so that setting it forward again counts no extra day.
            Log::Info(std::string(LastLoginKey) + " lies ahead of the clock; no new day is counted");
            return false;
        } else if (now - *last < kDay) {
            return false;
        }
        // Also reached after an unreadable moment, so the stored count goes on instead of
        // restarting at 1.
        count = keys.GetInt(LoginCountKey, 0) + 1;
    }
    LoginCount = count;
    // Kept because the write may come much later; the file must hold the moment of counting, or
    // the next day would be measured from the save.
    countedAt_ = now;
    WriteCount();
    return true;
}

// Does not create the save file: while there is none, it only marks the count as pending. Clearing
// the flag here is what stops the tries in Update.
void DailyLoginTracker::WriteCount() {
    countPending_ = !saveFile->Exists();
    if (countPending_) return;
    // Both keys change in one update, so the count and the moment it belongs to are written
    // together.
    const bool written = saveFile->Update([this](platform::SaveKeySet& file) {
        file.SetString(LastLoginKey, SaveDateTime::Format(countedAt_, 0));  // universal time
        file.SetInt(LoginCountKey, LoginCount);
    });
    if (!written) Log::Error("Cannot write the day count to the save file");
}

void DailyLoginTracker::LogEvent() { StartCoroutine(Snapshot()); }

// The figures are read after the wait, so they show the player at sending time, not at the moment
// the day was counted.
platform::Routine DailyLoginTracker::Snapshot() {
    co_await platform::WaitForSeconds(kSnapshotDelaySeconds);
    SendSnapshots();
}

void DailyLoginTracker::SendSnapshots() const {
    const PlayerData& p = *playerData;
    // A missing manager, an index past the list or an empty slot reports level 0. The return type
    // is spelled out because the two return statements may differ in type.
    const auto dungeonLevel = [this](size_t index) -> int64_t {
        if (!dungeonManager || index >= dungeonManager->dungeons.size() || !dungeonManager->dungeons[index]) return 0;
        return dungeonManager->dungeons[index]->level;
    };
    const bool sent = GameAnalytics::Send(analytics, playerData, "daily_snapshot",
                                          {
                                              {"days_played", int64_t{p.daysPlayed}},
                                              {"chapter", int64_t{p.CurrentWorld}},
                                              {"stage", int64_t{p.CurrentChapter}},
                                              {"player_deaths", int64_t{p.playerDeaths}},
                                              {"gems", p.premiumCurrency},
                                              {"rubies", p.rubies},
                                              {"key_a", int64_t{p.keyA}},
                                              {"key_b", int64_t{p.keyB}},
                                              {"key_c", int64_t{p.keyC}},
                                              {"atk_s", p.globalATKstrenght},
                                              {"weapon_summon_lvl", PortalLevel(CardCategoryEnum::Weapon)},
                                              {"armor_summon_lvl", PortalLevel(CardCategoryEnum::Armor)},
                                              {"skill_summon_lvl", PortalLevel(CardCategoryEnum::Skill)},
                                              {"companion_summon_lvl", PortalLevel(CardCategoryEnum::Companion)},
                                              {"number_of_boss_tries", int64_t{spawner ? spawner->bossTries : 0}},
                                              {"dungeon_a_lvl", dungeonLevel(0)},
                                              {"dungeon_b_lvl", dungeonLevel(1)},
                                              {"dungeon_c_lvl", dungeonLevel(2)},
                                          });
    // The upgrades snapshot follows only if the first event was sent, so it does not arrive
    // without its daily one.
    if (!sent) return;
    const UpgradesAllDataSingleton* u = upgrades;
    // Takes a pointer to member so that one null check covers all the upgrades: a missing
    // singleton or a missing upgrade reports 0.
    const auto level = [u](UpgradesData* UpgradesAllDataSingleton::*field) { return u ? LevelOf(u->*field) : 0; };
    GameAnalytics::Send(analytics, playerData, "upgrades_snapshot",
                        {
                            {"atk_lvl", level(&UpgradesAllDataSingleton::attack)},
                            {"atk_speed_lvl", level(&UpgradesAllDataSingleton::attackSpeed)},
                            {"hp_lvl", level(&UpgradesAllDataSingleton::health)},
                            {"hp_regen_lvl", level(&UpgradesAllDataSingleton::healthRegen)},
                            {"crit_chance_lvl", level(&UpgradesAllDataSingleton::criticalChance)},
                            {"crit_factor_lvl", level(&UpgradesAllDataSingleton::criticalFactor)},
                            {"attack_range_lvl", level(&UpgradesAllDataSingleton::attackRange)},
                            {"supreme_atk_lvl", level(&UpgradesAllDataSingleton::supremeATK)},
                            {"supreme_hp_lvl", level(&UpgradesAllDataSingleton::supremeHP)},
                            {"boss_damage_lvl", level(&UpgradesAllDataSingleton::bossDamage)},
                            {"idle_time_lvl", level(&UpgradesAllDataSingleton::idleTime)},
                            {"skill_cooldown_lvl", level(&UpgradesAllDataSingleton::skillCooldown)},
                        });
}

}  // namespace rw
