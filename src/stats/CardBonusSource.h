#pragma once
#include <cstdint>
#include <string>

#include "platform/Color.h"

namespace rw {

// What the attack-strength estimate reads of one equipped skill card.
struct SkillCardStats {
    double ATK = 0;
    int32_t Amount = 0;
    float Cooldown = 0;
    float AoE = 0;
    bool targetsEnemy = false;
    bool isProjectile = false;
    bool isMine = false;
    // What the battle needs to tell the cards apart and draw them.
    int32_t Id = 0;
    std::string Name = {};
    std::string icon = {};                             // the card's icon, by the icon painter's name
    platform::Color color = platform::Color::white();  // its rarity's colour
};

// What the attack-strength estimate reads of one equipped companion card.
struct CompanionCardStats {
    double ATK = 0;
    float delayBtwAttacks = 0;
    int32_t Id = 0;
    std::string Name = {};
    std::string icon = {};
    platform::Color color = platform::Color::white();
    std::string SlotId = {};  // the slot it is equipped in: the companion stands at the point of that name
};

// Where the stats find the gear-card bonuses: the cards in the first weapon and armor slots, the owned-card
// bonuses and the equipped skills and companions in list order. The card system implements it; until it is
// wired, NoCards answers "nothing equipped, nothing owned".
class CardBonusSource {
public:
    virtual ~CardBonusSource() = default;
    // 0 when no weapon (armor) is equipped.
    virtual double FirstWeaponATK() const = 0;
    virtual double FirstArmorHP() const = 0;
    virtual double GetOwnedATK() const = 0;
    virtual double GetOwnedHP() const = 0;
    virtual double GetOwnedCompanionsATK() const = 0;
    virtual int32_t EquippedSkillCount() const = 0;
    virtual SkillCardStats EquippedSkill(int32_t position) const = 0;
    virtual int32_t EquippedCompanionCount() const = 0;
    virtual CompanionCardStats EquippedCompanion(int32_t position) const = 0;
};

class NoCards final : public CardBonusSource {
public:
    double FirstWeaponATK() const override { return 0; }
    double FirstArmorHP() const override { return 0; }
    double GetOwnedATK() const override { return 0; }
    double GetOwnedHP() const override { return 0; }
    double GetOwnedCompanionsATK() const override { return 0; }
    int32_t EquippedSkillCount() const override { return 0; }
    SkillCardStats EquippedSkill(int32_t) const override { return {}; }
    int32_t EquippedCompanionCount() const override { return 0; }
    CompanionCardStats EquippedCompanion(int32_t) const override { return {}; }
};

}  // namespace rw
