#pragma once
#include <array>

#include "platform/Routine.h"
#include "tools/AutoTest.h"

namespace rw {

class Dungeon;
class DungeonManager;

// Plays the first three dungeons on auto-play while keys last; a dungeon that beat the tower rests 200 s.
class AutoDungeon : public AutoTest {
public:
    static constexpr float kFailedRestSeconds = 200;

    TabButtonS* DungeonTab = nullptr;
    platform::Button* DungeonAButton = nullptr;
    platform::Button* DungeonBButton = nullptr;
    platform::Button* DungeonCButton = nullptr;
    platform::GameObject* FailedPopup = nullptr;
    platform::Button* CloseFailedButton = nullptr;
    platform::GameObject* SuccessPopup = nullptr;
    platform::Button* CloseSuccessButton = nullptr;
    bool failedDungeonA = false;
    bool failedDungeonB = false;
    bool failedDungeonC = false;
    // Wiring beside the scene fields: the manager and its first three dungeons, A to C.
    DungeonManager* dungeonManager = nullptr;
    std::array<Dungeon*, 3> dungeons{};

    AutoDungeon() { standardWaitTime = 0.1f; }
    void StartTest() override;
    void StopTest() override;
    void ResetTest();

private:
    bool& FailedFlag(size_t index);
    bool CanPlay(size_t index) const;
    platform::Routine Run();
    platform::Routine Play(size_t index, platform::Button* button);
    platform::Routine ClearFailedAfterRest(size_t index);
    void ClosePopups();
};

}  // namespace rw
