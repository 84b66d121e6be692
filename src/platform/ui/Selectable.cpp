/*
 * Turns pointer events and the interactable state into a tint on the target graphic, reapplied by
 * every handler here and again in LateUpdate, which picks up changes that come without an event.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace rw::platform {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(*gameObject()); }

void Selectable::ApplyTint() {
    if (!targetGraphic) return;
    if (!IsInteractable()) {
        targetGraphic->tint = colors.disabledColor;
    } else {
        targetGraphic->tint = IsPressed() ? colors.pressedColor : colors.normalColor;
    }
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pointerDown_ = true;
    // Set here as well, so a press shows without a prior enter event.
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    // Both flags are cleared so that a control disabled while held does not come back pressed.
    pointerDown_ = false;
    pointerInside_ = false;
    ApplyTint();
}

}  // namespace rw::platform
