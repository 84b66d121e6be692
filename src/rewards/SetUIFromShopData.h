#pragma once
#include "platform/Component.h"
#include "rewards/ShopData.h"

namespace rw::platform {
class Button;
class Image;
class Text;
}  // namespace rw::platform

namespace rw {

class PlayerData;
class ShopProduct;

// One shop tile: fills its texts from the offer and pays the offer when pressed.
class SetUIFromShopData : public platform::Component {
public:
    ShopData productData;
    PlayerData* playerData = nullptr;  // required
    ShopProduct* shopProductScript = nullptr;
    platform::Text* productName = nullptr;
    platform::Text* description = nullptr;
    platform::Text* cost = nullptr;
    platform::Text* value = nullptr;
    platform::Text* countdown = nullptr;
    platform::Button* button = nullptr;
    platform::GameObject* isActiveIndication = nullptr;  // shown while the cooldown runs
    platform::GameObject* freeIndication = nullptr;      // shown while the gift is free to take
    platform::Image* image = nullptr;

    void OnButtonClicked();

protected:
    void Start() override;
};

}  // namespace rw
