// An ability roll of a full setup: the dice price, one draw per slot and the reveal of every slot, then the
// stats recomputed once. Time per roll.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "abilities/AbilityManager.h"
#include "abilities/AbilitySO.h"
#include "abilities/AbilitySlot.h"
#include "core/PlayerData.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace rw {
namespace {

constexpr size_t kSlots = 8;

void BM_AbilityRollFullSetup(benchmark::State& state) {
    platform::Time::Reset();
    std::optional<AbilityData> data =
        AbilityData::Load(std::filesystem::path(RW_SOURCE_DIR) / "assets" / "data" / "abilities.json");
    if (!data) {
        state.SkipWithError("abilities.json did not load");
        return;
    }
    PlayerData player;
    player.rankChallengeLevel = static_cast<int32_t>(kSlots) - 1;  // every slot open
    platform::Random random{11};
    platform::Scene scene;
    platform::GameObject* object = scene.CreateGameObject("Abilities");
    object->SetActive(false);
    auto* manager = object->AddComponent<AbilityManager>();
    for (int32_t s = 1; s <= AbilityManager::kSetupCount; ++s) {
        for (size_t i = 0; i < kSlots; ++i)
            manager->SetupSlots(s).push_back(scene.CreateGameObject("Slot", object)->AddComponent<AbilitySlot>());
    }
    for (const AbilitySO& ability : data->abilities) manager->availableAbilities.push_back(&ability);
    manager->starRankValues = &data->starRanks;
    manager->playerData = &player;
    manager->random = &random;
    object->SetActive(true);
    scene.RunFrames(10);
    for (auto _ : state) {
        player.dices = 1e9;
        manager->RollButtonPress();
        // One frame per revealed slot, as the reveal waits between slots.
        for (size_t i = 0; i <= kSlots && manager->IsRolling(); ++i) scene.Tick(AbilityManager::kSlotRevealDelay);
    }
    benchmark::DoNotOptimize(manager->GetTotalValueOfType(AbilitySO::AbilityType::Attack));
}

BENCHMARK(BM_AbilityRollFullSetup)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace rw

BENCHMARK_MAIN();
