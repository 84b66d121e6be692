/*
 * Turns the time the player was away into coins, idle rewards and elapsed time for other systems.
 * Update keeps oldTime at the latest frame, so it marks the start of an absence when frames stop.
 * LeaveApplication credits unclaimed coins, saves and schedules the notification; on return,
 * CalculateAwayProgress measures the gap, caps it at the allowance and fills the panel, and
 * ResumeButtonPress pays out and closes it. The clock and playerData must be set before use, while
 * the panel's widgets may be left null.
 */
#include "idle/ApplicationFocusCheck.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "idle/ButtonResourceCheck.h"
#include "idle/IdleRewards.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RemoteConfigService.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ConfigManager.h"
#include "services/Notifications.h"
#include "stats/StringManager.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw {
namespace {
using platform::Log;

void SetText(platform::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowButton(platform::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}
}  // namespace

void ApplicationFocusCheck::Start() {
    // While waitForLoad is set, oldTime is left alone here and in Update, until
    // CalculateAwayProgress has measured from it.
    if (!waitForLoad) oldTime = clock->Now();
    if (app) {
        // The callback captures this, so the token is kept for OnDestroy to remove it.
        focusToken_ = app->FocusChanged().Add([this](bool focused) {
            if (focused) {
                ResumeApplication();
            } else {
                LeaveApplication();
            }
        });
    }
    SetDefaultBonusValues();
    if (ConfigManager::Instance) {
        ConfigManager::Instance->OnConfigReady.Add(this, [this] { ApplyBonusConfigValues(); });
    }
}

void ApplicationFocusCheck::OnDisable() {
    // Quitting from the game's own exit button leaves without losing focus: the player is called back all the same.
    if (app && app->QuitRequested() && app->HasFocus() && Notifications::Instance) {
        Notifications::Instance->ScheduleNotification(Allowance());
    }
}

void ApplicationFocusCheck::OnDestroy() {
    if (app) app->FocusChanged().Remove(focusToken_);
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.RemoveAll(this);
}

void ApplicationFocusCheck::Update() {
    if (!waitForLoad && !resumed) oldTime = clock->Now();
    notFirstTime = true;
}

void ApplicationFocusCheck::ResumeApplication() {
    Log::Info("ResumeApplication:");
    // Focus gained before the first Update belongs to the launch and is not a return, so nothing
    // is paid for it.
    if (!notFirstTime) {
        notFirstTime = true;
        return;
    }
    if (Notifications::Instance) Notifications::Instance->ClearNotifications();
    // Zero asks for the time since oldTime; another value would be taken as the absence itself.
    CalculateAwayProgress(0);
}

void ApplicationFocusCheck::LeaveApplication() {
    Log::Info("LeaveApplication:");
    // Coins still waiting on the panel are credited without the bonus. They are zeroed before
    // SaveGame, so the save does not hold them both in the balance and as pending.
    if (playerData->coinsWhileAway > 0) playerData->AddCoins(playerData->coinsWhileAway);
    playerData->coinsWhileAway = 0;
    playerData->coinsWhileAwayCollectable = 0;
    GameEvents::SaveGame();
    // Due when the earnings stop growing: at the allowance that CalculateAwayProgress pays up to.
    if (Notifications::Instance) Notifications::Instance->ScheduleNotification(Allowance());
}

float ApplicationFocusCheck::IdleTimeUpgradeValue() const {
    if (!upgradesAllDataSingleton || !upgradesAllDataSingleton->idleTime) return 0;
    // narrowing: the allowance is a 32-bit sum
    return static_cast<float>(upgradesAllDataSingleton->idleTime->value);
}

// In seconds: 600 from the player, 7200 to start with and 1800 from the upgrade allow 9600. A
// missing upgrade counts as 0.
float ApplicationFocusCheck::Allowance() const {
    return playerData->idleTime + static_cast<float>(StartIdleTime) + IdleTimeUpgradeValue();
}

// Above the minimum, the shorter of absence and allowance wins: 9000 seconds against 7200 give
// 7200. An absence that is too short or not finite gives 0, and so does an allowance that is not a
// positive finite number.
float ApplicationFocusCheck::CappedAway(float seconds, float allowance) {
    if (!std::isfinite(seconds) || seconds <= kMinimumAway) return 0;
    const float cap = std::isfinite(allowance) && allowance > 0 ? allowance : 0;
    return seconds < cap ? seconds : cap;
}

// Only full ten-minute steps raise the price. With a base of 10 and an increment of 2.5, 1500
// seconds make 2 steps and cost 15, while 599 seconds cost the base 10. A fraction left in the sum
// is rounded down.
int32_t ApplicationFocusCheck::BonusGemsCost(float awaySeconds, int32_t baseCost, float increment) {
    const double steps = std::floor(static_cast<double>(awaySeconds) / 600.0);
    return static_cast<int32_t>(std::floor(steps * increment + baseCost));
}

// 3725 seconds give "01:02:05"; negative or non-finite input gives "00:00:00", which also keeps
// the integer cast defined.
std::string ApplicationFocusCheck::Clock(float seconds) {
    const int64_t whole = seconds > 0 && std::isfinite(seconds) ? static_cast<int64_t>(seconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(whole / 3600 % 24),
                  static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60));
    return text;
}

void ApplicationFocusCheck::CalculateAwayProgress(float autoSeconds) {
    resumed = true;
    waitForLoad = false;
    // Has to run before the price and the bonus widgets below are worked out from these values.
    if (!remoteConfigIsInitialized) InitializeBonusConfig();
    // Taken once, before measuring, and stored in oldTime at the end, so the next absence starts
    // exactly where this one stopped.
    const TimePoint now = clock->Now();
    float measured = autoSeconds;
    if (autoSeconds == 0) {
        // The clock takes a moment in the future (a clock set back) for no time, and logs it once.
        const double longest = std::chrono::duration<double>(platform::Clock::kLongestPlausibleAbsence).count();
        measured = static_cast<float>(clock->ElapsedSince(oldTime, longest));
    }
    measured += debugAddToAwayTime;
    Log::Info("idletime upgrade value: " + std::to_string(IdleTimeUpgradeValue()));
    rawTime = 0;
    // A shorter absence opens no panel, sends no TimePassed and leaves pending coins as they were.
    if (measured > kMinimumAway && std::isfinite(measured)) {
        const float allowance = Allowance();
        rawTime = CappedAway(measured, allowance);
        Log::Info("You were away for " + std::to_string(rawTime) + " Seconds");
        SetText(timeSinceAway, Clock(rawTime));
        SetText(maxIdleTime, Clock(allowance));
        // Uses the capped time, so the price stops rising at the allowance. setBonusUI shows this
        // total and therefore comes after it.
        bonusGemsCostTotal = BonusGemsCost(rawTime, bonusGemsCost, bonusGemsCostIncrement);
        setBonusUI();
        Show(idleTimeUI, true);
        // Coins of an earlier return that were never claimed (the game was closed over the panel) are the
        // player's: they are credited before the new absence replaces them.
        if (playerData->coinsWhileAway > 0) playerData->AddCoins(playerData->coinsWhileAway);
        // Whole seconds only: 100.8 seconds at a strength of 3 earn 300 coins.
        playerData->coinsWhileAway = std::floor(rawTime) * playerData->globalATKstrenght;
        if (idleRewards) idleRewards->GetRewards(rawTime);
        // Countdowns that run while the game is closed (cooldowns, the free gift) get the whole absence:
        // the allowance caps the coins, not the time that passed.
        const float passed = measured > 0 ? measured : 0;
        GameEvents::TimePassed(passed);
        StartCoroutine(SendTimePassedAfterNextFrame(passed));
    }
    resumed = false;
    oldTime = now;
    UpdateTextData();
}

// Gives its listeners the same absence one frame later, after the TimePassed handlers have
// finished. The seconds are passed by value because the coroutine outlives the call that started
// it.
platform::Routine ApplicationFocusCheck::SendTimePassedAfterNextFrame(float seconds) {
    co_await platform::NextFrame();
    GameEvents::TimePassedNextFrame(seconds);
}

void ApplicationFocusCheck::InitializeBonusConfig() {
    // Set even when ConfigManager is missing, so later returns do not try again and the current
    // field values stand.
    remoteConfigIsInitialized = true;
    if (!ConfigManager::Instance) {
        Log::Warning("ConfigManager.Instance is null. Skipping initialization of bonus attributes.");
        return;
    }
    SetDefaultBonusValues();
    ApplyBonusConfigValues();
}

void ApplicationFocusCheck::SetDefaultBonusValues() {
    const ConfigManager* config = ConfigManager::Instance;
    // The flag is set only once a remote config exists, so a call that came too early can be
    // repeated. After that the defaults stay fixed, because the fields may by then hold remote
    // values.
    if (!config || !config->remoteConfig || defaultsRegistered_) return;
    defaultsRegistered_ = true;
    config->remoteConfig->SetDefaults({{kBonusMultiplierKey, static_cast<double>(bonusMultiplier)},
                                       {kBonusClaimWithGemsKey, bonusClaimWithGems},
                                       {kBonusGemsCostKey, static_cast<int64_t>(bonusGemsCost)},
                                       {kBonusGemsCostIncrementKey, static_cast<double>(bonusGemsCostIncrement)}});
}

// Each read falls back to the current field, so a missing value changes nothing, and a rejected
// one leaves its field as it was without stopping the others.
void ApplicationFocusCheck::ApplyBonusConfigValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config) return;
    const double multiplier = config->GetDouble(kBonusMultiplierKey, bonusMultiplier);
    if (std::isfinite(multiplier)) {
        bonusMultiplier = static_cast<float>(multiplier);
    } else {
        Log::Warning(std::string("Remote value ") + kBonusMultiplierKey + " is not a number; keeping " +
                     std::to_string(bonusMultiplier));
    }
    bonusClaimWithGems = config->GetBool(kBonusClaimWithGemsKey, bonusClaimWithGems);
    const int32_t cost = config->GetInt(kBonusGemsCostKey, bonusGemsCost);
    // Zero is accepted and makes the base price free.
    if (cost >= 0) {
        bonusGemsCost = cost;
    } else {
        Log::Warning(std::string("Remote value ") + kBonusGemsCostKey + " is negative; keeping " +
                     std::to_string(bonusGemsCost));
    }
    const double increment = config->GetDouble(kBonusGemsCostIncrementKey, bonusGemsCostIncrement);
    // An increment of 0 is valid too and keeps the price the same for any absence.
    if (std::isfinite(increment) && increment >= 0) {
        bonusGemsCostIncrement = static_cast<float>(increment);
    } else {
        Log::Warning(std::string("Remote value ") + kBonusGemsCostIncrementKey + " must be a number of 0 or more");
    }
}

void ApplicationFocusCheck::setBonusUI() {
    // A multiplier of 0 switches the bonus off, so its parent and both buttons are hidden; a
    // positive one shows either the ad button or the gem button.
    if (bonusMultiplier == 0) {
        Show(bonusRewardsParent, false);
        ShowButton(bonusClaimButtonAD, false);
        ShowButton(bonusClaimButtonGems, false);
        return;
    }
    if (bonusMultiplier < 0) return;
    Show(bonusRewardsParent, true);
    if (bonusClaimWithGems) {
        ShowButton(bonusClaimButtonAD, false);
        SetText(bonusGemsCostText, StringManager::FormatCashDouble(bonusGemsCostTotal));
        // The check needs the same price as the label, so that the button locks at the amount
        // shown.
        if (bonusGemsCheck) bonusGemsCheck->value = bonusGemsCostTotal;
        ShowButton(bonusClaimButtonGems, true);
    } else {
        ShowButton(bonusClaimButtonAD, true);
        ShowButton(bonusClaimButtonGems, false);
    }
}

void ApplicationFocusCheck::UpdateTextData() {
    SetText(coinsGained, StringManager::FormatCashDouble(playerData->coinsWhileAway));
    // Shows the extra part alone: 1000 coins at a multiplier of 2 read 2000 here, while claiming
    // the bonus pays 3000 in ResumeButtonPress.
    SetText(coinsGainedBonus, StringManager::FormatCashDouble(playerData->coinsWhileAway * bonusMultiplier));
}

void ApplicationFocusCheck::ResumeButtonPress(bool BonusReward) {
    platform::Time::timeScale = 1;
    // Read before the pending amount is zeroed below.
    const double coins = playerData->coinsWhileAway;
    if (BonusReward && bonusClaimWithGems && playerData->premiumCurrency < bonusGemsCostTotal) {
        // The gem button is locked while the player cannot pay; a press that slips through pays nothing extra.
        Log::Warning("Away bonus not affordable: " + std::to_string(bonusGemsCostTotal) + " gems");
        BonusReward = false;
    }
    if (BonusReward) {
        const double total = coins + coins * bonusMultiplier;
        playerData->AddCoins(total);
        SetText(coinsAdReward, StringManager::FormatCashDouble(total));
        Show(coinsRewardPopup, true);
        // Gems are charged only in gem mode, where the check above has confirmed the balance; the
        // ad bonus costs none.
        if (bonusClaimWithGems) playerData->SubtractPremiumCurrency(bonusGemsCostTotal, "idle_bonus");
    } else {
        playerData->AddCoins(coins);
    }
    // Cleared after paying, or LeaveApplication or the next return would credit the same coins
    // again.
    playerData->coinsWhileAway = 0;
    playerData->coinsWhileAwayCollectable = 0;
    Show(idleTimeUI, false);
    if (idleRewards) idleRewards->DestroyRewards();
}

}  // namespace rw
