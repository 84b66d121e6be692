/*
 * Compares the clock with nextRefillTime on each update and, once that moment is reached, refills
 * the potions and schedules the next midnight.
 */
#include "idle/PotionRefill.h"

#include "idle/Potions.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace rw {

void PotionRefill::CheckRefill() {
    const TimePoint now = clock->Now();
    // A day on which clocks go back one hour lasts 25 hours.
    if (nextRefillTime > now + std::chrono::hours(25)) {
        platform::Log::Warning("The potion refill lay more than a day ahead; it moves to the next midnight");
        nextRefillTime = clock->NextLocalMidnight(now);
    }
    if (now < nextRefillTime) return;
    for (Potions* potion : potions) {
        if (potion) potion->RefillUses();
    }
    nextRefillTime = clock->NextLocalMidnight(now);
}

}  // namespace rw
