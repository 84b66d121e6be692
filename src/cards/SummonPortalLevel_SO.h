#pragma once
#include <cstdint>
#include <vector>

#include "cards/CardCategoryEnum.h"

namespace rw {

namespace platform {
class Random;
}

class Card_SO;
struct Rarity_SO;

struct SummonChance {
    const Rarity_SO* Rarity = nullptr;
    double DropChance = 20;  // a relative weight
};

// One level of a category's summon portal: the odds of each rarity and the cards it can give.
class SummonPortalLevel_SO {
public:
    int32_t LevelNumber = 1;
    int32_t AmountRequiredToReach = 0;  // cards summoned at the level below to reach this one
    std::vector<SummonChance> DropTable;
    std::vector<const Card_SO*> DropItems;  // their order is the order of the in-rarity bias

    // A rarity by weight, then a card of it with a bias towards earlier cards; nothing when the portal
    // lists no card of the drawn rarity (the catalogue check rules that out).
    const Card_SO* DropCard(CardCategoryEnum category, platform::Random& random) const;
    double GetTotalWeight() const;
};

}  // namespace rw
