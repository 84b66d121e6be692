/*
 * Saves and loads the level and tries of the dungeons in the list it was given. Save and Load walk
 * that list in the same order, so a dungeon is found again by its position alone, and reordering
 * the list would hand one dungeon's progress to another.
 */
#include "dungeons/DungeonsSaveSection.h"

#include "dungeons/Dungeon.h"
#include "platform/Log.h"

namespace rw {

void DungeonsSaveSection::Save(platform::SaveKeySet& keys) {
    for (size_t i = 0; i < dungeons_.size(); ++i) {
        keys.SetInt(LevelKey(i + 1), dungeons_[i]->level);
        keys.SetInt(TriesKey(i + 1), dungeons_[i]->tries);
    }
}

void DungeonsSaveSection::Load(const platform::SaveKeySet& keys) {
    for (size_t i = 0; i < dungeons_.size(); ++i) {
        Dungeon& dungeon = *dungeons_[i];
        // The dungeon's current values serve as fallbacks. Level and tries are judged separately,
        // so a damaged level does not cost a good tries count.
        const int32_t level = keys.GetInt(LevelKey(i + 1), dungeon.level);
        const int32_t tries = keys.GetInt(TriesKey(i + 1), dungeon.tries);
        // Levels start at 1 and tries at 0; anything below is damage, and the dungeon's own value stays.
        if (level >= 1) {
            dungeon.level = level;
        } else {
            platform::Log::Warning("Save key \"" + LevelKey(i + 1) + "\" holds " + std::to_string(level) +
                                   "; keeping level " + std::to_string(dungeon.level));
        }
        if (tries >= 0) {
            dungeon.tries = tries;
        } else {
            platform::Log::Warning("Save key \"" + TriesKey(i + 1) + "\" holds " + std::to_string(tries) +
                                   "; keeping " + std::to_string(dungeon.tries) + " tries");
        }
    }
}

}  // namespace rw
