#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

namespace rw::platform {
class ShapeRenderer;
}

namespace rw {

// Gives an enemy look the running world's enemy tint each time it is shown (pooled enemies are shown
// again at every spawn, so each one wears the tint of the world it appears in).
class WorldTint : public platform::Component {
public:
    platform::ShapeRenderer* shape = nullptr;
    platform::Color baseColor;  // the look's own colour, before the tint

    // Tints `shape` from now on, starting from its current colour.
    static WorldTint* Add(platform::ShapeRenderer& shape);
    // `base` in the running world's enemy tint; `base` itself while no world is shown.
    static platform::Color InCurrentWorld(const platform::Color& base);

protected:
    void OnEnable() override;
};

}  // namespace rw
