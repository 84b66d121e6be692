#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "BenchDataDir.h"
#include "platform/JsonSaveFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "save/SaveAndLoad.h"
#include "scenes/BattleScene.h"
#include "scenes/GameServices.h"
#include "services/ConfigManager.h"

using namespace rw;

namespace {
using bench::BenchDataDir;

// The battle as the programs enter it: the services of a program run, the scene built by the scene manager,
// its first frame stepped.
void EnterBattle(const GameServices& services) {
    services.RegisterScenes();
    platform::SceneManager& scenes = platform::SceneManager::Instance();
    scenes.LoadScene(std::string(kBattleSceneName));
    scenes.Step(platform::Time::fixedStep);
}

// A player who has played before: the remote values of the last session are cached in the data directory.
void PlayOneSession() {
    const GameServices services;
    EnterBattle(services);
    platform::SceneManager& scenes = platform::SceneManager::Instance();
    for (int frame = 0; frame < 60 && ConfigManager::Instance->phase() != ConfigManager::Phase::Ready; ++frame) {
        scenes.Step(platform::Time::fixedStep);
    }
    scenes.Unload();
}

// Everything the battle writes, written to disk as leaving the game does.
void BM_SaveBattle(benchmark::State& state) {
    const BenchDataDir dir;
    const GameServices services;
    EnterBattle(services);
    for (auto _ : state) SaveAndLoad::Instance->SaveGame();
    platform::SceneManager::Instance().Unload();
}
BENCHMARK(BM_SaveBattle)->Unit(benchmark::kMicrosecond);

// The start of a later session: the file read from disk and every section loaded into the battle.
void BM_LoadBattle(benchmark::State& state) {
    const BenchDataDir dir;
    const GameServices services;
    EnterBattle(services);
    SaveAndLoad& save = *SaveAndLoad::Instance;
    save.SaveGame();
    for (auto _ : state) {
        platform::JsonSaveFile file(SaveAndLoad::SaveFilePath());  // reads the file at its first use
        save.saveFile = &file;
        save.LoadGame();
    }
    save.saveFile = &services.saveFile();
    platform::SceneManager::Instance().Unload();
}
BENCHMARK(BM_LoadBattle)->Unit(benchmark::kMicrosecond);

// From nothing to the first battle frame of a returning player: the services, the scene with its data files,
// the save load.
void BM_ColdStartToFirstBattleFrame(benchmark::State& state) {
    const BenchDataDir dir;
    PlayOneSession();
    std::optional<GameServices> services;
    for (auto _ : state) {
        services.emplace();
        EnterBattle(*services);
        state.PauseTiming();
        platform::SceneManager::Instance().Unload();
        services.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToFirstBattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
