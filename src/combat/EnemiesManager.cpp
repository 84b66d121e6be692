/*
 * Takes an enemy off the live list and keeps the order of the rest; an absent one is ignored.
 */
#include "combat/EnemiesManager.h"

#include <algorithm>

namespace rw {

void EnemiesManager::RemoveEnemy(platform::GameObject* enemy) {
    const auto it = std::find(enemies_.begin(), enemies_.end(), enemy);
    if (it != enemies_.end()) enemies_.erase(it);
}

}  // namespace rw
