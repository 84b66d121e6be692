#pragma once
#include <string>

#include "platform/Component.h"

namespace rw {

class SetUIFromShopData;

// The free gift's cooldown. It runs with play time, and time away counts against it
// (TimeHasPassedNextFrame); timeLeft is saved as "FreeGem_timeLeft", so it also runs while the game is closed.
class ShopProduct : public platform::Component {
public:
    SetUIFromShopData* setUIFromShopDataScript = nullptr;
    platform::GameObject* indication = nullptr;  // the "free" badge
    float timeLeft = 0;

    bool IsCoolingDown() const { return timeLeft > 0; }
    void ActivateCountdown();
    void SubtractTime(float seconds);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowCoolingDown(bool coolingDown);
    platform::Routine Countdown();

    RoutineId countdown_ = 0;
};

}  // namespace rw
