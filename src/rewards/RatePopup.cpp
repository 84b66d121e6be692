/*
 * Opens the rating prompt in three steps: the world change to kPromptWorld, a delay of kShowDelay
 * seconds, then a wait until no pop-up in waitFor is active.
 */
#include "rewards/RatePopup.h"

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/App.h"
#include "platform/GameObject.h"
#include "platform/ui/Theme.h"
#include "settings/PopUpAnimationManager.h"

namespace rw {

void RatePopup::Start() {
    GameEvents::NextWorld.Add(this, [this] {
        if (playerData && playerData->CurrentWorld == kPromptWorld) Invoke([this] { ShowRatePopup(); }, kShowDelay);
    });
}

void RatePopup::ShowRatePopup() {
    // Replaces a wait that is still pending, so repeated calls leave a single coroutine to open
    // the prompt.
    StopCoroutine(waiting_);
    waiting_ = StartCoroutine(ShowWhenFree());
}

bool RatePopup::OtherPopupOpen() const {
    for (const platform::GameObject* popup : waitFor) {
        // Null entries are skipped, so an unset pop-up never blocks the prompt.
        if (popup && popup->activeInHierarchy()) return true;
    }
    return false;
}

// A prompt over an unclaimed reward would hide it, and a tap meant for the reward would answer the prompt.
platform::Routine RatePopup::ShowWhenFree() {
    co_await platform::WaitUntil([this] { return !OtherPopupOpen(); });
    if (ratePopup) PopUpAnimationManager::ShowPanel(*ratePopup, true, platform::Theme::shade.a);
}

void RatePopup::OnRateButtonPressed() {
    if (app) app->OpenURL("market://details?id=" + app->Identifier());
    if (ratePopup) PopUpAnimationManager::HidePanel(*ratePopup, true, false);
}

}  // namespace rw
