/*
 * Keeps the player record as one stored object and loads it in three steps: read the stored fields
 * over the live record, bring the numbers into range, then fill in a reached stage of 0. The last
 * step has to follow the range check, because it copies the current world and chapter. NewGame and
 * ClearProgress reset overlapping but different sets of fields: the first prepares the game that
 * is starting, the second leaves the record ready for a later start.
 */
#include "save/PlayerDataSaveSection.h"

#include <string>

#include "core/LoadedRange.h"
#include "platform/Log.h"
#include "save/PlayerDataFields.h"

namespace rw {
namespace {
// Shared by NewGame and ClearProgress, so both resets cover the same four counters.
void ResetSummonCounters(PlayerData& p) { p.weaponSummons = p.armorSummons = p.skillSummons = p.companionSummons = 0; }

// A reset sets each count to 3 outright, so a larger count drops to 3 as well.
void ResetKeys(PlayerData& p) { p.keyA = p.keyB = p.keyC = p.keyD = 3; }

// The whole numbers that only count up from zero.
template <typename Visit>
void VisitCounts(PlayerData& p, Visit&& visit) {
    // Each field listed here must be an int32_t, because KeepInRange's visitor takes an int32_t&.
    // The world and chapter numbers are absent because KeepInRange gives them bounds of their own.
    visit("keyA", p.keyA);
    visit("keyB", p.keyB);
    visit("keyC", p.keyC);
    visit("keyD", p.keyD);
    visit("worldLevel", p.worldLevel);
    visit("achievementLevel", p.achievementLevel);
    visit("CurrentWave", p.CurrentWave);
    visit("MaxWave", p.MaxWave);
    visit("generatorsPurchased", p.generatorsPurchased);
    visit("generatorsLimit", p.generatorsLimit);
    visit("weaponSummons", p.weaponSummons);
    visit("armorSummons", p.armorSummons);
    visit("skillSummons", p.skillSummons);
    visit("companionSummons", p.companionSummons);
    visit("attackLvl", p.attackLvl);
    visit("daysPlayed", p.daysPlayed);
    visit("playerDeaths", p.playerDeaths);
    visit("zoomLevel", p.zoomLevel);
    visit("rankChallengeLevel", p.rankChallengeLevel);
}

// Every floating-point field, with the value it had before the load as the fallback.
template <typename Visit>
void VisitAmounts(PlayerData& p, const PlayerData& before, Visit&& visit) {
// One token yields the logged name and both member accesses, so a field can't be paired with
// another field's fallback: RW_AMOUNT(coins) becomes visit("coins", p.coins, before.coins).
#define RW_AMOUNT(field) visit(#field, p.field, before.field)
    RW_AMOUNT(coins);
    RW_AMOUNT(CPS);
    RW_AMOUNT(premiumCurrency);
    RW_AMOUNT(rubies);
    RW_AMOUNT(dices);
    RW_AMOUNT(delayBtwAttacks);
    RW_AMOUNT(globalATKstrenght);
    RW_AMOUNT(idleTime);
    RW_AMOUNT(startIdleTime);
    RW_AMOUNT(speedFactorUpgrade);
    RW_AMOUNT(generatorBaseCost);
    RW_AMOUNT(CpsMultiplier);
    RW_AMOUNT(CpsTimeBoostMultipler);
    RW_AMOUNT(upgradeCostFactor1);
    RW_AMOUNT(upgradeCostFactor2);
    RW_AMOUNT(upgradeCostFactor3);
    RW_AMOUNT(dpaFactor1);
    RW_AMOUNT(dpaFactor2);
    RW_AMOUNT(attackUpgradeCost);
    RW_AMOUNT(coinsWhileAway);
    RW_AMOUNT(coinsWhileAwayCollectable);
#undef RW_AMOUNT
}
}  // namespace

void PlayerDataSaveSection::Save(platform::SaveKeySet& keys) {
    keys.SetRecord(kKey, platform::JsonWriter::WriteRecord(*playerData_));
}

void PlayerDataSaveSection::Load(const platform::SaveKeySet& keys) {
    if (!keys.HasKey(kKey)) {
        platform::Log::Info("No player data found");
        return;
    }
    const nlohmann::json stored = keys.GetRecord(kKey);
    // The key can exist and still hold something else, such as a number or a list, which has no
    // named fields to read.
    if (!stored.is_object()) {
        platform::Log::Warning("Save key \"" + std::string(kKey) +
                               "\" holds no record; the player record keeps its values");
        return;
    }
    // Copied before ReadFields overwrites the record in place; afterwards the earlier amounts
    // would be gone.
    const PlayerData before = *playerData_;
    ReadFields(platform::JsonReader(stored, "save record \"" + std::string(kKey) + "\""), *playerData_);
    KeepInRange(before);
    // The test is on the value, so a record lacking the field gets here only if the live record
    // held 0 before the load. With CurrentWorld 3 and CurrentChapter 7, the reached stage becomes
    // world 3, chapter 7; a stored ReachedChapter is replaced too.
    if (playerData_->ReachedWorld == 0) {
        playerData_->ReachedWorld = playerData_->CurrentWorld;
        playerData_->ReachedChapter = playerData_->CurrentChapter;
    }
}

void PlayerDataSaveSection::KeepInRange(const PlayerData& before) {
    PlayerData& p = *playerData_;
    const auto where = [](std::string_view field) {
        return "Save key \"" + std::string(kKey) + "\" field \"" + std::string(field) + "\"";
    };
    // 0 marks a record from before the reached stage was kept (filled in below).
    LoadedRange::Clamp(p.CurrentWorld, 1, LoadedRange::kWorldLimit, where("CurrentWorld"));
    LoadedRange::Clamp(p.ReachedWorld, 0, LoadedRange::kWorldLimit, where("ReachedWorld"));
    LoadedRange::Clamp(p.CurrentChapter, 1, LoadedRange::kChapterLimit, where("CurrentChapter"));
    LoadedRange::Clamp(p.ReachedChapter, 0, LoadedRange::kChapterLimit, where("ReachedChapter"));
    LoadedRange::Clamp(p.CurrentChapterTotal, 1, LoadedRange::kWorldLimit * LoadedRange::kChapterLimit,
                       where("CurrentChapterTotal"));
    VisitCounts(p, [&](std::string_view field, int32_t& value) {
        LoadedRange::Clamp(value, 0, LoadedRange::kCountLimit, where(field));
    });
    VisitAmounts(p, before, [&](std::string_view field, auto& value, auto fallback) {
        LoadedRange::Finite(value, fallback, where(field));
    });
}

// Fields not set here, such as coins, attackLvl and CurrentWorld, keep the values already in the
// record.
void PlayerDataSaveSection::NewGame() {
    PlayerData& p = *playerData_;
    p.idleTime = 0;
    p.hasFailedBossFight = false;
    p.skipSkillCooldown = false;
    ResetSummonCounters(p);
    ResetKeys(p);
    p.autoPlayDungeons = false;
    p.playerDeaths = 0;
    p.daysPlayed = 0;
    p.ReachedWorld = 1;
    p.ReachedChapter = 1;
    p.rankChallengeLevel = 0;
    p.apexTutorialCleared = false;
    p.dices = 5;
}

// Goes further than NewGame: it also resets the current stage, the potion flags, the zoom level
// and the sound switches. Coins and attackLvl stay untouched here as well.
void PlayerDataSaveSection::ClearProgress(PlayerData& p) {
    p.loadGame = false;
    p.debugMenuEnabled = false;
    p.CurrentWave = 1;
    p.CurrentWorld = 1;
    p.CurrentChapter = 1;
    p.idleTime = 0;
    p.hasFailedBossFight = false;
    p.skipSkillCooldown = false;
    ResetSummonCounters(p);
    ResetKeys(p);
    p.zoomLevel = 0;
    p.rankChallengeLevel = 0;
    p.autoPlayDungeons = false;
    p.potionA = p.potionB = p.potionC = false;
    // 0, not 1: the next start is a new game, which sets the reached chapter itself.
    p.ReachedWorld = 0;
    p.ReachedChapter = 0;
    p.daysPlayed = 0;
    p.playerDeaths = 0;
    p.musicOff = false;
    p.sfxOff = false;
    p.dices = 5;
    p.apexTutorialCleared = false;
}

}  // namespace rw
