/*
 * Feeds the rank table from remote configuration. Start registers the authored values as the
 * default for the key, and each OnConfigReady event runs ApplyConfigValues, which parses the text
 * into scratch arrays and replaces the live table only if all three pass. After a replacement the
 * ladder is redrawn and the stats are recomputed. The default_ arrays are only read here, so they
 * keep the authored figures whatever the remote side sends.
 */
#include "abilities/RankValuesConfigHandler.h"

#include <nlohmann/json.hpp>

#include "abilities/RankChallengeManagar.h"
#include "abilities/RankValuesSO.h"
#include "core/GameEvents.h"
#include "platform/Log.h"
#include "platform/RemoteConfigService.h"
#include "services/ConfigManager.h"

namespace rw {
namespace {

// Both the registered default and the exported text are built here, under the same field names
// that ApplyConfigValues reads.
nlohmann::json Record(const std::vector<float>& atk, const std::vector<float>& hp, const std::vector<int32_t>& boss) {
    return {{"rankATKValues", atk}, {"rankHPValues", hp}, {"bossHealthFromChapter", boss}};
}

// Fails on a missing, empty or non-array field and on the first unsuitable item. By then out may
// be partly filled, so callers pass a scratch vector and drop it on false.
template <typename T>
bool ReadArray(const nlohmann::json& json, const char* field, std::vector<T>& out) {
    const auto it = json.find(field);
    if (it == json.end() || !it->is_array() || it->empty()) return false;
    out.clear();
    for (const nlohmann::json& item : *it) {
        if (!item.is_number()) return false;
        // Whole-number tables also refuse fractions and anything below 1; a value written as 3.0
        // counts as floating point in this library and is refused too.
        if constexpr (std::is_integral_v<T>) {
            if (!item.is_number_integer() || item.get<int64_t>() < 1) return false;
        }
        out.push_back(item.get<T>());
    }
    return true;
}

}  // namespace

void RankValuesConfigHandler::OnEnable() { Subscribe(); }

void RankValuesConfigHandler::Start() {
    // Repeats the attempt from OnEnable, in case ConfigManager::Instance did not exist at that
    // point.
    Subscribe();
    SetDefaultValues();
}

void RankValuesConfigHandler::Subscribe() {
    if (!ConfigManager::Instance) return;
    // Removing first makes Subscribe repeatable: OnEnable and Start both call it, yet one event
    // applies the values once.
    ConfigManager::Instance->OnConfigReady.RemoveAll(this);
    ConfigManager::Instance->OnConfigReady.Add(this, [this] { ApplyConfigValues(); });
}

// The handler registered above captures this, so it has to be gone before the component is.
void RankValuesConfigHandler::OnDisable() {
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.RemoveAll(this);
}

void RankValuesConfigHandler::SetDefaultValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config || !config->remoteConfig || !rankValuesData) return;
    platform::RemoteConfigService::Defaults defaults;
    defaults.emplace(kConfigKey, Record(rankValuesData->default_rankATKValues, rankValuesData->default_rankHPValues,
                                        rankValuesData->default_bossHealthFromChapter)
                                     .dump());
    config->remoteConfig->SetDefaults(defaults);
}

void RankValuesConfigHandler::ApplyConfigValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config || !config->remoteConfig || !rankValuesData) return;
    const std::string text = config->remoteConfig->GetString(kConfigKey);
    if (text.empty()) return;
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object and so fails the check below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    std::vector<float> atk, hp;
    std::vector<int32_t> boss;
    // The three tables are indexed by the same rank level; a partial table would shift one against the
    // others, so a record is taken whole or not at all.
    const bool ok = json.is_object() && ReadArray(json, "rankATKValues", atk) && ReadArray(json, "rankHPValues", hp) &&
                    ReadArray(json, "bossHealthFromChapter", boss);
    if (!ok) {
        platform::Log::Warning(std::string("Remote \"") + kConfigKey +
                               "\" must hold the arrays rankATKValues, rankHPValues and bossHealthFromChapter "
                               "(chapter figures of at least 1); keeping the current rank values");
        return;
    }
    // The array lengths are not compared with each other here; RankCount copes with uneven tables
    // by taking the shortest reach.
    rankValuesData->rankATKValues = std::move(atk);
    rankValuesData->rankHPValues = std::move(hp);
    rankValuesData->bossHealthFromChapter = std::move(boss);
    if (RankChallengeManagar::Instance) RankChallengeManagar::Instance->UpdateUI();
    GameEvents::UpdateStats();
}

// Exports the authored defaults as JSON indented by four spaces, not the values currently applied
// from remote.
std::string RankValuesConfigHandler::CopyRankValuesToClipboard() const {
    if (!rankValuesData) return {};
    platform::Log::Info("Rank Values copied to clipboard.");
    return Record(rankValuesData->default_rankATKValues, rankValuesData->default_rankHPValues,
                  rankValuesData->default_bossHealthFromChapter)
        .dump(4);
}

}  // namespace rw
