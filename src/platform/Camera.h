#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace rw::platform {

// An orthographic camera looking straight down onto the XZ plane from its object's position: +x is
// right on the screen and +z is up; height does not show. Screen points are pixels of a viewport,
// origin at the top left, y growing downwards.
class Camera : public Component {
public:
    float orthographicSize = 5;  // half the visible height, in world units
    Color backgroundColor = Color::FromHex(0x20242c);
    Vector3 shake;  // world offset of the view, written by screen shake
    // The world is drawn at this fraction of the viewport's resolution and scaled up to fill it, with
    // `bilinear` filtering or nearest pixels; 1 draws at full resolution.
    float renderScale = 1;
    bool bilinear = true;

    // The live camera on an object tagged "MainCamera", else the first live camera; null when none.
    static Camera* Main(const Scene* scene);

    Vector3 ViewCenter() const;
    // 0 for an empty viewport or a size that is not positive.
    float PixelsPerUnit(const Vector2& viewport) const;
    Vector2 WorldToScreen(const Vector3& world, const Vector2& viewport) const;
    // The point on the ground (y = 0) under a screen point; the view centre when nothing is visible.
    Vector3 ScreenToWorld(const Vector2& screen, const Vector2& viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rw::platform
