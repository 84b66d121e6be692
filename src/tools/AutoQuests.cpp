/*
 * Claims waiting quest rewards through the goals screen: a run opens it, visits each tab whose
 * indication is shown and closes it again, completing at once when nothing waits. StopTest halts
 * the run and closes the screen without calling Complete.
 */
#include "tools/AutoQuests.h"

#include "goals/Quest.h"

namespace rw {

void AutoQuests::StartTest() {
    if (!IsShown(QuestIndication)) {
        Complete();
        return;
    }
    StartCoroutine(Run());
}

void AutoQuests::StopTest() {
    StopAllCoroutines();
    PressIfShown(CloseButton);
}

platform::Routine AutoQuests::ClaimAll(platform::Button* tab, const std::vector<Quest*>& quests) {
    Press(tab);
    co_await platform::WaitForSeconds(0.4f);
    for (Quest* quest : quests) {
        // A refused press is neither counted nor waited for.
        if (!quest->isClaimable || !Press(quest->claimButton)) continue;
        ++questsClaimed;
        co_await platform::WaitForSeconds(0.3f);
    }
    co_await platform::WaitForSeconds(standardWaitTime);
}

platform::Routine AutoQuests::Run() {
    Press(QuestButton);
    co_await platform::WaitForSeconds(0.5f);
    if (IsShown(DailyIndication)) co_await ClaimAll(DailyTab, dailyQuests);
    if (IsShown(RepeatingIndication)) co_await ClaimAll(RepeatingTab, repeatingQuests);
    PressIfShown(CloseButton);
    Complete();
}

}  // namespace rw
