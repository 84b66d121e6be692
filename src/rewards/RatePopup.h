#pragma once
#include <cstdint>
#include <vector>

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
    // Pop-ups the prompt never opens over (a world reward waiting for its claim, the death panel …):
    // it waits until none of them is shown.
    std::vector<platform::GameObject*> waitFor;

    // Shows the prompt once no pop-up of waitFor is open.
    void ShowRatePopup();
    // Opens the app's store page, "market://details?id=" + its package identifier.
    void OnRateButtonPressed();

protected:
    void Start() override;

private:
    bool OtherPopupOpen() const;
    platform::Routine ShowWhenFree();

    RoutineId waiting_ = 0;
};

}  // namespace rw
