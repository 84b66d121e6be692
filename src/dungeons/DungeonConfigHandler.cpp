/*
 * Links the dungeons, the key refill and the key trader to the remote configuration in both
 * directions. Start hands their authored values to the service as defaults, and each OnConfigReady
 * makes them read their values again. Without a configuration manager each step does nothing.
 */
#include "dungeons/DungeonConfigHandler.h"

#include "dungeons/Dungeon.h"
#include "dungeons/KeyRefill.h"
#include "dungeons/KeyTrader.h"
#include "platform/Json.h"
#include "platform/JsonWriter.h"
#include "platform/RemoteConfigService.h"
#include "services/ConfigManager.h"

namespace rw {

void DungeonConfigHandler::OnEnable() { Subscribe(); }

// The handler may wake before the configuration manager exists; by the first frame it does.
void DungeonConfigHandler::Start() {
    Subscribe();
    SetDefaultValues();
}

// Runs from both OnEnable and Start, so it removes its own listener first; otherwise one
// activation would apply the values twice.
void DungeonConfigHandler::Subscribe() {
    if (!ConfigManager::Instance) return;
    ConfigManager::Instance->OnConfigReady.RemoveAll(this);
    ConfigManager::Instance->OnConfigReady.Add(this, [this] { ApplyConfigValues(); });
}

void DungeonConfigHandler::OnDisable() {
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.RemoveAll(this);
}

// Reads each dungeon's defaultConfig, not its current fields, so values already replaced by a
// remote record are not registered as defaults. SetDefinition must have run on the dungeons
// before.
void DungeonConfigHandler::SetDefaultValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config || !config->remoteConfig) return;
    platform::RemoteConfigService::Defaults defaults;
    for (const Dungeon* dungeon : dungeons) {
        defaults.emplace(dungeon->ConfigKey(),
                         platform::Json::Dump(platform::JsonWriter::WriteRecord(dungeon->defaultConfig)));
    }
    // The explicit 64-bit type, like the double below, settles which kind of value the defaults
    // store.
    if (keyRefill) defaults.emplace(std::string(KeyRefill::kRefillAmountKey), int64_t{keyRefill->keyRefillAmount});
    if (keyTrader) {
        defaults.emplace(std::string(KeyTrader::kEnabledKey), keyTrader->featureEnabled);
        // The float's shortest decimal form, so the default reads as the authored 0.5.
        defaults.emplace(
            std::string(KeyTrader::kRewardFactorKey),
            platform::Json::ToDouble(platform::Json::FromFloat(KeyTrader::kDefaultRewardFactor)).value_or(0));
    }
    config->remoteConfig->SetDefaults(defaults);
}

void DungeonConfigHandler::ApplyConfigValues() {
    for (Dungeon* dungeon : dungeons) dungeon->InitializeDungeon(dungeon->ConfigKey());
    if (keyRefill) keyRefill->FetchRemoteConfigurations();
    if (keyTrader) keyTrader->FetchRemoteConfig();
}

}  // namespace rw
