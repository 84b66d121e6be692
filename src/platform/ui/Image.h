#pragma once
#include <cstdint>
#include <string>

#include "platform/ui/Graphic.h"

namespace rw::platform {

// A filled rectangle, optionally rounded and outlined, optionally showing a sprite.
class Image : public Graphic {
public:
    Image() { DeclareNoFrameCalls(typeid(Image)); }

    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;  // icon name; empty draws the colour only
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  // [0, 1], used when type is Filled
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int32_t fillOrigin = 0;
    bool fillClockwise = true;  // Radial360 only
    bool preserveAspect = false;
    float cornerRadius = 0;
    Color outlineColor = Color::clear();
    float outlineWidth = 0;

    void SetFillAmount(float amount);  // clamps to [0, 1]
};

}  // namespace rw::platform
