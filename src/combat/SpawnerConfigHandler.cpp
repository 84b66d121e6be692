/*
 * Offers the spawner's current increase as the default of the remote key and, while enabled, makes
 * the spawner apply the remote value each time OnConfigReady fires.
 */
#include "combat/SpawnerConfigHandler.h"

#include "combat/Spawner.h"
#include "platform/Json.h"
#include "platform/RemoteConfigService.h"
#include "services/ConfigManager.h"

namespace rw {

void SpawnerConfigHandler::OnEnable() {
    if (!ConfigManager::Instance) return;
    // The spawner is tested when the event fires, not here, so it may be assigned after this
    // component is enabled.
    ConfigManager::Instance->OnConfigReady.Add(this, [this] {
        if (spawner) spawner->ApplyRemoteEnemyPerChapterIncrease();
    });
}

void SpawnerConfigHandler::Start() { SetDefaultValues(); }

void SpawnerConfigHandler::OnDisable() {
    // Removes the handler added under this owner, whose lambda holds a raw pointer to this
    // component.
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.RemoveAll(this);
}

void SpawnerConfigHandler::SetDefaultValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config || !config->remoteConfig || !spawner) return;
    // The float's shortest decimal form, so the default reads as the authored 0.1 and not 0.10000000149.
    const double increase =
        platform::Json::ToDouble(platform::Json::FromFloat(spawner->enemyPerChapterIncrease)).value_or(0);
    config->remoteConfig->SetDefaults({{"enemyPerChapterIncrease", increase}});
}

}  // namespace rw
