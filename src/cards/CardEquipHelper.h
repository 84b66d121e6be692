#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cards/CardCategoryEnum.h"

namespace rw {

class Card;
class CardSlot;

// Equipping and unequipping cards in their category's slots. Every change saves the card record and
// raises the equip events and StatsUpdate.
class CardEquipHelper {
public:
    // Puts the card into the slot, unequipping the slot's occupant first. The last argument is ignored.
    static void EquipCard(CardCategoryEnum cardCategory, int32_t cardId, const std::string& slotId,
                          bool CallUIRefreshEvent = true);
    // The first free unlocked slot (a lone slot whatever its state); false when none, so the caller opens
    // the slot picker.
    static bool TryEquipingCardOnEmptySlot(CardCategoryEnum cardCategory, int32_t cardId,
                                           bool CallUIRefreshEvent = true);
    static void UnequipCard(CardCategoryEnum cardCategory, int32_t cardId, bool CallUIRefreshEvent = true);

    static std::vector<Card*> fetchEquippedCardsInOrder(CardCategoryEnum categoryEnum);
    static const std::vector<Card*>& GetEquippedCardsList(CardCategoryEnum categoryEnum);
    // Positions count equipped cards, not slots.
    static Card* GetEquippedCard(CardCategoryEnum categoryEnum, int32_t slotIndex);
    static Card* GetEquippedCardBySlotIndex(CardCategoryEnum categoryEnum, int32_t slotIndex);
    static Card* GetFirstEquippedCard(CardCategoryEnum categoryEnum) { return GetEquippedCard(categoryEnum, 0); }
    // The card whose id the slot holds, also after the slot was emptied.
    static Card* GetEquippedCardBySlotId(CardCategoryEnum categoryEnum, const std::string& SlotId);
    static std::vector<CardSlot*> GetEmptyEquipableSlots(CardCategoryEnum cardCategory);

private:
    static void Occupy(CardCategoryEnum category, Card& card, CardSlot& slot);
};

}  // namespace rw
