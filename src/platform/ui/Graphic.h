#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

namespace rw::platform {

// Something the renderer draws inside the object's RectTransform.
class Graphic : public Component {
public:
    Graphic() { DeclareGraphic(); }

    Color color = Color::white();
    bool raycastTarget = true;
    // Written by the Selectable that uses this graphic (normal / pressed / disabled look).
    Color tint = Color::white();
};

}  // namespace rw::platform
