// The battle at full load, one frame at a time, and whole headless sessions.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "FullBattle.h"
#include "combat/CompanionObjects.h"
#include "combat/SkillsObjects.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "scenes/BattleScene.h"

// Every allocation of this program is counted; the frame benchmark reports how many a frame makes.
namespace {
std::atomic<int64_t> gAllocations{0};
}

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// These replace the global pair, so malloc and free do match; GCC cannot see that at -O3.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
using namespace rw;
using bench::Files;
using bench::FullBattle;

void BM_BattleFrameFullLoad(benchmark::State& state) {
    FullBattle battle;
    for (int i = 0; i < 600; ++i) battle.Frame();  // pools, lists and caches reach their size
    const int64_t before = gAllocations.load();
    for (auto _ : state) battle.Frame();
    state.counters["allocations_per_frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["projectiles_in_flight"] = battle.Flying();
}
BENCHMARK(BM_BattleFrameFullLoad)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same load with every skill and companion slot filled: volleys drop, blast and home in without pause.
void BM_BattleFrameFullLoadAllCards(benchmark::State& state) {
    FullBattle battle(true);
    // Three minutes of play: the damage numbers' pools, fed in bursts by the blasts, take that long to reach
    // their largest size.
    for (int i = 0; i < 10800; ++i) battle.Frame();
    const int64_t before = gAllocations.load();
    for (auto _ : state) battle.Frame();
    state.counters["allocations_per_frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["projectiles_in_flight"] = battle.Flying();
    int32_t skills = 0;
    for (const SkillsObjects::Skill& skill : SkillsObjects::Instance->Skills) skills += skill.cardId != 0;
    int32_t companions = 0;
    for (const CompanionObjects::Companion& companion : CompanionObjects::Instance->Companions) {
        companions += companion.cardId != 0;
    }
    state.counters["skills_equipped"] = skills;
    state.counters["companions_equipped"] = companions;
}
BENCHMARK(BM_BattleFrameFullLoadAllCards)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A headless session of 720 game seconds at the game speed given, as the simulator plays it.
void BM_HeadlessSession720(benchmark::State& state) {
    constexpr double kSeconds = 720;
    for (auto _ : state) {
        state.PauseTiming();
        platform::Log::SetQuiet(true);
        platform::Random::Global().Seed(1);
        auto files = std::make_unique<Files>();
        auto scene = std::make_unique<platform::Scene>();
        BuildBattleScene(*scene, files->Options());
        platform::Time::timeScale = static_cast<float>(state.range(0));
        state.ResumeTiming();
        while (platform::Time::time < kSeconds) scene->Step(platform::Time::fixedStep);
        state.PauseTiming();
        // What every frame walks over, whether or not it draws or does anything.
        state.counters["components"] = static_cast<double>(scene->FindObjectsOfType<platform::Component>(true).size());
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["game_seconds_per_wall_second"] =
        benchmark::Counter(kSeconds, benchmark::Counter::kIsIterationInvariantRate);
    const double frames = kSeconds / static_cast<double>(platform::Time::fixedStep * state.range(0));
    state.counters["us_per_frame"] =
        benchmark::Counter(frames * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeadlessSession720)
    ->ArgName("speed")
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
