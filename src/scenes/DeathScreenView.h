#pragma once
#include "platform/Component.h"

namespace rw {

class HealthManager;

// Puts the death screen away once the tower stands again, whichever way it came back: the revive control,
// a stage switch, the stage menu closing over it, or a new mode at full health.
class DeathScreenView : public platform::Component {
public:
    HealthManager* tower = nullptr;
    platform::GameObject* panel = nullptr;
    platform::GameObject* flash = nullptr;

protected:
    void LateUpdate() override;
};

}  // namespace rw
