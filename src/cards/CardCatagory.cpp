/*
 * Builds the run-time cards and slots of one category from its catalogue lists and the saved
 * record. Matching entries are shared with the record, so a later change to a card or slot is a
 * change to what gets saved. The stores own the objects, and the public vectors only point at
 * them.
 */
#include "cards/CardCatagory.h"

#include "cards/CardSlot_SO.h"
#include "cards/Card_SO.h"
#include "cards/Category_SO.h"
#include "cards/SessionData.h"

namespace rw {

// Clearing the stores destroys the previous cards and slots, so pointers taken from an earlier
// call must not be used afterwards.
void CardCatagory::Initialise(Category_SO* categoryInfo) {
    Cards.clear();
    Slots.clear();
    cardStore_.clear();
    slotStore_.clear();
    CategoryInfo = categoryInfo;
    if (!categoryInfo) return;
    CategoryData& record = SessionData::PlayerData.GetCategoryData(categoryInfo->CardCatagory);
    for (Card_SO* info : categoryInfo->Cards) {
        auto card = std::make_unique<Card>();
        card->Info = info;
        // The first entry with the card's id is taken by shared pointer; without a match the card
        // keeps its own default entry.
        for (const std::shared_ptr<CardData>& data : record.CardData) {
            if (data && data->Id == info->Id) {
                card->Data = data;
                break;
            }
        }
        if (card->Data->Id != info->Id) card->Data->Id = info->Id;  // a fresh entry, joined at the next save
        // Has to follow the join, because the values depend on the level in Data.
        card->SetCardStats();
        Cards.push_back(card.get());
        cardStore_.push_back(std::move(card));
    }
    for (CardSlot_SO* info : categoryInfo->Slots) {
        auto slot = std::make_unique<CardSlot>();
        slot->Info = info;
        // Gives the default entry its id before the search, so a slot without a saved entry is
        // still identifiable.
        slot->Data->SlotId = info->SlotId;
        for (const std::shared_ptr<CardSlotData>& data : record.CardSlotData) {
            if (data && data->SlotId == info->SlotId) {
                slot->Data = data;
                break;
            }
        }
        if (slot->Data->IsOccupied) {
            // Needs the cards from the loop above; a saved card id that the catalogue no longer
            // has is passed over.
            if (Card* card = FindCard(slot->Data->EquippedCardId)) EquippedCards.push_back(card);
        }
        Slots.push_back(slot.get());
        slotStore_.push_back(std::move(slot));
    }
}

std::vector<Card*> CardCatagory::GetOwnedCards() const {
    std::vector<Card*> owned;
    for (Card* card : Cards) {
        if (card->Data->IsUnlocked) owned.push_back(card);
    }
    return owned;
}

Card* CardCatagory::FindCard(int32_t Id) const {
    for (Card* card : Cards) {
        if (card->Info->Id == Id) return card;
    }
    return nullptr;
}

CardSlot* CardCatagory::FindSlot(const std::string& SlotId) const {
    for (CardSlot* slot : Slots) {
        if (slot->Info->SlotId == SlotId) return slot;
    }
    return nullptr;
}

// Recomputes only; telling listeners about the new values is left to the caller.
void CardCatagory::UpdateCardStats() {
    for (Card* card : Cards) card->SetCardStats();
}

}  // namespace rw
