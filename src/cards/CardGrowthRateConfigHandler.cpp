/*
 * Feeds remotely configured level growth factors into the card assets and offers the built-in
 * factors as defaults. Awake finds the config service and subscribes, Start registers the
 * defaults, and OnConfigReady writes the received rates into the listed cards and then has the
 * card stats recomputed. Reading, registering and exporting build their keys from the same four
 * names and two suffixes, so a key changed in one place must change in the others.
 */
#include "cards/CardGrowthRateConfigHandler.h"

#include <array>
#include <string>
#include <utility>

#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "core/GameEvents.h"
#include "platform/App.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/RemoteConfigService.h"
#include "services/ConfigManager.h"

namespace rw {
namespace {

// Takes the float through the JSON helpers on its way to double, because plain widening shows the
// binary error: 1.1f becomes 1.100000023841858. The plain widening remains the fallback when the
// helper yields no number.
double Clean(float value) { return platform::Json::ToDouble(platform::Json::FromFloat(value)).value_or(value); }

}  // namespace

void CardGrowthRateConfigHandler::Awake() {
    if (!remoteConfig && ConfigManager::Instance) remoteConfig = ConfigManager::Instance->remoteConfig;
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.Add(this, [this] { ApplyConfigValues(); });
}

void CardGrowthRateConfigHandler::Start() { SetDefaultValues(); }

void CardGrowthRateConfigHandler::OnDisable() {
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.RemoveAll(this);
}

void CardGrowthRateConfigHandler::ApplyConfigValues() {
    if (!remoteConfig) return;
    const std::array<std::pair<const char*, std::vector<Card_SO*>*>, 4> groups{
        {{"Weapon", &weaponCards}, {"Armor", &armorCards}, {"Skill", &skillCards}, {"Companion", &companionCards}}};
    for (const auto& [name, cards] : groups) {
        const auto rate = remoteConfig->GetDouble(std::string(name) + "GrowthRate");
        const auto owning = remoteConfig->GetDouble(std::string(name) + "GrowthRateForOwning");
        for (Card_SO* card : *cards) {
            // narrowing: the factors are 32-bit
            if (rate.value) card->lvlGrowthRateFactor = static_cast<float>(*rate.value);
            if (owning.value) card->lvlGrowthRateForOwningFactor = static_cast<float>(*owning.value);
        }
    }
    if (DatabaseController::instance) {
        // The stats come before the event, so its listeners read figures made with the new
        // factors.
        DatabaseController::UpdateAllCardStats();
        GameEvents::UpdateStats();
    }
}

void CardGrowthRateConfigHandler::SetDefaultValues() {
    if (!remoteConfig) return;
    platform::RemoteConfigService::Defaults defaults;
    const std::array<std::pair<const char*, const std::vector<Card_SO*>*>, 4> groups{
        {{"Weapon", &weaponCards}, {"Armor", &armorCards}, {"Skill", &skillCards}, {"Companion", &companionCards}}};
    for (const auto& [name, cards] : groups) {
        // An empty category has no first card to ask, so it gets no default.
        if (cards->empty()) continue;
        defaults.emplace(std::string(name) + "GrowthRate", Clean(cards->front()->defaultLvlGrowthRateFactor));
        defaults.emplace(std::string(name) + "GrowthRateForOwning",
                         Clean(cards->front()->defaultLvlGrowthRateForOwningFactor));
    }
    remoteConfig->SetDefaults(defaults);
}

void CardGrowthRateConfigHandler::CopyGrowthRateConfigToClipboard() const {
    nlohmann::json document = nlohmann::json::object();
    const std::array<std::pair<const char*, const std::vector<Card_SO*>*>, 4> groups{
        {{"Weapon", &weaponCards}, {"Armor", &armorCards}, {"Skill", &skillCards}, {"Companion", &companionCards}}};
    for (const auto& [name, cards] : groups) {
        if (cards->empty()) continue;
        // This exports the factors now in force, which ApplyConfigValues may have changed, not the
        // defaults that SetDefaultValues registers.
        document[std::string(name) + "GrowthRate"] = Clean(cards->front()->lvlGrowthRateFactor);
        document[std::string(name) + "GrowthRateForOwning"] = Clean(cards->front()->lvlGrowthRateForOwningFactor);
    }
    if (app) app->SetClipboard(document.dump(2));
    platform::Log::Info("GrowthRateConfig copied to clipboard as JSON.");
}

}  // namespace rw
