/*
 * Checks the tower in each late update and, while it is set and alive, switches off whichever of
 * the three objects are still active.
 */
#include "scenes/DeathScreenView.h"

#include "combat/HealthManager.h"
#include "platform/GameObject.h"

namespace rw {
namespace {
void Hide(platform::GameObject* object) {
    if (object && object->activeSelf()) object->SetActive(false);
}
}  // namespace

void DeathScreenView::LateUpdate() {
    if (!tower || tower->isDead) return;
    Hide(panel);
    Hide(flash);
    Hide(tower->switchStageButton);
}

}  // namespace rw
