#pragma once
#include "platform/Vector2.h"

namespace rw::platform {

// One pointer event, in canvas pixels.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;  // where the current press started
    Vector2 delta;          // movement since the previous pointer event
    bool dragging = false;
};

}  // namespace rw::platform
