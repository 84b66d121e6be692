/*
 * Runs a button's cooldown as a coroutine that rewrites the clock and lowers timeLeft once per
 * frame. ActivateCountdown launches it, and so does Start when time is left.
 * TimeHasPassedNextFrame events shorten the same timeLeft through SubtractTime, and the running
 * loop picks the cut up at its next check.
 */
#include "stats/ButtonTimer.h"

#include <algorithm>
#include <cmath>

#include "core/GameEvents.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace rw {
namespace {

// The "#" digit pattern: no leading zeros, and zero prints as nothing.
std::string OptionalDigits(int32_t value) { return value == 0 ? std::string() : std::to_string(value); }

std::string TwoDigits(int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

void ButtonTimer::Awake() {
    GameEvents::TimeHasPassedNextFrame.Add(this, [this](float seconds) { SubtractTime(seconds); });
}

void ButtonTimer::Start() {
    const bool coolingDown = timeLeft > 0;
    ShowCoolingDown(coolingDown);
    if (coolingDown) RestartCountdown();
}

void ButtonTimer::ActivateCountdown() {
    ShowCoolingDown(true);
    // The time is set before the restart because Countdown ends at once, and frees the button,
    // when timeLeft is 0.
    timeLeft = countdownTime;
    RestartCountdown();
}

void ButtonTimer::SubtractTime(float time) { timeLeft = std::max(0.0f, timeLeft - time); }

void ButtonTimer::ShowCoolingDown(bool coolingDown) {
    if (isActive) isActive->SetActive(coolingDown);
    if (isNotActive) isNotActive->SetActive(!coolingDown);
    if (button) button->interactable = !coolingDown;
}

// One countdown at a time: a second one would run the clock at double speed.
void ButtonTimer::RestartCountdown() {
    StopCoroutine(countdown_);
    countdown_ = StartCoroutine(Countdown());
}

platform::Routine ButtonTimer::Countdown() {
    while (timeLeft > 0) {
        if (countdown) countdown->text = Clock(timeLeft);
        timeLeft -= platform::Time::deltaTime;
        co_await platform::NextFrame();
    }
    ShowCoolingDown(false);
}

// Each part is cut down, not rounded: 3725 seconds give h = 1, m = 2, s = 5 and read "1:2:05",
// while 45.9 seconds read ":45".
std::string ButtonTimer::Clock(float seconds) {
    const auto h = static_cast<int32_t>(std::floor(seconds / 3600));
    const auto m = static_cast<int32_t>(std::floor(std::fmod(seconds, 3600.0f) / 60));
    const auto s = static_cast<int32_t>(std::floor(std::fmod(seconds, 60.0f)));
    if (h <= 0) return OptionalDigits(m) + ":" + TwoDigits(s);
    return OptionalDigits(h) + ":" + OptionalDigits(m) + ":" + TwoDigits(s);
}

}  // namespace rw
