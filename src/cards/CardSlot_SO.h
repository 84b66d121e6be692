#pragma once
#include <cstdint>
#include <string>

namespace rw {

// One equip slot of a category. `IsUnlocked` is live: restored by the save and raised by the chapter rule.
class CardSlot_SO {
public:
    std::string SlotId;
    bool IsUnlocked = true;
    int32_t UnlocksAtWorld = 1;
    int32_t UnlocksAtChapter = 1;
    int32_t default_UnlocksAtWorld = 1;
    int32_t default_UnlocksAtChapter = 1;

    void CopyToValues() {
        UnlocksAtWorld = default_UnlocksAtWorld;
        UnlocksAtChapter = default_UnlocksAtChapter;
    }
    void CopyToDefaultValues() {
        default_UnlocksAtWorld = UnlocksAtWorld;
        default_UnlocksAtChapter = UnlocksAtChapter;
    }
    // Whether the player's furthest progress opens this slot.
    bool IsReachedBy(int32_t reachedWorld, int32_t reachedChapter) const {
        return reachedWorld > UnlocksAtWorld || (reachedWorld == UnlocksAtWorld && reachedChapter >= UnlocksAtChapter);
    }
};

}  // namespace rw
