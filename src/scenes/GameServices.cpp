/*
 * Assembles the service objects of a run and hands them to the scenes as plain pointers. The
 * constructor takes each service the caller gave or makes a default, resolves the configuration
 * address, and may put a fan-out in front of the analytics. Boot and Battle then copy the
 * resulting pointers into the scenes' option structs, so both scenes share one save file, one set
 * of preferences and one remote configuration client. Ownership stays here, or with the caller for
 * the services it passed in.
 */
#include "scenes/GameServices.h"

#include <chrono>
#include <functional>
#include <optional>

#include "platform/AnalyticsFanOut.h"
#include "platform/App.h"
#include "platform/DesktopNotifications.h"
#include "platform/FileAnalytics.h"
#include "platform/FilePrefs.h"
#include "platform/JsonSaveFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SceneManager.h"
#include "platform/SilentAudio.h"
#include "platform/SystemClock.h"
#include "platform/TableLocalization.h"
#include "save/SaveAndLoad.h"
#include "services/ConfigUrl.h"
#include "services/HttpAnalytics.h"
#include "services/MainThreadQueue.h"
#include "services/RemoteConfigClient.h"

namespace rw {
namespace {

// A headless run has no one to show a link to.
class HeadlessApp : public platform::App {
protected:
    // Logs the link instead of opening it, and returns false because nothing was launched.
    bool Launch(const std::string& url) override {
        platform::Log::Info("Not opening " + url + " in a run without a window");
        return false;
    }
};

constexpr std::chrono::milliseconds kLastEventsGrace{1500};

// A given service wins: the owner stays empty and the factory is not called, so the caller keeps
// ownership. Otherwise the owner holds the new object and the returned pointer borrows it.
template <typename T, typename Make>
T* Provide(T* given, std::unique_ptr<T>& owned, Make make) {
    if (given) return given;
    owned = make();
    return owned.get();
}

}  // namespace

// The initializers rely on the member order in the class: each owner is declared before the
// pointer that Provide returns, so it already exists when Provide fills it, and configUrl_ comes
// before the client built from it. Moving an owner below its pointer would let its own
// initialization come after the assignment.
GameServices::GameServices(Options options)
    : app_(Provide(options.app, ownedApp_, [] { return std::make_unique<HeadlessApp>(); })),
      audio_(Provide(options.audio, ownedAudio_, [] { return std::make_unique<platform::SilentAudio>(); })),
      analytics_(Provide(options.analytics, ownedAnalytics_,
                         [] {
                             return std::make_unique<platform::FileAnalytics>(platform::Paths::DataDir() /
                                                                              platform::FileAnalytics::kFileName);
                         })),
      clock_(Provide(options.clock, ownedClock_, [] { return std::make_unique<platform::SystemClock>(); })),
      notifications_(Provide(options.notifications, ownedNotifications_,
                             [] {
                                 return std::make_unique<platform::DesktopNotifications>(
                                     platform::Paths::DataDir() / platform::DesktopNotifications::kFileName,
                                     std::chrono::system_clock::now, platform::DesktopNotifications::Desktop::Probe());
                             })),
      prefs_(std::make_unique<platform::FilePrefs>(platform::Paths::DataDir() / platform::FilePrefs::kFileName)),
      saveFile_(std::make_unique<platform::JsonSaveFile>(SaveAndLoad::SaveFilePath())),
      localization_(std::make_unique<platform::TableLocalization>(platform::Paths::AssetsDir() / "i18n")),
      configUrl_(options.configUrl.empty() ? RemoteConfigClient::DefaultUrl() : options.configUrl),
      remoteConfig_(RemoteConfigClient::ForUrl(configUrl_, MainThreadQueue::Main())) {
    // By now an empty option has been replaced by the client's default address, so this passes on
    // the same address that the client was built with.
    SetConfigUrl(configUrl_);
    if (!options.analyticsUrl.empty()) {
        httpAnalytics_ = HttpAnalytics::ForUrl(options.analyticsUrl, platform::Paths::DataDir());
        // Without an HTTP client the analytics pointer stays on the given or default service
        // alone.
        if (httpAnalytics_) {
            // The fan-out borrows both services. It is declared after their owners and so is
            // destroyed before them. Replacing analytics_ last matters, since the list must hold
            // the original service and not the fan-out itself.
            analyticsFanOut_ = std::make_unique<platform::AnalyticsFanOut>(
                std::vector<platform::Analytics*>{analytics_, httpAnalytics_.get()});
            analytics_ = analyticsFanOut_.get();
        }
    }
}

// This body runs before any member is destroyed, so the client and the services it may use still
// exist during the wait.
GameServices::~GameServices() {
    // A server found away is not waited for: the next run sends the queue.
    if (httpAnalytics_ && !httpAnalytics_->Failing()) httpAnalytics_->WaitUntilSent(kLastEventsGrace);
}

BootSceneServices GameServices::Boot() const {
    return {.app = app_,
            .prefs = prefs_.get(),
            .localization = localization_.get(),
            .saveFile = saveFile_.get(),
            .remoteConfig = remoteConfig_.get()};
}

// The analytics pointer is the fan-out when there is one, so the battle needs no knowledge of how
// many services receive its events.
BattleSceneOptions GameServices::Battle() const {
    BattleSceneOptions options;
    options.audio = audio_;
    options.analytics = analytics_;
    options.notifications = notifications_;
    options.app = app_;
    options.localization = localization_.get();
    options.saveFile = saveFile_.get();
    options.prefs = prefs_.get();
    options.remoteConfig = remoteConfig_.get();
    options.clock = clock_;
    // The check keeps raw pointers to the app and the client, so it must not be called after these
    // services are gone.
    options.connection = ReachabilityOf(configUrl_, *app_, *remoteConfig_);
    return options;
}

void GameServices::RegisterScenes() const {
    RegisterBootScene(Boot());
    RegisterBattleScene(Battle());
}

InternetConnectionManager::ReachabilityCheck GameServices::ReachabilityOf(std::string_view configUrl,
                                                                          platform::App& app,
                                                                          RemoteConfigClient& remoteConfig) {
    std::string error;
    // The error text is dropped here; only whether the address parses, and its scheme, decide
    // which check is made.
    const std::optional<ConfigUrl> url = ConfigUrl::Parse(configUrl, error);
    // An unusable address is no connection problem: the config manager reports it and goes on without.
    if (!url || url->scheme == ConfigUrl::Scheme::File) {
        platform::App* platform = &app;
        // The app is asked anew at each call, and the callback is run before the check returns.
        return [platform](std::function<void(bool)> done) { done(platform->IsReachable()); };
    }
    RemoteConfigClient* client = &remoteConfig;
    // Here the client takes over the callback, which is moved and not called by this function
    // itself.
    return [client](std::function<void(bool)> done) { client->CheckReachable(std::move(done)); };
}

}  // namespace rw
