/*
 * Tops up the four key counts when the next refill time is reached and keeps the countdown text
 * current. Start takes the remote amount, hands a new game its first keys and, after a short
 * delay, begins a repeating UpdateUI that does both the refill check and the display. The save
 * section sets nextRefillTime and isNewGame, and must do so before Start for a new game to get its
 * keys.
 */
#include "dungeons/KeyRefill.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/PlayerData.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"
#include "services/ConfigManager.h"

namespace rw {
namespace {
constexpr double kDaySeconds = 24 * 3600.0;
// A local day is 23 to 25 hours; a next refill further away than this was set by a clock now gone back.
constexpr double kLongestWait = kDaySeconds + 3600;
}  // namespace

void KeyRefill::Start() {
    if (ConfigManager::Instance) {
        // Fetched before the new-game grant, so that the first keys already follow the remote
        // amount.
        FetchRemoteConfigurations();
        if (isNewGame && playerData) {
            playerData->keyA = playerData->keyB = playerData->keyC = playerData->keyD = keyRefillAmount;
            isNewGame = false;
        }
    }
    StartCoroutine(InitializeAfterDelay());
}

platform::Routine KeyRefill::InitializeAfterDelay() {
    co_await platform::WaitForSeconds(kInitializeDelay);
    Initialize();
}

void KeyRefill::Initialize() {
    UpdateUI();
    InvokeRepeating([this] { UpdateUI(); }, 1, 1, "UpdateUI");
}

void KeyRefill::FetchRemoteConfigurations() {
    if (!ConfigManager::Instance) return;
    const int32_t amount = ConfigManager::Instance->GetInt(kRefillAmountKey, keyRefillAmount);
    if (amount < 0) {
        platform::Log::Warning("Remote \"" + std::string(kRefillAmountKey) + "\" must not be negative (" +
                               std::to_string(amount) + "); keeping " + std::to_string(keyRefillAmount));
        return;
    }
    keyRefillAmount = amount;
}

void KeyRefill::UpdateUI() {
    if (!clock) return;
    const TimePoint now = clock->Now();
    // Set under a clock that has gone back since: the refill waits for the next midnight, not for that date.
    if (clock->SecondsUntil(nextRefillTime, kLongestWait) >= kLongestWait) nextRefillTime = clock->NextLocalMidnight();
    if (now >= nextRefillTime) {
        if (playerData) {
            for (int32_t* keys : {&playerData->keyA, &playerData->keyB, &playerData->keyC, &playerData->keyD}) {
                // Raises low counts without cutting high ones: with an amount of 3, a count of 1
                // becomes 3 and a count of 5 stays. Several missed days therefore give a single
                // top-up.
                if (*keys < keyRefillAmount) *keys = keyRefillAmount;
            }
        }
        // Moved on even without player data, otherwise the refill would count as due at every
        // tick.
        nextRefillTime = clock->NextLocalMidnight(now);
    }
    const double remaining = clock->SecondsUntil(nextRefillTime, kLongestWait);
    // Whole seconds, rounded down: 3725.9 becomes 3725 and shows as 01:02:05.
    const auto whole = static_cast<int64_t>(std::floor(remaining));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(whole / 3600),
                  static_cast<int>(whole % 3600 / 60), static_cast<int>(whole % 60));
    if (refillCountdownText) refillCountdownText->text = text;
    if (refillNumber) refillNumber->text = std::to_string(keyRefillAmount);
}

}  // namespace rw
