/*
 * Cycles a pickup between hidden and shown: each paid tap hides it and schedules the next
 * appearance after a random delay.
 */
#include "idle/TapForReward.h"

#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "settings/AudioManager.h"

namespace rw {

void TapForReward::Start() { ScheduleNext(); }

void TapForReward::ScheduleNext() {
    if (pickup) pickup->SetActive(false);
    Invoke(
        [this] {
            if (pickup) pickup->SetActive(true);
        },
        platform::Random::Global().Range(respawnMin, respawnMax), "Show");
}

int32_t TapForReward::Tap() {
    // A tap that arrives while the pickup is hidden pays nothing.
    if (pickup && !pickup->activeSelf()) return 0;
    // The upper bound is exclusive, so 3 is never drawn.
    const int32_t gems = platform::Random::Global().Range(1, 3);
    playerData->AddPremiumCurrency(gems, "tap_for_reward");
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(AudioManager::UISound::GetCoins);
    ScheduleNext();
    return gems;
}

}  // namespace rw
