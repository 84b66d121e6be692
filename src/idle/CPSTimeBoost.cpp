/*
 * Runs one boost from activation to expiry by adding its value to the shared multiplier in
 * PlayerData and later subtracting the same value. With a multiplier of 1 and a value of 2, it
 * stands at 3 during the boost and returns to 1. Start decides whether a boost marked active is
 * resumed or started afresh.
 */
#include "idle/CPSTimeBoost.h"

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "idle/BoostManager.h"
#include "idle/Potions.h"
#include "idle/SetUIFromBoostData.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace rw {

void CPSTimeBoost::Start() {
    // A boost loaded with time left has its value in the saved multiplier already.
    if (boostActive && remainingTime > 0) {
        ActivateBoostFromLoad();
    } else if (boostActive) {
        boostActive = false;
        ActivateBoost();
    }
    ShowActive(boostActive);
}

// The shop tile shows either its buy button or its active mark, so a running boost cannot be
// bought again from there.
void CPSTimeBoost::ShowActive(bool active) {
    if (boostUIIndication) boostUIIndication->SetActive(active);
    if (!boostUIHolder) return;
    if (boostUIHolder->boostButton) boostUIHolder->boostButton->gameObject()->SetActive(!active);
    if (boostUIHolder->isActiveIndication) boostUIHolder->isActiveIndication->SetActive(active);
}

void CPSTimeBoost::ActivateBoost() {
    if (boostActive && remainingTime > 0) return;  // one boost runs at a time; its tile is locked meanwhile
    boostActive = true;
    // Set before AddBoost, which sorts the list by this time.
    remainingTime = boostData.time;
    if (boostManager) boostManager->AddBoost(this);
    playerData->CpsTimeBoostMultipler += boostData.value;
    ShowActive(true);
    GameEvents::UpdateStats();
}

void CPSTimeBoost::ActivateBoostFromLoad() {
    // Adding the value here would count it twice: a saved 3 would become 5 and fall back only to 3
    // at the end.
    boostActive = true;
    if (boostManager) boostManager->AddBoost(this);
    ShowActive(true);
}

void CPSTimeBoost::EndBoost() {
    boostActive = false;
    remainingTime = 0;
    if (boostManager) boostManager->RemoveBoost(this);
    // Takes off what ActivateBoost added, so boostData.value must not change while the boost runs.
    playerData->CpsTimeBoostMultipler -= boostData.value;
    ShowActive(false);
    GameEvents::UpdateStats();
}

void CPSTimeBoost::Update() {
    if (!boostActive) return;
    remainingTime -= platform::Time::deltaTime;
    if (badgeText) badgeText->text = Potions::Clock(remainingTime);
    if (remainingTime <= 0) EndBoost();
}

}  // namespace rw
