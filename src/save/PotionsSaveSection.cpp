/*
 * Saves each potion's time left and use count by list position, plus the next refill time when a
 * refill is wired. Load repairs every value separately, so one damaged entry doesn't disturb the
 * others.
 */
#include "save/PotionsSaveSection.h"

#include <cmath>

#include "idle/PotionRefill.h"
#include "idle/Potions.h"
#include "platform/Log.h"

namespace rw {

void PotionsSaveSection::Save(platform::SaveKeySet& keys) {
    for (size_t i = 0; i < potions_.size(); ++i) {
        keys.SetFloat(TimeLeftKey(i + 1), potions_[i]->timeLeft);
        keys.SetInt(UsedAmountKey(i + 1), potions_[i]->usedAmount);
    }
    if (refill_) SaveDateTime::Write(keys, kRefillKey, refill_->nextRefillTime);
}

void PotionsSaveSection::Load(const platform::SaveKeySet& keys) {
    for (size_t i = 0; i < potions_.size(); ++i) {
        Potions& potion = *potions_[i];
        const std::string timeKey = TimeLeftKey(i + 1);
        // There is no key check, so a potion the save doesn't know loses its current state and
        // loads as idle with no uses.
        float timeLeft = keys.GetFloat(timeKey, 0);
        // Runs before the upper limit so that infinity counts as damage: with a resetTime of 300,
        // a stored 500 loads as 300 but infinity as 0.
        if (!std::isfinite(timeLeft) || timeLeft < 0) {
            platform::Log::Warning("Save key " + timeKey + " holds no time left; the potion starts idle");
            timeLeft = 0;
        }
        if (timeLeft > potion.resetTime) {
            // More than one use can hold: a damaged entry would otherwise keep the potion running for good.
            platform::Log::Warning("Save key " + timeKey + " holds more than one use; it loads as one use");
            timeLeft = potion.resetTime;
        }
        potion.timeLeft = timeLeft;
        const std::string usedKey = UsedAmountKey(i + 1);
        int32_t used = keys.GetInt(usedKey, 0);
        if (used < 0) {
            platform::Log::Warning("Save key " + usedKey + " holds a negative use count; it loads as 0");
            used = 0;
        }
        potion.usedAmount = used;
    }
    // now_ is called even when the key exists, so it must hold a callable whenever a refill is
    // wired.
    if (refill_) refill_->nextRefillTime = SaveDateTime::Read(keys, kRefillKey, now_());
}

}  // namespace rw
