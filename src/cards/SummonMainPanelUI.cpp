/*
 * Runs summons for the page's buttons and passes the drawn cards to the results panel. Each
 * handler lets CardSummoner do the draw first and gives its result to ShowResults, so payment and
 * drawing are over before anything is displayed.
 */
#include "cards/SummonMainPanelUI.h"

#include "cards/CardSummoner.h"
#include "cards/SceneUIController.h"
#include "platform/GameObject.h"

namespace rw {

void SummonMainPanelUI::ShowResults(CardCategoryEnum category, const std::vector<DroppedCard>& cards) {
    // A press the player could not pay, or an empty draw, gave nothing to show.
    if (cards.empty()) return;
    // Reached only with at least one card, so a failed companion summon also leaves the markers
    // below as they were.
    SceneUIController::ShowSummonResults(category, cards);
    if (category == CardCategoryEnum::Companion) {
        if (TabbarIndication) TabbarIndication->SetActive(false);
        if (CompanionGlow) CompanionGlow->SetActive(false);
    }
}

// Takes the price from the caller, unlike the four click handlers below, which name only a
// category and an amount.
void SummonMainPanelUI::SummonButtonPressed(CardCategoryEnum cardCategory, int32_t summonAmount, int32_t summonCost,
                                            bool isAD) {
    ShowResults(cardCategory,
                CardSummoner::SummonButtonPressed(*playerData, cardCategory, summonAmount, summonCost, isAD));
}

void SummonMainPanelUI::OnSkillSummonClick(int32_t amount) {
    ShowResults(CardCategoryEnum::Skill, CardSummoner::FixedPriceSummon(*playerData, CardCategoryEnum::Skill, amount));
}

void SummonMainPanelUI::OnWeaponSummonClick(int32_t amount) {
    ShowResults(CardCategoryEnum::Weapon,
                CardSummoner::FixedPriceSummon(*playerData, CardCategoryEnum::Weapon, amount));
}

void SummonMainPanelUI::OnArmorSummonClick(int32_t amount) {
    ShowResults(CardCategoryEnum::Armor, CardSummoner::FixedPriceSummon(*playerData, CardCategoryEnum::Armor, amount));
}

void SummonMainPanelUI::OnCompanionSummonClick(int32_t amount) {
    ShowResults(CardCategoryEnum::Companion,
                CardSummoner::FixedPriceSummon(*playerData, CardCategoryEnum::Companion, amount));
}

}  // namespace rw
