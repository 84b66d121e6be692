#pragma once
#include "platform/Component.h"
#include "platform/Vector2.h"

namespace rw::platform {

// What a layout group reads of one child. Negative values mean "not set".
struct LayoutProperties {
    Vector2 min;
    Vector2 preferred;
    Vector2 flexible;
};

// Overrides the sizes a layout group gives this object, or takes it out of the layout.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    // The object's layout sizes: its own layout group's sizes (if any), then this component's
    // overrides. Unset values come out as 0.
    static LayoutProperties PropertiesOf(const GameObject& object);
    // True for an object that takes part in its parent's layout.
    static bool Participates(const GameObject& object);
};

}  // namespace rw::platform
