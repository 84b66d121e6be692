#pragma once
#include <cstdint>

namespace rw {

// Where the stats find the summed percentage of the equipped abilities of one kind. The ability manager
// implements it; until it is wired, NoAbilities answers "nothing equipped".
class AbilityTotalsSource {
public:
    // The values match AbilitySO::AbilityType.
    enum class AbilityType : int32_t {
        Attack = 0,
        AttackTime = 1,
        CriticalFactor = 2,
        Health = 3,
        HealthRegen = 4,
        BossDamage = 5,
        SkillDMG = 6,
        CompanionATK = 7,
        GoldRate = 8,
    };

    virtual ~AbilityTotalsSource() = default;
    virtual float GetTotalValueOfType(AbilityType type) const = 0;
};

class NoAbilities final : public AbilityTotalsSource {
public:
    float GetTotalValueOfType(AbilityType) const override { return 0.0f; }
};

}  // namespace rw
