/*
 * Opens slots whose world and chapter the player has reached. Start does one silent pass, then
 * chapter advances, world advances and new remote configuration each run UnlockAndAnnounce, which
 * raises the data change only when a slot really opened. Every pass also tells the tower how far
 * the companion row is open.
 */
#include "cards/CardSlotUnlocker.h"

#include "cards/CardSlot_SO.h"
#include "combat/TowerSwitch.h"
#include "core/GameEvents.h"
#include "core/GameEventsAbz.h"
#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "services/ConfigManager.h"

namespace rw {

void CardSlotUnlocker::Start() {
    UnlockReachedSlots();
    GameEvents::NextChapter.Add(this, [this] { UnlockAndAnnounce(); });
    GameEvents::NextWorld.Add(this, [this] { UnlockAndAnnounce(); });
    if (ConfigManager::Instance) {
        ConfigManager::Instance->OnConfigReady.Add(this, [this] { StartCoroutine(AfterRemoteUnlockPoints()); });
    }
}

void CardSlotUnlocker::OnDisable() {
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.RemoveAll(this);
}

platform::Routine CardSlotUnlocker::AfterRemoteUnlockPoints() {
    // One frame more than CardSlotConfigHandler waits, so the remote unlock points are already
    // written when the slots are tested.
    co_await platform::WaitFrames(3);
    UnlockAndAnnounce();
}

void CardSlotUnlocker::UnlockAndAnnounce() {
    bool skillOpened = false;
    // Slots that were already open do not count, so repeated calls stay quiet.
    if (!UnlockReachedSlots(&skillOpened)) return;
    if (skillOpened && UnlockedIndication) UnlockedIndication->SetActive(true);
    GameEventsAbz::OnPlayerDataChanged.Raise();
}

bool CardSlotUnlocker::UnlockReachedSlots(bool* skillOpened) {
    if (!playerData) return false;
    bool opened = false;
    int32_t lastCompanion = 0;
    for (std::vector<CardSlot_SO*>* slots : {&skillSlots, &companionSlots}) {
        for (size_t i = 0; i < slots->size(); ++i) {
            CardSlot_SO& slot = *(*slots)[i];
            if (!slot.IsUnlocked && slot.IsReachedBy(playerData->ReachedWorld, playerData->ReachedChapter)) {
                slot.IsUnlocked = true;
                opened = true;
                if (skillOpened && slots == &skillSlots) *skillOpened = true;
            }
            // Keeps the position of the last open slot, not a tally: with the first and third
            // open, the result is 3.
            if (slots == &companionSlots && slot.IsUnlocked) lastCompanion = static_cast<int32_t>(i) + 1;
        }
    }
    // Runs even when nothing opened, so slots already open at start reach the tower too.
    if (towerSwitch) towerSwitch->UpdateScene(lastCompanion);
    return opened;
}

}  // namespace rw
