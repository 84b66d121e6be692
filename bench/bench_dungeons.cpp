// A dungeon run headless beside a chapter battle: game seconds per wall second of each.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/PlayerData.h"
#include "core/PlayerDataHolder.h"
#include "dungeons/Dungeon.h"
#include "dungeons/DungeonManager.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemorySaveFile.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SimulatedClock.h"
#include "platform/Time.h"
#include "scenes/BattleScene.h"

using namespace rw;

namespace {

constexpr double kSeconds = 300;

struct Battle {
    platform::MemorySaveFile save;
    platform::MemoryPrefs prefs;
    platform::SimulatedClock clock;
    platform::Scene scene;

    explicit Battle(float speed) {
        platform::Log::SetQuiet(true);
        platform::Time::Reset();
        platform::Random::Global().Seed(1);
        BattleSceneOptions options;
        options.saveFile = &save;
        options.prefs = &prefs;
        options.clock = &clock;
        BuildBattleScene(scene, options);
        scene.Step(platform::Time::fixedStep);
        platform::Time::timeScale = speed;
    }

    void Run(double seconds) {
        const double end = platform::Time::time + seconds;
        while (platform::Time::time < end) {
            scene.Step(platform::Time::fixedStep);
            clock.Advance(platform::Time::deltaTime);
        }
    }
};

template <typename Setup>
void Measure(benchmark::State& state, Setup setup) {
    int64_t clears = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = std::make_unique<Battle>(static_cast<float>(state.range(0)));
        setup(*battle);
        state.ResumeTiming();
        battle->Run(kSeconds);
        state.PauseTiming();
        clears += DungeonManager::Instance->dungeons.front()->level - 1;
        battle.reset();
        state.ResumeTiming();
    }
    state.counters["game_seconds_per_wall_second"] =
        benchmark::Counter(kSeconds, benchmark::Counter::kIsIterationInvariantRate);
    // Runs cleared in the measured time: the dungeon benchmark must keep clearing to mean anything.
    state.counters["dungeon_clears"] =
        benchmark::Counter(static_cast<double>(clears), benchmark::Counter::kAvgIterations);
}

// Normal waves of the first chapter, as a new game plays them.
void BM_ChapterBattle(benchmark::State& state) {
    Measure(state, [](Battle&) {});
}

// The standard dungeon over and over: auto-play with keys to spare, every run cleared.
void BM_DungeonRun(benchmark::State& state) {
    Measure(state, [](Battle&) {
        PlayerData& player = *PlayerDataHolder::Instance->playerData;
        player.keyA = 1000;
        player.autoPlayDungeons = true;
        DungeonManager& manager = *DungeonManager::Instance;
        Dungeon* standard = manager.dungeons.front();
        standard->maxDungeonLevel = 1000000;
        standard->enemyBaseHealthFactor = 1;  // every level as hard as the first, which a new tower clears
        manager.StartDungeonMode(standard);
    });
}

void Arguments(benchmark::internal::Benchmark* b) {
    b->ArgName("speed")
        ->Arg(1)
        ->Arg(4)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_ChapterBattle)->Apply(Arguments);
BENCHMARK(BM_DungeonRun)->Apply(Arguments);

}  // namespace

BENCHMARK_MAIN();
