#pragma once
#include "cards/CardCategoryConfigHandler.h"

namespace rw {

// The remote tuning of the companion cards (see CardCategoryConfigHandler).
class CompanionCardConfigHandler : public CardCategoryConfigHandler {
public:
    CompanionCardConfigHandler();

    std::vector<Card_SO*>& companionCards = cards;
};

}  // namespace rw
