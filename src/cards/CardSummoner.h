#pragma once
#include <cstdint>
#include <vector>

#include "cards/Card.h"
#include "cards/CardCategoryEnum.h"

namespace rw {

class PlayerData;

// A summon as the player pays for it: the draw, the gems, the summon counters and events. The summon
// screens show the returned cards.
class CardSummoner {
public:
    // A paid press of a summon button; a bonus press (`isAD`) charges nothing. A press the player cannot
    // pay, or a draw that yields nothing, changes nothing and costs nothing.
    static std::vector<DroppedCard> SummonButtonPressed(PlayerData& playerData, CardCategoryEnum cardCategory,
                                                        int32_t summonAmount, int32_t summonCost, bool isAD);
    // The fixed-price summons: 10 → 15 and 25 → 30 gems (companions 8 → 15 and 20 → 30); other amounts are
    // free.
    static std::vector<DroppedCard> FixedPriceSummon(PlayerData& playerData, CardCategoryEnum cardCategory,
                                                     int32_t amount);
    static int32_t FixedPrice(CardCategoryEnum cardCategory, int32_t amount);

private:
    static void Count(PlayerData& playerData, CardCategoryEnum cardCategory, int32_t amount);
};

}  // namespace rw
