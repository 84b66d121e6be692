#pragma once
#include "platform/Component.h"
#include "platform/Event.h"

namespace rw {

// Press-and-hold repeat on the button of its object: while held, the action fires each time the held
// time reaches the interval, and each firing shortens the interval. Releasing, or a scroll taking the
// press over, ends the hold and restores the first interval. Add it after the button.
class QuickeningButtonPress : public platform::Component {
public:
    float initialInterval = 0.5f;
    float intervalDecrease = 0.15f;
    float minimumInterval = 0.06f;
    platform::Event<> onQuickeningButtonPress;

protected:
    void Awake() override;
    void Update() override;

private:
    bool held_ = false;
    float heldTime_ = 0;
    float interval_ = 0.5f;
};

}  // namespace rw
