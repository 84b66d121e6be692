#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace rw::platform {

// A flat shape on the ground plane, drawn by the front end at its object's world position, turned
// by the object's yaw and scaled by its scale (x across, z up the screen). Sizes are local units.
// Local 2D points map x to world x and y to world z.
class ShapeRenderer : public Component {
public:
    ShapeRenderer() { DeclareNoFrameCalls(typeid(ShapeRenderer)); }

    enum class Kind { Circle, Ring, Polygon, Rectangle, Line, Icon };

    Kind kind = Kind::Circle;
    bool filled = true;  // false: the outline only, `thickness` wide
    Color color;
    float radius = 0.5f;          // Circle, Ring (outer edge)
    Vector2 size{1, 1};           // Rectangle, Icon
    float thickness = 0.1f;       // Ring, Line, outlines
    std::vector<Vector2> points;  // Polygon (closed), Line (open)
    std::string icon;             // Icon: the name of a procedurally drawn picture
    int32_t sortingOrder = 0;     // higher draws later, on top
    bool isShadow = false;        // drawn only while QualitySettings has shadows on

    // The live renderers of a scene in drawing order (sortingOrder, then enable order).
    static void All(const Scene* scene, std::vector<ShapeRenderer*>& out);

    Vector3 ToWorld(const Vector2& local) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <typename T>
    friend class SceneRegistry;
    size_t registrySlot_ = 0;
    uint64_t enabledAt_ = 0;  // when it was last enabled: the order among equal sortingOrders
    static inline uint64_t lastEnabled_ = 0;
};

}  // namespace rw::platform
