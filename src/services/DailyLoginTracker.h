#pragma once
#include <cstdint>

#include <string_view>
#include "platform/Clock.h"

#include "platform/Routine.h"
#include "platform/Singleton.h"

namespace rw::platform {
class Analytics;
class App;
class SaveFile;
}  // namespace rw::platform

namespace rw {

class DungeonManager;
class PlayerData;
class Spawner;
class UpgradesAllDataSingleton;

// Counts the days played: a start at least 24 hours after the last counted one is a new day, written
// straight into the save file ("LastLogin", "DaysCount"), and each counted day sends one snapshot of the
// player's progress and upgrade levels. A new game that was never saved has no save file: the count then
// waits for the game's first save (on leaving, a reward, quitting), so that a file holding only the count is
// never taken for a saved game.
class DailyLoginTracker : public platform::Singleton<DailyLoginTracker> {
public:
    static constexpr std::string_view LastLoginKey = "LastLogin";
    static constexpr std::string_view LoginCountKey = "DaysCount";
    // The save is loaded by then.
    static constexpr int32_t kStartDelayFrames = 7;
    static constexpr float kSnapshotDelaySeconds = 2;

    PlayerData* playerData = nullptr;          // required
    platform::SaveFile* saveFile = nullptr;    // required
    platform::Clock* clock = nullptr;          // required
    platform::Analytics* analytics = nullptr;  // none: nothing is sent
    platform::App* app = nullptr;              // quitting
    Spawner* spawner = nullptr;
    DungeonManager* dungeonManager = nullptr;
    UpgradesAllDataSingleton* upgrades = nullptr;

    int32_t LoginCount = 0;

    // Starts the snapshot routine.
    void LogEvent();
    // The two snapshots, at once (the routine's last step).
    void SendSnapshots() const;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void SingletonDestroy() override;

private:
    platform::Routine CountDay();
    platform::Routine Snapshot();
    // True when this start is a new day; writes the two keys then.
    bool CountLogin();
    void WriteCount();

    platform::Clock::TimePoint countedAt_{};
    bool countPending_ = false;  // counted before the game was ever saved
};

}  // namespace rw
