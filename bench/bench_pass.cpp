// The chapter pass screen opened on pass 6: the pooled rows set up, ten a frame, until the list shows.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "rewards/BP_RewardManager.h"
#include "rewards/BP_RewardUIManager.h"
#include "rewards/BattlePassSwitcher.h"
#include "rewards/ChapterPassView.h"

using namespace rw;

namespace {

constexpr float kFrame = 1.0f / 60;

// From the open tap to the frame that shows the rows (their fade starts): the time the player waits.
void BM_ChapterPassFirstFrame(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::Time::Reset();
    platform::Scene scene;
    PlayerData player;
    player.ReachedWorld = 275;
    const ChapterPass pass = BuildChapterPass(
        scene,
        {.playerData = &player, .tables = std::filesystem::path(RW_SOURCE_DIR) / "assets/data/chapter_pass.json"});
    scene.Tick(1);              // the screen's start-up
    pass.switcher->OpenMenu();  // the first opening makes the pool
    scene.Tick(1);
    pass.screenRoot->SetActive(false);
    scene.Step(kFrame);
    int64_t frames = 0;
    for (auto _ : state) {
        pass.screen->isInitialized = false;
        pass.switcher->OpenMenu();
        const int32_t rows = static_cast<int32_t>(pass.manager->GetRewardEntries(6)->size());
        while (pass.screen->currentPassIndex < rows) {
            scene.Step(kFrame);
            ++frames;
        }
        scene.Step(kFrame);  // the frame that scrolls to the reached world and starts the fade
        ++frames;
        state.PauseTiming();
        pass.screenRoot->SetActive(false);
        scene.Step(kFrame);
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChapterPassFirstFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
