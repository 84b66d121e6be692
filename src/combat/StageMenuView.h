#pragma once

namespace rw::platform {
class Button;
class GameObject;
class Localization;
class Scene;
}  // namespace rw::platform

namespace rw {

class ChapterStageSwitcher;
class LevelManager;
class PlayerData;
class PlayerTurret;
class Spawner;

// What the stage menu needs from the battle scene. playerData and spawner are required; build the
// menu after the spawner's scene values are loaded, as it has one row per chapter of a world.
struct StageMenuLinks {
    PlayerData* playerData = nullptr;
    Spawner* spawner = nullptr;
    LevelManager* levelManager = nullptr;         // the world fade of a stage switch
    PlayerTurret* revive = nullptr;               // the tower, revived when the menu closes over its death
    platform::GameObject* menuParent2 = nullptr;  // closed by a stage switch too (the death screen)
    platform::Button* opener = nullptr;           // opens the menu (the death screen's stage button, a HUD button)
};

// Builds the full-screen stage menu on `canvas`, hidden: the world shown with buttons to the previous
// and next world, one row per chapter (a Play button for every chapter reached, the current one marked
// and disabled, a lock on the others) and a Close button at the bottom ("StageMenu/SafeArea/StageMenuCloseButton",
// for the back key).
ChapterStageSwitcher* BuildStageMenu(platform::Scene& scene, platform::GameObject* canvas,
                                     platform::Localization& localization, const StageMenuLinks& links);

}  // namespace rw
