#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Component.h"
#include "rewards/ImageAssetsSO.h"

namespace rw {

namespace platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

class Dungeon;
class PlayerData;

// The key trade panel: sells one key of the selected kind for a share of what its dungeon pays at its
// current level, through the reward display.
class KeyTrader : public platform::Component {
public:
    enum class KeyType : int32_t { KeyA = 0, KeyB = 1, KeyC = 2, KeyD = 3 };
    static constexpr std::string_view kEnabledKey = "dungeonKeyTraderEnabled";
    static constexpr std::string_view kRewardFactorKey = "dungeonKeyTraderRewardFactor";
    static constexpr float kDefaultRewardFactor = 0.5f;
    static constexpr float kFadeSeconds = 0.25f;

    KeyType selectedKey = KeyType::KeyA;
    PlayerData* playerData = nullptr;
    ImageAssetsSO imageAssets;
    platform::Text* keyAmountText = nullptr;
    platform::Text* rewardAmountText = nullptr;
    platform::Image* keyIcon = nullptr;
    platform::Image* rewardIcon = nullptr;
    platform::GameObject* lockedPanel = nullptr;
    platform::Button* sellButton = nullptr;
    platform::Button* nextKeyButton = nullptr;
    platform::Button* previousKeyButton = nullptr;
    platform::Button* featureButton = nullptr;
    platform::CanvasGroup* keyInfoCanvasGroupA = nullptr;
    platform::CanvasGroup* keyInfoCanvasGroupB = nullptr;
    Dungeon* dungeonA = nullptr;
    Dungeon* dungeonB = nullptr;
    Dungeon* dungeonC = nullptr;
    Dungeon* dungeonD = nullptr;
    double rewardAmount = 0;
    bool featureEnabled = true;
    float rewardFactor = kDefaultRewardFactor;

    void OpenMenu();
    void SellKey();
    void NextKey();
    void PreviousKey();
    // The argument is ignored; it lets the panel listen to DungeonCleared.
    void UpdateUI(int32_t id);
    int32_t GetSelectedKeyAmount() const;
    void DecreaseKeyAmount();
    void DungeonFailed();
    void FetchRemoteConfig();

    // What one key of `key` sells for when its dungeon pays `dungeonReward`: coins as they come, the other
    // currencies in whole units, halves to the even neighbour.
    static double SaleAmount(KeyType key, double dungeonReward, float factor);

protected:
    void Start() override;

private:
    Dungeon* DungeonOf(KeyType key) const;
    int32_t* KeyCount(KeyType key) const;
};

}  // namespace rw
