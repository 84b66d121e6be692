#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/CallbackList.h"
#include "platform/Singleton.h"
#include "save/SaveDateTime.h"
#include "save/SaveSection.h"

namespace rw {

namespace platform {
class App;
class Prefs;
class SaveFile;
}  // namespace platform

class AwayTimeLink;
class ButtonTimer;
class PlayerData;
class SetStartValues;
class Spawner;
class UpgradesAllDataSingleton;
class UpgradesData;

// Decides at start whether to load the save file or to begin a new game, loads every subsystem's
// state in a fixed order, and writes all of it back in one pass when the game is left or a valuable
// reward was granted. Each subsystem's keys live in its SaveSection; the component itself writes
// "oldTime" and fills the player-record and upgrade slots.
//
// Wire every field, and fill the other slots with SetSection, before the object becomes active: the
// load runs when the component wakes.
class SaveAndLoad : public platform::Singleton<SaveAndLoad> {
public:
    using TimePoint = SaveDateTime::TimePoint;

    // The save file's name in the data directory; every program and tool uses this one file.
    static constexpr std::string_view kSaveFileName = "SaveFile.json";
    static constexpr std::string_view kOldTimeKey = "oldTime";
    static constexpr std::string_view kLoadGamePref = "LoadGame";
    static constexpr std::chrono::seconds kSaveCheckInterval{15};
    static constexpr std::chrono::seconds kSaveCheckLongerInterval{60};
    static constexpr int32_t kSaveDelaySeconds = 2;

    // Development switch: false begins a new game even when a save exists.
    bool loadGame = true;
    PlayerData* playerData = nullptr;  // required
    SetStartValues* startValues = nullptr;
    Spawner* spawner = nullptr;
    // In UpgradesData::UpgradeType order, which fixes the "upgradesData" keys.
    std::vector<UpgradesData*> upgrades;
    UpgradesAllDataSingleton* upgradesAllDataSingleton = nullptr;
    // Their order fixes the "buttonTimer" keys.
    std::vector<ButtonTimer*> buttonTimers;
    AwayTimeLink* idleTime = nullptr;
    platform::SaveFile* saveFile = nullptr;  // required; the one object on SaveFilePath() that every writer shares
    platform::Prefs* prefs = nullptr;        // holds "LoadGame"
    platform::App* app = nullptr;            // losing focus saves; so does quitting
    std::function<TimePoint()> clock = [] { return std::chrono::system_clock::now(); };

    // Only the guarded saves wait for these two.
    bool canSave = false;
    TimePoint lastSaveTime = TimePoint::min();

    static std::filesystem::path SaveFilePath();

    // Gives a subsystem's keys their place in every load, save and new game. The player-record, upgrade
    // and button-timer slots are the component's own.
    void SetSection(SaveSection::Slot slot, std::unique_ptr<SaveSection> section);

    void LoadGame();
    void NewGame();
    void SaveGame();
    // Save at most once per 15 (or 60) seconds, and not in the first seconds after start.
    void SaveGameWithCheck();
    void SaveGameWithCheckLonger();
    void DeleteSaveData();
    // Switches for a later start.
    void NewGameSetData();
    void LoadGameSetData();

    // The programs' quit path (window closed, SIGTERM, SIGINT): saves as leaving the game does, once per
    // quit. Runs by itself when the scene is torn down after App::Quit(). False when that save could not be
    // written (true when there is no game to save).
    static bool SaveOnQuit();

protected:
    void SingletonAwake() override;
    void Start() override;
    void OnDisable() override;
    void SingletonDestroy() override;

private:
    platform::Routine EnableSaveAfterDelay(int32_t seconds);
    platform::Routine IdleTimeEventAfterAFrame();
    bool WriteSave();
    void SaveGameIfOlderThan(std::chrono::seconds interval);
    bool SaveForQuit();
    void Trace(std::string_view line) const;

    std::array<std::unique_ptr<SaveSection>, SaveSection::kSlotCount> sections_;
    platform::CallbackList<bool>::Token focusToken_ = 0;
    bool savedForQuit_ = false;
    bool quitSaveWritten_ = false;
};

}  // namespace rw
