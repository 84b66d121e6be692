#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/Singleton.h"

namespace rw {

// The live enemies of the battle field, in the order the tower's targeting leaves them (it sorts
// this list in place by distance).
class EnemiesManager : public platform::Singleton<EnemiesManager> {
public:
    std::vector<platform::GameObject*>& GetEnemies() { return enemies_; }
    void AddEnemy(platform::GameObject* enemy) { enemies_.push_back(enemy); }
    // Removes the first equal entry.
    void RemoveEnemy(platform::GameObject* enemy);

private:
    std::vector<platform::GameObject*> enemies_;
};

}  // namespace rw
