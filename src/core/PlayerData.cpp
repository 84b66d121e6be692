/*
 * Changes the player's balances, applies unlocked upgrades and reads the record's editor values
 * from a file. A change to gems, rubies or dice updates the field first, then sends the new
 * balance and the amount through a count-change method to LogCountChange. Coins take a shorter
 * path: they get the gold-rate bonus when added and send no analytics. The subtracting methods do
 * not compare the amount with the balance, so a caller that must not overdraw has to check
 * beforehand.
 */
#include "core/PlayerData.h"

#include <cmath>
#include <limits>

#include "core/DataFile.h"
#include "core/GameAnalytics.h"
#include "core/GoldRateSource.h"
#include "core/StateMachineEvents.h"
#include "platform/Analytics.h"

namespace rw {
namespace {

// Truncation toward zero as the analytics service expects; amounts beyond the 32-bit range are
// clamped to it (and NaN gives 0), since an unchecked conversion there is undefined.
int32_t TruncateToInt32(double value) {
    // NaN has to be caught first: fmin and fmax return their other operand for a NaN, so it would
    // come out as the largest integer instead of 0.
    if (std::isnan(value)) return 0;
    // A double holds both 32-bit limits exactly, so clamping cannot round to a value just outside
    // the range.
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    // For example, 3e9 gives 2147483647 and -2.7 gives -2.
    return static_cast<int32_t>(std::trunc(std::fmax(kMin, std::fmin(kMax, value))));
}

void BroadcastCoinsFx() { StateMachineEvents::Broadcast.Raise("_AddCoinsFX"); }

}  // namespace

void PlayerData::AddCoins(double amount) {
    const float goldRate = goldRate_ ? goldRate_->GoldRateTotal() : 0.0f;
    // The total is a percentage: 25 gives a factor of 1.25, so adding 200 coins raises the balance
    // by 250. Without a source the factor is 1.
    const float factor = 1.0f + goldRate / 100.0f;  // the ability factor is formed in 32-bit
    coins += amount * factor;
    BroadcastCoinsFx();
}

void PlayerData::SubtractCoins(double amount) { coins -= amount; }

void PlayerData::AddPremiumCurrency(double amount, std::string_view source) {
    premiumCurrency += amount;
    BroadcastCoinsFx();
    // Only the reported numbers are truncated, each on its own; the balance keeps its fraction.
    // Going from 10.6 to 11.2 reports a count of 11 and a change of 0.
    OnGemCountChange(TruncateToInt32(premiumCurrency), TruncateToInt32(amount), source);
}

void PlayerData::SubtractPremiumCurrency(double amount, std::string_view source) {
    premiumCurrency -= amount;
    // The amount is reported with the sign it was passed with, so spending 50 sends 50; the
    // event's source and new count tell the direction. Rubies and dice do the same.
    OnGemCountChange(TruncateToInt32(premiumCurrency), TruncateToInt32(amount), source);
}

void PlayerData::AddRubies(double amount, std::string_view source) {
    rubies += amount;
    OnRubyCountChange(TruncateToInt32(rubies), TruncateToInt32(amount), source);
}

void PlayerData::SubtractRubies(double amount, std::string_view source) {
    rubies -= amount;
    OnRubyCountChange(TruncateToInt32(rubies), TruncateToInt32(amount), source);
}

void PlayerData::AddDices(double amount, std::string_view source) {
    dices += amount;
    OnDiceCountChange(TruncateToInt32(dices), TruncateToInt32(amount), source);
}

void PlayerData::SubtractDices(double amount, std::string_view source) {
    dices -= amount;
    OnDiceCountChange(TruncateToInt32(dices), TruncateToInt32(amount), source);
}

void PlayerData::OnGemCountChange(int32_t newGemCount, int32_t changeValue, std::string_view source) {
    LogCountChange("gem_count_change", "new_gem_count", newGemCount, changeValue, source);
}

void PlayerData::OnRubyCountChange(int32_t newRubyCount, int32_t changeValue, std::string_view source) {
    LogCountChange("ruby_count_change", "new_ruby_count", newRubyCount, changeValue, source);
}

void PlayerData::OnDiceCountChange(int32_t newDiceCount, int32_t changeValue, std::string_view source) {
    LogCountChange("dice_count_change", "new_dice_count", newDiceCount, changeValue, source);
}

void PlayerData::LogCountChange(std::string_view event, std::string_view countParam, int32_t newCount,
                                int32_t changeValue, std::string_view source) {
    // The names and the source are copied into strings of their own, so the parameters do not
    // depend on the views the caller passed.
    GameAnalytics::Send(analytics_, this, event,
                        {{std::string(countParam), int64_t{newCount}},
                         {"change_value", int64_t{changeValue}},
                         {"change_source", std::string(source)}});
}

// Upgrades add to a field rather than multiply it: two of 0.5 take a CpsMultiplier of 1 to 2, not
// 2.25. Nothing records which upgrades were applied, so a second call for the same one counts
// again.
void PlayerData::UpgradeUnlocked(const UpgradeData& upgrade) {
    switch (upgrade.upgradeType) {
        case UpgradeData::UpgradeType::CpsMult:
            CpsMultiplier += upgrade.multiplier;
            break;
        case UpgradeData::UpgradeType::IdleTime:
            idleTime += upgrade.multiplier;
            break;
        case UpgradeData::UpgradeType::GeneratorSpeed:
            speedFactorUpgrade += upgrade.multiplier;
            break;
        case UpgradeData::UpgradeType::Permit:
            // The limit counts whole generators, so the fraction is dropped: 2.9 adds 2.
            generatorsLimit += TruncateToInt32(upgrade.multiplier);
            break;
        case UpgradeData::UpgradeType::GeneratorCostReduction:
            break;
    }
}

bool PlayerData::LoadAsset(const std::filesystem::path& file) {
    std::optional<DataFile> document = DataFile::Load(file);
    if (!document) return false;
    std::optional<DataFile> data = document->Object("playerData");
    if (!data) return false;
    // Reading into a copy keeps the record untouched if a key turns out bad. Starting from the
    // current record also lets absent keys keep their values and carries the analytics and
    // gold-rate pointers through the final assignment.
    PlayerData loaded = *this;
    data->Read("worldLevel", loaded.worldLevel);
    data->ReadAbove("delayBtwAttacks", loaded.delayBtwAttacks, 0.0f);  // divided by the attack speed
    data->ReadAtLeast("startIdleTime", loaded.startIdleTime, 0.0f);
    data->ReadAtLeast("speedFactorUpgrade", loaded.speedFactorUpgrade, 0.0f);
    data->ReadAtLeast("generatorsPurchased", loaded.generatorsPurchased, 0);
    data->ReadAtLeast("generatorsLimit", loaded.generatorsLimit, 0);
    data->ReadAtLeast("generatorBaseCost", loaded.generatorBaseCost, 0.0);
    data->ReadAtLeast("CpsTimeBoostMultipler", loaded.CpsTimeBoostMultipler, 0.0f);
    data->Read("upgradeCostFactor1", loaded.upgradeCostFactor1);
    data->Read("upgradeCostFactor2", loaded.upgradeCostFactor2);
    data->Read("upgradeCostFactor3", loaded.upgradeCostFactor3);
    data->Read("dpaFactor1", loaded.dpaFactor1);
    data->Read("dpaFactor2", loaded.dpaFactor2);
    data->Read("autoSkill", loaded.autoSkill);
    data->ReadAtLeast("attackLvl", loaded.attackLvl, 0);
    data->ReadAtLeast("attackUpgradeCost", loaded.attackUpgradeCost, 0.0);
    data->ReadAtLeast("coinsWhileAway", loaded.coinsWhileAway, 0.0);
    data->ReadAtLeast("coinsWhileAwayCollectable", loaded.coinsWhileAwayCollectable, 0.0);
    data->Read("debugMenuEnabled", loaded.debugMenuEnabled);
    data->Read("musicOff", loaded.musicOff);
    data->Read("sfxOff", loaded.sfxOff);
    data->ReadAtLeast("zoomLevel", loaded.zoomLevel, 0);
    // One check after all the reads covers every key above.
    if (!data->ok()) return false;
    *this = loaded;
    return true;
}

}  // namespace rw
