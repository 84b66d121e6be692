/*
 * Overrides the camera's render scale and filtering while enabled: the camera's own values are
 * stored first, the override is written again every frame, and disabling restores them.
 */
#include "settings/KCameraResolutionScaler.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace rw {

void KCameraResolutionScaler::OnEnable() {
    if (!camera) camera = gameObject()->GetComponent<platform::Camera>();
    if (!camera) return;
    // Must be read before Apply, or the reduced scale would be stored as the original.
    originalScale_ = camera->renderScale;
    originalBilinear_ = camera->bilinear;
    applied_ = true;
    Apply();
}

// Every frame, so that a new renderScale shows from the next frame drawn.
void KCameraResolutionScaler::LateUpdate() { Apply(); }

void KCameraResolutionScaler::Apply() {
    if (!camera || !applied_) return;
    camera->renderScale = std::clamp(renderScale, 0.1f, 1.0f);
    camera->bilinear = filterMode == FilterMode::Bilinear;
}

void KCameraResolutionScaler::OnDisable() {
    // Without applied_, a disable with nothing stored would write the default originals into the
    // camera.
    if (!camera || !applied_) return;
    camera->renderScale = originalScale_;
    camera->bilinear = originalBilinear_;
    applied_ = false;
}

}  // namespace rw
