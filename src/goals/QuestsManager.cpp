/*
 * Keeps the daily bonus and the badges in step with the quest rows. Rows report through two hooks:
 * onCleared recounts the cleared daily rows for the bonus, and onChanged redraws the badges. Both
 * results are worked out afresh from the rows' flags, so the checks can be repeated freely. The
 * row lists must hold no null entries.
 */
#include "goals/QuestsManager.h"

#include "goals/AchievementData.h"
#include "goals/Quest.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace rw {

void QuestsManager::Start() { SetUpQuests(); }

void QuestsManager::SetUpQuests() {
    if (isSetUp) return;
    isSetUp = true;
    platform::Log::Info("Setting up quests");
    // Hooks go in before SetUpQuest, which can already clear a row from the progress it holds.
    const auto hook = [this](Quest* quest) {
        quest->onCleared = [this] { CheckProgress(); };
        quest->onChanged = [this] { QuestIndicationCheck(); };
    };
    if (dailyQuest && dailyQuest->currentAchievementobject) {
        // Written before SetUpQuest copies it: five daily rows make a goal of 5.
        dailyQuest->currentAchievementobject->goalValue = static_cast<double>(dailyQuests.size());
        hook(dailyQuest);
        dailyQuest->SetUpQuest();
    }
    for (Quest* quest : dailyQuests) {
        hook(quest);
        quest->SetUpQuest();
    }
    for (Quest* quest : repeatingQuests) {
        hook(quest);
        quest->SetUpQuest();
    }
    // Rows that reported during the loops were counted before later rows were ready, so count once
    // more.
    CheckProgress();
    QuestIndicationCheck();
}

void QuestsManager::CheckProgress() {
    int32_t cleared = 0;
    for (const Quest* quest : dailyQuests) cleared += quest->isCleared ? 1 : 0;
    allDailyQuestsCompleted = !dailyQuests.empty() && cleared == static_cast<int32_t>(dailyQuests.size());
    if (!dailyQuest) return;
    dailyQuest->achievementProgress = static_cast<float>(cleared);
    if (allDailyQuestsCompleted && !dailyQuest->isClaimed) dailyQuest->ActivateClaimButton();
    dailyQuest->UpdateAchievement();
}

bool QuestsManager::DailyBadgeShown() const {
    for (const Quest* quest : dailyQuests) {
        if (quest->isCleared && !quest->isClaimed && !quest->isHidden) return true;
    }
    // The bonus has its own highlight, but an unpaid bonus is still worth a badge on the way in.
    return dailyQuest && dailyQuest->isClaimable && !dailyQuest->isClaimed;
}

bool QuestsManager::RepeatingBadgeShown() const {
    for (const Quest* quest : repeatingQuests) {
        // Claiming a repeating row does not set isClaimed, so isClaimable decides here.
        if (quest->isCleared && quest->isClaimable && !quest->isHidden) return true;
    }
    return false;
}

void QuestsManager::QuestIndicationCheck() {
    const bool daily = DailyBadgeShown();
    const bool repeating = RepeatingBadgeShown();
    if (dailyQuestIndication) dailyQuestIndication->SetActive(daily);
    if (repeatingQuestIndication) repeatingQuestIndication->SetActive(repeating);
    if (sharedIndication) sharedIndication->SetActive(daily || repeating);
}

void QuestsManager::ResetDailyQuests() {
    for (Quest* quest : dailyQuests) quest->ResetQuest();
    // The bonus follows the rows: a row cleared again during its reset may have updated the bonus
    // from a half-reset list, and this wipes that.
    if (dailyQuest) dailyQuest->ResetQuest();
    CheckProgress();
    QuestIndicationCheck();
}

void QuestsManager::UpdateQuests() {
    for (Quest* quest : dailyQuests) quest->UpdateAchievement();
    for (Quest* quest : repeatingQuests) quest->UpdateAchievement();
    CheckProgress();
    QuestIndicationCheck();
}

}  // namespace rw
