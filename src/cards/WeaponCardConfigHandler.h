#pragma once
#include "cards/CardCategoryConfigHandler.h"

namespace rw {

// The remote tuning of the weapon cards (see CardCategoryConfigHandler).
class WeaponCardConfigHandler : public CardCategoryConfigHandler {
public:
    WeaponCardConfigHandler();

    std::vector<Card_SO*>& weaponCards = cards;
};

}  // namespace rw
