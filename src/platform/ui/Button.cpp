/*
 * Turns pointer callbacks into button events. holding_ is set by an accepted press and cleared
 * before onPointerUp is raised, so a hold ends once, whether release or disabling comes first.
 */
#include "platform/ui/Button.h"

namespace rw::platform {

void Button::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    holding_ = true;
    onPointerDown.Raise();
}

void Button::OnPointerUp(const PointerEventData& e) {
    Selectable::OnPointerUp(e);
    ReleaseHold();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Raise();
}

void Button::OnDisable() {
    Selectable::OnDisable();
    ReleaseHold();
}

void Button::ReleaseHold() {
    if (!holding_) return;
    holding_ = false;
    onPointerUp.Raise();
}

}  // namespace rw::platform
