/*
 * Copies remote amounts and prices into the catalogue's button records. Start first saves the
 * authored records, registers them as defaults and then applies what the configuration holds;
 * later activations arrive through OnConfigReady and repeat only the applying step.
 */
#include "cards/SummonButtonConfigHandler.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/RemoteConfigService.h"
#include "services/ConfigManager.h"

namespace rw {

void SummonButtonConfigHandler::Awake() {
    // A service assigned beforehand is kept; the manager's is only a fallback.
    if (!remoteConfig && ConfigManager::Instance) remoteConfig = ConfigManager::Instance->remoteConfig;
}

void SummonButtonConfigHandler::OnEnable() {
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.Add(this, [this] { ApplyConfigValues(); });
}

void SummonButtonConfigHandler::Start() {
    // The authored values, before any remote value lands on them, are the defaults.
    if (summonButtons) authored_ = *summonButtons;
    SetDefaultValues();
    ApplyConfigValues();
}

void SummonButtonConfigHandler::OnDisable() {
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.RemoveAll(this);
}

void SummonButtonConfigHandler::ApplyConfigValues() {
    if (!summonButtons) return;
    const ConfigManager* config = ConfigManager::Instance;
    if (!config) {
        platform::Log::Warning("ConfigManager instance is null. Cannot fetch remote config values.");
        return;
    }
    // Taken by reference, since the catalogue's own records have to change.
    for (SummonButtonData& button : *summonButtons) {
        const std::string key = button.RemoteConfigKey();
        const auto remote = config->GetSummonButtonConfig(key);
        if (!remote) {
            platform::Log::Info("SummonButtonManager: No config found for key: " + key);
            continue;
        }
        // A price below zero or an empty summon would be a free or a void press; the authored values stay.
        if (remote->summonAmount < 1 || remote->summonCost < 0) {
            platform::Log::Error("Invalid " + key + ": summonAmount must be at least 1 and summonCost at least 0");
            continue;
        }
        // Both values are written only after both have passed the check, so a record never pairs a
        // new amount with an old price.
        button.summonAmount = remote->summonAmount;
        button.summonCost = remote->summonCost;
    }
}

void SummonButtonConfigHandler::SetDefaultValues() {
    if (!remoteConfig) return;
    platform::RemoteConfigService::Defaults defaults;
    // Reads the saved copy rather than the live records, so a later call still registers the
    // authored values. Before Start has filled the copy, there is nothing to register.
    for (const SummonButtonData& button : authored_) {
        defaults.emplace(
            button.RemoteConfigKey(),
            nlohmann::json{{"summonAmount", button.summonAmount}, {"summonCost", button.summonCost}}.dump());
    }
    remoteConfig->SetDefaults(defaults);
}

}  // namespace rw
