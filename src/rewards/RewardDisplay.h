#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "combat/ObjectPooler.h"
#include "platform/Singleton.h"
#include "rewards/ImageAssetsSO.h"

namespace rw::platform {
class Image;
class Text;
}  // namespace rw::platform

namespace rw {

class AnimateFX;

// One badge of the reward row: an icon and "+amount", popping in.
class RewardDisplayHolder : public platform::Component {
public:
    platform::Image* icon = nullptr;
    platform::Text* amountText = nullptr;
    AnimateFX* animateFX = nullptr;
};

// Pops up a row of reward badges, one per currency of a bundle, one after the other. Badges come from
// a pool that is reused in turn and grows only when one row needs more badges than it holds.
class RewardDisplay : public platform::Singleton<RewardDisplay> {
public:
    // Kind → amount, shown in this order.
    using RewardMap = std::vector<std::pair<std::string, double>>;
    static constexpr float kBadgeInterval = 0.05f;

    Prefab badgeTemplate;  // builds one inactive badge with a RewardDisplayHolder on its root
    platform::GameObject* rewardContainer = nullptr;
    ImageAssetsSO imageAssets;
    int32_t poolSize = 10;
    std::deque<RewardDisplayHolder*> rewardPool;

    // With coins > 0, "Coin" → coins is added at the end first.
    void DisplayRewards(RewardMap rewards, double coins);
    void DisplayRewards(double premiumCurrency, double rubies, double dice, int32_t keyA, int32_t keyB, int32_t keyC,
                        int32_t keyD, double coins);
    void DisplaySingleReward(const std::string& kind, double amount, double coins);
    void ResetRewardDisplay();

protected:
    void Start() override;

private:
    platform::Routine ShowRewards(RewardMap rewards);
    void ShowBadge(RewardDisplayHolder& badge, const std::string& kind, double amount) const;
    RewardDisplayHolder* NextBadge();
    RewardDisplayHolder* CreateBadge();

    RoutineId displayRoutine_ = 0;
};

}  // namespace rw
