#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace rw {

namespace platform {
class Button;
class GameObject;
class ScrollRect;
}  // namespace platform

class BP_RewardUIManager;
class PlayerData;

// The pass tabs over the chapter pass screen. Opening the screen shows the pass of the reached world; a
// pass's tab opens once the world before its first is reached.
class BattlePassSwitcher : public platform::Component {
public:
    BP_RewardUIManager* rewardUIManager = nullptr;
    PlayerData* playerData = nullptr;
    std::vector<platform::Button*> battlePassButtons;
    std::vector<platform::GameObject*> buttonImages;  // the highlight of each tab
    std::vector<platform::GameObject*> locked;        // the lock cover of each tab
    platform::ScrollRect* scrollRect = nullptr;       // the tab strip
    int32_t activeBattlePass = 1;

    void OpenMenu();
    void SwitchBattlePass(int32_t pass);

private:
    void UpdateTabs();
};

}  // namespace rw
