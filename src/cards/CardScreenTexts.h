#pragma once
#include <string>

#include "cards/CardCategoryEnum.h"

namespace rw::platform {
class Localization;
}

namespace rw {

class Card_SO;

// The localized texts of the card screens, from the "Gear and Backup" table.
class CardScreenTexts {
public:
    static std::string RarityName(platform::Localization& words, CardRarity rarity);
    // Key category + "Name_" + Id (WeaponName_3); the catalogue's own name when the table lacks it.
    static std::string CardName(platform::Localization& words, const Card_SO& card);
    // Key "SkillDesc_" + Id with the skill's attack in bold white for {0}.
    static std::string SkillDescription(platform::Localization& words, const Card_SO& card);
    // "Cooldown: 9s" after the skill-cooldown upgrade, as in battle.
    static std::string SkillCooldown(platform::Localization& words, const Card_SO& card);
    static std::string SkillArea(platform::Localization& words, const Card_SO& card);
    static std::string CompanionSpeed(platform::Localization& words, const Card_SO& card);
    static std::string CompanionAttackPerSecond(platform::Localization& words, const Card_SO& card);
};

}  // namespace rw
