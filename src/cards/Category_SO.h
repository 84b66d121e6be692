#pragma once
#include <vector>

#include "cards/CardCategoryEnum.h"

namespace rw {

class Card_SO;
class CardSlot_SO;
class SummonPortalLevel_SO;

// One category of the catalogue. The card order is the catalogue order used everywhere (screens,
// stored records, ties); the slot order is the equip order.
struct Category_SO {
    CardCategoryEnum CardCatagory = CardCategoryEnum::Skill;
    std::vector<Card_SO*> Cards;
    std::vector<CardSlot_SO*> Slots;
    std::vector<SummonPortalLevel_SO*> PortalLevels;
};

}  // namespace rw
