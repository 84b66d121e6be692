/*
 * Binds the armor category to two configured numbers, the start HP and the start HP for owning.
 */
#include "cards/ArmorCardConfigHandler.h"

#include "cards/Card_SO.h"

namespace rw {

ArmorCardConfigHandler::ArmorCardConfigHandler()
    : CardCategoryConfigHandler(
          CardCategoryEnum::Armor, 7,
          {NumberField("_StartHP", &Card_SO::StartHP, &Card_SO::DefaultHP),
           NumberField("_StartHPForOwning", &Card_SO::StartHPForOwning, &Card_SO::DefaultHPForOwning)}) {}

}  // namespace rw
