/*
 * Registers the authored goals and rewards as remote config defaults and copies usable remote
 * records into the definitions. Start registers the defaults and applies the values once; after
 * that OnConfigReady triggers ApplyConfigValues again. Each definition is looked up under its
 * list's prefix plus its type name, and Apply checks a record before any field is changed. The
 * managers are refreshed at the end, so they see the finished set of values.
 */
#include "goals/AchievementConfigHandler.h"

#include <cmath>
#include <limits>

#include "goals/AchievementManagerB.h"
#include "goals/QuestsManager.h"
#include "platform/Json.h"
#include "platform/JsonWriter.h"
#include "platform/Log.h"
#include "platform/RemoteConfigService.h"
#include "services/ConfigManager.h"

namespace rw {

void AchievementConfigHandler::OnEnable() { Subscribe(); }

void AchievementConfigHandler::Start() {
    // Repeated here because the OnEnable call does nothing when ConfigManager::Instance is not set
    // yet.
    Subscribe();
    if (ConfigManager::Instance) ConfigManager::Instance->achievementConfigHandler = this;
    SetDefaultValues();
    ApplyConfigValues();
}

void AchievementConfigHandler::Subscribe() {
    if (!ConfigManager::Instance) return;
    // Removing first keeps a single subscription however often this runs; otherwise one event
    // would apply the values several times.
    ConfigManager::Instance->OnConfigReady.RemoveAll(this);
    ConfigManager::Instance->OnConfigReady.Add(this, [this] { ApplyConfigValues(); });
}

void AchievementConfigHandler::OnDisable() {
    if (!ConfigManager::Instance) return;
    ConfigManager::Instance->OnConfigReady.RemoveAll(this);
    // Clears the pointer only while it still refers to this handler, so a successor that has
    // already registered itself is not cut off.
    if (ConfigManager::Instance->achievementConfigHandler == this)
        ConfigManager::Instance->achievementConfigHandler = nullptr;
}

std::string AchievementConfigHandler::ConfigKey(std::string_view prefix, const AchievementData& d) {
    return std::string(prefix) + std::string(AchievementData::TypeName(d.achievementType));
}

AchievementRemoteData AchievementConfigHandler::DefaultsOf(const AchievementData& d) {
    // Uses the default_ copies, not the working fields, so remote values applied earlier are not
    // registered as defaults.
    return {d.default_Reward, d.default_GoalValue, d.default_GoalValues, d.default_GoalAdditionAfterArray,
            d.default_GoalValuesString};
}

bool AchievementConfigHandler::Apply(AchievementData& d, const AchievementRemoteData& r, bool quest,
                                     std::string_view key) {
    // All checks run before the first assignment, so a refused record leaves the definition whole.
    // A later fault replaces an earlier one, and the warning names the last one found.
    std::string fault;
    if (r.reward < 0) fault = "a negative reward";
    constexpr double kLargest = std::numeric_limits<float>::max();  // goals are counted in f32
    // Phrased as "not within range" so that NaN, which fails every ordered comparison, is refused
    // too.
    if (quest && !(r.goalValue > 0 && r.goalValue <= kLargest)) fault = "a goalValue out of range";
    // A reachLevel chain takes its goals from goalValuesString, so the numeric goals are not
    // required of it.
    if (!quest && d.achievementType != AchievementData::AchievementType::reachLevel) {
        if (r.goalValues.empty()) fault = "no goalValues";
        for (double goal : r.goalValues) {
            if (!(goal > 0 && goal <= kLargest)) fault = "a goal out of range";
        }
        if (!(r.goalAdditionAfterArray >= 0) || !std::isfinite(r.goalAdditionAfterArray)) {
            fault = "a negative goalAdditionAfterArray";
        }
    }
    if (!fault.empty()) {
        platform::Log::Warning("Remote \"" + std::string(key) + "\" has " + fault + "; keeping the current values");
        return false;
    }
    d.reward = r.reward;
    d.goalValue = r.goalValue;
    d.goalValues = r.goalValues;
    d.goalAdditionAfterArray = r.goalAdditionAfterArray;
    d.goalValuesString = r.goalValuesString;
    return true;
}

void AchievementConfigHandler::SetDefaultValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config || !config->remoteConfig) return;
    platform::RemoteConfigService::Defaults defaults;
    const auto add = [&defaults](std::string_view prefix, const std::vector<AchievementData*>& list) {
        for (const AchievementData* d : list) {
            // Keys come from the type alone, and emplace keeps the first entry of a key; types
            // therefore have to be unique within a list.
            defaults.emplace(ConfigKey(prefix, *d),
                             platform::Json::Dump(platform::JsonWriter::WriteRecord(DefaultsOf(*d))));
        }
    };
    add(kAchievementPrefix, achievements);
    add(kDailyQuestPrefix, dailyQuests);
    add(kRepeatingQuestPrefix, repeatingQuests);
    config->remoteConfig->SetDefaults(defaults);
}

void AchievementConfigHandler::ApplyConfigValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config) return;
    const auto apply = [config](std::string_view prefix, const std::vector<AchievementData*>& list, bool quest) {
        for (AchievementData* d : list) {
            const std::string key = ConfigKey(prefix, *d);
            // Without a record the definition keeps the values it has, which may come from an
            // earlier remote record.
            if (const auto record = config->GetConfigRecord<AchievementRemoteData>(key, "achievement config")) {
                Apply(*d, *record, quest, key);
            }
        }
    };
    apply(kAchievementPrefix, achievements, false);
    apply(kDailyQuestPrefix, dailyQuests, true);
    apply(kRepeatingQuestPrefix, repeatingQuests, true);
    if (achievementManager && achievementManager->currentAchievementobject) {
        // The manager holds its own copy of the goal, which has to be recalculated from the new
        // values before UpdateAchievement uses it.
        achievementManager->achievementGoal = achievementManager->currentAchievementobject->GoalAtLevel();
        achievementManager->UpdateAchievement();
    }
    if (questsManager) questsManager->UpdateQuests();
}

}  // namespace rw
