#pragma once
#include "platform/Component.h"

namespace rw::platform {
class Text;
}

namespace rw {

// Prints a 32-bit amount into a text every frame. Value is set from outside.
class ValueToString : public platform::Component {
public:
    float Value = 0;
    bool UseOwnerTextComponent = false;
    platform::Text* TextComponent = nullptr;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace rw
