#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/DesktopNotifications.h"
#include "platform/Scene.h"
#include "platform/ScratchDir.h"
#include "platform/SimulatedClock.h"
#include "scenes/GameServices.h"

namespace rw {

struct HeadlessGameOptions {
    std::optional<std::filesystem::path> dataDir;  // none: a scratch directory that goes with the run
    uint64_t seed = 1;
    std::string configUrl{};
    std::string analyticsUrl{};
    platform::Analytics* analytics = nullptr;  // unset: the data directory's file
};

// The battle as the simulator's runs play it: in their data directory (or a scratch one), seeded, on a
// simulated clock that a resumed run starts at its save's time, with notifications kept in the run's
// file (simulated days away must never reach the desktop).
class HeadlessGame {
public:
    explicit HeadlessGame(const HeadlessGameOptions& options);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Builds the battle; false when it cannot be built.
    bool Build();

    bool resumed() const { return resumed_; }
    platform::SimulatedClock& clock() { return clock_; }
    const GameServices& services() const { return services_; }
    platform::Scene& scene() { return scene_; }

private:
    // First of the members: the data directory is in place and the random numbers seeded before anything
    // opens a file or draws a number.
    class Groundwork {
    public:
        Groundwork(const std::optional<std::filesystem::path>& dir, uint64_t seed);

    private:
        std::optional<platform::ScratchDir> scratch_;
    };

    Groundwork groundwork_;
    platform::SimulatedClock clock_;
    platform::DesktopNotifications notifications_;
    GameServices services_;
    bool resumed_ = false;
    platform::Scene scene_;  // last: it uses the services until it is gone
};

}  // namespace rw
