#pragma once
#include "stats/CardBonusSource.h"

namespace rw {

// The stats' view of the gear cards: the weapon and armor in the first slot of their category, the owned
// bonuses of OwnedStats and the equipped skills and companions in slot order. Answers "nothing" where the
// card system is not running.
class EquippedCardsBonusSource final : public CardBonusSource {
public:
    double FirstWeaponATK() const override;
    double FirstArmorHP() const override;
    double GetOwnedATK() const override;
    double GetOwnedHP() const override;
    double GetOwnedCompanionsATK() const override;
    int32_t EquippedSkillCount() const override;
    SkillCardStats EquippedSkill(int32_t position) const override;
    int32_t EquippedCompanionCount() const override;
    CompanionCardStats EquippedCompanion(int32_t position) const override;
};

}  // namespace rw
