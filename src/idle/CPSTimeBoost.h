#pragma once
#include "idle/BoostData.h"
#include "platform/Component.h"

namespace rw::platform {
class GameObject;
class Text;
}  // namespace rw::platform

namespace rw {

class BoostManager;
class PlayerData;
class SetUIFromBoostData;

// The time boost: raises the generators' production multiplier by its value while remainingTime (play
// seconds) lasts, then takes the value back off. remainingTime is saved, so a boost outlives a restart.
class CPSTimeBoost : public platform::Component {
public:
    BoostData boostData;
    PlayerData* playerData = nullptr;  // required
    BoostManager* boostManager = nullptr;
    SetUIFromBoostData* boostUIHolder = nullptr;        // its shop tile
    platform::GameObject* boostUIIndication = nullptr;  // the running-boost badge
    platform::Text* badgeText = nullptr;
    float remainingTime = 0;
    bool boostActive = false;

    void ActivateBoost();
    // After a load with time left: the multiplier is in the saved player record already.
    void ActivateBoostFromLoad();
    void EndBoost();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowActive(bool active);
};

}  // namespace rw
