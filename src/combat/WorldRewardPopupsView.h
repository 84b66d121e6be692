#pragma once
#include <filesystem>
#include <vector>

namespace rw::platform {
class App;
class Camera;
class GameObject;
class Localization;
class Scene;
class ShapeRenderer;
}  // namespace rw::platform

namespace rw {

class LevelManager;
class PlayerData;
class Spawner;
struct AnimateFXSettings;

// What the worlds need from the battle scene. Only playerData and worldsFile are required.
struct WorldScreenLinks {
    PlayerData* playerData = nullptr;
    Spawner* spawner = nullptr;        // started when a world reward is claimed; gives chaptersPerWorld
    std::filesystem::path worldsFile;  // assets/data/worlds.json
    // The arena parts that take each world's colours.
    platform::Camera* arenaCamera = nullptr;
    std::vector<platform::ShapeRenderer*> floorShapes;
    std::vector<platform::ShapeRenderer*> ringShapes;
    const AnimateFXSettings* fade = nullptr;      // the "FadeInOut" preset; without it worlds change without a fade
    platform::App* app = nullptr;                 // the developer copy of the reward tables
    platform::GameObject* popupCanvas = nullptr;  // where the pop-ups go, over the menus; the button's canvas if unset
};

// Builds the LevelManager with the world reward pop-ups: a "World reward" button at the top right of
// `canvas` under the notch (PreviewRewardButton; move it as the HUD needs), the preview pop-up with the
// world and chapter texts, the claim pop-up whose Claim button also closes it, and the world-change fade
// on a canvas of its own above every screen. Wire LevelManager::NextWorldWithRewards and
// NextWorldNoRewards into the spawner's BattleLinks; enemy looks take the world's tint with WorldTint.
LevelManager* BuildWorldRewardPopups(platform::Scene& scene, platform::GameObject* canvas,
                                     platform::Localization& localization, const WorldScreenLinks& links);

}  // namespace rw
