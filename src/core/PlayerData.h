#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/UpgradeData.h"

namespace rw {

namespace platform {
class Analytics;
}
class GoldRateSource;

// The one record of the player's currencies, progress and switches. Fields are in save order; the
// initial values of the fields a new game does not set come from assets/data/player.json.
// The wiring (analytics, gold-rate source) is not part of the record: load a stored record into the
// one instance field by field, or re-wire it after assigning a whole record.
class PlayerData {
public:
    bool loadGame = false;
    double coins = 0;
    double CPS = 0;
    double premiumCurrency = 0;
    double rubies = 0;
    double dices = 5;
    int32_t keyA = 3;
    int32_t keyB = 3;
    int32_t keyC = 3;
    int32_t keyD = 3;
    bool potionA = false;
    bool potionB = false;
    bool potionC = false;
    int32_t worldLevel = 0;
    int32_t achievementLevel = 0;
    float delayBtwAttacks = 1;
    double globalATKstrenght = 0;
    int32_t CurrentWave = 1;
    int32_t MaxWave = 2;
    int32_t CurrentWorld = 1;
    int32_t CurrentChapter = 1;
    int32_t CurrentChapterTotal = 1;
    int32_t ReachedWorld = 1;
    int32_t ReachedChapter = 1;
    bool hasFailedBossFight = false;
    float idleTime = 0;
    float startIdleTime = 0;
    float speedFactorUpgrade = 1;
    int32_t generatorsPurchased = 0;
    int32_t generatorsLimit = 0;
    double generatorBaseCost = 0;
    float CpsMultiplier = 1;
    float CpsTimeBoostMultipler = 1;
    float upgradeCostFactor1 = 0;
    float upgradeCostFactor2 = 0;
    float upgradeCostFactor3 = 0;
    float dpaFactor1 = 0;
    float dpaFactor2 = 0;
    int32_t weaponSummons = 0;
    int32_t armorSummons = 0;
    int32_t skillSummons = 0;
    int32_t companionSummons = 0;
    bool autoSkill = false;
    bool skipSkillCooldown = false;
    int32_t attackLvl = 0;
    double attackUpgradeCost = 0;
    bool autoPlayDungeons = false;
    double coinsWhileAway = 0;
    double coinsWhileAwayCollectable = 0;
    bool debugMenuEnabled = false;
    int32_t daysPlayed = 0;
    int32_t playerDeaths = 0;
    bool musicOff = false;
    bool sfxOff = false;
    int32_t zoomLevel = 0;
    int32_t rankChallengeLevel = 0;
    bool apexTutorialCleared = false;

    // Both may be null: no analytics are sent and no gold-rate bonus applies.
    void SetAnalytics(platform::Analytics* analytics) { analytics_ = analytics; }
    void SetGoldRateSource(const GoldRateSource* goldRate) { goldRate_ = goldRate; }

    void AddCoins(double amount);
    void SubtractCoins(double amount);
    void AddPremiumCurrency(double amount, std::string_view source);
    void SubtractPremiumCurrency(double amount, std::string_view source);
    void AddRubies(double amount, std::string_view source);
    void SubtractRubies(double amount, std::string_view source);
    void AddDices(double amount, std::string_view source);
    void SubtractDices(double amount, std::string_view source);

    void OnGemCountChange(int32_t newGemCount, int32_t changeValue, std::string_view source);
    void OnRubyCountChange(int32_t newRubyCount, int32_t changeValue, std::string_view source);
    void OnDiceCountChange(int32_t newDiceCount, int32_t changeValue, std::string_view source);

    void UpgradeUnlocked(const UpgradeData& upgrade);

    // Reads the editor values of the record from a JSON object file; keys it lacks keep their
    // defaults. False (with an error line naming the file and key) when the file is unusable.
    bool LoadAsset(const std::filesystem::path& file);

private:
    void LogCountChange(std::string_view event, std::string_view countParam, int32_t newCount, int32_t changeValue,
                        std::string_view source);

    platform::Analytics* analytics_ = nullptr;
    const GoldRateSource* goldRate_ = nullptr;
};

}  // namespace rw
