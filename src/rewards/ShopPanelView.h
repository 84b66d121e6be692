#pragma once

namespace rw::platform {
class GameObject;
class Localization;
}  // namespace rw::platform

namespace rw {

class ButtonTimer;
class CPSTimeBoost;
class IdleEconomyAssets;
class PlayerData;
class RewardedAdsButton;
class ShopProduct;
class TimeJump;

struct ShopPageLinks {
    platform::GameObject* page = nullptr;  // the Shop page's content area
    platform::Localization* localization = nullptr;
    PlayerData* playerData = nullptr;
    IdleEconomyAssets* assets = nullptr;
    CPSTimeBoost* timeBoost = nullptr;
    TimeJump* timeJump = nullptr;
};

struct ShopPageView {
    ShopProduct* freeGift = nullptr;
    RewardedAdsButton* bonusGift = nullptr;
    ButtonTimer* bonusGiftTimer = nullptr;
};

// The Shop page: the free gem gift with its cooldown, the reward-button gift, the time boost and the time jump.
ShopPageView BuildShopPage(const ShopPageLinks& links);

}  // namespace rw
