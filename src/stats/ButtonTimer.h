#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace rw::platform {
class Button;
class Text;
}  // namespace rw::platform

namespace rw {

// Puts a button on a cooldown that survives restarts (timeLeft is saved) and shows the time left as a
// clock. Time spent away from the game counts towards the cooldown.
class ButtonTimer : public platform::Component {
public:
    platform::GameObject* isActive = nullptr;     // shown while the cooldown runs
    platform::GameObject* isNotActive = nullptr;  // shown while the button is ready
    platform::Button* button = nullptr;
    platform::Text* countdown = nullptr;
    float countdownTime = 0;  // seconds
    float timeLeft = 0;       // seconds

    // Bind to the button's press.
    void ActivateCountdown();
    void SubtractTime(float time);
    void ResetTimeLeftDebug() { timeLeft = 0; }

    // "m:ss" below an hour, "h:m:ss" from an hour on; a zero hour or minute count prints as nothing.
    static std::string Clock(float seconds);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowCoolingDown(bool coolingDown);
    void RestartCountdown();
    platform::Routine Countdown();

    RoutineId countdown_ = 0;
};

}  // namespace rw
