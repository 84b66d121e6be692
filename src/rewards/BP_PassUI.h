#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "rewards/ImageAssetsSO.h"

namespace rw {

namespace platform {
class Text;
}

class BP_RewardManager;
class BP_RewardUI;
struct BP_RewardEntry;
class PlayerData;

// One world's row of the chapter pass screen: its number, the free and the pass rewards, and for each
// row its claimed mark or its claim control, offered only once the world is reached.
class BP_PassUI : public platform::Component {
public:
    platform::Text* passIndexText = nullptr;
    platform::Text* passIndexText2 = nullptr;
    platform::GameObject* freeRewardsContainer = nullptr;
    platform::GameObject* passRewardsContainer = nullptr;
    std::vector<BP_RewardUI*> freeRewards;  // the row's reward objects, filled in order
    std::vector<BP_RewardUI*> passRewards;
    platform::GameObject* claimedObjectFreeRewards = nullptr;
    platform::GameObject* claimableObjectFreeRewards = nullptr;
    platform::GameObject* claimedObjectPassRewards = nullptr;
    platform::GameObject* claimableObjectPassRewards = nullptr;
    platform::GameObject* lockObject = nullptr;  // kept hidden
    platform::GameObject* darkOverlay = nullptr;
    platform::GameObject* inactiveParent = nullptr;
    platform::GameObject* activeParent = nullptr;
    // Everything drawn; hidden while the row is out of view, the row itself keeps its place in the list.
    platform::GameObject* rowBody = nullptr;
    BP_RewardManager* _rewardManager = nullptr;
    PlayerData* playerData = nullptr;
    const ImageAssetsSO* icons = nullptr;
    int32_t rewardIndex = 0;  // the row's world
    int32_t currentBattlePass = 1;

    void Setup(const BP_RewardEntry& entry, const std::vector<std::string>& rewardTypes, BP_RewardManager& manager,
               int32_t pass);
    void RefreshUI();
    void UpdateClaimedStatus();
    void ClaimRewards(bool isPass);

private:
    void Fill(const std::vector<int32_t>& amounts, const std::vector<std::string>& kinds,
              std::vector<BP_RewardUI*>& slots) const;
};

}  // namespace rw
