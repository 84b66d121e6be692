/*
 * Runs a potion from its activation to its end and keeps the button group, the indications and the
 * player-record flag in step with it. timeLeft is the shared state: above zero the potion runs,
 * and the Countdown coroutine lowers it frame by frame. Start resumes a potion whose timeLeft is
 * still positive, so a loaded value must be in place before it runs.
 */
#include "idle/Potions.h"

#include <cmath>
#include <cstdio>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "settings/AudioManager.h"

namespace rw {
namespace {
using platform::Log;

void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void SetUIPotions::OnButtonClicked() {
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(AudioManager::UISound::ShortPositiveIndication);
}

std::string Potions::Clock(float seconds) {
    // Negative and NaN values show as 00:00; 125.7 seconds show as 02:05.
    const float left = seconds > 0 ? seconds : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(std::floor(left / 60)),
                  static_cast<int>(std::floor(std::fmod(left, 60.0f))));
    return text;
}

// Returns a reference into the player record, so SetFlag and ResetPotion can write through it
// although the method is const.
bool& Potions::Flag() const {
    switch (potion) {
        case potionType::HP:
            return playerData->potionB;
        case potionType::ATKSP:
            return playerData->potionC;
        case potionType::ATK:
            break;
    }
    return playerData->potionA;
}

void Potions::SetFlag(bool on) {
    // Stats are recalculated only when the flag really changes.
    if (Flag() == on) return;
    Flag() = on;
    GameEvents::UpdateStats();
}

void Potions::Start() {
    Log::Info("timeleft = " + std::to_string(timeLeft));
    // An infinite time would never count down, so it is dropped along with NaN and negative
    // values.
    if (!std::isfinite(timeLeft) || timeLeft < 0) timeLeft = 0;
    if (timeLeft > 0) {
        ShowRunning();
        // The flag is saved with the player record; the time left decides whether the potion runs.
        SetFlag(true);
        countdown_ = StartCoroutine(Countdown());
    } else {
        ShowIdle();
        SetFlag(false);
    }
}

void Potions::ShowRunning() {
    if (setUIData) {
        if (setUIData->usedAmount)
            setUIData->usedAmount->text = std::to_string(usedAmount) + "/" + std::to_string(maxAmount);
        Show(setUIData->isActiveIndication, true);
        Show(setUIData->isActiveIndication2, true);
        if (setUIData->button) setUIData->button->gameObject()->SetActive(false);
    }
    Show(indicationOn, true);
    Show(indicationOff, false);
}

void Potions::ShowIdle() {
    if (setUIData) {
        if (setUIData->usedAmount)
            setUIData->usedAmount->text = std::to_string(usedAmount) + "/" + std::to_string(maxAmount);
        Show(setUIData->isActiveIndication, false);
        Show(setUIData->isActiveIndication2, false);
        if (platform::Button* button = setUIData->button) {
            const bool usable = usedAmount < maxAmount;
            button->interactable = usable;
            button->gameObject()->SetActive(usable);
        }
    }
    Show(indicationOn, false);
    Show(indicationOff, true);
}

void Potions::ActivateCountdown() {
    if (!CanActivate()) {
        Log::Warning("Potion " + std::to_string(static_cast<int32_t>(potion)) +
                     (IsRunning() ? " runs already" : " has no uses left today"));
        return;
    }
    ++usedAmount;
    timeLeft = resetTime;
    ShowRunning();
    SetFlag(true);
    // SubtractTime and ResetTimeLeftDebug can zero timeLeft while the coroutine still waits for
    // its next frame. An activation in that gap keeps the old coroutine, which finds the new time
    // and goes on; a second one would take deltaTime off twice per frame.
    if (!Component::IsRunning(countdown_)) countdown_ = StartCoroutine(Countdown());
}

platform::Routine Potions::Countdown() {
    while (timeLeft > 0) {
        if (setUIData && setUIData->countdown) setUIData->countdown->text = Clock(timeLeft);
        timeLeft -= platform::Time::deltaTime;
        co_await platform::NextFrame();
    }
    // The last step usually overshoots below zero, so the stored time is set back to exactly 0.
    timeLeft = 0;
    ShowIdle();
    SetFlag(false);
}

void Potions::ResetPotion() {
    // A stopped coroutine never reaches its own ending, so the idle display and the flag are
    // handled here.
    StopCoroutine(countdown_);
    usedAmount = 0;
    timeLeft = 0;
    ShowIdle();
    Flag() = false;
    GameEvents::UpdateStats();
}

// Reaching zero only sets the time; Countdown does the switch to idle when it next resumes.
void Potions::SubtractTime(float time) { timeLeft = std::fmax(0.0f, timeLeft - time); }

void Potions::RefillUses() {
    usedAmount = 0;
    // A running potion keeps its button hidden; ShowIdle brings it back when the countdown ends.
    if (!IsRunning()) ShowIdle();
}

}  // namespace rw
