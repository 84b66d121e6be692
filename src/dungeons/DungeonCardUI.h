#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "rewards/ImageAssetsSO.h"

namespace rw {

namespace platform {
class Button;
class Image;
class Localization;
class Text;
}  // namespace platform

class Dungeon;
class PlayerData;

// One dungeon's card on the dungeon screen: name, reward at the current level, level, badges and the start
// button, which is offered only while the player holds a key of the dungeon's kind.
class DungeonCardUI : public platform::Component {
public:
    Dungeon* dungeon = nullptr;
    platform::Text* dungeonName = nullptr;
    platform::Text* rewardText = nullptr;
    platform::Text* dungeonLevel = nullptr;
    platform::Image* rewardIcon = nullptr;
    ImageAssetsSO imageAsset;
    platform::GameObject* newDungeonIndicatorA = nullptr;
    platform::GameObject* newDungeonIndicatorB = nullptr;
    platform::GameObject* maxLVLIndication = nullptr;
    platform::Button* startDungeonButton = nullptr;
    platform::Text* keyCountText = nullptr;  // the keys of the dungeon's kind, beside the start button

    PlayerData* playerData = nullptr;
    platform::Localization* localization = nullptr;

    // The argument is ignored; it lets the card listen to DungeonCleared.
    void UpdateUI(int32_t id);
    bool IsMaxDungeonLevel() const;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    int32_t shownKeys_ = -1;
    bool shownRunning_ = false;
};

}  // namespace rw
