#pragma once
#include <cstdint>
#include <vector>

#include "platform/Routine.h"
#include "tools/AutoTest.h"

namespace rw {

class Quest;

// Opens the goals and claims every claimable daily and repeating quest while the goals button says one waits.
class AutoQuests : public AutoTest {
public:
    platform::Button* QuestButton = nullptr;
    platform::Button* DailyTab = nullptr;
    platform::Button* RepeatingTab = nullptr;
    platform::Button* CloseButton = nullptr;
    platform::GameObject* QuestIndication = nullptr;
    platform::GameObject* DailyIndication = nullptr;
    platform::GameObject* RepeatingIndication = nullptr;
    std::vector<Quest*> dailyQuests;  // the bonus row last
    std::vector<Quest*> repeatingQuests;
    int32_t questsClaimed = 0;  // for the balance report

    AutoQuests() { standardWaitTime = 0.6f; }
    void StartTest() override;
    void StopTest() override;

private:
    platform::Routine Run();
    platform::Routine ClaimAll(platform::Button* tab, const std::vector<Quest*>& quests);
};

}  // namespace rw
