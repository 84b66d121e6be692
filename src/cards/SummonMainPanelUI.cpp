#include "cards/SummonMainPanelUI.h"

#include <string>

#include "cards/DatabaseController.h"
#include "cards/SceneUIController.h"
#include "core/GameEvents.h"
#include "core/GameEventsAbz.h"
#include "core/PlayerData.h"
#include "platform/GameObject.h"

namespace rw {

void SummonMainPanelUI::Draw(CardCategoryEnum category, int32_t amount) {
    // The results open before the summon is counted, so the first card of a first summon is never tagged new.
    SceneUIController::ShowSummonResults(category, DatabaseController::DropCards(category, amount, false));
}

void SummonMainPanelUI::CountSummon(CardCategoryEnum category, int32_t amount) {
    switch (category) {
        case CardCategoryEnum::Skill:
            GameEvents::SummonSkillsEvent(amount);
            ++playerData->skillSummons;
            break;
        case CardCategoryEnum::Weapon:
            GameEvents::SummonWeaponsEvent(amount);
            ++playerData->weaponSummons;
            break;
        case CardCategoryEnum::Armor:
            GameEvents::SummonArmorEvent(amount);
            ++playerData->armorSummons;
            break;
        case CardCategoryEnum::Companion:
            GameEvents::SummonCompanionsEvent(amount);
            ++playerData->companionSummons;
            if (TabbarIndication) TabbarIndication->SetActive(false);
            if (CompanionGlow) CompanionGlow->SetActive(false);
            break;
    }
}

void SummonMainPanelUI::SummonButtonPressed(CardCategoryEnum cardCategory, int32_t summonAmount, int32_t summonCost,
                                            bool isAD) {
    Draw(cardCategory, summonAmount);
    if (!isAD) {
        playerData->SubtractPremiumCurrency(summonCost, "summon_" + std::string(CategoryName(cardCategory)));
    }
    CountSummon(cardCategory, summonAmount);
    GameEventsAbz::OnPlayerDataChanged.Raise();
}

void SummonMainPanelUI::FixedPriceSummon(CardCategoryEnum category, int32_t amount) {
    const bool companion = category == CardCategoryEnum::Companion;
    int32_t gems = 0;
    if (amount == (companion ? 8 : 10)) gems = 15;
    if (amount == (companion ? 20 : 25)) gems = 30;
    Draw(category, amount);
    playerData->premiumCurrency -= gems;
    CountSummon(category, amount);
    GameEventsAbz::OnPlayerDataChanged.Raise();
}

void SummonMainPanelUI::OnSkillSummonClick(int32_t amount) { FixedPriceSummon(CardCategoryEnum::Skill, amount); }
void SummonMainPanelUI::OnWeaponSummonClick(int32_t amount) { FixedPriceSummon(CardCategoryEnum::Weapon, amount); }
void SummonMainPanelUI::OnArmorSummonClick(int32_t amount) { FixedPriceSummon(CardCategoryEnum::Armor, amount); }
void SummonMainPanelUI::OnCompanionSummonClick(int32_t amount) {
    FixedPriceSummon(CardCategoryEnum::Companion, amount);
}

}  // namespace rw
