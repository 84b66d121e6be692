#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "goals/AchievementData.h"
#include "platform/Component.h"
#include "services/ConfigDefaultsProvider.h"

namespace rw {

class AchievementManagerB;
class QuestsManager;

// The remote goal numbers and rewards: "achievement_", "dailyQuest_" and "repeatingQuest_" + the type's
// name. Registers the authored values as the defaults and applies the remote ones at every activation.
class AchievementConfigHandler : public platform::Component, public ConfigDefaultsProvider {
public:
    static constexpr std::string_view kAchievementPrefix = "achievement_";
    static constexpr std::string_view kDailyQuestPrefix = "dailyQuest_";
    static constexpr std::string_view kRepeatingQuestPrefix = "repeatingQuest_";

    std::vector<AchievementData*> achievements;
    std::vector<AchievementData*> dailyQuests;
    std::vector<AchievementData*> repeatingQuests;
    AchievementManagerB* achievementManager = nullptr;  // refreshed after new values
    QuestsManager* questsManager = nullptr;

    static std::string ConfigKey(std::string_view prefix, const AchievementData& d);
    static AchievementRemoteData DefaultsOf(const AchievementData& d);
    // Applies one record; a record the definition cannot use is refused with a line and nothing changes.
    static bool Apply(AchievementData& d, const AchievementRemoteData& record, bool quest, std::string_view key);

    void SetDefaultValues() override;
    void ApplyConfigValues();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Subscribe();
};

}  // namespace rw
