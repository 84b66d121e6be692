/*
 * Joins one shop tile to one of two boosts, chosen by boostType. A click first checks the gems
 * against the cost; the CPS boost is then paid for and started at once, while the time jump only
 * opens its panel and charges there.
 */
#pragma once
#include "idle/BoostData.h"
#include "platform/Component.h"

namespace rw::platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace rw::platform

namespace rw {

class CPSTimeBoost;
class PlayerData;
class TimeJump;

// A boost's shop tile: its name, description and price, and the purchase.
class SetUIFromBoostData : public platform::Component {
public:
    enum class boostDataType : int32_t { CPSTimeBoost = 0, TimeJump = 1 };

    boostDataType boostType = boostDataType::CPSTimeBoost;
    BoostData boostData;
    PlayerData* playerData = nullptr;  // required
    // Start stores this tile in its boostUIHolder when boostType matches.
    CPSTimeBoost* CPSTimeBoostScript = nullptr;
    TimeJump* TimeJumpScript = nullptr;
    platform::Text* boostCost = nullptr;
    platform::Button* boostButton = nullptr;
    platform::GameObject* isActiveIndication = nullptr;
    platform::Image* boostImage = nullptr;

    void OnBoostButtonClicked();

protected:
    void Start() override;
};

}  // namespace rw
