/*
 * Moves cards in and out of slots and keeps the two sides of the link, the card's entry and the
 * slot's entry, in step. Both ways of equipping empty the target slot through UnequipCard and then
 * finish in Occupy. Each change is saved, the category's equipped list is rebuilt from the slots,
 * and only then are the events raised, so listeners find the finished state.
 */
#include "cards/CardEquipHelper.h"

#include "cards/CardSlot_SO.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "cards/SessionData.h"
#include "core/GameEvents.h"
#include "core/GameEventsAbz.h"

namespace rw {
namespace {
// Lets GetEquippedCardsList return a reference even when the category does not exist.
const std::vector<Card*> kNone;
}

// Expects an owned card and a slot already emptied; it checks neither.
void CardEquipHelper::Occupy(CardCategoryEnum category, Card& card, CardSlot& slot) {
    card.Data->IsEquipped = true;
    card.Data->EquippedSlotId = slot.Info->SlotId;
    slot.Data->IsOccupied = true;
    slot.Data->EquippedCardId = card.Info->Id;
    SessionData::PlayerData.Save();
    // The list is a derived copy of the slot states, so it must be rebuilt after the flags change
    // and before listeners read it.
    if (CardCatagory* c = DatabaseController::GetCategory(category)) {
        c->UpdateEquippedCards(fetchEquippedCardsInOrder(category));
    }
    GameEventsAbz::OnCardEquipped.Raise(&card);
    GameEventsAbz::OnCardEquippedWithSlotID.Raise(&card, slot.Info->SlotId);
    GameEvents::UpdateStats();
}

void CardEquipHelper::EquipCard(CardCategoryEnum cardCategory, int32_t cardId, const std::string& slotId, bool) {
    Card* card = DatabaseController::FindCard(cardCategory, cardId);
    CardSlot* slot = DatabaseController::FindSlot(cardCategory, slotId);
    // Only owned cards go into slots; the screens offer nothing else, a stray call changes nothing.
    if (!card || !slot || !card->Data->IsUnlocked) return;
    // The old card leaves through the full unequip, so a swap saves twice and raises
    // OnCardUnequipped before OnCardEquipped.
    if (slot->Data->IsOccupied) UnequipCard(cardCategory, slot->Data->EquippedCardId);
    Occupy(cardCategory, *card, *slot);
}

bool CardEquipHelper::TryEquipingCardOnEmptySlot(CardCategoryEnum cardCategory, int32_t cardId, bool) {
    Card* card = DatabaseController::FindCard(cardCategory, cardId);
    if (!card || !card->Data->IsUnlocked) return false;
    const std::vector<CardSlot*>& slots = DatabaseController::GetAllSlots(cardCategory);
    CardSlot* candidate = nullptr;
    // A category with a single slot offers it even when occupied, so equipping there replaces the
    // card. With several slots only a free and unlocked one will do, the first in list order.
    if (slots.size() == 1) {
        candidate = slots.front();
    } else {
        for (CardSlot* slot : slots) {
            if (!slot->Data->IsOccupied && slot->Info->IsUnlocked) {
                candidate = slot;
                break;
            }
        }
    }
    if (!candidate) return false;
    // Can be true only for the single slot, as the search above skips occupied ones.
    if (candidate->Data->IsOccupied) UnequipCard(cardCategory, candidate->Data->EquippedCardId);
    Occupy(cardCategory, *card, *candidate);
    return true;
}

void CardEquipHelper::UnequipCard(CardCategoryEnum cardCategory, int32_t cardId, bool) {
    Card* card = DatabaseController::FindCard(cardCategory, cardId);
    if (!card) return;
    card->Data->IsEquipped = false;
    // The slot is found through the card's own EquippedSlotId; an id that matches no slot still
    // leaves the card unequipped.
    if (CardSlot* slot = DatabaseController::FindSlot(cardCategory, card->Data->EquippedSlotId)) {
        slot->Data->IsOccupied = false;
    }
    SessionData::PlayerData.Save();
    if (CardCatagory* c = DatabaseController::GetCategory(cardCategory)) {
        c->UpdateEquippedCards(fetchEquippedCardsInOrder(cardCategory));
    }
    GameEventsAbz::OnCardUnequipped.Raise(card);
    GameEvents::UpdateStats();
}

// Follows the order of the slots and leaves no gaps: with the first and third slots filled, the
// result has two cards, at 0 and 1.
std::vector<Card*> CardEquipHelper::fetchEquippedCardsInOrder(CardCategoryEnum categoryEnum) {
    std::vector<Card*> equipped;
    for (const CardSlot* slot : DatabaseController::GetAllSlots(categoryEnum)) {
        // An emptied slot keeps its old EquippedCardId, so occupancy has to be tested before the
        // id is used.
        if (!slot->Data->IsOccupied) continue;
        if (Card* card = DatabaseController::FindCard(categoryEnum, slot->Data->EquippedCardId))
            equipped.push_back(card);
    }
    return equipped;
}

// The reference is to the category's own list, whose contents are replaced by the next equip or
// unequip; copy it before changing slots in a loop.
const std::vector<Card*>& CardEquipHelper::GetEquippedCardsList(CardCategoryEnum categoryEnum) {
    const CardCatagory* c = DatabaseController::GetCategory(categoryEnum);
    return c ? c->GetEquipedCards() : kNone;
}

// The index counts equipped cards, not slots, because the list has no gaps. Outside the list the
// answer is null.
Card* CardEquipHelper::GetEquippedCard(CardCategoryEnum categoryEnum, int32_t slotIndex) {
    const std::vector<Card*>& equipped = GetEquippedCardsList(categoryEnum);
    if (slotIndex < 0 || slotIndex >= static_cast<int32_t>(equipped.size())) return nullptr;
    return equipped[static_cast<size_t>(slotIndex)];
}

Card* CardEquipHelper::GetEquippedCardBySlotIndex(CardCategoryEnum categoryEnum, int32_t slotIndex) {
    return GetEquippedCard(categoryEnum, slotIndex);
}

Card* CardEquipHelper::GetEquippedCardBySlotId(CardCategoryEnum categoryEnum, const std::string& SlotId) {
    const CardSlot* slot = DatabaseController::FindSlot(categoryEnum, SlotId);
    return slot ? DatabaseController::FindCard(categoryEnum, slot->Data->EquippedCardId) : nullptr;
}

// Uses the same test as the search for a free slot, but collects all matches; a lone occupied slot
// is not among them.
std::vector<CardSlot*> CardEquipHelper::GetEmptyEquipableSlots(CardCategoryEnum cardCategory) {
    std::vector<CardSlot*> slots;
    for (CardSlot* slot : DatabaseController::GetAllSlots(cardCategory)) {
        if (!slot->Data->IsOccupied && slot->Info->IsUnlocked) slots.push_back(slot);
    }
    return slots;
}

}  // namespace rw
