/*
 * Visits the first three dungeons in turn and lets auto-play spend their keys. StartTest completes
 * at once when CanPlay finds nothing to do; otherwise Run opens the tab and awaits Play for A, B
 * and C before it reports completion. A dungeon left with keys over is marked by its failed flag,
 * which both CanPlay and Play check until the rest is over.
 */
#include "tools/AutoDungeon.h"

#include "dungeons/Dungeon.h"
#include "dungeons/DungeonManager.h"

namespace rw {

bool& AutoDungeon::FailedFlag(size_t index) {
    return index == 0 ? failedDungeonA : index == 1 ? failedDungeonB : failedDungeonC;
}

// A missing dungeon or manager counts as unplayable. StartTest needs one playable dungeon, so Run
// begins only with a manager set.
bool AutoDungeon::CanPlay(size_t index) const {
    const Dungeon* dungeon = dungeons[index];
    if (!dungeon || !dungeonManager) return false;
    const bool failed = index == 0 ? failedDungeonA : index == 1 ? failedDungeonB : failedDungeonC;
    const bool open = index == 0 ? !IsLocked(DungeonTab) : dungeon->unlocked;
    return dungeonManager->KeysFor(*dungeon) > 0 && open && !failed;
}

void AutoDungeon::StartTest() {
    if (!CanPlay(0) && !CanPlay(1) && !CanPlay(2)) {
        Complete();
        return;
    }
    StartCoroutine(Run());
}

void AutoDungeon::ClosePopups() {
    if (IsShown(FailedPopup)) PressIfShown(CloseFailedButton);
    if (IsShown(SuccessPopup)) PressIfShown(CloseSuccessButton);
}

void AutoDungeon::StopTest() {
    // The routines stop first, so none resumes during the cleanup. This also ends pending rests,
    // which is why ResetTest has to clear the flags itself.
    StopAllCoroutines();
    ClosePopups();
    if (dungeonManager && dungeonManager->inDungeonMode) dungeonManager->EndDungeonMode();
    ResetTest();
}

void AutoDungeon::ResetTest() { failedDungeonA = failedDungeonB = failedDungeonC = false; }

platform::Routine AutoDungeon::ClearFailedAfterRest(size_t index) {
    co_await platform::WaitForSeconds(kFailedRestSeconds);
    FailedFlag(index) = false;
}

platform::Routine AutoDungeon::Play(size_t index, platform::Button* button) {
    Dungeon* dungeon = dungeons[index];
    // The press comes last in the condition, so a missing, locked or resting dungeon is never
    // tapped.
    if (!dungeon || !dungeon->unlocked || FailedFlag(index) || !Press(button)) co_return;
    co_await platform::WaitForSeconds(0.25f);
    dungeonManager->ToggleAutoPlayDungeon(true);
    while (dungeonManager->inDungeonMode) co_await platform::WaitForSeconds(1);
    // Auto-play goes on while keys last; it stops with keys left only on a failure or at the top level.
    if (dungeonManager->KeysFor(*dungeon) > 0) {
        FailedFlag(index) = true;
        // The rest runs as a routine of its own; awaiting it here would hold up the next dungeon
        // for 200 seconds.
        StartCoroutine(ClearFailedAfterRest(index));
    }
    ClosePopups();
}

platform::Routine AutoDungeon::Run() {
    // Always shown, but not re-selected: a tap on the open tab of the menu bar closes its page.
    SelectIfDeselected(DungeonTab);
    co_await platform::WaitForSeconds(0.5f);
    co_await Play(0, DungeonAButton);
    co_await platform::WaitForSeconds(standardWaitTime);
    co_await Play(1, DungeonBButton);
    co_await Play(2, DungeonCButton);
    Complete();
}

}  // namespace rw
