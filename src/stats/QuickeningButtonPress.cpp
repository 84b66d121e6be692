/*
 * Turns a held button into repeated events: the pointer handlers start and end the hold, and
 * Update raises at most one event per frame.
 */
#include "stats/QuickeningButtonPress.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/ui/Button.h"

namespace rw {

void QuickeningButtonPress::Awake() {
    auto* button = GetComponent<platform::Button>();
    if (!button) return;
    button->onPointerDown.Add(this, [this] {
        held_ = true;
        heldTime_ = 0;
        interval_ = initialInterval;
    });
    button->onPointerUp.Add(this, [this] { held_ = false; });
}

void QuickeningButtonPress::Update() {
    if (!held_) return;
    // A finger's hold: game speed does not change it.
    heldTime_ += platform::Time::unscaledDeltaTime;
    if (heldTime_ < interval_) return;
    heldTime_ = 0;
    // With the default fields the waits are 0.5, 0.35, 0.2 and then 0.06 seconds, since 0.05 would
    // fall below the minimum.
    interval_ = std::max(minimumInterval, interval_ - intervalDecrease);
    onQuickeningButtonPress.Raise();
}

}  // namespace rw
