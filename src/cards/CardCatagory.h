#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardSlot.h"

namespace rw {

struct Category_SO;

// One category at run time: its cards and slots joined with the ownership record, and the equipped cards
// in slot order.
class CardCatagory {
public:
    Category_SO* CategoryInfo = nullptr;
    std::vector<Card*> Cards;
    std::vector<CardSlot*> Slots;
    std::vector<Card*> EquippedCards;

    // Joins the category's catalogue entries with their entries in SessionData's record.
    void Initialise(Category_SO* categoryInfo);
    const std::vector<Card*>& GetAllCards() const { return Cards; }
    std::vector<Card*> GetOwnedCards() const;
    Card* FindCard(int32_t Id) const;
    const std::vector<CardSlot*>& GetAllSlots() const { return Slots; }
    CardSlot* FindSlot(const std::string& SlotId) const;
    void UpdateEquippedCards(std::vector<Card*> list) { EquippedCards = std::move(list); }
    const std::vector<Card*>& GetEquipedCards() const { return EquippedCards; }
    void UpdateCardStats();

private:
    std::vector<std::unique_ptr<Card>> cardStore_;
    std::vector<std::unique_ptr<CardSlot>> slotStore_;
};

}  // namespace rw
