#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"

namespace rw::platform {

// A line of text centred on its object's world position, facing the camera: damage numbers.
class WorldText : public Component {
public:
    std::string text;
    float size = 1;  // letter height in world units, times the object's scale
    Color color;
    int32_t sortingOrder = 0;  // higher draws later, on top

    // The live texts of a scene in drawing order (sortingOrder, then enable order).
    static void All(const Scene* scene, std::vector<WorldText*>& out);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rw::platform
