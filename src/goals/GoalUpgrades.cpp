/*
 * Maps the enhance goals to upgrade definitions: UpgradeOf turns a goal type into an upgrade type,
 * Find searches the list for it, and MaxLevel and CurrentLevel read the match, giving 0 when there
 * is none.
 */
#include "goals/GoalUpgrades.h"

namespace rw {

std::optional<UpgradesData::UpgradeType> GoalUpgrades::UpgradeOf(AchievementData::AchievementType type) {
    using A = AchievementData::AchievementType;
    using U = UpgradesData::UpgradeType;
    switch (type) {
        case A::enhanceATK:
            return U::Attack;
        case A::enhanceHP:
            return U::Health;
        case A::enhanceATKSPD:
            return U::AttackTime;
        case A::enhanceHPRegen:
            return U::HealthRegen;
        default:
            return std::nullopt;
    }
}

const UpgradesData* GoalUpgrades::Find(AchievementData::AchievementType type) const {
    const std::optional<UpgradesData::UpgradeType> wanted = UpgradeOf(type);
    if (!wanted) return nullptr;
    for (const UpgradesData* upgrade : upgrades) {
        // Null entries are skipped, and with two definitions of one type the first in the list
        // wins.
        if (upgrade && upgrade->upgradeType == *wanted) return upgrade;
    }
    return nullptr;
}

int32_t GoalUpgrades::MaxLevel(AchievementData::AchievementType type) const {
    const UpgradesData* upgrade = Find(type);
    return upgrade ? upgrade->maxlevel : 0;
}

int32_t GoalUpgrades::CurrentLevel(AchievementData::AchievementType type) const {
    const UpgradesData* upgrade = Find(type);
    return upgrade ? upgrade->level : 0;
}

}  // namespace rw
