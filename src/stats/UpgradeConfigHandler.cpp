#include "stats/UpgradeConfigHandler.h"

#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/GameEvents.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/RemoteConfigService.h"
#include "services/ConfigJson.h"
#include "services/ConfigManager.h"
#include "stats/StringManager.h"

namespace rw {
namespace {

constexpr NumberPattern kUpToThreeDecimals{0, 3, false};

// Three decimals, exact halves to the even neighbour; the printed form then has nothing left to round.
std::string Rounded(double value) { return UpgradeConfigHandler::FormatValue(std::nearbyint(value * 1000) / 1000); }

// One entry as the remote console takes it: the key, then the JSON object of the `default_` fields.
std::string ClipboardBlock(const UpgradesData& data) {
    const UpgradeConfigJson config = data.DefaultConfig();
    const std::pair<std::string_view, std::string> fields[] = {
        {"factor", Rounded(config.factor)},
        {"linear", Rounded(config.linear)},
        {"baseCost", Rounded(config.baseCost)},
        {"baseValue", Rounded(config.baseValue)},
        {"startValue", Rounded(config.startValue)},
        {"maxlevel", std::to_string(config.maxlevel)},
        {"multiplier", Rounded(config.multiplier)},
        {"offset", Rounded(config.offset)},
        {"curveShape", Rounded(config.curveShape)},
        {"growthRate", Rounded(config.growthRate)},
        {"useQuadratic", config.useQuadratic ? "true" : "false"},
    };
    std::string block = data.RemoteConfigKey() + " {\n";
    for (size_t i = 0; i < std::size(fields); ++i) {
        if (i > 0) block += ",\n";
        block += "  \"" + std::string(fields[i].first) + "\": " + fields[i].second;
    }
    return block + "\n}\n";
}

}  // namespace

void UpgradeConfigHandler::Awake() {
    if (!remoteConfig && ConfigManager::Instance) remoteConfig = ConfigManager::Instance->remoteConfig;
    // The manager asks for these defaults again after a failed fetch.
    if (ConfigManager::Instance) ConfigManager::Instance->upgradeConfigHandler = this;
}

void UpgradeConfigHandler::OnEnable() {
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.Add(this, [this] { ApplyConfigValues(); });
}

// Values activated before this scene was loaded are in force already and count too.
void UpgradeConfigHandler::Start() {
    SetDefaultValues();
    ApplyConfigValues();
}

void UpgradeConfigHandler::OnDisable() {
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.RemoveAll(this);
}

// The manager outlives the battle scene; it must not ask a destroyed handler.
void UpgradeConfigHandler::OnDestroy() {
    ConfigManager* manager = ConfigManager::Instance;
    if (manager && manager->upgradeConfigHandler == this) manager->upgradeConfigHandler = nullptr;
}

void UpgradeConfigHandler::SetDefaultValues() {
    if (!remoteConfig) return;
    platform::RemoteConfigService::Defaults defaults;
    for (const UpgradesData* data : upgrades) defaults.emplace(data->RemoteConfigKey(), data->DefaultConfig().ToJson());
    remoteConfig->SetDefaults(defaults);
}

void UpgradeConfigHandler::ApplyConfigValues() {
    if (!remoteConfig) return;
    for (UpgradesData* data : upgrades) {
        const std::string key = data->RemoteConfigKey();
        UpgradeConfigJson config;
        if (ConfigJson::Parse(key, remoteConfig->GetString(key), config)) data->ApplyConfig(config);
    }
    GameEvents::UpdateStats();
}

void UpgradeConfigHandler::CopyUpgradesToClipboard() const {
    std::string text;
    for (const UpgradesData* data : upgrades) {
        if (!text.empty()) text += ",\n";
        text += ClipboardBlock(*data);
    }
    if (app) app->SetClipboard(text);
    platform::Log::Info("Upgrades copied to clipboard.");
}

std::string UpgradeConfigHandler::FormatValue(double value) {
    return StringManager::FormatNumber(value, kUpToThreeDecimals, NumberCulture::English());
}

}  // namespace rw
