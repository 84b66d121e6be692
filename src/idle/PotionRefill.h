#pragma once
#include <array>
#include <chrono>

#include "platform/Component.h"

namespace rw::platform {
class Clock;
}  // namespace rw::platform

namespace rw {

class Potions;

// The daily refill of the potions' uses at local midnight. nextRefillTime is saved ("PotionRefill"); a game
// without it refills at once.
class PotionRefill : public platform::Component {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint nextRefillTime{};
    std::array<Potions*, 3> potions{};  // attack, health, speed
    platform::Clock* clock = nullptr;   // required

    // Refills when the moment has come, and moves a refill time that lies more than a day ahead (a clock
    // that was set forward and back) to the next midnight.
    void CheckRefill();

protected:
    void Update() override { CheckRefill(); }
};

}  // namespace rw
