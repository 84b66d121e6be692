#include "save/ButtonTimersSaveSection.h"

#include "stats/ButtonTimer.h"

namespace rw {

void ButtonTimersSaveSection::Save(platform::SaveKeySet& keys) {
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i]) keys.SetFloat(Key(i + 1), timers_[i]->timeLeft);
    }
}

void ButtonTimersSaveSection::Load(const platform::SaveKeySet& keys) {
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i]) timers_[i]->timeLeft = keys.GetFloat(Key(i + 1), 0);
    }
}

}  // namespace rw
