// A language change as the player sees it: the switch, the frame stepped and drawn with every text laid out
// again in the new language (and, for Japanese, Korean and Chinese, in the CJK font). Meant to run under
// xvfb-run; with no display it reports an error and skips.
#include <benchmark/benchmark.h>

#include "LanguageSwitch.h"
#include "platform/sdl/GameHost.h"

namespace {
using rw::platform::sdl::FrontEndSettings;
using rw::platform::sdl::GameHost;

void BM_WindowSwitchLanguageEveryScreen(benchmark::State& state) {
    FrontEndSettings settings;
    settings.vsync = false;
    GameHost::Options options;
    options.sound = false;
    options.softwareRenderer = true;
    rw::bench::LanguageSwitch game;  // its string tables outlive the host that follows them
    GameHost host(settings, options);
    if (!host.Open()) {
        state.SkipWithError("no window");
        return;
    }
    host.FollowLocale(game.localization());
    for (int i = 0; i < 12; ++i) {
        game.SwitchAndStep();
        host.Render(&game.scene());
    }
    for (auto _ : state) {
        game.SwitchAndStep();
        host.Render(&game.scene());
    }
    state.counters["labels"] = static_cast<double>(game.Labels());
}
BENCHMARK(BM_WindowSwitchLanguageEveryScreen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
