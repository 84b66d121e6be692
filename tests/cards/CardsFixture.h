/*
 * Provides the common ground for the card tests: the authored card data, an in-memory save and
 * prefs, and a scene holding the card controller and the ownership totals. SetUp loads the data
 * and points the static DataManager at the fixture's own members, a case calls Start to wake the
 * controller, and TearDown removes the scene, the session data and those pointers again.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "cards/AppDatabase_SO.h"
#include "cards/CardEquipHelper.h"
#include "cards/DataManager.h"
#include "cards/DatabaseController.h"
#include "cards/OwnedStats.h"
#include "cards/SessionData.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemorySaveFile.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace rw::testing {

inline const std::filesystem::path kCardsFile =
    std::filesystem::path(RW_SOURCE_DIR) / "assets" / "data" / AppDatabase_SO::kFileName;

// The authored catalogue with a card controller over an in-memory save; Start() wakes it, so a case can
// put a stored record in the save first. Restart() begins a new program over the same save.
class CardsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue = AppDatabase_SO::Load(kCardsFile);
        ASSERT_NE(catalogue, nullptr);
        DataManager::saveFile = &saveFile;
        DataManager::prefs = &prefs;
    }

    void TearDown() override {
        // The scene goes first, while the session data and the save its components may use are
        // still there.
        scene.reset();
        SessionData::Reset();
        DataManager::saveFile = nullptr;
        DataManager::prefs = nullptr;
    }

    void Start() {
        SessionData::Reset();
        scene = std::make_unique<platform::Scene>();
        platform::GameObject* object = scene->CreateGameObject("Cards");
        object->SetActive(false);
        controller = object->AddComponent<DatabaseController>();
        controller->AppDatabase = catalogue.get();
        controller->random = &random;
        owned = object->AddComponent<OwnedStats>();
        object->SetActive(true);
        scene->RunFrames(1);
    }

    void Restart() {
        // Without this, the assignment in Start would build the new scene before destroying the
        // old one.
        scene.reset();
        Start();
    }

    // Edits the card's record directly, so nothing is saved or announced here. The id must exist
    // in the catalogue.
    static Card* Own(CardCategoryEnum category, int32_t id, int32_t copies = 0) {
        Card* card = DatabaseController::FindCard(category, id);
        card->Data->IsUnlocked = true;
        card->Data->Amount += copies;
        return card;
    }

    std::unique_ptr<AppDatabase_SO> catalogue;
    platform::MemorySaveFile saveFile;
    platform::MemoryPrefs prefs;
    platform::Random random{7};
    std::unique_ptr<platform::Scene> scene;
    DatabaseController* controller = nullptr;
    OwnedStats* owned = nullptr;
};

}  // namespace rw::testing
