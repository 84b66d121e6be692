/*
 * Sets up the card catalogue and its controller on one scene object, and ties DataManager's static
 * pointers to that object's lifetime.
 */
#include "scenes/BattleCards.h"

#include "cards/DataManager.h"
#include "cards/DatabaseController.h"
#include "cards/OwnedStats.h"
#include "platform/Scene.h"

namespace rw {

BattleCards* BattleCards::Build(platform::Scene& scene, const std::filesystem::path& file, platform::SaveFile& saveFile,
                                platform::Prefs& prefs) {
    std::unique_ptr<AppDatabase_SO> database = AppDatabase_SO::Load(file);
    if (!database) return nullptr;
    // Set before the object is activated below, since the waking controller loads the card record
    // through them.
    DataManager::saveFile = &saveFile;
    DataManager::prefs = &prefs;
    platform::GameObject* object = scene.CreateGameObject("DatabaseController");
    // Kept inactive while it is assembled, so that the controller does not wake before AppDatabase
    // is set.
    object->SetActive(false);
    auto* cards = object->AddComponent<BattleCards>();
    cards->database = std::move(database);
    object->AddComponent<DatabaseController>()->AppDatabase = cards->database.get();
    object->AddComponent<OwnedStats>();
    object->SetActive(true);
    return cards;
}

void BattleCards::OnDestroy() {
    // The save file goes with the scene that provided it.
    DataManager::saveFile = nullptr;
    DataManager::prefs = nullptr;
}

}  // namespace rw
