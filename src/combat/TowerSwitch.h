#pragma once
#include <cstdint>
#include <vector>

#include "platform/Singleton.h"
#include "platform/Vector3.h"

namespace rw::platform {
class Image;
class Transform;
}  // namespace rw::platform

namespace rw {

// The tower's look and radius by level: the number of companion slots unlocked, 0 .. 5. Every list is
// indexed by the level; an entry missing from a list leaves that part as it is.
class TowerSwitch : public platform::Singleton<TowerSwitch> {
public:
    std::vector<platform::GameObject*> towers;
    std::vector<platform::GameObject*> colliders;
    std::vector<platform::Vector3> playerPositions;
    std::vector<float> stoppingDistances;  // tower radius per level
    std::vector<platform::Vector3> slotPositions;
    std::vector<platform::GameObject*> extensions;
    std::vector<std::vector<bool>> extensionsActivityStatus;  // per level, one flag per extension
    float stoppingDistance = 0;                               // the current tower radius
    platform::Transform* player = nullptr;
    platform::Transform* slotTransform = nullptr;
    platform::Image* towerImage1 = nullptr;
    platform::Image* towerImage2 = nullptr;
    platform::GameObject* towerLines1 = nullptr;
    platform::GameObject* towerLines2 = nullptr;
    bool allUnlocked = false;
    bool unlockAllDebug = false;

    void UpdateScene(int32_t level);

private:
    void ShowLevel(size_t level);
    void ShowMenuPicture(int32_t level);
};

}  // namespace rw
