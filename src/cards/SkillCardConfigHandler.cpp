/*
 * Hands the base handler the skill category and three remote field names, each tied to the card
 * member it sets and the member holding its default.
 */
#include "cards/SkillCardConfigHandler.h"

#include "cards/Card_SO.h"

namespace rw {

SkillCardConfigHandler::SkillCardConfigHandler()
    : CardCategoryConfigHandler(CardCategoryEnum::Skill, 10,
                                {NumberField("_StartATK", &Card_SO::StartATK, &Card_SO::DefaultATK),
                                 NarrowField("_Cooldown", &Card_SO::Cooldown, &Card_SO::defaultCooldown),
                                 NarrowField("_AoE", &Card_SO::AoE, &Card_SO::defaultAoE)}) {}

}  // namespace rw
