/*
 * Drives a single active goal at a time through a chain of goals. Gameplay events feed Count or
 * UpdateAchievement, which compare progress with the goal and light the claim button; ClaimReward
 * pays the reward, and NextAchievement moves the saved position on and lets SetupNextAchievement
 * pick the following goal. The position is playerData->achievementLevel, an index into the first
 * chain and, past its end, into the looping one. The chains hold pointers to shared definitions,
 * so raising a definition's level changes its goal wherever it recurs. Start must have built the
 * chains before the first setup.
 */
#include "goals/AchievementManagerB.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/RewardDisplay.h"
#include "settings/AudioManager.h"
#include "stats/StringManager.h"

namespace rw {
namespace {
using Type = AchievementData::AchievementType;

// Stays silent when no AudioManager exists, so callers need no check of their own.
void PlaySound(AudioManager::UISound sound) {
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(sound);
}
}  // namespace

void AchievementManagerB::Start() {
    // A chain that was filled before Start is kept as it is.
    if (runtimeAchievementsArray.empty()) BuildChains();
    if (achievementNumber && playerData) achievementNumber->text = std::to_string(playerData->achievementLevel + 1);
    if (claimButton) {
        claimButton->onClick.Add(this, [this] { ClaimReward(); });
        claimButton->gameObject()->SetActive(false);
    }
    // Upgrade events carry no amount: UpdateAchievement reads the current level from the upgrades
    // again.
    GameEvents::UpgradePurchased.Add(this, [this] { UpdateAchievement(); });
    GameEvents::DungeonCleared.Add(this, [this](int32_t id) { DungeonCleared(id); });
    GameEvents::LanguageChanged.Add(this, [this] {
        // The name is cached, so it has to be looked up again before the bar is redrawn in the new
        // language.
        localizedName_ = LocalizedName();
        UpdateAchievement();
    });
    // The kill and chapter counters follow the same events the quests count, raised just after.
    GameEvents::EnemyKilled.Add(this, [this] { EnemyKilled(); });
    GameEvents::NextChapterRewards.Add(this, [this] { ChapterCleared(); });
    GameEvents::SummonSkills.Add(this, [this](int32_t n) { SummonSkills(n); });
    GameEvents::SummonWeapons.Add(this, [this](int32_t n) { SummonWeapons(n); });
    GameEvents::SummonArmor.Add(this, [this](int32_t n) { SummonArmor(n); });
    // Until the delayed setup has chosen a goal, currentAchievementobject is null and the handlers
    // above return without effect.
    StartCoroutine(SetupAfterFrames());
}

// The save and the remote values are in place by then.
platform::Routine AchievementManagerB::SetupAfterFrames() {
    co_await platform::WaitFrames(5);
    // Passing true keeps achievementProgress, so progress restored before this point is not wiped.
    SetupNextAchievement(true, 0);
    UpdateAchievement();
}

// Repeats the authored list until amountToCreate entries exist, leaving one-time goals out from
// the second pass on. With A one-time, B and C repeatable and amountToCreate 5, the result is A,
// B, C, B, C. The repeats are the same pointers, not copies. A negative amount counts as zero and
// gives an empty chain.
void AchievementManagerB::BuildChains() {
    runtimeAchievementsArray.clear();
    bool wrapped = false;
    // Without a repeatable goal the second pass could add nothing and the loop would never reach
    // its target size, so this decides whether wrapping is allowed at all. Null entries do not
    // count as repeatable.
    bool anyRepeatable = std::any_of(achievements.begin(), achievements.end(),
                                     [](const AchievementData* a) { return a && !a->oneTime; });
    for (size_t i = 0;
         runtimeAchievementsArray.size() < static_cast<size_t>(std::max(amountToCreate, 0)) && !achievements.empty();
         ++i) {
        if (i == achievements.size()) {
            // The index is reset inside the body, so this same pass goes on to examine entry 0
            // before the loop increments.
            i = 0;
            wrapped = true;
            if (!anyRepeatable) break;
        }
        AchievementData* d = achievements[i];
        if (!d || (wrapped && d->oneTime)) continue;
        runtimeAchievementsArray.push_back(d);
    }
    runtimeAchievementsArrayForeverLooping = achievementsForeverLooping;
}

int32_t AchievementManagerB::GetMaxLevelForUpgradeType(Type type) const { return upgrades.MaxLevel(type); }

// Finds the goal at the current position, stepping over goals that can no longer be met. Stepping
// over raises achievementLevel without a reward and without raising the definition's own level.
// From a loopCount of 0, at most 20 goals are skipped in a call; after that it warns and returns,
// and the positions already passed stay passed.
void AchievementManagerB::SetupNextAchievement(bool isStart, int32_t loopCount) {
    if (!playerData) return;
    for (;; ++loopCount) {
        if (loopCount >= kMaxLoopCount) {
            platform::Log::Warning("Max loop count reached. Disabling achievements.");
            return;
        }
        const int32_t p = std::max(playerData->achievementLevel, 0);
        AchievementData* d = nullptr;
        if (static_cast<size_t>(p) < runtimeAchievementsArray.size()) {
            d = runtimeAchievementsArray[static_cast<size_t>(p)];
        } else if (!runtimeAchievementsArrayForeverLooping.empty()) {
            // Counted from the end of the first chain, so the looping one starts at its first entry.
            const size_t at = (static_cast<size_t>(p) - runtimeAchievementsArray.size()) %
                              runtimeAchievementsArrayForeverLooping.size();
            // With 100 entries in the first chain and 5 in the looping one, position 107 gives
            // (107 - 100) % 5 = 2, the third looping entry.
            d = runtimeAchievementsArrayForeverLooping[at];
        }
        if (!d) return;
        currentAchievementobject = d;
        const int32_t maxLevel = GetMaxLevelForUpgradeType(d->achievementType);
        achievementGoal = d->GoalAtLevel();
        // A maximum below 1 means no cap. With a maximum of 100, a goal of 100 is still offered
        // and a goal of 110 is skipped.
        const bool pastUpgrade = maxLevel >= 1 && achievementGoal > static_cast<float>(maxLevel);
        // The repetition count indexes goalValuesString, so a list of 4 entries is used up once
        // level reaches 4.
        const bool pastWorlds = d->achievementType == Type::reachLevel &&
                                static_cast<size_t>(std::max(d->level, 0)) >= d->goalValuesString.size();
        if (pastUpgrade || pastWorlds) {
            playerData->achievementLevel += 1;
            continue;
        }
        currentAchievement = d->text;
        localizedName_ = LocalizedName();
        if (!isStart) achievementProgress = 0;
        return;
    }
}

// The key is the goal's type, so goals of one type share a name. Without localization the type
// name itself is shown.
std::string AchievementManagerB::LocalizedName() const {
    if (!currentAchievementobject) return {};
    const std::string_view key = AchievementData::TypeName(currentAchievementobject->achievementType);
    return localization ? localization->Get(kTable, key) : std::string(key);
}

// Recomputes whether the goal is met and redraws the bar. It can be called repeatedly, since
// EnableRewardButton returns early while the claim button is showing.
void AchievementManagerB::UpdateAchievement() {
    AchievementData* d = currentAchievementobject;
    if (!d || !playerData) return;
    if (AchievementData::IsUpgradeType(d->achievementType)) {
        // Upgrade goals measure a level, not events, so progress is overwritten here instead of
        // being added up.
        achievementProgress = static_cast<float>(upgrades.CurrentLevel(d->achievementType));
    }
    const std::string& name = localizedName_;
    float fill = 0;
    if (d->achievementType == Type::reachLevel) {
        if (const auto goal = d->WorldAndChapter()) {
            const auto [w, c] = *goal;
            // A goal of 2 - 5 is met at 2 - 5 or at 3 - 1, but not at 2 - 4.
            const bool met =
                w < playerData->CurrentWorld || (w == playerData->CurrentWorld && playerData->CurrentChapter >= c);
            if (met) EnableRewardButton();
            fill = met ? 1.0f : 0.0f;
            if (achievementText) achievementText->text = name + ":\n" + std::to_string(w) + " - " + std::to_string(c);
        }
    } else {
        // The check for a positive goal keeps a goal of 0 from being met at once, and below it
        // also prevents a division by zero.
        if (achievementGoal > 0 && achievementProgress >= achievementGoal) EnableRewardButton();
        // Overshoot is cut for display: 130 of 100 shows as 100/100. The inner max keeps the upper
        // bound from falling below the lower one, which std::clamp requires.
        const float shown = std::clamp(achievementProgress, 0.0f, std::max(achievementGoal, 0.0f));
        fill = achievementGoal > 0 ? shown / achievementGoal : 0;
        if (achievementText) {
            achievementText->text =
                name + ": " + StringManager::FormatCash(shown) + "/" + StringManager::FormatCash(achievementGoal);
        }
    }
    if (progressSlider) {
        progressSlider->fillAmount = fill;
        // The fill's parent is switched, so the whole bar disappears for goals that hide their
        // progress.
        if (platform::GameObject* bar = progressSlider->gameObject()->parent()) bar->SetActive(d->showProgress);
    }
    if (achievementNumber) achievementNumber->text = std::to_string(playerData->achievementLevel + 1);
    if (rewardText) rewardText->text = std::to_string(d->reward);
}

void AchievementManagerB::EnableRewardButton() {
    // Set before the early return, so the claim is open even when the button was already visible.
    isClaimable = true;
    if (claimButton && claimButton->gameObject()->activeSelf()) return;
    PlaySound(AudioManager::UISound::Success);
    if (claimButton) claimButton->gameObject()->SetActive(true);
    // The arrow helps with positions 0 to 11 of the chain.
    if (tutorialArrow && playerData && playerData->achievementLevel < kTutorialArrowGoals)
        tutorialArrow->SetActive(true);
}

void AchievementManagerB::ClaimReward() {
    // A tap that outran the bar (or a second tap on the same goal) pays nothing.
    if (!isClaimable || !currentAchievementobject || !playerData) {
        platform::Log::Warning("Achievement claim ignored: the current goal is not met");
        return;
    }
    // Cleared before paying, so a second claim is refused. NextAchievement below may set it again
    // when the next goal is already met.
    isClaimable = false;
    // Read now, because NextAchievement replaces currentAchievementobject.
    gemReward = currentAchievementobject->reward;
    playerData->AddPremiumCurrency(gemReward, "achievement");
    // Hidden before moving on; otherwise EnableRewardButton would take the button as already shown
    // and skip the sound and arrow for a next goal that is met at once.
    if (claimButton) claimButton->gameObject()->SetActive(false);
    if (tutorialArrow) tutorialArrow->SetActive(false);
    PlaySound(AudioManager::UISound::GetCoins);
    if (RewardDisplay::Instance) RewardDisplay::Instance->DisplaySingleReward("Gems", gemReward, 0);
    NextAchievement();
    // Last, so that the callback sees the new position and the reset progress.
    if (onClaimed) onClaimed();
}

void AchievementManagerB::NextAchievement() {
    if (!playerData) return;
    playerData->achievementLevel += 1;
    // Raised before the setup, because the next entry may be this same definition and GoalAtLevel
    // depends on its level.
    if (currentAchievementobject) currentAchievementobject->level += 1;
    // Listeners run while the position is already new but currentAchievementobject is still the
    // claimed goal.
    GameEvents::NextAchievement.Raise();
    SetupNextAchievement(false, 0);
    UpdateAchievement();
}

// Adds progress when the current goal is of this type. Events of other types are dropped, not kept
// for a later goal.
void AchievementManagerB::Count(Type type, float amount) {
    if (!currentAchievementobject || currentAchievementobject->achievementType != type) return;
    achievementProgress += amount;
    UpdateAchievement();
}

void AchievementManagerB::EnemyKilled() { Count(Type::killEnemy, 1); }
// A clear counts as one whatever the dungeon's id.
void AchievementManagerB::DungeonCleared(int32_t) { Count(Type::clearAnyDungeon, 1); }
// Chapters are counted by the quests; the chain's reachLevel goals look at the world and chapter instead.
void AchievementManagerB::ChapterCleared() { UpdateAchievement(); }
void AchievementManagerB::SummonSkills(int32_t amount) { Count(Type::summonSkills, static_cast<float>(amount)); }
void AchievementManagerB::SummonWeapons(int32_t amount) { Count(Type::summonWeapons, static_cast<float>(amount)); }
void AchievementManagerB::SummonArmor(int32_t amount) { Count(Type::summonArmor, static_cast<float>(amount)); }

}  // namespace rw
