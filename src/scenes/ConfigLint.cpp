/*
 * Fetches a configuration document and checks it against the keys that a briefly run battle
 * registers. Check does the fetch first, then has RegisteredKeys build and step the battle, and
 * passes the keys with the chapter count to ConfigLinter. A failure before that last step comes
 * back as the result's error, with no faults listed.
 */
#include "scenes/ConfigLint.h"

#include <memory>

#include "combat/Spawner.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Scene.h"
#include "platform/ScratchDir.h"
#include "platform/SimulatedClock.h"
#include "platform/Time.h"
#include "scenes/BattleScene.h"
#include "scenes/GameServices.h"
#include "services/ConfigManager.h"
#include "services/ConfigTransport.h"
#include "services/RemoteConfigClient.h"

namespace rw {
namespace {
// Handlers register their keys when they start; a few frames see every one started.
constexpr int kStartFrames = 10;
}  // namespace

// Returns nothing when the battle can't be built. chaptersPerWorld is written only if the scene
// has a Spawner; otherwise the caller's value stands.
std::optional<platform::RemoteConfigService::Defaults> ConfigLint::RegisteredKeys(int32_t& chaptersPerWorld) {
    const platform::ScratchDir scratch("ringward-lint");
    platform::Paths::SetDataDir(scratch.path());
    std::optional<platform::RemoteConfigService::Defaults> keys;
    {
        // The battle's own lines while it starts are not the linter's findings.
        const platform::LogCapture quiet;
        // The clock is declared before the services that point to it, and the scene after both, so
        // destruction runs scene, services, clock.
        platform::SimulatedClock clock;
        const GameServices services({.clock = &clock, .configUrl = {}});
        platform::Scene scene;
        if (BuildBattleScene(scene, services.Battle())) {
            for (int frame = 0; frame < kStartFrames; ++frame) scene.Step(platform::Time::fixedStep);
            keys = services.remoteConfig().RegisteredDefaults();
            // The version gate's keys are the boot scene's; their built-in values are the defaults.
            const RemoteConfigDefaults versions;
            keys->emplace(ConfigManager::kMinAllowedVersionKey, versions.min_allowed_version);
            keys->emplace(ConfigManager::kRecommendedVersionKey, versions.recommended_version);
            if (const auto* spawner = scene.FindObjectOfType<Spawner>()) chaptersPerWorld = spawner->chaptersPerWorld;
        }
    }
    // Reset only after the block above has ended, so the scene and services are destroyed while
    // the data directory is still the scratch one.
    platform::Paths::SetDataDir({});
    return keys;
}

ConfigLint::Result ConfigLint::Check(const std::string& url) {
    Result result;
    std::string error;
    const std::unique_ptr<ConfigTransport> transport = ConfigTransport::ForUrl(url, error);
    if (!transport) {
        result.error = "Unusable address \"" + url + "\": " + error;
        return result;
    }
    // A failed download returns here, before the cost of building a battle.
    const ConfigTransport::Download download = transport->Fetch();
    if (!download.ok) {
        result.error = download.error;
        return result;
    }
    // The value used when the battle has no Spawner to read it from.
    int32_t chaptersPerWorld = 10;
    std::optional<platform::RemoteConfigService::Defaults> keys = RegisteredKeys(chaptersPerWorld);
    if (!keys) {
        result.error = "The battle could not be built, so its keys are unknown";
        return result;
    }
    result.faults = ConfigLinter(std::move(*keys), chaptersPerWorld).Check(download.body);
    return result;
}

}  // namespace rw
