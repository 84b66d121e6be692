/*
 * Takes one quest row from game events to its gem payout. SetUpQuest binds the texts, the button
 * and the events; the handlers add to achievementProgress and end in UpdateAchievement, which
 * hides a row stopped by the upgrade cap, unlocks the claim once the goal is met and redraws the
 * row. ClaimReward pays, then leaves a daily row claimed or starts a repeating one over, and
 * ResetQuest clears the row. The bonus row runs through the same code, but QuestsManager supplies
 * its goal and progress.
 */
#include "goals/Quest.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "goals/AchievementManagerB.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/RewardDisplay.h"
#include "settings/AudioManager.h"
#include "stats/StringManager.h"
#include "stats/UpgradesData.h"

namespace rw {
namespace {
using Type = AchievementData::AchievementType;
// Matched against the id that DungeonCleared carries; other ids count for no quest.
constexpr int32_t kDungeonA = 1;
constexpr int32_t kDungeonB = 2;
}  // namespace

bool Quest::IsBonus() const {
    return currentAchievementobject && currentAchievementobject->achievementType == Type::clearDailyQuests;
}

// Only refills the cached strings; UpdateAchievement puts them on the labels, so a language change
// has to call both. Upgrade goals look up their type name with "_Quest" added. Without
// localization the key itself serves as the name and the other texts stay as they are.
void Quest::UpdateLocalizedTexts() {
    if (!currentAchievementobject) return;
    std::string name(AchievementData::TypeName(currentAchievementobject->achievementType));
    if (AchievementData::IsUpgradeType(currentAchievementobject->achievementType)) name += "_Quest";
    if (localization) {
        localizedClaim = localization->Get(AchievementManagerB::kTable, "Claim");
        localizedClaimed = localization->Get(AchievementManagerB::kTable, "Claimed");
        localizedInProgress = localization->Get(AchievementManagerB::kTable, "In Progress");
        localizedName = localization->Get(AchievementManagerB::kTable, name);
        currentLanguage = localization->Locale();
    } else {
        localizedName = name;
    }
}

// The front position is index 1, not 0, so the first child of the list keeps its place.
void Quest::MoveInList(bool toEnd) {
    platform::Transform& t = transform();
    if (toEnd) {
        t.SetAsLastSibling();
    } else if (t.parent()) {
        t.SetSiblingIndex(1);
    }
}

void Quest::SetUpQuest() {
    if (!currentAchievementobject) return;
    UpdateLocalizedTexts();
    // Has its own flag because it comes before the hidden check, and UnsubscribeFromEvents leaves
    // this subscription in place.
    if (!languageSubscribed_) {
        languageSubscribed_ = true;
        GameEvents::LanguageChanged.Add(this, [this] {
            UpdateLocalizedTexts();
            UpdateAchievement();
        });
    }
    // The row starts locked; the UpdateAchievement call at the end unlocks it again when the
    // progress it already holds meets the goal.
    if (claimButton) claimButton->interactable = false;
    if (claimBG) claimBG->SetActive(false);
    if (claimedBG) claimedBG->SetActive(isClaimed);
    if (buttonText) buttonText->text = isClaimed ? localizedClaimed : localizedInProgress;
    if (isClaimed) MoveInList(true);
    // Must come before the cap check, which measures the progress against this goal.
    achievementGoal = static_cast<float>(currentAchievementobject->goalValue);
    CheckAndHandleMaxLevel();
    if (isHidden) return;
    // Guards against a second set-up, which would otherwise count each event twice.
    if (!subscribed_) {
        subscribed_ = true;
        if (claimButton) claimButton->onClick.Add(this, [this] { ClaimReward(); });
        GameEvents::UpgradePurchasedAmount.Add(this,
                                               [this](const UpgradesData& u, int32_t n) { OnUpgradePurchased(u, n); });
        GameEvents::EnemyKilled.Add(this, [this] { OnCount(Type::killEnemy, 1); });
        GameEvents::SummonSkills.Add(this, [this](int32_t n) { OnCount(Type::summonSkills, static_cast<float>(n)); });
        GameEvents::SummonWeapons.Add(this, [this](int32_t n) { OnCount(Type::summonWeapons, static_cast<float>(n)); });
        GameEvents::SummonArmor.Add(this, [this](int32_t n) { OnCount(Type::summonArmor, static_cast<float>(n)); });
        GameEvents::DungeonCleared.Add(this, [this](int32_t id) { OnDungeonCleared(id); });
        GameEvents::NextChapterRewards.Add(this, [this] { OnCount(Type::clearChapters, 1); });
    }
    UpdateAchievement();
}

// Can run while UpgradePurchasedAmount is being sent, because a purchase may be what hides the
// row.
void Quest::UnsubscribeFromEvents() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (claimButton) claimButton->onClick.RemoveAll(this);
    GameEvents::UpgradePurchasedAmount.RemoveAll(this);
    GameEvents::EnemyKilled.RemoveAll(this);
    GameEvents::SummonSkills.RemoveAll(this);
    GameEvents::SummonWeapons.RemoveAll(this);
    GameEvents::SummonArmor.RemoveAll(this);
    GameEvents::DungeonCleared.RemoveAll(this);
    GameEvents::NextChapterRewards.RemoveAll(this);
}

void Quest::OnUpgradePurchased(const UpgradesData& upgrade, int32_t amount) {
    if (!currentAchievementobject) return;
    const auto wanted = GoalUpgrades::UpgradeOf(currentAchievementobject->achievementType);
    if (wanted && *wanted == upgrade.upgradeType && amount > 0) achievementProgress += static_cast<float>(amount);
    // Any purchase may bring another row's upgrade nearer its cap.
    UpdateAchievement();
}

void Quest::OnCount(Type type, float amount) {
    if (!currentAchievementobject || currentAchievementobject->achievementType != type) return;
    achievementProgress += amount;
    UpdateAchievement();
}

void Quest::OnDungeonCleared(int32_t id) {
    if (id == kDungeonA) OnCount(Type::clearDungeonA, 1);
    if (id == kDungeonB) OnCount(Type::clearDungeonB, 1);
}

// Hides an upgrade goal that the level cap cuts off. With goal 10, progress 4 and a cap of 100, 6
// levels are needed: at level 97 the sum is 103 and the row goes, at level 90 it is 96 and the row
// stays. A cap below 1 hides nothing.
void Quest::CheckAndHandleMaxLevel() {
    const AchievementData* d = currentAchievementobject;
    if (!d || !AchievementData::IsUpgradeType(d->achievementType) || isHidden) return;
    const int32_t maxLevel = upgrades.MaxLevel(d->achievementType);
    if (maxLevel < 1) return;
    // A goal already met stays claimable, even when the purchase that met it reached the cap.
    if (achievementProgress >= achievementGoal) return;
    const float needed = achievementGoal - achievementProgress;
    if (needed + static_cast<float>(upgrades.CurrentLevel(d->achievementType)) < static_cast<float>(maxLevel)) return;
    platform::Log::Info("Max level reached for " + std::string(AchievementData::TypeName(d->achievementType)));
    // A goal raised by remote values can put a claimable row below its goal again; the reward
    // already earned keeps it visible.
    if (isClaimable) return;
    UnsubscribeFromEvents();
    // Set before onChanged, because the badge check that it triggers skips hidden rows.
    isHidden = true;
    gameObject()->SetActive(false);
    if (onChanged) onChanged();
}

// Safe to repeat after any change. A claimed daily row keeps counting and passes through
// ActivateClaimButton again, which leaves its button locked.
void Quest::UpdateAchievement() {
    const AchievementData* d = currentAchievementobject;
    if (!d || isHidden) return;
    if (!IsBonus()) achievementGoal = static_cast<float>(d->goalValue);  // remote values may have changed it
    CheckAndHandleMaxLevel();
    if (isHidden) return;
    // A goal of 0 (the bonus with no daily quests) is never met by itself.
    if (d->achievementType != Type::reachLevel && achievementGoal > 0 && achievementProgress >= achievementGoal) {
        ActivateClaimButton();
    }
    float fill = 0;
    if (d->achievementType == Type::reachLevel) {
        if (const auto goal = d->WorldAndChapter(); goal && playerData) {
            const auto [w, c] = *goal;
            // Worlds are compared first, chapters only within the same world: a goal of 3 - 5 is
            // met at 3 - 5 or 4 - 1, but not at 2 - 9.
            if (w < playerData->CurrentWorld || (w == playerData->CurrentWorld && playerData->CurrentChapter >= c)) {
                ActivateClaimButton();
                fill = 1;
            }
            if (achievementText)
                achievementText->text = localizedName + ": " + std::to_string(w) + " - " + std::to_string(c);
        }
    } else {
        // Progress 12 of 10 shows as 10/10 with a full bar. The inner max keeps the upper bound
        // from falling below 0, which std::clamp does not allow.
        const float shown = std::clamp(achievementProgress, 0.0f, std::max(achievementGoal, 0.0f));
        fill = achievementGoal > 0 ? shown / achievementGoal : 0;
        if (achievementText) {
            achievementText->text = isClaimed ? localizedName + ": " + StringManager::FormatCash(achievementGoal)
                                              : localizedName + ": " + StringManager::FormatCash(shown) + "/" +
                                                    StringManager::FormatCash(achievementGoal);
        }
    }
    if (progressSlider) {
        progressSlider->fillAmount = fill;
        if (platform::GameObject* bar = progressSlider->gameObject()->parent()) bar->SetActive(d->showProgress);
    }
    if (rewardText) rewardText->text = std::to_string(d->reward);
    if (buttonText) buttonText->text = isClaimed ? localizedClaimed : isCleared ? localizedClaim : localizedInProgress;
}

void Quest::ActivateClaimButton() {
    // Both flags are set before the hooks run, since the manager's bonus count and badges read
    // them.
    isCleared = true;
    isClaimable = !isClaimed;
    // The bonus must not report itself: onCleared leads to CheckProgress, which calls this method
    // on the bonus, and the two would call each other without end.
    if (!IsBonus() && onCleared) onCleared();
    if (isClaimed) return;
    if (claimButton) claimButton->interactable = true;
    if (buttonText) buttonText->text = localizedClaim;
    if (claimBG) claimBG->SetActive(true);
    if (onChanged) onChanged();
    if (currentAchievementobject && currentAchievementobject->questCategory == AchievementData::QuestCategory::Daily &&
        !IsBonus()) {
        MoveInList(false);
    }
}

void Quest::ClaimReward() {
    const AchievementData* d = currentAchievementobject;
    // A second tap, or a tap before the goal is met, pays nothing.
    if (!d || !isClaimable || isClaimed || !playerData) {
        platform::Log::Warning("Quest claim ignored: the quest is not claimable");
        return;
    }
    // Dropped before anything is paid, so a repeated call stops at the check above.
    isClaimable = false;
    std::string source;
    switch (d->questCategory) {
        case AchievementData::QuestCategory::Daily:
            if (claimedBG) claimedBG->SetActive(true);
            if (claimBG) claimBG->SetActive(false);
            // isCleared stays true, so a claimed daily row still counts towards the bonus.
            isClaimed = true;
            MoveInList(true);
            source = "daily_quest";
            break;
        case AchievementData::QuestCategory::Repeat:
            // Surplus is not carried over: 12 kills on a goal of 10 start again from 0.
            achievementProgress = 0;
            isCleared = false;
            if (claimBG) claimBG->SetActive(false);
            source = "repeating_quest";
            break;
        case AchievementData::QuestCategory::Weekly:
            break;
    }
    if (claimButton) claimButton->interactable = false;
    gemReward = d->reward;
    playerData->AddPremiumCurrency(gemReward, source);
    UpdateAchievement();
    // Needed for the badges, because ActivateClaimButton returns before onChanged on a claimed
    // row.
    if (onChanged) onChanged();
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(AudioManager::UISound::GetCoins);
    if (RewardDisplay::Instance) RewardDisplay::Instance->DisplaySingleReward("Gems", gemReward, 0);
    // Comes last, so a save asked for here holds both the gems and the row's new state.
    if (onClaimed) onClaimed();
}

// Does not bring a hidden row back. A reachLevel goal can be cleared again at once by the refresh
// at the end, as it depends on the player's position and not on the progress set to 0.
void Quest::ResetQuest() {
    isClaimed = false;
    isCleared = false;
    isClaimable = false;
    achievementProgress = 0;
    if (claimButton) claimButton->interactable = false;
    if (buttonText) buttonText->text = localizedInProgress;
    if (claimBG) claimBG->SetActive(false);
    if (claimedBG) claimedBG->SetActive(false);
    if (progressSlider) progressSlider->fillAmount = 0;
    UpdateAchievement();
}

}  // namespace rw
