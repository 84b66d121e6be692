/*
 * Assembles a scene's card system on one inactive game object and switches it on once everything
 * is wired. The holder owns the catalogue and lends its save file and preferences to DataManager
 * from waking until it is destroyed; the controller and the slot unlocker borrow catalogue data
 * from it. Activation comes last because the waking components read those pointers.
 */
#include "cards/CardSystem.h"

#include "cards/AppDatabase_SO.h"
#include "cards/CardSlotUnlocker.h"
#include "cards/DataManager.h"
#include "cards/DatabaseController.h"
#include "cards/OwnedStats.h"
#include "combat/TowerSwitch.h"
#include "platform/Scene.h"

namespace rw {

CardSystemHolder::~CardSystemHolder() = default;

void CardSystemHolder::Awake() {
    DataManager::saveFile = saveFile;
    DataManager::prefs = prefs;
}

void CardSystemHolder::OnDestroy() {
    // Cleared only while they still point at this holder's objects, so a holder destroyed late
    // does not cut off a successor that brought its own files.
    if (DataManager::saveFile == saveFile) DataManager::saveFile = nullptr;
    if (DataManager::prefs == prefs) DataManager::prefs = nullptr;
}

AppDatabase_SO* CardSystem::database() const { return holder ? holder->database.get() : nullptr; }

std::optional<CardSystem> BuildCardSystem(platform::Scene& scene, const CardSystemLinks& links) {
    // Loaded before any object is created, so a failure leaves the scene untouched.
    std::unique_ptr<AppDatabase_SO> database = AppDatabase_SO::Load(links.dataDir / AppDatabase_SO::kFileName);
    if (!database) return std::nullopt;
    CardSystem system;
    platform::GameObject* object = scene.CreateGameObject("Cards");
    object->SetActive(false);
    system.holder = object->AddComponent<CardSystemHolder>();
    system.holder->database = std::move(database);
    system.holder->saveFile = links.saveFile;
    system.holder->prefs = links.prefs;
    system.controller = object->AddComponent<DatabaseController>();
    system.controller->AppDatabase = system.holder->database.get();
    // A null link keeps the controller's default source, which stands for no ability bonuses.
    if (links.abilities) system.controller->abilities = links.abilities;
    system.owned = object->AddComponent<OwnedStats>();
    system.unlocker = object->AddComponent<CardSlotUnlocker>();
    system.unlocker->playerData = links.playerData;
    system.unlocker->towerSwitch = TowerSwitch::Instance;
    for (CardCategoryEnum category : {CardCategoryEnum::Skill, CardCategoryEnum::Companion}) {
        const Category_SO* data = system.holder->database->GetCategoryData(category);
        auto& slots =
            category == CardCategoryEnum::Skill ? system.unlocker->skillSlots : system.unlocker->companionSlots;
        slots.assign(data->Slots.begin(), data->Slots.end());
    }
    object->SetActive(true);
    return system;
}

}  // namespace rw
