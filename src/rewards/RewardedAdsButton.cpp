/*
 * Runs a button that pays on press and is locked while its cooldown or potion holds it back. Start
 * leads to Initialize, at once or after a delay, and Update then keeps the button in step with
 * IsReady. Press checks readiness again, pays one kind of reward, starts the cooldown and
 * refreshes the button through Initialize.
 */
#include "rewards/RewardedAdsButton.h"

#include "idle/Potions.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "stats/ButtonTimer.h"

namespace rw {

void RewardedAdsButton::Start() {
    if (initializeWithDelay) {
        Invoke([this] { Initialize(); }, initializeDelay, "Initialize");
    } else {
        Initialize();
    }
}

bool RewardedAdsButton::IsReady() const {
    if (buttonTimer && buttonTimer->timeLeft > 0) return false;
    if (isPotion && potion && !potion->CanActivate()) return false;
    return true;
}

void RewardedAdsButton::Initialize() {
    if (!_showAdButton) return;
    // Initialize runs again after each paid press; without this guard another handler would be
    // added and the next click would call Press twice.
    if (!bound_) {
        bound_ = true;
        _showAdButton->onClick.Add(this, [this] { Press(); });
    }
    _showAdButton->interactable = IsReady();
    if (_defaultText && !defaultCaption.empty()) _defaultText->text = defaultCaption;
}

// The cooldown and the potion change the readiness while the button waits.
void RewardedAdsButton::Update() {
    if (bound_ && _showAdButton) _showAdButton->interactable = IsReady();
}

void RewardedAdsButton::Press() {
    if (!IsReady()) {
        platform::Log::Warning("Reward button " + gameObject()->name + " is not ready");
        return;
    }
    if (isPotion) {
        if (potion) potion->ActivateCountdown();
    } else if (isSummon) {
        if (useButtonEvent) {
            if (summonBonus) summonBonus();
            buttonEvent.Raise();
        }
    } else if (useButtonEvent) {
        buttonEvent.Raise();
    }
    if (buttonTimer) buttonTimer->ActivateCountdown();
    Initialize();
}

}  // namespace rw
