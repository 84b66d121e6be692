/*
 * Finds a scene's main camera and converts between world points and screen pixels. Cameras list
 * themselves in the registry while enabled, and Main searches that list. Both conversions share
 * ViewCenter and PixelsPerUnit, so on the ground one undoes the other while the scale is not 0.
 */
#include "platform/Camera.h"

#include "platform/SceneRegistry.h"
#include "platform/Transform.h"

namespace rw::platform {

Camera* Camera::Main(const Scene* scene) {
    const auto& cameras = SceneRegistry<Camera>::Items(scene);
    for (Camera* c : cameras) {
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { SceneRegistry<Camera>::Add(scene(), this); }

void Camera::OnDisable() { SceneRegistry<Camera>::Remove(scene(), this); }

Vector3 Camera::ViewCenter() const {
    Vector3 c = transform().position() + shake;
    return {c.x, 0, c.z};
}

float Camera::PixelsPerUnit(const Vector2& viewport) const {
    if (orthographicSize <= 0 || viewport.y <= 0) return 0;
    return viewport.y / (2 * orthographicSize);
}

Vector2 Camera::WorldToScreen(const Vector3& world, const Vector2& viewport) const {
    Vector3 eye = ViewCenter();
    float ppu = PixelsPerUnit(viewport);
    // With orthographicSize 5 and an 800 by 600 viewport the scale is 60, so a point 1 unit right
    // of the centre and 1 towards +z lands at (460, 240).
    return {viewport.x / 2 + (world.x - eye.x) * ppu, viewport.y / 2 - (world.z - eye.z) * ppu};
}

Vector3 Camera::ScreenToWorld(const Vector2& screen, const Vector2& viewport) const {
    Vector3 eye = ViewCenter();
    float ppu = PixelsPerUnit(viewport);
    if (ppu == 0) return eye;
    return {eye.x + (screen.x - viewport.x / 2) / ppu, 0, eye.z - (screen.y - viewport.y / 2) / ppu};
}

}  // namespace rw::platform
