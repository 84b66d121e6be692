#pragma once
#include <cstdint>

#include "platform/Clock.h"
#include "platform/Component.h"

namespace rw {

namespace platform {
class Text;
}

class PlayerData;

// Tops every dungeon key count up to the daily amount at local midnight, also for the days the game was
// closed, and shows the time to the next refill.
class KeyRefill : public platform::Component {
public:
    using TimePoint = platform::Clock::TimePoint;
    static constexpr std::string_view kRefillAmountKey = "dungeonKeyRefillAmount";
    static constexpr float kInitializeDelay = 0.25f;

    platform::Text* refillCountdownText = nullptr;
    platform::Text* refillNumber = nullptr;
    int32_t keyRefillAmount = 3;
    TimePoint nextRefillTime{};
    bool isNewGame = false;
    PlayerData* playerData = nullptr;
    const platform::Clock* clock = nullptr;  // required

    void Initialize();
    // Refills when the next refill time has come, then shows the countdown.
    void UpdateUI();
    void FetchRemoteConfigurations();

protected:
    void Start() override;

private:
    platform::Routine InitializeAfterDelay();
};

}  // namespace rw
