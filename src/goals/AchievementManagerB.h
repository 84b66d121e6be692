#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "goals/AchievementData.h"
#include "goals/GoalUpgrades.h"
#include "platform/Singleton.h"

namespace rw {

namespace platform {
class Button;
class GameObject;
class Image;
class Routine;
class Localization;
class Text;
}  // namespace platform

class PlayerData;

// The achievement bar: one goal of an endless chain at a time, paid in gems when claimed. The chain is
// rebuilt from the authored list at every start, so only the position, each definition's repetition count
// and the current progress are saved.
class AchievementManagerB : public platform::Singleton<AchievementManagerB> {
public:
    static constexpr std::string_view kTable = "Achievements and Quests";
    static constexpr int32_t kMaxLoopCount = 20;
    static constexpr int32_t kTutorialArrowGoals = 12;

    PlayerData* playerData = nullptr;  // required
    GoalUpgrades upgrades;
    platform::Localization* localization = nullptr;
    std::string currentAchievement;
    float achievementProgress = 0;
    float achievementGoal = 0;
    platform::Text* achievementText = nullptr;
    platform::Text* achievementNumber = nullptr;
    platform::Text* rewardText = nullptr;
    int32_t gemReward = 0;
    platform::Button* claimButton = nullptr;
    platform::Image* progressSlider = nullptr;  // the bar's fill
    platform::GameObject* tutorialArrow = nullptr;
    std::vector<AchievementData*> achievementsForSaving;
    std::vector<AchievementData*> achievements;
    std::vector<AchievementData*> runtimeAchievementsArray;
    std::vector<AchievementData*> achievementsForeverLooping;
    std::vector<AchievementData*> runtimeAchievementsArrayForeverLooping;
    int32_t amountToCreate = 100;
    int32_t amountToCreateForeverLooping = 100;
    bool isClaimable = false;
    AchievementData* currentAchievementobject = nullptr;
    // Runs after every claim, for the guarded save; the game wires it.
    std::function<void()> onClaimed;

    void BuildChains();
    void UpdateAchievement();
    void ClaimReward();
    void NextAchievement();
    void SetupNextAchievement(bool isStart, int32_t loopCount);
    void EnableRewardButton();
    int32_t GetMaxLevelForUpgradeType(AchievementData::AchievementType type) const;

    void EnemyKilled();
    void DungeonCleared(int32_t id);
    void ChapterCleared();
    void SummonSkills(int32_t amount);
    void SummonWeapons(int32_t amount);
    void SummonArmor(int32_t amount);

    std::string LocalizedName() const;

protected:
    void Start() override;

private:
    void Count(AchievementData::AchievementType type, float amount);
    platform::Routine SetupAfterFrames();

    std::string localizedName_;  // of the current goal's type, looked up once per goal and language
};

}  // namespace rw
