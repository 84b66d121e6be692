/*
 * Saves and restores the seconds left of each button cooldown, keyed by the timer's place in the
 * shared list. That order must stay stable, or a saved time would load into another button.
 */
#include "save/ButtonTimersSaveSection.h"

#include <cmath>

#include "platform/Log.h"
#include "stats/ButtonTimer.h"

namespace rw {

void ButtonTimersSaveSection::Save(platform::SaveKeySet& keys) {
    for (size_t i = 0; i < timers_.size(); ++i) {
        // A null entry still uses up its number: with the second one null, the third stays
        // "buttonTimer3_timeLeft".
        if (timers_[i]) keys.SetFloat(Key(i + 1), timers_[i]->timeLeft);
    }
}

void ButtonTimersSaveSection::Load(const platform::SaveKeySet& keys) {
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (!timers_[i]) continue;
        float timeLeft = keys.GetFloat(Key(i + 1), 0);
        if (!std::isfinite(timeLeft) || timeLeft < 0) {
            platform::Log::Warning("Save key " + Key(i + 1) + " holds no time left; the button is ready");
            timeLeft = 0;
        }
        timers_[i]->timeLeft = timeLeft;
    }
}

}  // namespace rw
