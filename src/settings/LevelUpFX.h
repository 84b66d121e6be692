#pragma once
#include <vector>

#include "platform/Component.h"

namespace rw::platform {
class Image;
}

namespace rw {

// The flash shown after a level-up: its images light up at once and fade out. Pressing again
// restarts the flash from full opacity.
class LevelUpFX : public platform::Component {
public:
    std::vector<platform::Image*> images;
    float duration = 1;  // seconds

    void Animate();
};

}  // namespace rw
