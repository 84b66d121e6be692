#pragma once
#include <filesystem>
#include <string_view>

#include "services/InternetConnectionManager.h"

namespace rw::platform {
class Analytics;
class App;
class Audio;
class Clock;
class Localization;
class Notifications;
class Prefs;
class RemoteConfigService;
class SaveFile;
class Scene;
}  // namespace rw::platform

namespace rw {

inline constexpr std::string_view kBattleSceneName = "Battle";

// The outside services a program hands the battle (GameServices::Battle). Each one left unset is made for the
// scene and lives with it; tests pass in-memory save and preference files, so that they never touch a
// player's files and every run starts the same.
struct BattleSceneOptions {
    platform::Audio* audio = nullptr;                           // silent when unset
    platform::Analytics* analytics = nullptr;                   // no events when unset
    platform::Notifications* notifications = nullptr;           // no idle notification when unset
    platform::App* app = nullptr;                               // the desktop app when unset
    platform::Localization* localization = nullptr;             // the bundled string tables when unset
    platform::SaveFile* saveFile = nullptr;                     // the save file in the data directory when unset
    platform::Prefs* prefs = nullptr;                           // the preferences file in the data directory when unset
    platform::RemoteConfigService* remoteConfig = nullptr;      // none: the authored values stay
    platform::Clock* clock = nullptr;                           // the device's wall clock when unset
    InternetConnectionManager::ReachabilityCheck connection{};  // unset: always online
    std::filesystem::path assetsDir{};                          // Paths::AssetsDir() when empty
};

// Builds the battle: the arena, the tower, the enemies and their pools, the managers, the battle screen and
// the features around it (menu bar, upgrade panel, stage menu, world rewards, save file). The authored data
// is read and checked first; when it is unusable every fault has been logged with its file and key, the
// battle is not built, and the result is false.
bool BuildBattleScene(platform::Scene& scene, const BattleSceneOptions& options = {});

// Registers the battle with the scene manager as "Battle". A battle whose data is unusable cannot be played,
// so building it then ends the program.
void RegisterBattleScene(BattleSceneOptions options = {});

}  // namespace rw
