/*
 * Moves the player record to and from its stored form through one shared field list, so a field
 * added to the list is both read and written, and a member left out of it is neither. ReadFields
 * and WriteFields each pass a lambda to ForEachField, which calls it with the stored name and a
 * reference to the field. No ranges are checked here; PlayerDataSaveSection does that after
 * reading.
 */
#include "save/PlayerDataFields.h"

#include <string_view>

namespace rw {
namespace {

// The one list of the record's fields, in declaration order, for reading and writing alike.
template <typename Record, typename Visit>
void ForEachField(Record& record, Visit&& visit) {
    // The strings are the stored names, odd spellings such as "globalATKstrenght" and
    // "CpsTimeBoostMultipler" included. Changing one makes existing saves lack that key, and the
    // field then keeps whatever it held before the load. Renaming only the C++ member leaves the
    // stored form as it is.
    visit("loadGame", record.loadGame);
    visit("coins", record.coins);
    visit("CPS", record.CPS);
    visit("premiumCurrency", record.premiumCurrency);
    visit("rubies", record.rubies);
    visit("dices", record.dices);
    visit("keyA", record.keyA);
    visit("keyB", record.keyB);
    visit("keyC", record.keyC);
    visit("keyD", record.keyD);
    visit("potionA", record.potionA);
    visit("potionB", record.potionB);
    visit("potionC", record.potionC);
    visit("worldLevel", record.worldLevel);
    visit("achievementLevel", record.achievementLevel);
    visit("delayBtwAttacks", record.delayBtwAttacks);
    visit("globalATKstrenght", record.globalATKstrenght);
    visit("CurrentWave", record.CurrentWave);
    visit("MaxWave", record.MaxWave);
    visit("CurrentWorld", record.CurrentWorld);
    visit("CurrentChapter", record.CurrentChapter);
    visit("CurrentChapterTotal", record.CurrentChapterTotal);
    visit("ReachedWorld", record.ReachedWorld);
    visit("ReachedChapter", record.ReachedChapter);
    visit("hasFailedBossFight", record.hasFailedBossFight);
    visit("idleTime", record.idleTime);
    visit("startIdleTime", record.startIdleTime);
    visit("speedFactorUpgrade", record.speedFactorUpgrade);
    visit("generatorsPurchased", record.generatorsPurchased);
    visit("generatorsLimit", record.generatorsLimit);
    visit("generatorBaseCost", record.generatorBaseCost);
    visit("CpsMultiplier", record.CpsMultiplier);
    visit("CpsTimeBoostMultipler", record.CpsTimeBoostMultipler);
    visit("upgradeCostFactor1", record.upgradeCostFactor1);
    visit("upgradeCostFactor2", record.upgradeCostFactor2);
    visit("upgradeCostFactor3", record.upgradeCostFactor3);
    visit("dpaFactor1", record.dpaFactor1);
    visit("dpaFactor2", record.dpaFactor2);
    visit("weaponSummons", record.weaponSummons);
    visit("armorSummons", record.armorSummons);
    visit("skillSummons", record.skillSummons);
    visit("companionSummons", record.companionSummons);
    visit("autoSkill", record.autoSkill);
    visit("skipSkillCooldown", record.skipSkillCooldown);
    visit("attackLvl", record.attackLvl);
    visit("attackUpgradeCost", record.attackUpgradeCost);
    visit("autoPlayDungeons", record.autoPlayDungeons);
    visit("coinsWhileAway", record.coinsWhileAway);
    visit("coinsWhileAwayCollectable", record.coinsWhileAwayCollectable);
    visit("debugMenuEnabled", record.debugMenuEnabled);
    visit("daysPlayed", record.daysPlayed);
    visit("playerDeaths", record.playerDeaths);
    visit("musicOff", record.musicOff);
    visit("sfxOff", record.sfxOff);
    visit("zoomLevel", record.zoomLevel);
    visit("rankChallengeLevel", record.rankChallengeLevel);
    visit("apexTutorialCleared", record.apexTutorialCleared);
}

}  // namespace

void ReadFields(const platform::JsonReader& reader, PlayerData& record) {
    // `auto&` binds to the live field, so the reader fills the record in place; taking the field
    // by value would load into a copy and lose it.
    ForEachField(record, [&reader](std::string_view key, auto& field) { reader.Read(key, field); });
}

void WriteFields(platform::JsonWriter& writer, const PlayerData& record) {
    // Record is deduced as const PlayerData here, so the same list hands out const references and
    // writing can't alter the record.
    ForEachField(record, [&writer](std::string_view key, const auto& field) { writer.Write(key, field); });
}

}  // namespace rw
