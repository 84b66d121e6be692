/*
 * Chains the feature tests through their TestComplete events: each completion calls
 * MoveToNextTest, which picks the successor from currentState and starts it through Begin. Beside
 * that chain, SessionClock adds up time every frame and, at the end of a session, stops the tests,
 * pays the away time and starts the chain again. Update closes pop-ups that would block the tests,
 * and two more routines claim achievements and retry the boss. The engaged_ flag gates the pop-up
 * and achievement work.
 */
#include "tools/AutoPlayerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/PlayerData.h"
#include "dungeons/KeyRefill.h"
#include "idle/ApplicationFocusCheck.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "stats/UpgradesData.h"
#include "tools/AutoDungeon.h"
#include "tools/AutoGear.h"
#include "tools/AutoQuests.h"
#include "tools/AutoRubyUpgrades.h"
#include "tools/AutoShop.h"
#include "tools/AutoSummon.h"
#include "tools/AutoTest.h"
#include "tools/AutoUpgrades.h"

namespace rw {
namespace {
using platform::Time;

// The text is cut at 63 characters, so patterns must stay short.
std::string Format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Only a change is written: a new text lays its screen out again.
void Show(platform::Text* text, const std::string& value) {
    if (text && text->text != value) text->text = value;
}
}  // namespace

std::string AutoPlayerManager::Clock(const char* label, float seconds) {
    // NaN, infinity and negative values read as zero, since converting them to an integer could be
    // undefined or show nonsense. 3723.9 seconds become 3723, shown as 01:02:03; hours are not
    // wrapped at 24.
    const int64_t whole = std::isfinite(seconds) && seconds > 0 ? static_cast<int64_t>(seconds) : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%s: %02lld:%02lld:%02lld", label, static_cast<long long>(whole / 3600),
                  static_cast<long long>(whole / 60 % 60), static_cast<long long>(whole % 60));
    return text;
}

void AutoPlayerManager::Start() {
    const auto bind = [this](platform::Button* button, auto action) {
        if (button) button->onClick.Add(this, action);
    };
    bind(startButton, [this] { StartAutoPlayer(); });
    // Stop and pause do the same: both end the running test, and the next start begins again at
    // the upgrades.
    for (platform::Button* stop : {stopButton, pauseButton}) {
        bind(stop, [this] {
            engaged_ = false;
            StopAutoPlayer();
            ResetTimeScale();
        });
    }
    bind(increaseSpeedButton, [this] { IncreaseSpeed(); });
    bind(decreaseSpeedButton, [this] { DecreaseSpeed(); });
    // All seven tests report to the same handler, so the successor depends on currentState alone
    // and not on which test sent the event.
    for (AutoTest* test : std::initializer_list<AutoTest*>{autoUpgrades, autoSummon, autoGear, autoQuests, autoDungeon,
                                                           autoShop, autoRubyUpgrades}) {
        if (test) test->TestComplete.Add(this, [this] { MoveToNextTest(); });
    }
    StartCoroutine(ClaimAchievements());
    Show(daysText, Format("Day: %.0f", day));
    UpdateTexts();
}

void AutoPlayerManager::OnEnable() { SetSpeedText(); }

void AutoPlayerManager::SetSpeedText() { Show(speedText, Format("Speed: %gx", gameSpeed)); }

void AutoPlayerManager::UpdateTexts() {
    // The length check prevents a division by zero. At 360 of 720 seconds the bar stands at 0.5,
    // set without notifying the slider's listeners.
    if (sessionProgress && sessionLengthSeconds > 0) {
        sessionProgress->SetValueWithoutNotify(elapsedSecondsResetSession / sessionLengthSeconds);
    }
    Show(timeText, Clock("Time", elapsedSeconds));
    Show(sessionsText, Format("Sessions: %.0f", sessions));
    Show(afkTimeText, Clock("AFK time", afkTime));
}

void AutoPlayerManager::Update() {
    if (!engaged_) return;
    if (AutoTest::IsShown(popup_NextWorldRewards)) AutoTest::PressIfShown(popup_NextWorldRewards_CloseButton);
    if (AutoTest::IsShown(popup_RateGame)) AutoTest::PressIfShown(popup_RateGame_CloseButton);
    if (AutoTest::IsShown(popup_DeathScreen)) {
        AutoTest::PressIfShown(popup_DeathScreen_CloseButton);
        // The flag stays up until the retry has pressed the button, so a death screen that shows
        // for many frames, or a second death meanwhile, starts no second routine.
        if (!isFailedBossRunning) StartCoroutine(RetryBossFight());
    }
}

// Runs from Start for as long as the component's routines do. It reads engaged_ on each pass, so a
// start or stop takes effect at the next four-second check.
platform::Routine AutoPlayerManager::ClaimAchievements() {
    for (;;) {
        // The claim sits in the goals card; its own press runs while the card is closed as well.
        if (engaged_ && claimAchievement && claimAchievement->gameObject()->activeSelf() &&
            claimAchievement->IsInteractable()) {
            platform::PointerEventData tap;
            claimAchievement->OnPointerClick(tap);
            ++achievementsClaimed;
        }
        co_await platform::WaitForSeconds(4);
    }
}

platform::Routine AutoPlayerManager::RetryBossFight() {
    isFailedBossRunning = true;
    for (;;) {
        co_await platform::WaitForSeconds(retryBossFightSeconds);
        // A button hidden by a closed parent counts as absent. The routine then waits another full
        // interval and tries again, without giving up.
        if (StartBossFight && StartBossFight->gameObject()->activeInHierarchy()) {
            AutoTest::Press(StartBossFight);
            isFailedBossRunning = false;
            co_return;
        }
    }
}

void AutoPlayerManager::Begin(AutoPlayerState state, AutoTest* test) {
    // The state must be set before StartTest. A test with nothing to do can complete inside that
    // call, and MoveToNextTest then reads currentState to choose the successor.
    currentState = state;
    if (test) {
        test->StartTest();
    } else {
        MoveToNextTest();  // a test the scene lacks hands over at once
    }
}

void AutoPlayerManager::StartAutoPlayer() {
    engaged_ = true;
    // Later calls, among them the one SessionClock makes after each session, find timerIsOn set
    // and so start no second clock, which would count the time twice.
    if (!timerIsOn) StartCoroutine(SessionClock());
    platform::Log::Info("Starting AutoPlayer");
    Begin(AutoPlayerState::RunningUpgradesTest, autoUpgrades);
    if (stopTutorial) stopTutorial();
}

// A fixed ring: upgrades, summon, gear, quests, dungeon, shop, ruby upgrades, then upgrades again
// while loopTests is set. A new test needs a state and a case here, plus a place in the lists of
// Start and StopAutoPlayer.
void AutoPlayerManager::MoveToNextTest() {
    switch (currentState) {
        case AutoPlayerState::RunningUpgradesTest:
            Begin(AutoPlayerState::RunningSummonTest, autoSummon);
            break;
        case AutoPlayerState::RunningSummonTest:
            Begin(AutoPlayerState::RunningGearTest, autoGear);
            break;
        case AutoPlayerState::RunningGearTest:
            Begin(AutoPlayerState::RunningQuestTest, autoQuests);
            break;
        case AutoPlayerState::RunningQuestTest:
            Begin(AutoPlayerState::RunningDungeonTest, autoDungeon);
            break;
        case AutoPlayerState::RunningDungeonTest:
            Begin(AutoPlayerState::RunningShopTest, autoShop);
            break;
        case AutoPlayerState::RunningShopTest:
            Begin(AutoPlayerState::RunningRubyUpgradesTest, autoRubyUpgrades);
            break;
        case AutoPlayerState::RunningRubyUpgradesTest:
            if (loopTests) {
                Begin(AutoPlayerState::RunningUpgradesTest, autoUpgrades);
            } else {
                currentState = AutoPlayerState::None;
            }
            break;
        case AutoPlayerState::None:
            break;  // a test that ends after a stop starts nothing
    }
}

void AutoPlayerManager::StopAutoPlayer() {
    for (AutoTest* test :
         std::initializer_list<AutoTest*>{autoUpgrades, autoSummon, autoGear, autoQuests, autoDungeon}) {
        if (test) test->StopTest();
    }
    // For these two only the routines are stopped; no StopTest is called on them.
    for (AutoTest* test : std::initializer_list<AutoTest*>{autoShop, autoRubyUpgrades}) {
        if (test) test->StopAllCoroutines();
    }
    // With the state at None, a late completion event falls into the last case of MoveToNextTest
    // and starts nothing.
    currentState = AutoPlayerState::None;
}

void AutoPlayerManager::ResetTimeScale() { Time::timeScale = 1; }

void AutoPlayerManager::IncreaseSpeed() {
    gameSpeed += 1;
    Time::timeScale = gameSpeed;
    SetSpeedText();
}

void AutoPlayerManager::DecreaseSpeed() {
    // The speed never drops below 1, so slowing down cannot halt the game: from 3x, three presses
    // give 2x, 1x and 1x.
    gameSpeed = std::max(gameSpeed - 1, 1.0f);
    Time::timeScale = gameSpeed;
    SetSpeedText();
}

float AutoPlayerManager::AwayAllowance() const {
    const float start = playerData ? playerData->startIdleTime : 0;
    // narrowing: the allowance is a 32-bit sum, as the away panel forms it
    const float upgrade = idleTimeUpgrade ? static_cast<float>(idleTimeUpgrade->value) : 0;
    return start + upgrade;
}

platform::Routine AutoPlayerManager::SessionClock() {
    elapsedSecondsResetSession = 0;
    // Set before the first wait and never cleared in this file, so one clock serves the whole life
    // of the manager.
    timerIsOn = true;
    for (;;) {
        elapsedSeconds += Time::deltaTime;
        elapsedSecondsResetSession += Time::deltaTime;
        UpdateTexts();
        // Frame times rarely add up to the exact length, so reaching or passing it ends the
        // session. The excess is dropped with the reset to zero.
        if (elapsedSecondsResetSession >= sessionLengthSeconds) {
            elapsedSecondsResetSession = 0;
            StopAutoPlayer();
            platform::Log::Info("Session " + std::to_string(sessions) +
                                " completed. Total time: " + Format("%g", elapsedSeconds) + " seconds.");
            // The payment is held between zero and the cap: an allowance of 30000 seconds pays
            // 28800. The value is kept across the waits below, so onSessionCompleted reports the
            // amount that was calculated.
            const float paid = std::clamp(AwayAllowance(), 0.0f, kAwayCapSeconds);
            // The rewards are calculated first, then the panel stays up for three seconds before
            // ClaimRewardsDebug is called.
            if (applicationFocusCheck) applicationFocusCheck->CalculateAwayProgress(paid);
            platform::Log::Info("idletime upgrade value:" +
                                Format("%g", idleTimeUpgrade ? idleTimeUpgrade->value : 0.0));
            if (IdleRewards) IdleRewards->SetActive(true);
            co_await platform::WaitForSeconds(3);

            ++sessions;
            // The counter has just gone up, so sessions 3, 6 and 9 each begin a new day. Starting
            // from day 1, the third session leads to day 2.
            if (sessions % 3 == 0) {
                ++day;
                Show(daysText, Format("Day: %.0f", day));
                // The refill time is moved to the present, so the new day does not have to wait
                // for the real clock.
                if (keyRefill && keyRefill->clock) keyRefill->nextRefillTime = keyRefill->clock->Now();
            }
            afkTime += AwayAllowance();
            if (applicationFocusCheck) applicationFocusCheck->ClaimRewardsDebug();
            if (onSessionCompleted) onSessionCompleted(paid);
            co_await platform::WaitForSeconds(1);
            StartAutoPlayer();
        }
        co_await platform::NextFrame();
    }
}

}  // namespace rw
