/*
 * Turns a card's stored level into its fighting values and spends copies to raise that level. Data
 * holds the level and the copies; Info holds the start values and also receives the results.
 * Results are stored, not derived on reading, so a change of level, curve or start value shows
 * only after SetCardStats has run again.
 */
#include "cards/Card.h"

#include <cmath>

#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "cards/OwnedStats.h"
#include "cards/SessionData.h"
#include "core/GameEvents.h"

namespace rw {
namespace {

// Answers 0 while the controller or its abilities are absent, which makes the caller's factor
// exactly 1.
float AbilityTotal(AbilityTotalsSource::AbilityType type) {
    const DatabaseController* controller = DatabaseController::instance;
    return controller && controller->abilities ? controller->abilities->GetTotalValueOfType(type) : 0.0f;
}

}  // namespace

void Card::SetCardStats() {
    if (!Info) return;
    Card_SO& info = *Info;
    const double steps = static_cast<double>(Data->CurrentLevel - 1);
    double growth = 1;
    double ownedGrowth = 1;
    // Both curves give 1 at level 1, so the start values stand unchanged there. With lvlGrowthRate
    // 0.1, level 2 on the first curve gives 1 * 0.1 + 1 = 1.1; with a growth factor of 1.1, level
    // 3 on the second gives 1.1 squared, 1.21.
    if (info.lvlUseQuad) {
        growth = std::pow(steps, static_cast<double>(info.lvlCurveShape)) * static_cast<double>(info.lvlGrowthRate) + 1;
        ownedGrowth = growth;
    } else {
        growth = std::pow(static_cast<double>(info.lvlGrowthRateFactor), steps);
        ownedGrowth = std::pow(static_cast<double>(info.lvlGrowthRateForOwningFactor), steps);
    }
    switch (info.Category) {
        case CardCategoryEnum::Weapon:
            info.ATK = info.StartATK * growth;
            info.ATKForOwning = info.StartATKForOwning * ownedGrowth;
            break;
        case CardCategoryEnum::Armor:
            info.HP = info.StartHP * growth;
            info.HPForOwning = info.StartHPForOwning * ownedGrowth;
            info.HPRegen = info.StartHPRegen * growth;
            info.HPRegenForOwning = info.StartHPRegenForOwning * ownedGrowth;
            break;
        case CardCategoryEnum::Skill: {
            // The ability factor is formed in 32 bits before it is widened.
            const float factor = 1.0f + AbilityTotal(AbilityTotalsSource::AbilityType::SkillDMG) / 100.0f;
            info.ATK = info.StartATK * growth * static_cast<double>(factor);
            break;
        }
        case CardCategoryEnum::Companion: {
            const float factor = 1.0f + AbilityTotal(AbilityTotalsSource::AbilityType::CompanionATK) / 100.0f;
            info.ATK = info.StartATK * growth * static_cast<double>(factor);
            info.ATKForOwning = info.StartATKForOwning * ownedGrowth;
            break;
        }
    }
}

int32_t Card::CopiesForNextLevel() const {
    if (!Info || !Info->ProgressionData) return -1;
    return Info->ProgressionData->GetCardsForReachingLevel(Data->CurrentLevel + 1);
}

bool Card::CanLevelUp() const {
    const int32_t need = CopiesForNextLevel();
    // A table gap answers -1; it must never let a card level for nothing.
    return need >= 0 && Data->Amount >= need;
}

void Card::LevelUp(bool SaveDataAfter) {
    if (CanLevelUp()) {
        // The copies go first: the price is looked up from CurrentLevel, so raising the level
        // before this line would charge for the level after. With 12 copies and a price of 10, 2
        // remain.
        Data->Amount -= CopiesForNextLevel();
        Data->CurrentLevel += 1;
    }
    SetCardStats();
    GameEvents::UpdateStats();
    if (SaveDataAfter) SessionData::PlayerData.Save();
}

void Card::LevelUpMax(bool SaveDataAfter) {
    // The price is read anew for each level, and the loop ends when the copies fall short or the
    // table answers -1. The caller has to raise the stats event.
    while (CanLevelUp()) {
        Data->Amount -= CopiesForNextLevel();
        Data->CurrentLevel += 1;
        SetCardStats();
    }
    if (SaveDataAfter) SessionData::PlayerData.Save();
}

bool Card::IsMostPowerfulAndNotEquipped() const {
    const OwnedStats* owned = OwnedStats::Instance;
    if (!Info || !owned) return false;
    const Card* best = nullptr;
    switch (Info->Category) {
        case CardCategoryEnum::Weapon:
            best = owned->MostPowerfulWeaponATKCard();
            break;
        case CardCategoryEnum::Armor:
            best = owned->MostPowerfulHPCard();
            break;
        case CardCategoryEnum::Companion:
            best = owned->MostPowerfulCompanionATKCard();
            break;
        case CardCategoryEnum::Skill:
            return false;
    }
    // Compares addresses, so this must be the very object that OwnedStats hands out, not a copy of
    // it.
    return best == this && !Data->IsEquipped;
}

}  // namespace rw
