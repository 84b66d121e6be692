#pragma once
#include <cstdint>

#include "platform/Component.h"

namespace rw {

class PlayerData;

// A gem pickup in the arena: a tap grants one or two gems and hides it; it comes back after a while of play.
class TapForReward : public platform::Component {
public:
    PlayerData* playerData = nullptr;        // required
    platform::GameObject* pickup = nullptr;  // the tappable object, hidden while waiting
    float respawnMin = 90;                   // seconds of play before it shows again
    float respawnMax = 240;

    // The gems granted: 1 or 2.
    int32_t Tap();

protected:
    void Start() override;

private:
    void ScheduleNext();
};

}  // namespace rw
