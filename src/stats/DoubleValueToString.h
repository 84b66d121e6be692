#pragma once
#include "platform/Component.h"

namespace rw::platform {
class Text;
}

namespace rw {

// Prints a 64-bit amount into a text every frame. Value is set from outside.
class DoubleValueToString : public platform::Component {
public:
    double Value = 0;
    bool UseOwnerTextComponent = false;
    platform::Text* TextComponent = nullptr;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace rw
