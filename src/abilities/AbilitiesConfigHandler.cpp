/*
 * Links the ability tables to remote configuration in both directions. Once the scene starts, the
 * authored numbers go out as defaults. Whenever ConfigManager raises OnConfigReady, the remote
 * records are parsed, checked and written over the live numbers, and AbilityManager then redraws
 * its slots and pop-up. Authored copies and live values are separate fields, so applying a remote
 * record never changes what is registered as the default.
 */
#include "abilities/AbilitiesConfigHandler.h"

#include <nlohmann/json.hpp>

#include "abilities/AbilityManager.h"
#include "abilities/AbilitySO.h"
#include "platform/Log.h"
#include "platform/RemoteConfigService.h"
#include "services/ConfigManager.h"

namespace rw {
namespace {

// The numbers of `field` in the remote text, or nothing (with a warning) when the text is not such a record.
std::optional<std::vector<double>> Numbers(const std::string& key, const std::string& text, const char* field,
                                           size_t minCount) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the shape check
    // below turns into a warning.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto it = json.is_object() ? json.find(field) : json.end();
    // A longer list passes: with minCount 7, eight numbers are accepted and three are refused.
    if (json.is_discarded() || !json.is_object() || it == json.end() || !it->is_array() || it->size() < minCount) {
        platform::Log::Warning("Remote \"" + key + "\" must be {\"" + field + "\": [at least " +
                               std::to_string(minCount) + " numbers]}; keeping the current values");
        return std::nullopt;
    }
    std::vector<double> numbers;
    for (const nlohmann::json& item : *it) {
        // One bad item rejects the whole list, so a table is never half replaced.
        if (!item.is_number() || item.get<double>() < 0) {
            platform::Log::Warning("Remote \"" + key + "\": \"" + field +
                                   "\" must hold numbers of 0 or more; keeping the current values");
            return std::nullopt;
        }
        numbers.push_back(item.get<double>());
    }
    return numbers;
}

// The nested braces matter: nlohmann::json reads a list of string-led pairs as an object, here
// {"value": [...]}, the same shape Numbers accepts.
nlohmann::json ValueRecord(const std::array<double, AbilitySO::kStarRanks>& values) {
    return {{"value", nlohmann::json(std::vector<double>(values.begin(), values.end()))}};
}

}  // namespace

// Id 12 gives "Ability_12". Defaults, lookups and the exported text all build their key here, so
// they can't drift apart.
std::string AbilitiesConfigHandler::ConfigKey(const AbilitySO& ability) {
    return kAbilityPrefix + std::to_string(ability.id);
}

void AbilitiesConfigHandler::OnEnable() { Subscribe(); }

// Subscribes again because ConfigManager::Instance may still have been null in OnEnable.
void AbilitiesConfigHandler::Start() {
    Subscribe();
    SetDefaultValues();
}

void AbilitiesConfigHandler::Subscribe() {
    if (!ConfigManager::Instance) return;
    // Removing first keeps a single handler however often this runs; otherwise one activation
    // would apply the values twice.
    ConfigManager::Instance->OnConfigReady.RemoveAll(this);
    ConfigManager::Instance->OnConfigReady.Add(this, [this] { ApplyConfigValues(); });
}

void AbilitiesConfigHandler::OnDisable() {
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.RemoveAll(this);
}

void AbilitiesConfigHandler::SetDefaultValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config || !config->remoteConfig) return;
    platform::RemoteConfigService::Defaults defaults;
    for (const AbilitySO* ability : abilityDataArray) {
        // Takes default_Value, not value, since value may already hold remote numbers.
        defaults.emplace(ConfigKey(*ability), ValueRecord(ability->default_Value).dump());
    }
    if (starRankValuesData) {
        const nlohmann::json record{{"starRankProbabilities", starRankValuesData->default_StarRankProbabilities}};
        defaults.emplace(kStarRankKey, record.dump());
    }
    config->remoteConfig->SetDefaults(defaults);
}

// Each record stands alone: an empty or malformed one leaves its own table as it was and the
// others are still applied.
void AbilitiesConfigHandler::ApplyConfigValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config || !config->remoteConfig) return;
    for (AbilitySO* ability : abilityDataArray) {
        const std::string key = ConfigKey(*ability);
        const std::string text = config->remoteConfig->GetString(key);
        if (text.empty()) continue;
        const std::optional<std::vector<double>> values = Numbers(key, text, "value", AbilitySO::kStarRanks);
        // Numbers has checked that at least kStarRanks entries exist, so the copy stays in bounds;
        // extra entries are dropped.
        if (values) std::copy_n(values->begin(), AbilitySO::kStarRanks, ability->value.begin());
    }
    if (starRankValuesData) {
        const std::string text = config->remoteConfig->GetString(kStarRankKey);
        if (!text.empty()) {
            std::optional<std::vector<double>> weights =
                Numbers(kStarRankKey, text, "starRankProbabilities", AbilitySO::kStarRanks);
            // The weights are a vector and take the remote list at its full length, unlike the
            // fixed ability table.
            if (weights) starRankValuesData->starRankProbabilities = std::move(*weights);
        }
    }
    // The shown values and the totals follow the new tables.
    if (AbilityManager::Instance) {
        AbilityManager::Instance->UpdateAllSlots();
        AbilityManager::Instance->FillInfoPopup();
    }
}

// Exports the live values, not the defaults. The records are joined by commas without outer
// braces, ready to sit inside a larger JSON object.
std::string AbilitiesConfigHandler::CopyValuesToClipboard() const {
    std::string text;
    for (size_t i = 0; i < abilityDataArray.size(); ++i) {
        if (i > 0) text += ",\n";
        text += "\"" + ConfigKey(*abilityDataArray[i]) + "\": " + ValueRecord(abilityDataArray[i]->value).dump(4);
    }
    if (starRankValuesData) {
        const nlohmann::json record{{"starRankProbabilities", starRankValuesData->starRankProbabilities}};
        text += ",\n\"" + std::string(kStarRankKey) + "\": " + record.dump(4);
    }
    platform::Log::Info("Values copied to clipboard.");
    return text;
}

}  // namespace rw
