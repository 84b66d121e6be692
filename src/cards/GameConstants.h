#pragma once
#include "stats/StringManager.h"

namespace rw {

// Shared constants of the card screens.
struct GameConstants {
    static constexpr float DefaultPanelShowPopDuration = 0.15f;  // seconds
    // Card numbers are written the same way whatever the device's culture.
    static NumberCulture NumberSpacingCulture() { return NumberCulture::English(); }
};

}  // namespace rw
