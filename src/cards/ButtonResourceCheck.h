#pragma once
#include "platform/Component.h"

namespace rw::platform {
class Button;
}

namespace rw {

class PlayerData;

// Keeps a button clickable only while the player holds at least `threshold` gems, checked every frame.
class ButtonResourceCheck : public platform::Component {
public:
    platform::Button* button = nullptr;  // the one on this object when unset
    PlayerData* playerData = nullptr;    // required
    double threshold = 0;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace rw
