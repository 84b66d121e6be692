#pragma once
#include "platform/Component.h"

namespace rw::platform {
class GameObject;
}

namespace rw {

// An unmarked spot in the screen's top corner: five taps within a few seconds open the developer panel
// (and five more close it), so that a player does not come upon it by chance.
class DeveloperCorner : public platform::Component {
public:
    static constexpr int kTaps = 5;
    static constexpr float kWithinSeconds = 3;

    platform::GameObject* panel = nullptr;

    void Tapped();

private:
    int taps_ = 0;
    double firstTapAt_ = 0;
};

}  // namespace rw
