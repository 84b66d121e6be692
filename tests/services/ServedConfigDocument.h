#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/MemoryPrefs.h"
#include "platform/Scene.h"
#include "TempDir.h"
#include "services/ConfigManager.h"
#include "services/InternetConnectionManager.h"
#include "services/MainThreadQueue.h"
#include "services/RemoteConfigClient.h"
#include "services/RemoteConfigTestSupport.h"

namespace rw::testing {

// The remote configuration as the game meets it: the real client reading a file:// document that the
// test writes into a fresh directory, and a configuration manager that is online from its first frame.
// Every fetch bypasses the cache, so each return of the network serves the document as it is then.
// Declare it before the scene: the manager points at its client.
class ServedConfigDocument {
public:
    ServedConfigDocument() { Serve(nlohmann::json::object()); }

    // Builds the watcher and the manager; the connection is made in the scene's first frame.
    ConfigManager* Build(platform::Scene& scene) {
        platform::GameObject* object = scene.CreateGameObject("Config");
        watcher = object->AddComponent<InternetConnectionManager>();
        watcher->reachabilityCheck = [](auto done) { done(true); };
        manager = object->AddComponent<ConfigManager>();
        manager->connectionManager = watcher;
        manager->remoteConfig = client.get();
        manager->prefs = &prefs;
        manager->debugMode = true;
        manager->OnConfigReady.Add([this] { ++readyCount; });
        return manager;
    }

    // Writes the document; values given as objects are served as their JSON text.
    void Serve(const nlohmann::json& document) const {
        platform::testing::TempDir::WriteText(dir / "config.json", document.dump(2));
    }

    // Runs the background steps of the fetch under way until its OnConfigReady has been raised.
    bool AwaitReady() {
        const int before = readyCount;
        return DrainUntil(queue, [&] { return readyCount > before; });
    }

    // The network comes back after a loss: fetch, activate and OnConfigReady again.
    bool Reconnect() {
        watcher->OnInternetConnected.Raise();
        return AwaitReady();
    }

    platform::testing::TempDir dir;
    MainThreadQueue queue;
    std::unique_ptr<RemoteConfigClient> client = RemoteConfigClient::ForUrl(
        "file://" + (dir / "config.json").string(), queue, {.cacheFile = dir / "remote_config.json"});
    platform::MemoryPrefs prefs;
    InternetConnectionManager* watcher = nullptr;
    ConfigManager* manager = nullptr;
    int readyCount = 0;
};

}  // namespace rw::testing
