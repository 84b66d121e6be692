#pragma once
#include <vector>

#include "platform/Singleton.h"

namespace rw {

namespace platform {
class GameObject;
}

class Quest;

// Sets the quest rows up, keeps the daily bonus row and the badges in step with the daily rows, and
// resets the daily rows at midnight.
class QuestsManager : public platform::Singleton<QuestsManager> {
public:
    std::vector<Quest*> dailyQuests;
    Quest* dailyQuest = nullptr;  // the bonus row
    std::vector<Quest*> repeatingQuests;
    platform::GameObject* dailyQuestIndication = nullptr;
    platform::GameObject* repeatingQuestIndication = nullptr;
    platform::GameObject* sharedIndication = nullptr;
    bool allDailyQuestsCompleted = false;
    bool isSetUp = false;

    void SetUpQuests();
    void CheckProgress();
    void QuestIndicationCheck();
    void ResetDailyQuests();
    void UpdateQuests();

    bool DailyBadgeShown() const;
    bool RepeatingBadgeShown() const;

protected:
    void Start() override;
};

}  // namespace rw
