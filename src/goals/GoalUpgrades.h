#pragma once
#include <vector>

#include "goals/AchievementData.h"
#include "stats/UpgradesData.h"

namespace rw {

// The upgrade behind each of the four enhance goals, found among the upgrade definitions.
struct GoalUpgrades {
    std::vector<UpgradesData*> upgrades;

    static std::optional<UpgradesData::UpgradeType> UpgradeOf(AchievementData::AchievementType type);
    const UpgradesData* Find(AchievementData::AchievementType type) const;
    int32_t MaxLevel(AchievementData::AchievementType type) const;
    int32_t CurrentLevel(AchievementData::AchievementType type) const;
};

}  // namespace rw
