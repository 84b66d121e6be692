#pragma once
#include "platform/Component.h"

namespace rw::platform {
class Button;
}

namespace rw {

class PlayerData;

// The auto-skill switch under the skill bar: skills use themselves when ready while it is on.
class ToggleAutoSkill : public platform::Component {
public:
    platform::Button* toggleAutoSkillButton = nullptr;
    platform::GameObject* activeVisuals = nullptr;
    platform::GameObject* inactiveVisuals = nullptr;
    PlayerData* playerData = nullptr;

    void ToggleAutoSkillValue();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowVisuals();
    bool shown_ = false;
    bool shownValue_ = false;
};

}  // namespace rw
