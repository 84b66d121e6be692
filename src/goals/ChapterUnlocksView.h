#pragma once
#include <utility>
#include <vector>

#include "goals/ChapterUnlocks.h"

namespace rw {

namespace platform {
class GameObject;
class Localization;
class Scene;
}  // namespace platform

class BackButtonManager;
class Dungeon;
class DungeonManager;
class PlayerData;
class TabButtonS;

struct ChapterUnlockLinks {
    PlayerData* playerData = nullptr;
    platform::Localization* localization = nullptr;
    BackButtonManager* backButton = nullptr;  // the requirement pop-up's close button joins it
    TabButtonS* dungeonTab = nullptr;
    TabButtonS* summonTab = nullptr;
    TabButtonS* resurgenceTab = nullptr;  // the Power tab: abilities and the rank ladder
    DungeonManager* dungeonManager = nullptr;
    std::vector<Dungeon*> dungeons;  // each gets a cover by its reward kind; the standard one opens with the tab
    // Other controls covered while their feature is locked (the skill and companion portals).
    std::vector<std::pair<ChapterUnlocks::Feature, platform::GameObject*>> covered;
};

// The scene's chapter unlocks with the requirement pop-up, the locked tabs and the dungeon covers.
ChapterUnlocks* BuildChapterUnlocks(platform::Scene& scene, const ChapterUnlockLinks& links);

}  // namespace rw
