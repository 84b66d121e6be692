#pragma once
#include "platform/Component.h"

namespace rw {

// Keeps an object floating about its parent's origin; objects that drew different offsets move out of step.
class Wobble : public platform::Component {
public:
    float speed = 1;
    float amount = 1;
    float offset = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace rw
