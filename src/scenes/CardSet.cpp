/*
 * Takes a snapshot of the card database, category by category: owned cards are counted by rarity,
 * and filled slots become text lines.
 */
#include "scenes/CardSet.h"

#include "cards/Card.h"
#include "cards/CardSlot.h"
#include "cards/CardSlot_SO.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"

namespace rw {

CardSet CardSet::Current() {
    CardSet set;
    if (!DatabaseController::instance) return set;
    for (CardCategoryEnum category : kCardCategories) {
        for (const Card* card : DatabaseController::GetOwnedCards(category)) {
            // The rarity's numeric value is the index, so it must stay below the array's seven
            // places.
            ++set.ownedPerRarity[static_cast<size_t>(card->Info->GetRarity())];
        }
        for (const CardSlot* slot : DatabaseController::GetAllSlots(category)) {
            if (!slot->Data->IsOccupied) continue;
            const Card* card = DatabaseController::FindCard(category, slot->Data->EquippedCardId);
            // An occupied slot whose card id finds no card gets no line.
            if (!card) continue;
            set.equipped.push_back(std::string(CategoryName(category)) + " slot " + slot->Info->SlotId + ": " +
                                   card->Info->Name + " (level " + std::to_string(card->Data->CurrentLevel) + ")");
        }
    }
    return set;
}

}  // namespace rw
