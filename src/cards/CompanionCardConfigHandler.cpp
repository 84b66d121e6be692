/*
 * Binds three companion card values, attack, owning attack and attack delay, each to a name and
 * its default field, and leaves the handling to the base class.
 */
#include "cards/CompanionCardConfigHandler.h"

#include "cards/Card_SO.h"

namespace rw {

CompanionCardConfigHandler::CompanionCardConfigHandler()
    : CardCategoryConfigHandler(
          CardCategoryEnum::Companion, 6,
          {NumberField("_StartATK", &Card_SO::StartATK, &Card_SO::DefaultATK),
           NumberField("_StartATKForOwning", &Card_SO::StartATKForOwning, &Card_SO::DefaultATKForOwning),
           NarrowField("_DelayBtwAttacks", &Card_SO::delayBtwAttacks, &Card_SO::defaultDelayBtwAttacks)}) {}

}  // namespace rw
