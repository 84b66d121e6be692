#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "scenes/BattleScene.h"
#include "scenes/BootScene.h"
#include "services/InternetConnectionManager.h"

namespace rw {

class HttpAnalytics;
class RemoteConfigClient;

// What a program hands its services; each one left unset is made by them.
struct GameServicesOptions {
    platform::App* app = nullptr;                      // the window's; unset, one that opens no links (headless runs)
    platform::Audio* audio = nullptr;                  // the window's; unset, silent
    platform::Analytics* analytics = nullptr;          // unset: "analytics.jsonl" in the data directory
    platform::Clock* clock = nullptr;                  // unset: the device's wall clock (the simulator passes its own)
    platform::Notifications* notifications = nullptr;  // unset: the desktop's, recorded in the data directory
    std::string configUrl;                             // the remote configuration document; empty, the bundled one
    std::string analyticsUrl{};                        // also sends the events to this server; empty, only the file
};

// The outside services of one run of a program, made once in main() and shared by every scene. Sharing
// keeps the game whole across scene changes: the boot scene's new-game button deletes the very save-file
// object that the battle then reads (it keeps the keys it has read), and the remote values activated while
// booting are the battle's from its first frame. The files live in the data directory, so make this after
// Paths::ApplyArguments.
class GameServices {
public:
    using Options = GameServicesOptions;

    explicit GameServices(Options options = {});
    // Gives the analytics server a moment to take the last events; what it does not take stays queued.
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    platform::App& app() const { return *app_; }
    platform::Audio& audio() const { return *audio_; }
    platform::Analytics& analytics() const { return *analytics_; }
    platform::Clock& clock() const { return *clock_; }
    platform::Prefs& prefs() const { return *prefs_; }
    platform::SaveFile& saveFile() const { return *saveFile_; }
    platform::Localization& localization() const { return *localization_; }
    RemoteConfigClient& remoteConfig() const { return *remoteConfig_; }
    const std::string& configUrl() const { return configUrl_; }

    BootSceneServices Boot() const;
    BattleSceneOptions Battle() const;
    // "Boot" and "Battle" on these services, which must outlive the scenes.
    void RegisterScenes() const;

    // Whether the configuration document can be read: a local one needs only the platform's word that
    // the device is online, a remote one an answer from its host.
    static InternetConnectionManager::ReachabilityCheck ReachabilityOf(std::string_view configUrl, platform::App& app,
                                                                       RemoteConfigClient& remoteConfig);

private:
    std::unique_ptr<platform::App> ownedApp_;
    std::unique_ptr<platform::Audio> ownedAudio_;
    std::unique_ptr<platform::Analytics> ownedAnalytics_;
    std::unique_ptr<HttpAnalytics> httpAnalytics_;
    std::unique_ptr<platform::Analytics> analyticsFanOut_;
    std::unique_ptr<platform::Clock> ownedClock_;
    std::unique_ptr<platform::Notifications> ownedNotifications_;
    platform::App* app_;
    platform::Audio* audio_;
    platform::Analytics* analytics_;
    platform::Clock* clock_;
    platform::Notifications* notifications_;
    std::unique_ptr<platform::Prefs> prefs_;
    std::unique_ptr<platform::SaveFile> saveFile_;
    std::unique_ptr<platform::Localization> localization_;
    std::string configUrl_;
    std::unique_ptr<RemoteConfigClient> remoteConfig_;
};

}  // namespace rw
