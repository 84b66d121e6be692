#pragma once
#include <functional>
#include <string>
#include <vector>

#include "goals/AchievementData.h"
#include "goals/GoalUpgrades.h"

namespace rw {

namespace platform {
class Clock;
class GameObject;
class Localization;
class Scene;
}  // namespace platform

class AchievementConfigHandler;
class AchievementManagerB;
class BackButtonManager;
class PlayerData;
class QuestResetTimer;
class QuestsManager;

struct GoalsScreenLinks {
    GoalDefinitions definitions;             // copied into the scene
    platform::GameObject* screen = nullptr;  // the HUD's safe area, which gets the opening button
    BackButtonManager* backButton = nullptr;
    platform::Localization* localization = nullptr;
    PlayerData* playerData = nullptr;
    GoalUpgrades upgrades;
    const platform::Clock* clock = nullptr;
};

struct GoalsScreens {
    AchievementManagerB* achievements = nullptr;
    QuestsManager* quests = nullptr;
    QuestResetTimer* resetTimer = nullptr;
    AchievementConfigHandler* config = nullptr;
    platform::GameObject* popup = nullptr;

    // Runs after every paid claim, achievement or quest.
    void onClaimed(const std::function<void()>& done) const;
};

// The goals pop-up, opened from the HUD: the achievement bar over the daily and the repeating quest lists,
// with their badges and the time to the next daily reset.
GoalsScreens BuildGoalsScreens(platform::Scene& scene, const GoalsScreenLinks& links);

}  // namespace rw
