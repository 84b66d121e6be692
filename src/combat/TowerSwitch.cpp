/*
 * Matches the scene and the menu picture to a tower level. UpdateScene passes the level to
 * ShowLevel for the models, colliders and positions, then to ShowMenuPicture, and finally has the
 * attack range updated. Lists shorter than the level are tolerated.
 */
#include "combat/TowerSwitch.h"

#include "combat/UpgradeAnimations.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"

namespace rw {
namespace {
// Hides everything first, so an index past the end leaves all objects hidden.
void ShowOnly(const std::vector<platform::GameObject*>& objects, size_t index) {
    for (platform::GameObject* object : objects) {
        if (object) object->SetActive(false);
    }
    if (index < objects.size() && objects[index]) objects[index]->SetActive(true);
}

void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(platform::Image* image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}
}  // namespace

void TowerSwitch::UpdateScene(int32_t level) {
    if (allUnlocked) return;
    // A negative level would become a huge index in the cast, so the scene stays as it is; the
    // menu picture treats it like level 0.
    if (level >= 0) ShowLevel(static_cast<size_t>(level));
    ShowMenuPicture(level);
    if (UpgradeAnimations::Instance) UpgradeAnimations::Instance->UpdateAttackRange(false);
    // Set last, so the first call still takes effect and later ones return early.
    if (unlockAllDebug) allUnlocked = true;
}

void TowerSwitch::ShowLevel(size_t level) {
    ShowOnly(towers, level);
    if (level < extensionsActivityStatus.size()) {
        const std::vector<bool>& flags = extensionsActivityStatus[level];
        for (size_t i = 0; i < extensions.size() && i < flags.size(); ++i) SetShown(extensions[i], flags[i]);
    }
    ShowOnly(colliders, level);
    if (player && level < playerPositions.size()) player->SetPosition(playerPositions[level]);
    if (level < stoppingDistances.size()) stoppingDistance = stoppingDistances[level];
    if (slotTransform && level < slotPositions.size()) slotTransform->SetPosition(slotPositions[level]);
}

// Each branch sets all four images, so levels may change in either direction. Level 3 shows
// picture 1 with its lines; level 4 shows picture 2 with both sets.
void TowerSwitch::ShowMenuPicture(int32_t level) {
    if (level <= 0) {
        SetShown(towerImage1, true);
        if (towerImage1) towerImage1->color = {0.16f, 0.16f, 0.16f, 0.3f};
        SetShown(towerImage2, false);
        SetShown(towerLines1, false);
        SetShown(towerLines2, false);
    } else if (level <= 3) {
        SetShown(towerImage1, true);
        if (towerImage1) towerImage1->color = {1, 1, 1, 0.7f};
        SetShown(towerLines1, true);
        SetShown(towerImage2, false);
        SetShown(towerLines2, false);
    } else {
        SetShown(towerImage1, false);
        SetShown(towerImage2, true);
        SetShown(towerLines1, true);
        SetShown(towerLines2, true);
    }
}

}  // namespace rw
