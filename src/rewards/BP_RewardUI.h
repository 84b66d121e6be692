#pragma once
#include <string_view>

#include "platform/Component.h"

namespace rw {

namespace platform {
class Image;
class Text;
}  // namespace platform

struct ImageAssetsSO;

// One reward of a chapter pass row: the kind's icon and the amount.
class BP_RewardUI : public platform::Component {
public:
    platform::Image* icon = nullptr;
    platform::Text* amountText = nullptr;

    // Kinds without an icon in the set show the amount alone.
    void Setup(std::string_view kind, int32_t amount, const ImageAssetsSO& icons);
};

}  // namespace rw
