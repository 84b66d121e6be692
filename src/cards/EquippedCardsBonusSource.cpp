/*
 * Translates equipped and owned cards into the plain numbers the stats work with. Gear, skills and
 * companions are looked up by slot position through CardEquipHelper, while the owned bonuses come
 * from OwnedStats. Nothing is cached here, so each call reflects the cards as they are at that
 * moment, and a missing card or component turns into zero or default stats.
 */
#include "cards/EquippedCardsBonusSource.h"

#include "cards/CardEquipHelper.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "cards/OwnedStats.h"

namespace rw {
namespace {

// Quiet when the controller is missing: the stats ask on every recomputation, also in scenes without cards.
const Card_SO* Equipped(CardCategoryEnum category, int32_t position) {
    // Tested here because the controller's own queries log an error when there is no instance.
    if (!DatabaseController::instance) return nullptr;
    const Card* card = CardEquipHelper::GetEquippedCard(category, position);
    return card ? card->Info : nullptr;
}

int32_t EquippedCount(CardCategoryEnum category) {
    if (!DatabaseController::instance) return 0;
    return static_cast<int32_t>(CardEquipHelper::GetEquippedCardsList(category).size());
}

}  // namespace

double EquippedCardsBonusSource::FirstWeaponATK() const {
    const Card_SO* card = Equipped(CardCategoryEnum::Weapon, 0);
    // ATK is the current value computed from the card's level, not the authored StartATK.
    return card ? card->ATK : 0;
}

double EquippedCardsBonusSource::FirstArmorHP() const {
    const Card_SO* card = Equipped(CardCategoryEnum::Armor, 0);
    return card ? card->HP : 0;
}

double EquippedCardsBonusSource::GetOwnedATK() const {
    // The totals and the controller are separate components, so both have to exist; otherwise the
    // bonus is 0.
    return OwnedStats::Instance && DatabaseController::instance ? OwnedStats::Instance->GetOwnedATK() : 0;
}

double EquippedCardsBonusSource::GetOwnedHP() const {
    return OwnedStats::Instance && DatabaseController::instance ? OwnedStats::Instance->GetOwnedHP() : 0;
}

double EquippedCardsBonusSource::GetOwnedCompanionsATK() const {
    return OwnedStats::Instance && DatabaseController::instance ? OwnedStats::Instance->GetOwnedCompanionsATK() : 0;
}

int32_t EquippedCardsBonusSource::EquippedSkillCount() const { return EquippedCount(CardCategoryEnum::Skill); }

SkillCardStats EquippedCardsBonusSource::EquippedSkill(int32_t position) const {
    const Card_SO* card = Equipped(CardCategoryEnum::Skill, position);
    if (!card) return {};
    // The values are positional and must follow the order SkillCardStats expects. Amount here is
    // the catalogue entry's own number, not the count of copies the player holds, which lives in
    // the card's Data.
    return {card->ATK, card->Amount, card->Cooldown, card->AoE, card->targetsEnemy, card->isProjectile, card->isMine};
}

int32_t EquippedCardsBonusSource::EquippedCompanionCount() const { return EquippedCount(CardCategoryEnum::Companion); }

CompanionCardStats EquippedCardsBonusSource::EquippedCompanion(int32_t position) const {
    const Card_SO* card = Equipped(CardCategoryEnum::Companion, position);
    if (!card) return {};
    return {card->ATK, card->delayBtwAttacks};
}

}  // namespace rw
