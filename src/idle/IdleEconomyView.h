#pragma once
#include <array>
#include <vector>

namespace rw::platform {
class App;
class Camera;
class Clock;
class GameObject;
class Localization;
class Scene;
class Text;
}  // namespace rw::platform

namespace rw {

class ApplicationFocusCheck;
class BackButtonManager;
class BoostManager;
class ButtonTimer;
class CPSTimeBoost;
class GeneratorUpgradeManager;
class IdleEconomyAssets;
class IdleRewards;
class PlayerData;
class PotionRefill;
class Potions;
class RewardedAdsButton;
class SetGeneratorsStart;
class ShopProduct;
class TimeJump;
class UpgradesAllDataSingleton;

// What the idle economy needs from the battle it joins.
struct IdleEconomyLinks {
    platform::Scene* scene = nullptr;
    platform::GameObject* canvas = nullptr;    // the battle canvas (world-anchored widgets)
    platform::GameObject* screen = nullptr;    // its safe area (the heads-up display)
    platform::GameObject* shopPage = nullptr;  // the Shop page's content area
    platform::Camera* camera = nullptr;
    platform::Localization* localization = nullptr;
    platform::App* app = nullptr;
    platform::Clock* clock = nullptr;
    PlayerData* playerData = nullptr;
    UpgradesAllDataSingleton* stats = nullptr;
    IdleEconomyAssets* assets = nullptr;
    BackButtonManager* backButton = nullptr;  // closes the pop-ups
};

// The idle economy's objects, for the save file and the features that call into it.
struct IdleEconomyView {
    ApplicationFocusCheck* away = nullptr;
    IdleRewards* idleRewards = nullptr;
    SetGeneratorsStart* generators = nullptr;
    GeneratorUpgradeManager* generatorPanel = nullptr;
    std::array<Potions*, 3> potions{};  // attack, health, speed: the order of the "potion" keys
    PotionRefill* potionRefill = nullptr;
    BoostManager* boostManager = nullptr;
    CPSTimeBoost* timeBoost = nullptr;
    TimeJump* timeJump = nullptr;
    ShopProduct* freeGift = nullptr;
    // In the order of the "buttonTimer" keys; features with cooldowns of their own append theirs.
    std::vector<ButtonTimer*> buttonTimers;
    std::vector<RewardedAdsButton*> rewardButtons;
    platform::Text* coinsPerSecond = nullptr;
};

// Builds the generators in the arena with their panel, the heads-up display's coins per second, the potion
// buttons, the away panel, the gem pickup, the time-jump panel and the Shop page. Call it before the save
// component is built, which loads into these objects.
IdleEconomyView BuildIdleEconomy(const IdleEconomyLinks& links);

}  // namespace rw
