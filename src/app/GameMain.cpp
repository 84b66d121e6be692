/*
 * Starts the game: parses the launch options, opens the host, builds the services on top of it,
 * registers the scenes and runs from the boot scene. The order matters, because the services need
 * the host's app and audio, and the boot scene is loaded by name after registration. It exits with
 * 2 for bad options and 1 when the host cannot open; otherwise the host's run decides the code.
 */
#include <cstdio>
#include <optional>
#include <string>

#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/sdl/GameHost.h"
#include "platform/sdl/LaunchOptions.h"
#include "scenes/BootScene.h"
#include "scenes/GameServices.h"
#include "settings/StartSceneLocalization.h"

using rw::platform::Log;
using rw::platform::sdl::GameHost;
using rw::platform::sdl::LaunchOptions;

int main(int argc, char* argv[]) {
    LaunchOptions options = LaunchOptions::Parse(argc, argv);
    if (options.help) {
        std::fputs(options.helpText.c_str(), stdout);
        return 0;
    }
    // Help is answered even beside faulty options, but the version is printed only when the rest
    // of the command line was valid.
    if (options.version && options.errors.empty()) {
        std::printf("ringward %s\n", RW_VERSION);
        return 0;
    }
    if (options.headless && !options.screenshot.empty()) options.errors.push_back("--screenshot needs a window");
    if (!options.errors.empty()) {
        Log::Error(options.errors.front());
        return 2;
    }
    rw::platform::Paths::ApplyArguments(argc, argv);

    // Made once the host gives its app and sound, and gone after it: the host follows their language.
    std::optional<rw::GameServices> services;
    GameHost::Options hostOptions;
    hostOptions.headless = options.headless;
    hostOptions.screenshot = options.screenshot;
    // A negative frame count together with a screenshot becomes a single frame; an explicit count
    // is kept, so --screenshot with 30 frames still runs 30.
    hostOptions.frames = options.frames < 0 && !options.screenshot.empty() ? 1 : options.frames;
    hostOptions.presses = options.presses;
    GameHost host(options.Settings(), hostOptions);
    if (!host.Open()) return 1;
    services.emplace(rw::GameServices::Options{.app = &host.app(),
                                               .audio = &host.audio(),
                                               .configUrl = options.configUrl,
                                               .analyticsUrl = options.analyticsUrl});
    // An unknown locale is only a warning, and the saved language preference is left as it was.
    if (options.locale && !services->localization().SetLocale(*options.locale)) {
        Log::Warning("Unknown locale " + *options.locale + "; keeping " + services->localization().Locale());
    } else if (options.locale) {
        // Chosen as on the settings screen, so that the start scene's restore keeps it.
        services->prefs().SetString(rw::StartSceneLocalization::kLanguageKey, *options.locale);
        services->prefs().Save();
    }
    // Called after any --locale choice has been applied, so the host begins with the language in
    // effect.
    host.FollowLocale(services->localization());

    services->RegisterScenes();
    rw::platform::SceneManager& scenes = rw::platform::SceneManager::Instance();
    scenes.LoadScene(std::string(rw::BootScene::kName));
    return host.Run(scenes);
}
