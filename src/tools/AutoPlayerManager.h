#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace rw::platform {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace rw::platform

namespace rw {

class ApplicationFocusCheck;
class AutoDungeon;
class AutoGear;
class AutoQuests;
class AutoShop;
class AutoRubyUpgrades;
class AutoSummon;
class AutoTest;
class AutoUpgrades;
class KeyRefill;
class PlayerData;
class UpgradesData;

enum class AutoPlayerState : int32_t {
    None = 0,
    RunningUpgradesTest = 1,
    RunningSummonTest = 2,
    RunningGearTest = 3,
    RunningQuestTest = 4,
    RunningDungeonTest = 5,
    RunningShopTest = 6,
    RunningRubyUpgradesTest = 7,
};

// The developers' automatic player: runs the seven feature tests one after another at a raised game
// speed, cuts the play into sessions of game time, pays each session's away time as a returning player
// would get it, and counts a new day every third session.
class AutoPlayerManager : public platform::Component {
public:
    static constexpr float kAwayCapSeconds = 28800;

    float retryBossFightSeconds = 60;
    float sessionLengthSeconds = 720;
    platform::Button* startButton = nullptr;
    platform::Button* pauseButton = nullptr;
    platform::Button* stopButton = nullptr;
    platform::Button* increaseSpeedButton = nullptr;
    platform::Button* decreaseSpeedButton = nullptr;
    platform::Button* StartBossFight = nullptr;
    platform::Button* ClaimIdleRewards = nullptr;  // not used
    platform::GameObject* IdleRewards = nullptr;
    platform::Text* timeText = nullptr;
    platform::Text* afkTimeText = nullptr;
    platform::Text* daysText = nullptr;
    platform::Text* sessionsText = nullptr;
    platform::Text* speedText = nullptr;
    platform::Button* claimAchievement = nullptr;
    platform::GameObject* popup_IdleRewards = nullptr;          // not used
    platform::Button* popup_IdleRewards_CloseButton = nullptr;  // not used
    platform::GameObject* popup_NextWorldRewards = nullptr;
    platform::Button* popup_NextWorldRewards_CloseButton = nullptr;
    platform::GameObject* popup_RateGame = nullptr;
    platform::Button* popup_RateGame_CloseButton = nullptr;
    platform::GameObject* popup_DeathScreen = nullptr;
    platform::Button* popup_DeathScreen_CloseButton = nullptr;
    platform::Slider* sessionProgress = nullptr;
    ApplicationFocusCheck* applicationFocusCheck = nullptr;
    AutoUpgrades* autoUpgrades = nullptr;
    AutoSummon* autoSummon = nullptr;
    AutoGear* autoGear = nullptr;
    AutoQuests* autoQuests = nullptr;
    AutoDungeon* autoDungeon = nullptr;
    AutoShop* autoShop = nullptr;
    AutoRubyUpgrades* autoRubyUpgrades = nullptr;
    KeyRefill* keyRefill = nullptr;
    AutoPlayerState currentState = AutoPlayerState::None;
    float gameSpeed = 1;
    float elapsedSeconds = 0;
    float elapsedSecondsResetSession = 0;
    bool loopTests = true;
    bool isFailedBossRunning = false;
    int32_t sessions = 0;
    float afkTime = 0;
    bool timerIsOn = false;
    int32_t day = 1;

    // Wiring beside the scene fields.
    const PlayerData* playerData = nullptr;
    const UpgradesData* idleTimeUpgrade = nullptr;  // the IdleTime definition; its value is the allowance's upgrade
    std::function<void()> stopTutorial;             // none where no tutorial runs
    // After each session's away time is claimed, with the seconds paid (the simulator moves its clock on).
    std::function<void(float paidSeconds)> onSessionCompleted;
    int32_t achievementsClaimed = 0;  // by the achievement routine, for the balance report

    void StartAutoPlayer();
    void StopAutoPlayer();
    void ResetTimeScale();
    void IncreaseSpeed();
    void DecreaseSpeed();
    void MoveToNextTest();

    // "Time: 01:02:03"-style read-outs of whole hours, minutes and seconds.
    static std::string Clock(const char* label, float seconds);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetSpeedText();
    void UpdateTexts();
    float AwayAllowance() const;
    platform::Routine ClaimAchievements();
    platform::Routine RetryBossFight();
    platform::Routine SessionClock();
    void Begin(AutoPlayerState state, AutoTest* test);

    // From a press of start to a press of stop or pause: the manager lives in every battle, and a player's
    // own pop-ups and achievements are left alone while no developer runs it.
    bool engaged_ = false;
};

}  // namespace rw
