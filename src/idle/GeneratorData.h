#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rw {

// One idle generator: its authored prices and rates, and its running state (bought, level, sheep, the bar
// and the storage), which the save keeps under "generator" + its 1-based place.
struct GeneratorData {
    std::string generatorName;   // string key in the "Main" table
    std::string generatorImage;  // icon
    double generatorCost = 0;    // buying it; also the starting price of its levels and sheep
    double autoCollectCost = 0;  // gems
    double sheepCost = 0;        // computed
    int32_t sheepCount = 0;
    int32_t sheepMaxCount = 0;  // shown, not enforced
    float baseProductionTime = 0;
    float generatorBaseIncome = 0;
    float upgradeCostMultFactor = 1;
    double productionPerSecond = 0;   // computed
    double productionPerSession = 0;  // computed
    bool autoCollect = false;
    float secondsToComplete = 0;  // computed
    bool purchased = false;
    bool isPurchasable = false;
    bool produce = false;
    float progress = 0;
    double storage = 0;
    int32_t productionLevel = 1;
    float productionStrengthBonus = 1;
    float productionStrenghtMultiplier = 1;
    double productionUpgradeCost = 0;  // computed
    double productionUpgradeNext = 0;  // computed
    int32_t generatorNumber = 0;
    // Every this many levels the milestone bar is full again and a free sheep is granted.
    int32_t milestoneEvery = 10;

    // The state a new game starts with; the authored values stay.
    void ResetState();
    // 0 .. 1 of the bar towards the next milestone at a level; 0 exactly at a milestone.
    float LevelFill(int32_t level) const;
    // Production time T at the level: baseProductionTime - 0.015 x level / speedFactor (32-bit).
    static float ProductionTime(float baseProductionTime, int32_t level, float speedFactorUpgrade);

    // The generators of assets/data/generators.json in order; nothing when a fault was logged.
    static std::optional<std::vector<GeneratorData>> LoadAll(const std::filesystem::path& file);
};

}  // namespace rw
