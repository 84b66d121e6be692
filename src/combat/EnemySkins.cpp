/*
 * Activates the skin and weapon picked by the running chapter on each enable and deactivates the
 * others.
 */
#include "combat/EnemySkins.h"

#include "core/PlayerData.h"
#include "platform/GameObject.h"

namespace rw {
namespace {
void ShowOnly(const std::vector<platform::GameObject*>& objects, size_t index) {
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]) objects[i]->SetActive(i == index);
    }
}
}  // namespace

void EnemySkins::OnEnable() {
    if (skins.empty() || !playerData) return;
    // Chapter 7 with three skins gives 7 % 3 = 1, the second entry.
    const size_t index = static_cast<size_t>(playerData->CurrentChapterTotal) % skins.size();
    ShowOnly(skins, index);
    ShowOnly(weapons, index);
}

}  // namespace rw
