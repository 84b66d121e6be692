#pragma once
#include "cards/CardCategoryConfigHandler.h"

namespace rw {

// The remote tuning of the skill cards (see CardCategoryConfigHandler).
class SkillCardConfigHandler : public CardCategoryConfigHandler {
public:
    SkillCardConfigHandler();

    std::vector<Card_SO*>& skillCards = cards;
};

}  // namespace rw
