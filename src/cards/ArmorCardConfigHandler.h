#pragma once
#include "cards/CardCategoryConfigHandler.h"

namespace rw {

// The remote tuning of the armor cards (see CardCategoryConfigHandler).
class ArmorCardConfigHandler : public CardCategoryConfigHandler {
public:
    ArmorCardConfigHandler();

    std::vector<Card_SO*>& armorCards = cards;
};

}  // namespace rw
