#pragma once
#include <vector>

namespace rw::platform {
class Localization;
class Scene;
}  // namespace rw::platform

namespace rw {

class ChapterUnlocks;
class DungeonManager;
class MenuBarView;
class PlayerData;
class TutorialManager;
class UpgradePanelView;
struct CardScreensView;

struct TutorialLinks {
    platform::Localization* localization = nullptr;  // required; outlives the scene
    PlayerData* playerData = nullptr;                // required
    const MenuBarView* menu = nullptr;               // required: the tabs the steps start from
    const UpgradePanelView* upgrades = nullptr;      // the attack and health rows and the coin tab
    const CardScreensView* cards = nullptr;          // the summon and equip controls
    ChapterUnlocks* unlocks = nullptr;               // starts the summon and dungeon tutorials
    DungeonManager* dungeons = nullptr;              // every entry completes the dungeon tutorial
};

// The tutorial manager with its arrows on the topmost canvas, each bound to the control it points at, and
// the steps bound to the tabs, the unlocks and the dungeon entries. Build it before the save component wakes:
// a new game starts the enhance tutorial and a load restores the flags.
TutorialManager* BuildTutorial(platform::Scene& scene, const TutorialLinks& links);

}  // namespace rw
