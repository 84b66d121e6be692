/*
 * Carries enemy scaling values between the manager and the remote configuration. Start first
 * registers the manager's present values as defaults and then applies the configured ones; while
 * enabled, the handler applies them again whenever OnConfigReady is raised. The six plain numbers
 * go through one table of member pointers, while the two JSON records are parsed here as a check
 * and then handed to the manager as text.
 */
#include "combat/EnemyHealthAndDamageConfigHandler.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "combat/EnemyHealthAndDamageManager.h"
#include "platform/Log.h"
#include "platform/RemoteConfigService.h"
#include "services/ConfigJson.h"
#include "services/ConfigManager.h"

namespace rw {
namespace {

using Manager = EnemyHealthAndDamageManager;

constexpr std::string_view kMultipliersKey = "multipliers_config";
constexpr std::string_view kQuadAttributesKey = "quad_attributes";

// Both registering and applying walk this table, so a new attribute added here takes part in both
// under the same key.
constexpr std::array<std::pair<std::string_view, double Manager::*>, 6> kAttributes{{
    {"enemyA_health", &Manager::enemyAHealth},
    {"enemyA_damage", &Manager::enemyADamage},
    {"enemyB_health", &Manager::enemyBHealth},
    {"enemyB_damage", &Manager::enemyBDamage},
    {"bossA_health", &Manager::bossAHealth},
    {"bossA_damage", &Manager::bossADamage},
}};

// The shape is checked whole first, so that a wrong field cannot leave half a record behind; the
// manager's own reader then settles the rest (the end chapters of the curves).
template <typename Record, typename Apply>
void ApplyRecord(const ConfigManager& config, std::string_view key, Apply apply) {
    // An absent key yields an empty text, which the manager's Apply methods ignore.
    const std::string text = config.GetString(key, "");
    Record checked;
    // The parsed record serves only as a check and is dropped; the manager parses the text again.
    if (ConfigJson::Parse(key, text, checked)) apply(text);
}

}  // namespace

void EnemyHealthAndDamageConfigHandler::OnEnable() {
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.Add(this, [this] { ApplyConfigValues(); });
}

void EnemyHealthAndDamageConfigHandler::Start() {
    if (!ConfigManager::Instance) {
        platform::Log::Warning("ConfigManager.Instance is null. Skipping initialization of enemy and boss attributes.");
        return;
    }
    // Defaults must be taken before applying, because applying overwrites the manager fields they
    // are read from.
    SetDefaultValues();
    ApplyConfigValues();
}

void EnemyHealthAndDamageConfigHandler::OnDisable() {
    // The subscription captures this, so it is removed by the same owner before the handler goes
    // inactive.
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.RemoveAll(this);
}

void EnemyHealthAndDamageConfigHandler::SetDefaultValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config || !config->remoteConfig || !enemyHealthAndDamageManager) return;
    const Manager& manager = *enemyHealthAndDamageManager;
    platform::RemoteConfigService::Defaults defaults;
    for (const auto& [key, field] : kAttributes) defaults.emplace(key, manager.*field);
    defaults.emplace(kMultipliersKey, manager.multipliers.ToJson());
    defaults.emplace(kQuadAttributesKey, manager.quadAttributes.ToJson());
    config->remoteConfig->SetDefaults(defaults);
}

void EnemyHealthAndDamageConfigHandler::ApplyConfigValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config || !enemyHealthAndDamageManager) return;
    Manager& manager = *enemyHealthAndDamageManager;
    // The current value is the fallback, so a key without a value leaves its field unchanged.
    for (const auto& [key, field] : kAttributes) manager.*field = config->GetDouble(key, manager.*field);
    ApplyRecord<Multipliers>(*config, kMultipliersKey,
                             [&](std::string_view text) { manager.ApplyMultipliersJson(text); });
    ApplyRecord<QuadAttributes>(*config, kQuadAttributesKey,
                                [&](std::string_view text) { manager.ApplyQuadAttributesJson(text); });
}

}  // namespace rw
