#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardCategoryEnum.h"
#include "platform/Color.h"

namespace rw {

struct Rarity_SO {
    CardRarity Rarity = CardRarity::Common;
    platform::Color RarityColor = platform::Color::white();  // frames and labels; from the theme
};

struct LevelUpRequirement_SO {
    int32_t LevelNumber = 1;
    int32_t RequiredAmount = 0;
};

// Copies needed per level, rows ascending by level.
struct LevelProgression_SO {
    std::string name;  // the table's name in the catalogue
    std::vector<LevelUpRequirement_SO> Levels;

    // Past the last row every level costs 8 copies more than the one before: there is no level cap.
    int32_t GetCardsForReachingLevel(int32_t levelNumber) const;
    int32_t GetMaxLevel() const;
};

struct Attribute_SO {
    std::string Id;
    std::string DisplayName;
    int32_t Value = 0;

    std::string DisplayString() const;  // "{DisplayName}: {Value}"
};

struct AttributeList_SO {
    std::vector<Attribute_SO> Attributes;

    const Attribute_SO* GetFirstAttribute() const;
    std::string GetFirstAttributeString() const;
    bool HasAttribute(const std::string& id) const;
    int32_t GetAttributeValue(const std::string& id) const;  // -1 when absent
};

// How a card's picture is drawn: an emblem outline with a mark inside, turned by `rotation` degrees.
// The rarity gives the colour. No two cards of a category share a look.
struct CardLook {
    // Circle, Triangle, Square, Diamond, Pentagon, Hexagon, Star, Shield, Drop
    std::string shape = "Circle";
    // None, Dot, Ring, Cross, Bar, Chevron, Spikes, Bolt, Wave
    std::string mark = "None";
    int32_t count = 1;   // how many times the mark repeats around the centre (1..6), or star points (3..8)
    float rotation = 0;  // degrees, clockwise

    // "cardlook:<shape>:<mark>:<count>:<rotation>", the picture's name for an icon painter.
    std::string IconName() const;
    static std::optional<CardLook> FromIconName(const std::string& name);
    bool operator==(const CardLook&) const = default;

    static const std::vector<std::string>& Shapes();
    static const std::vector<std::string>& Marks();
};

// One catalogue card. The current values (ATK, HP …) are recomputed from the start values and the
// card's level and live here: there is one player, so the entry doubles as the card's live stat block.
class Card_SO {
public:
    CardCategoryEnum Category = CardCategoryEnum::Skill;
    int32_t Id = 0;
    std::string Name;
    std::string Description;
    std::string Image;  // the look's icon name
    CardLook look;
    float lvlGrowthRateFactor = 1.1957f;
    float defaultLvlGrowthRateFactor = 1.1957f;
    float lvlGrowthRateForOwningFactor = 1.1957f;
    float defaultLvlGrowthRateForOwningFactor = 1.1957f;
    bool lvlUseQuad = true;
    float lvlGrowthRate = 0.1f;
    float lvlCurveShape = 1.3f;
    float lvlMultiplier = 0.4f;  // configured with the curve; no formula reads it
    AttributeList_SO Attributes;
    double StartATK = 0, DefaultATK = 0, ATK = 0;
    double StartATKForOwning = 0, DefaultATKForOwning = 0, ATKForOwning = 0;
    double StartHP = 0, DefaultHP = 0, HP = 0;
    double StartHPForOwning = 0, DefaultHPForOwning = 0, HPForOwning = 0;
    double StartHPRegen = 0, DefaultHPRegen = 0, HPRegen = 0;
    double StartHPRegenForOwning = 0, DefaultHPRegenForOwning = 0, HPRegenForOwning = 0;
    float Cooldown = 0, defaultCooldown = 0;
    float AoE = 0, defaultAoE = 0;
    int32_t Amount = 0;
    bool targetsEnemy = false;
    bool isProjectile = false;
    bool isMine = false;
    float delayBtwAttacks = 0, defaultDelayBtwAttacks = 0;
    const Rarity_SO* Rarity = nullptr;                     // never null in a loaded catalogue
    const LevelProgression_SO* ProgressionData = nullptr;  // never null in a loaded catalogue

    CardRarity GetRarity() const { return Rarity ? Rarity->Rarity : CardRarity::Common; }

    // The authored values become the fallbacks the remote configuration falls back to, and back.
    void SetDefaultValues();
    void CopyValuesFromDefault();
};

}  // namespace rw
