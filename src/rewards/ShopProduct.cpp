/*
 * Counts down the free gift's cooldown and swaps the tile between its button and its waiting
 * panel. Everything turns on timeLeft: ActivateCountdown fills it, the Countdown coroutine lowers
 * it each frame and SubtractTime takes off time away. Start resumes from whatever value timeLeft
 * holds by then.
 */
#include "rewards/ShopProduct.h"

#include <cmath>

#include "core/GameEvents.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/SetUIFromShopData.h"
#include "stats/ButtonTimer.h"

namespace rw {

void ShopProduct::Awake() {
    GameEvents::TimeHasPassedNextFrame.Add(this, [this](float seconds) { SubtractTime(seconds); });
}

void ShopProduct::Start() {
    platform::Log::Info("timeleft = " + std::to_string(timeLeft));
    // An infinite value would never count down, so it is dropped along with NaN and negative ones.
    if (!std::isfinite(timeLeft) || timeLeft < 0) timeLeft = 0;
    ShowCoolingDown(timeLeft > 0);
    if (timeLeft > 0) countdown_ = StartCoroutine(Countdown());
}

void ShopProduct::ShowCoolingDown(bool coolingDown) {
    if (indication) indication->SetActive(!coolingDown);
    SetUIFromShopData* tile = setUIFromShopDataScript;
    if (!tile) return;
    if (tile->isActiveIndication) tile->isActiveIndication->SetActive(coolingDown);
    if (tile->freeIndication) tile->freeIndication->SetActive(!coolingDown);
    if (tile->button) {
        tile->button->gameObject()->SetActive(!coolingDown);
        tile->button->interactable = !coolingDown;
    }
}

void ShopProduct::ActivateCountdown() {
    ShowCoolingDown(true);
    timeLeft = setUIFromShopDataScript ? setUIFromShopDataScript->productData.countdownTime : 0;
    // A running coroutine picks up the new timeLeft by itself; a second one would subtract every
    // frame twice and halve the cooldown.
    if (!IsRunning(countdown_)) countdown_ = StartCoroutine(Countdown());
}

platform::Routine ShopProduct::Countdown() {
    while (timeLeft > 0) {
        if (setUIFromShopDataScript && setUIFromShopDataScript->countdown) {
            setUIFromShopDataScript->countdown->text = ButtonTimer::Clock(timeLeft);
        }
        timeLeft -= platform::Time::deltaTime;
        co_await platform::NextFrame();
    }
    // The last frame can overshoot: 0.01 left minus a frame of 0.016 gives -0.006.
    timeLeft = 0;
    ShowCoolingDown(false);
}

void ShopProduct::SubtractTime(float seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0)) return;
    timeLeft = std::fmax(0.0f, timeLeft - seconds);
}

}  // namespace rw
