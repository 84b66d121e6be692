/*
 * Creates the card handlers on one object and gives each the catalogue entries it tunes. The
 * handlers receive pointers to the same Card_SO and slot objects the database lists, so what they
 * write is seen by everything else that reads the catalogue. The database must therefore outlive
 * them.
 */
#include "cards/CardConfigWiring.h"

#include "cards/AppDatabase_SO.h"
#include "cards/ArmorCardConfigHandler.h"
#include "cards/CardGrowthRateConfigHandler.h"
#include "cards/CardSlotConfigHandler.h"
#include "cards/CompanionCardConfigHandler.h"
#include "cards/SkillCardConfigHandler.h"
#include "cards/SummonButtonConfigHandler.h"
#include "cards/WeaponCardConfigHandler.h"
#include "platform/GameObject.h"

namespace rw {
namespace {

// Returns a copy of the pointer list, empty when the database has no such category.
std::vector<Card_SO*> CardsOf(AppDatabase_SO& database, CardCategoryEnum category) {
    const Category_SO* data = database.GetCategoryData(category);
    return data ? data->Cards : std::vector<Card_SO*>{};
}

template <typename Handler>
void AddCategory(platform::GameObject* handlers, AppDatabase_SO& database, platform::App* app) {
    auto* handler = handlers->AddComponent<Handler>();
    // The category is asked of the handler itself, so its cards and its key prefix cannot
    // disagree.
    handler->cards = CardsOf(database, handler->category());
    handler->app = app;
}

}  // namespace

// The lists are filled in after AddComponent, which is why the object has to be inactive: the
// defaults are built from the cards at Start and would be empty if it ran first.
void AddCardConfigHandlers(platform::GameObject* handlers, AppDatabase_SO& database, platform::App* app) {
    AddCategory<WeaponCardConfigHandler>(handlers, database, app);
    AddCategory<ArmorCardConfigHandler>(handlers, database, app);
    AddCategory<SkillCardConfigHandler>(handlers, database, app);
    AddCategory<CompanionCardConfigHandler>(handlers, database, app);
    auto* growth = handlers->AddComponent<CardGrowthRateConfigHandler>();
    growth->weaponCards = CardsOf(database, CardCategoryEnum::Weapon);
    growth->armorCards = CardsOf(database, CardCategoryEnum::Armor);
    growth->skillCards = CardsOf(database, CardCategoryEnum::Skill);
    growth->companionCards = CardsOf(database, CardCategoryEnum::Companion);
    growth->app = app;
    // Only skills and companions hand their slots over for remote unlocks.
    auto* slots = handlers->AddComponent<CardSlotConfigHandler>();
    slots->skillSlots = database.GetCategoryData(CardCategoryEnum::Skill)->Slots;
    slots->companionSlots = database.GetCategoryData(CardCategoryEnum::Companion)->Slots;
    slots->app = app;
    // Points at the database's own list instead of copying it.
    handlers->AddComponent<SummonButtonConfigHandler>()->summonButtons = &database.summonButtons;
}

}  // namespace rw
