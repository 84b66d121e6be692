#pragma once
#include <chrono>
#include <cstdint>

#include "platform/CallbackList.h"
#include "platform/Component.h"
#include "save/AwayTimeLink.h"

namespace rw::platform {
class App;
class Clock;
class Button;
class GameObject;
class Text;
}  // namespace rw::platform

namespace rw {

class ButtonResourceCheck;
class IdleRewards;
class PlayerData;
class UpgradesAllDataSingleton;

// Pays the time away from the game: on leaving it credits unclaimed away coins and saves, on returning
// (and once after a load) it measures the absence from oldTime, caps it by the allowance, pays coins at
// the attack-per-second estimate, grants cards, offers the bonus and tells every countdown.
class ApplicationFocusCheck : public platform::Component, public AwayTimeLink {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr const char* kBonusMultiplierKey = "bonus_multiplier";
    static constexpr const char* kBonusClaimWithGemsKey = "bonus_claim_with_gems";
    static constexpr const char* kBonusGemsCostKey = "bonus_gems_cost";
    static constexpr const char* kBonusGemsCostIncrementKey = "bonus_gems_cost_increment";
    // Absences up to this long are a blink, not a trip away.
    static constexpr float kMinimumAway = 0.5f;

    PlayerData* playerData = nullptr;  // required
    IdleRewards* idleRewards = nullptr;
    UpgradesAllDataSingleton* upgradesAllDataSingleton = nullptr;
    platform::App* app = nullptr;      // focus changes
    platform::Clock* clock = nullptr;  // required

    int32_t StartIdleTime = 14400;
    float bonusMultiplier = 1;
    bool bonusClaimWithGems = false;
    int32_t bonusGemsCost = 15;
    int32_t bonusGemsCostTotal = 0;
    float bonusGemsCostIncrement = 0;
    float debugAddToAwayTime = 0;

    platform::Text* bonusGemsCostText = nullptr;
    platform::Button* bonusClaimButtonAD = nullptr;
    platform::Button* bonusClaimButtonGems = nullptr;
    ButtonResourceCheck* bonusGemsCheck = nullptr;  // the gem button's affordability check
    platform::GameObject* bonusRewardsParent = nullptr;
    platform::GameObject* idleTimeUI = nullptr;
    platform::Text* timeSinceAway = nullptr;
    platform::Text* maxIdleTime = nullptr;
    platform::Text* coinsGained = nullptr;
    platform::Text* coinsGainedBonus = nullptr;
    platform::Text* coinsAdReward = nullptr;
    platform::GameObject* coinsRewardPopup = nullptr;

    TimePoint oldTime{};
    bool resumed = false;
    bool notFirstTime = false;
    float rawTime = 0;
    bool remoteConfigIsInitialized = false;
    bool waitForLoad = false;

    // AwayTimeLink
    void SetOldTime(TimePoint time) override { oldTime = time; }
    void SetWaitForLoad(bool wait) override { waitForLoad = wait; }
    void CalculateAwayProgress(float autoSeconds) override;
    bool SavesOnLeave() const override { return true; }

    void ResumeApplication();
    void LeaveApplication();
    void ResumeButtonPress(bool BonusReward);
    void ClaimRewardsDebug() { ResumeButtonPress(false); }
    void InitializeBonusConfig();
    void SetDefaultBonusValues();
    void ApplyBonusConfigValues();
    void setBonusUI();
    void UpdateTextData();

    // The allowance: what the player bought plus the base plus the Away time upgrade (32-bit).
    float Allowance() const;
    // The absence that is paid: 0 for a blink, a negative or unmeasurable absence; at most the allowance.
    static float CappedAway(float seconds, float allowance);
    static int32_t BonusGemsCost(float awaySeconds, int32_t baseCost, float increment);
    // "hh:mm:ss"; hours beyond a day wrap, as the panel always showed them.
    static std::string Clock(float seconds);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Routine SendTimePassedAfterNextFrame(float seconds);
    float IdleTimeUpgradeValue() const;

    platform::CallbackList<bool>::Token focusToken_ = 0;
    bool defaultsRegistered_ = false;
};

}  // namespace rw
