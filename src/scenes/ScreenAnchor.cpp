/*
 * Projects the target into the canvas' reference resolution in each late update, after Awake has
 * found the rectangle.
 */
#include "scenes/ScreenAnchor.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace rw {

void ScreenAnchor::Awake() { rect_ = GetComponent<platform::RectTransform>(); }

void ScreenAnchor::LateUpdate() {
    if (!rect_ || !target || !camera) return;
    const platform::Vector2 at =
        camera->WorldToScreen(target->position() + worldOffset, platform::Canvas::defaultReferenceResolution);
    // Added after projection, so this offset keeps its length in canvas pixels whatever the zoom.
    rect_->anchoredPosition = at + screenOffset;
}

}  // namespace rw
