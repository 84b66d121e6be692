#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "BenchDataDir.h"
#include "core/PlayerData.h"
#include "core/PlayerDataHolder.h"
#include "idle/ApplicationFocusCheck.h"
#include "idle/GeneratorData.h"
#include "idle/IdleRewards.h"
#include "idle/SetGeneratorsStart.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Scene.h"
#include "platform/SimulatedClock.h"
#include "platform/Time.h"
#include "scenes/BattleScene.h"
#include "scenes/GameServices.h"

using namespace rw;

namespace {
using bench::BenchDataDir;

// One return after 30 days away, in the battle with every generator bought: the absence measured and capped,
// the coins, the card draws of the allowance (each one saves the card record, as in play), the panel filled,
// and the claim that clears it.
void AwayTimeAfterThirtyDays(benchmark::State& state, bool drawCards) {
    BenchDataDir dir;
    platform::SimulatedClock clock;
    GameServicesOptions options;
    options.clock = &clock;
    const GameServices services(options);
    platform::Scene scene;
    if (!BuildBattleScene(scene, services.Battle())) {
        state.SkipWithError("the battle could not be built");
        return;
    }
    scene.Step(platform::Time::fixedStep);
    auto* generators = scene.FindObjectOfType<SetGeneratorsStart>();
    for (GeneratorData& data : *generators->generators) data.purchased = true;
    PlayerData& player = *PlayerDataHolder::Instance->playerData;
    player.generatorsPurchased = static_cast<int32_t>(generators->generators->size());
    player.globalATKstrenght = 1.5e6;
    scene.Step(platform::Time::fixedStep);
    auto* away = scene.FindObjectOfType<ApplicationFocusCheck>();
    if (!drawCards) away->idleRewards->dropCard = nullptr;
    for (auto _ : state) {
        away->SetOldTime(clock.Now() - std::chrono::hours(24 * 30));
        away->CalculateAwayProgress(0);
        benchmark::DoNotOptimize(player.coinsWhileAway);
        away->ResumeButtonPress(false);
    }
    state.counters["cards"] = static_cast<double>(away->rawTime) / 1440;
}
void BM_AwayTimeAfterThirtyDays(benchmark::State& state) { AwayTimeAfterThirtyDays(state, true); }
BENCHMARK(BM_AwayTimeAfterThirtyDays)->Unit(benchmark::kMicrosecond);

// The same return with the card draws left out: the measuring, the coins and the panel alone.
void BM_AwayTimeAfterThirtyDaysWithoutCards(benchmark::State& state) { AwayTimeAfterThirtyDays(state, false); }
BENCHMARK(BM_AwayTimeAfterThirtyDaysWithoutCards)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
