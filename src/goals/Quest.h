#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "goals/AchievementData.h"
#include "goals/GoalUpgrades.h"
#include "platform/Component.h"

namespace rw {

namespace platform {
class Button;
class GameObject;
class Image;
class Localization;
class Text;
}  // namespace platform

class PlayerData;
class UpgradesData;

// One quest row bound to one definition: counts its own events and pays its gems once cleared. A daily
// row stays claimed until the next reset; a repeating row starts over when claimed.
class Quest : public platform::Component {
public:
    platform::Text* rewardText = nullptr;
    float achievementProgress = 0;
    float achievementGoal = 0;
    platform::Text* achievementText = nullptr;
    int32_t gemReward = 0;
    platform::Button* claimButton = nullptr;
    platform::GameObject* claimBG = nullptr;
    platform::GameObject* claimedBG = nullptr;
    platform::Text* buttonText = nullptr;
    platform::Image* progressSlider = nullptr;            // the bar's fill
    AchievementData* currentAchievementobject = nullptr;  // required
    PlayerData* playerData = nullptr;                     // required
    GoalUpgrades upgrades;
    platform::Localization* localization = nullptr;
    bool isClaimed = false;
    bool isCleared = false;
    bool isClaimable = false;
    bool isHidden = false;  // the upgrade cap left the goal out of reach
    std::string localizedClaim = "Claim";
    std::string localizedClaimed = "Claimed";
    std::string localizedInProgress = "In Progress";
    std::string localizedName;
    std::string currentLanguage;
    // The manager's hooks: a cleared daily row updates the bonus; a claim asks for the guarded save.
    std::function<void()> onCleared;
    std::function<void()> onChanged;
    std::function<void()> onClaimed;

    void SetUpQuest();
    void UpdateAchievement();
    void ClaimReward();
    void ActivateClaimButton();
    void ResetQuest();
    void UpdateLocalizedTexts();
    void CheckAndHandleMaxLevel();
    void UnsubscribeFromEvents();
    bool IsBonus() const;

    // The event handlers, also for direct use.
    void OnUpgradePurchased(const UpgradesData& upgrade, int32_t amount);
    void OnCount(AchievementData::AchievementType type, float amount);
    void OnDungeonCleared(int32_t id);

private:
    void MoveInList(bool toEnd);
    bool subscribed_ = false;
    bool languageSubscribed_ = false;
};

}  // namespace rw
