/*
 * Passes the weapon category, the number 12 and two number fields to the base class, each field
 * tying a string to a current and a default Card_SO member.
 */
#include "cards/WeaponCardConfigHandler.h"

#include "cards/Card_SO.h"

namespace rw {

WeaponCardConfigHandler::WeaponCardConfigHandler()
    : CardCategoryConfigHandler(
          CardCategoryEnum::Weapon, 12,
          {NumberField("_StartATK", &Card_SO::StartATK, &Card_SO::DefaultATK),
           NumberField("_StartATKForOwning", &Card_SO::StartATKForOwning, &Card_SO::DefaultATKForOwning)}) {}

}  // namespace rw
