/*
 * Sells card summons for gems. Both entry points check the balance, draw the cards, take the price
 * and then call Count, which reports the summon and raises the data change. SummonButtonPressed
 * takes its price from the caller and can waive it for an ad, while FixedPriceSummon looks the
 * price up by amount. An empty result means nothing was charged or counted.
 */
#include "cards/CardSummoner.h"

#include <string>

#include "cards/DatabaseController.h"
#include "core/GameEvents.h"
#include "core/GameEventsAbz.h"
#include "core/PlayerData.h"
#include "platform/Log.h"

namespace rw {

// The event receives the number of cards, but the saved counter grows by one per summon: drawing
// 25 weapons sends 25 and adds 1 to weaponSummons.
void CardSummoner::Count(PlayerData& playerData, CardCategoryEnum cardCategory, int32_t amount) {
    switch (cardCategory) {
        case CardCategoryEnum::Skill:
            GameEvents::SummonSkillsEvent(amount);
            playerData.skillSummons += 1;
            break;
        case CardCategoryEnum::Weapon:
            GameEvents::SummonWeaponsEvent(amount);
            playerData.weaponSummons += 1;
            break;
        case CardCategoryEnum::Armor:
            GameEvents::SummonArmorEvent(amount);
            playerData.armorSummons += 1;
            break;
        case CardCategoryEnum::Companion:
            GameEvents::SummonCompanionsEvent(amount);
            playerData.companionSummons += 1;
            break;
    }
    // Raised last, so listeners read the new counter and, as callers pay before calling Count, the
    // reduced balance too.
    GameEventsAbz::OnPlayerDataChanged.Raise();
}

std::vector<DroppedCard> CardSummoner::SummonButtonPressed(PlayerData& playerData, CardCategoryEnum cardCategory,
                                                           int32_t summonAmount, int32_t summonCost, bool isAD) {
    // An ad summon skips this check and the charge below, so summonCost has no effect on it.
    if (!isAD && playerData.premiumCurrency < summonCost) {
        platform::Log::Warning("Summon of " + std::to_string(summonAmount) + " " +
                               std::string(CategoryName(cardCategory)) + " cards needs " + std::to_string(summonCost) +
                               " gems; nothing was summoned");
        return {};
    }
    std::vector<DroppedCard> cards = DatabaseController::DropCards(cardCategory, summonAmount, false);
    // Leaving before the charge keeps a draw that gave no cards free of cost.
    if (cards.empty()) return cards;
    if (!isAD) playerData.SubtractPremiumCurrency(summonCost, "summon_" + std::string(CategoryName(cardCategory)));
    Count(playerData, cardCategory, summonAmount);
    return cards;
}

// Companions come in bundles of 8 for 15 gems or 20 for 30; the other categories in 10 for 15 or
// 25 for 30. Callers should pass only these amounts, because any other returns 0.
int32_t CardSummoner::FixedPrice(CardCategoryEnum cardCategory, int32_t amount) {
    const bool companion = cardCategory == CardCategoryEnum::Companion;
    if (amount == (companion ? 8 : 10)) return 15;
    if (amount == (companion ? 20 : 25)) return 30;
    return 0;
}

std::vector<DroppedCard> CardSummoner::FixedPriceSummon(PlayerData& playerData, CardCategoryEnum cardCategory,
                                                        int32_t amount) {
    const int32_t price = FixedPrice(cardCategory, amount);
    if (playerData.premiumCurrency < price) {
        platform::Log::Warning("Summon of " + std::to_string(amount) + " " + std::string(CategoryName(cardCategory)) +
                               " cards needs " + std::to_string(price) + " gems; nothing was summoned");
        return {};
    }
    std::vector<DroppedCard> cards = DatabaseController::DropCards(cardCategory, amount, false);
    // Same order as in SummonButtonPressed: no gems are taken until cards exist.
    if (cards.empty()) return cards;
    playerData.premiumCurrency -= price;  // these summons take the gems directly, without an analytics source
    Count(playerData, cardCategory, amount);
    return cards;
}

}  // namespace rw
