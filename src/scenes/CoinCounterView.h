#pragma once
#include "platform/Component.h"

namespace rw::platform {
class Text;
class Transform;
}  // namespace rw::platform

namespace rw {

class PlayerData;

// The coin counter: the player's coins in the amount format, and a small pop of the icon as they grow.
class CoinCounterView : public platform::Component {
public:
    PlayerData* playerData = nullptr;
    platform::Text* amount = nullptr;
    platform::Transform* icon = nullptr;

protected:
    void LateUpdate() override;

private:
    double shown_ = -1;
    float pop_ = 0;
};

}  // namespace rw
