#include <benchmark/benchmark.h>

#include "LanguageSwitch.h"

namespace {

// A language change with every screen built: the string tables switched, every label rewritten and the frame
// that follows stepped, round the twelve languages.
void BM_SwitchLanguageEveryScreen(benchmark::State& state) {
    rw::bench::LanguageSwitch game;
    for (int i = 0; i < 12; ++i) game.SwitchAndStep();  // every language's tables read once
    for (auto _ : state) game.SwitchAndStep();
    state.counters["labels"] = static_cast<double>(game.Labels());
}
BENCHMARK(BM_SwitchLanguageEveryScreen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
