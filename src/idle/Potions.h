#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace rw::platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace rw::platform

namespace rw {

class PlayerData;
class Potions;

// A potion's button group: the reward button, the clock and the uses of the day.
class SetUIPotions : public platform::Component {
public:
    PlayerData* playerData = nullptr;
    Potions* potionScript = nullptr;
    platform::Text* countdown = nullptr;
    platform::Text* usedAmount = nullptr;
    platform::Button* button = nullptr;
    platform::GameObject* isActiveIndication = nullptr;
    platform::GameObject* isActiveIndication2 = nullptr;
    platform::Image* image = nullptr;

    void OnButtonClicked();
};

// A short combat buff: started by its reward button, it sets its player-record flag for resetTime seconds of
// play, a limited number of times per day. The time left and the uses are saved.
class Potions : public platform::Component {
public:
    enum class potionType : int32_t { ATK = 0, HP = 1, ATKSP = 2 };

    PlayerData* playerData = nullptr;  // required
    SetUIPotions* setUIData = nullptr;
    platform::GameObject* indicationOn = nullptr;
    platform::GameObject* indicationOff = nullptr;
    float resetTime = 300;  // seconds of one use
    float timeLeft = 0;
    int32_t usedAmount = 0;
    int32_t maxAmount = 5;
    potionType potion = potionType::ATK;

    bool IsRunning() const { return timeLeft > 0; }
    bool CanActivate() const { return !IsRunning() && usedAmount < maxAmount; }

    void ActivateCountdown();
    void ResetPotion();
    void ResetTimeLeftDebug() { timeLeft = 0; }
    void SubtractTime(float time);
    // The daily refill: the uses start again, and an idle button shows at once.
    void RefillUses();

    // "mm:ss" of the seconds left.
    static std::string Clock(float seconds);

protected:
    void Start() override;

private:
    bool& Flag() const;
    void SetFlag(bool on);
    void ShowRunning();
    void ShowIdle();
    platform::Routine Countdown();

    RoutineId countdown_ = 0;
};

}  // namespace rw
