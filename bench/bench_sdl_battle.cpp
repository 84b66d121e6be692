// The battle at full load in a real window at the phone's full canvas: what one frame (step, draw and
// present) costs, how many frames a second that allows, and whether the pacer holds the target rate.
// Meant to run under xvfb-run; with no display it reports an error and skips.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "FullBattle.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/GameHost.h"

namespace {
using namespace rw;
using platform::sdl::FramePacer;
using platform::sdl::FrontEndSettings;
using platform::sdl::GameHost;

constexpr int kFrames = 600;

std::unique_ptr<GameHost> OpenHost(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    FrontEndSettings settings;
    settings.windowWidth = 1080;
    settings.windowHeight = 1920;
    settings.vsync = false;
    // Both renderers, whatever the display would choose: 0 accelerated (GL), 1 software.
    settings.renderer = state.range(0) == 0 ? "accelerated" : "software";
    GameHost::Options options;
    options.sound = false;
    auto host = std::make_unique<GameHost>(settings, options);
    if (!host->Open()) {
        state.SkipWithError("no window");
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(host->renderer(), &info);
    state.SetLabel(info.name);
    return host;
}

// One frame as the window runs it, as fast as it can: the cpu column is the frame's CPU time in the whole
// process (a software GL driver draws on threads of its own), real the wall time (with the display
// server's share), frames_per_second the throughput over 600 frames.
void BM_WindowFrameFullLoad(benchmark::State& state) {
    auto host = OpenHost(state);
    if (!host) return;
    bench::FullBattle battle;
    for (int i = 0; i < 60; ++i) {  // pools, caches and glyphs reach their size
        battle.Frame();
        host->Render(&battle.scene());
        host->Present();
    }
    for (auto _ : state) {
        host->PumpEvents();
        battle.Frame();
        host->Render(&battle.scene());
        host->Present();
    }
    state.counters["frames_per_second"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WindowFrameFullLoad)
    ->ArgName("software")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(kFrames)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// 600 frames held to 60 a second by the pacer, as the game's loop does: the achieved rate.
void BM_WindowPacedFullLoad(benchmark::State& state) {
    auto host = OpenHost(state);
    if (!host) return;
    bench::FullBattle battle;
    FramePacer pacer(60);
    for (auto _ : state) {
        host->PumpEvents();
        pacer.Measure(FramePacer::Clock::now());
        battle.Frame();
        host->Render(&battle.scene());
        host->Present();
        std::this_thread::sleep_for(pacer.Remaining(FramePacer::Clock::now()));
    }
    state.counters["frames_per_second"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WindowPacedFullLoad)
    ->ArgName("software")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFrames)
    ->Repetitions(1)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
