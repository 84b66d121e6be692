#pragma once
#include "idle/BoostData.h"
#include "platform/Component.h"

namespace rw::platform {
class Button;
class GameObject;
class Text;
}  // namespace rw::platform

namespace rw {

class PlayerData;
class SetGeneratorsStart;

// The time jump: its panel shows what a jump of boostData.time seconds pays (the away rate plus the
// generators' income) and takes the gems only when the player jumps.
class TimeJump : public platform::Component {
public:
    BoostData boostData;
    PlayerData* playerData = nullptr;  // required
    SetGeneratorsStart* generators = nullptr;
    platform::GameObject* timeJumpUI = nullptr;
    platform::Text* coinsText = nullptr;
    platform::Button* jumpButton = nullptr;

    double JumpCoins() const;
    void ActivateBoost();
    void Jump();
    void Close();
};

}  // namespace rw
