#pragma once
#include <cstdint>

#include "platform/Component.h"

namespace rw::platform {
class App;
}

namespace rw {

class PlayerData;

// Asks the player to rate the game in the store, a little after they have entered world 2.
class RatePopup : public platform::Component {
public:
    static constexpr float kShowDelay = 5;
    static constexpr int32_t kPromptWorld = 2;

    platform::GameObject* ratePopup = nullptr;
    PlayerData* playerData = nullptr;
    platform::App* app = nullptr;

    void ShowRatePopup();
    // Opens the app's store page, "market://details?id=" + its package identifier.
    void OnRateButtonPressed();

protected:
    void Start() override;
};

}  // namespace rw
