#pragma once
#include <vector>

#include "platform/Component.h"

namespace rw {

class PlayerData;

// Picks an enemy's look by the running chapter: skin and weapon T mod n of n, all others hidden.
class EnemySkins : public platform::Component {
public:
    std::vector<platform::GameObject*> skins;
    std::vector<platform::GameObject*> weapons;  // parallel to skins
    PlayerData* playerData = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace rw
