/*
 * Stores the next refill time and tells the refill whether the game is new, using the refill's own
 * clock when it has one.
 */
#include "dungeons/KeyRefillSaveSection.h"

#include "dungeons/KeyRefill.h"
#include "save/SaveDateTime.h"

namespace rw {

void KeyRefillSaveSection::Save(platform::SaveKeySet& keys) {
    if (refill_.clock) {
        SaveDateTime::Write(keys, kKey, refill_.nextRefillTime, *refill_.clock);
    } else {
        SaveDateTime::Write(keys, kKey, refill_.nextRefillTime);
    }
}

void KeyRefillSaveSection::Load(const platform::SaveKeySet& keys) {
    // A loaded game has its own key counts, which KeyRefill::Start would overwrite if the flag
    // were still set.
    refill_.isNewGame = false;
    const SaveDateTime::TimePoint now = refill_.clock ? refill_.clock->Now() : std::chrono::system_clock::now();
    refill_.nextRefillTime = SaveDateTime::Read(keys, kKey, now);
}

void KeyRefillSaveSection::NewGame() { refill_.isNewGame = true; }

}  // namespace rw
