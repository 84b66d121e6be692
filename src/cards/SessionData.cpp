/*
 * Keeps one selected card ID per category beside the player's record, both as static state shared
 * by all callers.
 */
#include "cards/SessionData.h"

#include "cards/Card_SO.h"

namespace rw {

void SessionData::SelectCard(const Card_SO& info) { SelectedCards[info.Category] = info.Id; }

bool SessionData::IsSelected(CardCategoryEnum cardCategory, int32_t cardId) {
    // Uses find because operator[] would add an entry just by asking.
    const auto it = SelectedCards.find(cardCategory);
    return it != SelectedCards.end() && it->second == cardId;
}

SummonPortalData& SessionData::GetSummonPortal(CardCategoryEnum categoryEnum) {
    return *PlayerData.GetCategoryData(categoryEnum).SummonPortalData;
}

void SessionData::Reset() {
    PlayerData = PlayerDataAbz{};
    SelectedCards.clear();
}

}  // namespace rw
