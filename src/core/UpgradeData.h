#pragma once
#include <cstdint>
#include <string>

namespace rw {

// One idle-economy upgrade (generator multipliers, away time, permits); the combat upgrades are
// UpgradesData.
struct UpgradeData {
    enum class UpgradeType : int32_t {
        CpsMult = 0,
        IdleTime = 1,
        GeneratorSpeed = 2,
        GeneratorCostReduction = 3,
        Permit = 4,
    };

    float multiplier = 0;
    double baseCost = 0;
    UpgradeType upgradeType = UpgradeType::CpsMult;
    std::string names;
    std::string description;
    std::string sprites;  // icon name
    int32_t level = 0;
    int32_t maxlevel = 0;
};

}  // namespace rw
