#pragma once
#include <string>
#include <string_view>

namespace rw::platform {
class App;
class Localization;
class Prefs;
class SaveFile;
class Scene;
}  // namespace rw::platform

namespace rw {

class RemoteConfigClient;

// The outside services the boot scene talks to. Each one left unset is made for the scene and lives
// with it: the desktop app, the preferences file and the save file in the data directory, the
// bundled string tables, the client of the SetConfigUrl document.
struct BootSceneServices {
    platform::App* app = nullptr;
    platform::Prefs* prefs = nullptr;
    platform::Localization* localization = nullptr;
    platform::SaveFile* saveFile = nullptr;
    RemoteConfigClient* remoteConfig = nullptr;
};

// The screen the game opens on: the title and emblem, the terms popup, the connection notice and the
// version prompts, and the loading bar with the start button that hands over to the battle scene.
class BootScene {
public:
    static constexpr std::string_view kName = "Boot";
    static constexpr std::string_view kBattleSceneName = "Battle";
    static constexpr std::string_view kTermsUrl = "https://ringward.example/terms";

    static void Build(platform::Scene& scene, const BootSceneServices& services = {});
};

// The remote configuration document the boot scene reads (the programs' --config-url); empty, the
// bundled file.
void SetConfigUrl(std::string url);
// Registers the builder as "Boot" with the scene manager.
void RegisterBootScene(BootSceneServices services = {});

}  // namespace rw
