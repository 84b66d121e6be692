#pragma once
#include <functional>
#include <vector>

#include "dungeons/Dungeon.h"

namespace rw {

namespace platform {
class Analytics;
class Clock;
class GameObject;
class Localization;
class Scene;
}  // namespace platform

class BackButtonManager;
class BattleLinks;
class DungeonManager;
class KeyRefill;
class KeyTrader;
class ObjectPooler;
class PlayerData;
class Spawner;
class TabButtonS;
class UIStateManager;
struct AnimateFXSettings;

// What the dungeon screens need from the battle scene they join.
struct DungeonScreenLinks {
    std::vector<DungeonDefinition> definitions;  // assets/data/dungeons.json, checked
    // The pool of a dungeon's enemies.
    std::function<ObjectPooler*(const DungeonDefinition&)> makePool;
    platform::GameObject* page = nullptr;     // the Dungeons tab's content area
    TabButtonS* tab = nullptr;                // the Dungeons tab, unlocked here
    platform::GameObject* screen = nullptr;   // the battle canvas' safe area, for the run's read-outs
    BackButtonManager* backButton = nullptr;  // closes the pop-ups
    platform::Localization* localization = nullptr;
    PlayerData* playerData = nullptr;
    Spawner* spawner = nullptr;
    BattleLinks* battleLinks = nullptr;
    UIStateManager* states = nullptr;
    platform::Analytics* analytics = nullptr;
    const platform::Clock* clock = nullptr;
    const AnimateFXSettings* fade = nullptr;    // "DungeonFade"
    const AnimateFXSettings* banner = nullptr;  // the entry banner and the cleared banner of auto-play
    int32_t floorSortingOrder = 0;              // the arena floor, which a dungeon's dressing covers
};

struct DungeonScreens {
    DungeonManager* manager = nullptr;
    KeyRefill* keyRefill = nullptr;
    KeyTrader* keyTrader = nullptr;
    std::vector<Dungeon*> dungeons;
};

// Builds the dungeons with their pools and dressings, the dungeon manager, the key refill, the Dungeons page
// with one card per dungeon, the key trader pop-up, the run's read-outs and the cleared, failed and info
// pop-ups.
DungeonScreens BuildDungeonScreens(platform::Scene& scene, const DungeonScreenLinks& links);

}  // namespace rw
