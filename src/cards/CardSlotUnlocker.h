#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace rw {

namespace platform {
class GameObject;
}

class CardSlot_SO;
class PlayerData;
class TowerSwitch;

// Opens skill and companion slots as the player reaches their world and chapter: when the game starts
// and at every chapter advance. Nothing relocks a slot; a slot opening after start-up announces the card
// change, and the tower shows one stage per open companion slot. Remote unlock points count as soon as
// they land (the slot handler applies them two frames after the configuration is ready).
class CardSlotUnlocker : public platform::Component {
public:
    std::vector<CardSlot_SO*> skillSlots;
    std::vector<CardSlot_SO*> companionSlots;
    PlayerData* playerData = nullptr;    // required
    TowerSwitch* towerSwitch = nullptr;  // optional
    // A badge shown when a skill slot opens during play (not for slots a start finds open); optional.
    platform::GameObject* UnlockedIndication = nullptr;

    // True when some slot opened.
    bool UnlockReachedSlots() { return UnlockReachedSlots(nullptr); }

protected:
    void Start() override;
    void OnDisable() override;

private:
    // `skillOpened`, when given, tells whether a skill slot was among them.
    bool UnlockReachedSlots(bool* skillOpened);
    platform::Routine AfterRemoteUnlockPoints();
    void UnlockAndAnnounce();
};

}  // namespace rw
