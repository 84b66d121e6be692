/*
 * Times a bulk card summon and a full stat recompute on the authored catalogue, with saves kept in
 * memory. Each benchmark first builds a Cards fixture, which loads the catalogue, points the
 * static session and save state at its own members and wakes a controller in a private scene.
 * Since that state is static, two fixtures must not be alive at once. All preparation happens
 * before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "cards/AppDatabase_SO.h"
#include "cards/CardEquipHelper.h"
#include "cards/CardSlot_SO.h"
#include "cards/DataManager.h"
#include "cards/DatabaseController.h"
#include "cards/EquippedCardsBonusSource.h"
#include "cards/OwnedStats.h"
#include "cards/SessionData.h"
#include "core/PlayerData.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemorySaveFile.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

using namespace rw;

namespace {

const std::filesystem::path kData = std::filesystem::path(RW_SOURCE_DIR) / "assets" / "data";

// The authored catalogue under a card controller over an in-memory save.
struct Cards {
    // The scene is declared after the catalogue, save, prefs and random source, so it is destroyed
    // before them and its components never outlive what they point to.
    std::unique_ptr<AppDatabase_SO> catalogue = AppDatabase_SO::Load(kData / AppDatabase_SO::kFileName);
    platform::MemorySaveFile saveFile;
    platform::MemoryPrefs prefs;
    platform::Random random{11};
    platform::Scene scene;
    DatabaseController* controller = nullptr;

    Cards() {
        platform::Log::SetSink([](platform::Log::Level, const std::string&) {});
        // The library may call a benchmark function several times while it settles on an iteration
        // count, so session state left by an earlier call is cleared first.
        SessionData::Reset();
        DataManager::saveFile = &saveFile;
        DataManager::prefs = &prefs;
        platform::GameObject* object = scene.CreateGameObject("Cards");
        // Held inactive until the catalogue and random source are assigned, so that the controller
        // does not wake with either one unset.
        object->SetActive(false);
        controller = object->AddComponent<DatabaseController>();
        controller->AppDatabase = catalogue.get();
        controller->random = &random;
        object->AddComponent<OwnedStats>();
        object->SetActive(true);
        scene.RunFrames(1);
    }
    ~Cards() {
        DataManager::saveFile = nullptr;
        DataManager::prefs = nullptr;
        platform::Log::SetSink(platform::Log::DefaultSink());
    }
};

// One summon of 10,000 copies at the top portal level: the draws, the copies counted and the one save.
void BM_SummonDraws(benchmark::State& state) {
    Cards cards;
    // Must follow the fixture, whose constructor resets the session.
    SessionData::GetSummonPortal(CardCategoryEnum::Weapon).Level = 10;
    constexpr int32_t kDraws = 10000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DatabaseController::DropCards(CardCategoryEnum::Weapon, kDraws, true));
    }
    // Inverting the rate gives time per draw: an iteration of 5 ms shows as 5 ms / 10,000 = 500
    // ns.
    state.counters["per_draw"] =
        benchmark::Counter(kDraws, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SummonDraws)->Unit(benchmark::kMillisecond);

// Every combat stat recomputed with every catalogue card owned and levelled and every slot filled.
void BM_StatRecomputeAllCardsOwned(benchmark::State& state) {
    Cards cards;
    for (CardCategoryEnum category : kCardCategories) {
        for (Card* card : DatabaseController::GetAllCards(category)) {
            card->Data->IsUnlocked = true;
            card->Data->CurrentLevel = 25;
            card->SetCardStats();
        }
        const auto& slots = DatabaseController::GetAllSlots(category);
        for (size_t i = 0; i < slots.size(); ++i) {
            slots[i]->Info->IsUnlocked = true;
            // Slot index i takes card id i + 1, so the first three slots hold cards 1, 2 and 3.
            // The loop above has already unlocked the cards, and the slot is unlocked just before
            // it is filled.
            CardEquipHelper::EquipCard(category, static_cast<int32_t>(i + 1), slots[i]->Info->SlotId);
        }
    }
    auto definitions = UpgradesData::LoadAll(kData / "upgrades.json");
    PlayerData playerData;
    EquippedCardsBonusSource bonuses;
    platform::GameObject* object = cards.scene.CreateGameObject("Stats");
    object->SetActive(false);
    auto* stats = object->AddComponent<UpgradesAllDataSingleton>();
    stats->SetDefinitions(*definitions);
    stats->playerData = &playerData;
    stats->cards = &bonuses;
    object->SetActive(true);
    cards.scene.RunFrames(1);
    for (auto _ : state) {
        stats->UpdateAllStats();
        benchmark::DoNotOptimize(stats->attack->value);
    }
}
BENCHMARK(BM_StatRecomputeAllCardsOwned)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
