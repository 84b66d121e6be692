#include <cstdio>
#include <string>

#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/sdl/GameHost.h"
#include "platform/sdl/LaunchOptions.h"
#include "scenes/BattleScene.h"

using rw::platform::Log;
using rw::platform::sdl::GameHost;
using rw::platform::sdl::LaunchOptions;

int main(int argc, char* argv[]) {
    LaunchOptions options = LaunchOptions::Parse(argc, argv);
    if (options.version) {
        std::printf("ringward %s\n", RW_VERSION);
        return 0;
    }
    if (options.headless && !options.screenshot.empty()) options.errors.push_back("--screenshot needs a window");
    if (!options.errors.empty()) {
        for (const std::string& error : options.errors) Log::Error(error);
        std::fputs(LaunchOptions::Usage().c_str(), stderr);
        return 2;
    }
    rw::platform::Paths::ApplyArguments(argc, argv);

    GameHost::Options hostOptions;
    hostOptions.headless = options.headless;
    hostOptions.screenshot = options.screenshot;
    hostOptions.frames = options.frames < 0 && !options.screenshot.empty() ? 1 : options.frames;
    GameHost host(options.Settings(), hostOptions);
    if (!host.Open()) return 1;
    host.SetLocale(options.locale.value_or(std::string(rw::platform::Localization::kDefaultLocale)));

    rw::platform::SceneManager& scenes = rw::platform::SceneManager::Instance();
    rw::RegisterBattleScene({.audio = &host.audio(), .app = &host.app()});
    scenes.LoadScene(scenes.Has("Boot") ? "Boot" : std::string(rw::kBattleSceneName));
    return host.Run(scenes);
}
