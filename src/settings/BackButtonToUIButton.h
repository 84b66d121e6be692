#pragma once
#include "platform/Component.h"

namespace rw::platform {
class Button;
}

namespace rw {

// Presses the button on its own object whenever the device back key is pressed.
class BackButtonToUIButton : public platform::Component {
public:
    platform::Button* myButton = nullptr;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace rw
