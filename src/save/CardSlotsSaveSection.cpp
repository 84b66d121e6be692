/*
 * Stores one unlock flag for each skill and companion slot and puts the flags back by list
 * position, so reordering either list would hand saved flags to different slots.
 */
#include "save/CardSlotsSaveSection.h"

#include "cards/CardSlot_SO.h"

namespace rw {

void CardSlotsSaveSection::Save(platform::SaveKeySet& keys) {
    for (size_t i = 0; i < skillSlot_.size(); ++i) keys.SetBool(Key(kSkillPrefix, i + 1), skillSlot_[i]->IsUnlocked);
    for (size_t i = 0; i < companionSlot_.size(); ++i) {
        keys.SetBool(Key(kCompanionPrefix, i + 1), companionSlot_[i]->IsUnlocked);
    }
}

void CardSlotsSaveSection::Load(const platform::SaveKeySet& keys) {
    // This one key answers for both groups: without it the companion keys aren't read either.
    if (!keys.HasKey(Key(kSkillPrefix, 1))) return;
    for (size_t i = 0; i < skillSlot_.size(); ++i) {
        // A missing later key loads as locked, matching NewGame.
        skillSlot_[i]->IsUnlocked = keys.GetBool(Key(kSkillPrefix, i + 1), i == 0);
    }
    for (size_t i = 0; i < companionSlot_.size(); ++i) {
        companionSlot_[i]->IsUnlocked = keys.GetBool(Key(kCompanionPrefix, i + 1), false);
    }
}

void CardSlotsSaveSection::NewGame() {
    for (size_t i = 0; i < skillSlot_.size(); ++i) skillSlot_[i]->IsUnlocked = i == 0;
    for (CardSlot_SO* slot : companionSlot_) slot->IsUnlocked = false;
}

}  // namespace rw
