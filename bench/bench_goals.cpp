/*
 * Measures what a kill costs once the goals screens are listening for it. The screens are built
 * from the shipped definitions in a scene of their own and given a few frames to settle, then the
 * static kill event is raised in bulk. The handlers hang on that static event, so it has to be
 * emptied before the function returns.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "goals/AchievementData.h"
#include "goals/AchievementManagerB.h"
#include "goals/GoalsScreenView.h"
#include "goals/QuestsManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SimulatedClock.h"
#include "platform/Time.h"
#include "stats/UpgradesData.h"

using namespace rw;

namespace {

// The goals pop-up as the game builds it from the shipped goals, every quest row set up and listening,
// the achievement chain on its kill goal; then a storm of 10,000 kills per iteration.
void BM_EnemyKilledStorm(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::Time::Reset();
    const auto assets = std::filesystem::path(RW_SOURCE_DIR) / "assets";
    std::optional<GoalDefinitions> goals = GoalDefinitions::Load(assets / "data" / "goals.json");
    if (!goals) {
        state.SkipWithError("goals.json did not load");
        return;
    }
    auto upgrades = UpgradesData::LoadAll(assets / "data" / "upgrades.json");
    PlayerData player;
    player.achievementLevel = 1;  // the chain's kill goal
    platform::SimulatedClock clock;
    platform::Scene scene;
    GoalsScreenLinks links;
    links.definitions = *goals;
    links.playerData = &player;
    links.clock = &clock;
    if (upgrades) {
        // The links keep pointers into the loaded list, which is declared before the scene and so
        // outlives it. If the list did not load, the benchmark still runs with no upgrades linked,
        // whereas missing goals stop it.
        for (UpgradesData& upgrade : *upgrades) links.upgrades.upgrades.push_back(&upgrade);
    }
    const GoalsScreens screens = BuildGoalsScreens(scene, links);
    scene.RunFrames(8);
    constexpr int kKills = 10'000;
    for (auto _ : state) {
        for (int i = 0; i < kKills; ++i) GameEvents::EnemyKilled.Raise();
        benchmark::DoNotOptimize(screens.achievements->achievementProgress);
    }
    state.SetItemsProcessed(state.iterations() * kKills);
    // Total kills over elapsed time, inverted to time per kill: 2 iterations taking 10 ms give 10
    // ms / 20,000 = 500 ns.
    state.counters["time_per_kill"] = benchmark::Counter(static_cast<double>(state.iterations()) * kKills,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                         benchmark::Counter::OneK::kIs1000);
    // The added one stands for the achievement chain, which counts as a single row.
    state.counters["rows"] =
        static_cast<double>(screens.quests->dailyQuests.size() + screens.quests->repeatingQuests.size() + 1);
    // Without this, a later call of the benchmark would also raise handlers belonging to a scene
    // already destroyed.
    GameEvents::EnemyKilled.Clear();
}
BENCHMARK(BM_EnemyKilledStorm)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
