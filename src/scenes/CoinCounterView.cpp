/*
 * Rewrites the text only when the coins differ from the amount last shown, and eases the icon back
 * to its normal size.
 */
#include "scenes/CoinCounterView.h"

#include <algorithm>

#include "core/PlayerData.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "stats/StringManager.h"

namespace rw {
namespace {
constexpr float kPopSeconds = 0.15f;
constexpr float kPopScale = 0.18f;
}  // namespace

void CoinCounterView::LateUpdate() {
    if (!playerData || !amount) return;
    if (playerData->coins != shown_) {
        // shown_ starts at -1, so the first amount appears without a pop.
        if (playerData->coins > shown_ && shown_ >= 0) pop_ = kPopSeconds;
        shown_ = playerData->coins;
        amount->text = StringManager::FormatCashDouble(shown_);
    }
    pop_ = std::max(0.0f, pop_ - platform::Time::unscaledDeltaTime);
    // Halfway, with 0.075 s left, the scale is 1 + 0.18 * 0.5 = 1.09.
    if (icon) icon->SetLocalScale(platform::Vector3::one() * (1 + kPopScale * pop_ / kPopSeconds));
}

}  // namespace rw
