#pragma once
#include <string>

#include "platform/Component.h"
#include "rewards/ImageAssetsSO.h"

namespace rw::platform {
class Image;
class Text;
}  // namespace rw::platform

namespace rw {

// One reward cell of the world reward pop-ups: an amount and the icon of its type.
class RewardDataHolder : public platform::Component {
public:
    platform::Text* RewardText = nullptr;
    platform::Image* RewardImage = nullptr;
    ImageAssetsSO ImageAssets;
    std::string rewardType;
    double rewardValue = 0;

    // Types "Gems", "Rubies", "KeyA", "KeyB", "KeyC" and "Dice" pick their icon; any other leaves the image.
    void SetReward(double value, const std::string& type);
};

}  // namespace rw
