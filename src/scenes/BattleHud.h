#pragma once
#include "platform/Vector2.h"

namespace rw::platform {
class Button;
class GameObject;
class Image;
class Localization;
class Scene;
class Slider;
class Text;
class Transform;
}  // namespace rw::platform

namespace rw {

class AnimateFX;
class BattleAssets;

// The battle screen, laid out on the 1080 x 1920 reference canvas: the coin counter, the stage and wave
// read-outs with the wave bar, the boss bar and countdown, the fight-boss button, the tower's health
// bar, the victory and time-out banners, the death flash and the death panel with its revive control.
// Nothing essential sits in the top 80 or bottom 60 pixels; every control is at least 96 pixels high.
class BattleHud {
public:
    static constexpr float kTopBarHeight = 350;
    static constexpr platform::Vector2 kCurrencyRowSize{
        1024, 56};  // the HUD's dark band across the top, from the screen's edge
    // Controls over the battle sit in the lower half, where no enemy comes from: this far above the safe
    // area's bottom, clear of the menu bar.
    static constexpr float kAboveMenuBar = 204;
    static constexpr platform::Vector2 kFightBossSize{460, 136};

    struct Widgets {
        platform::GameObject* canvas = nullptr;  // the main battle canvas
        platform::GameObject* screen = nullptr;  // its safe area
        platform::Text* coins = nullptr;
        platform::Transform* coinIcon = nullptr;
        platform::GameObject* currencies = nullptr;  // the row under the top read-outs, kCurrencyRowSize
        platform::Text* stage = nullptr;
        platform::Button* stageMenuOpener = nullptr;  // the stage read-out: opens the stage menu
        platform::Text* wave = nullptr;
        platform::Slider* waveProgress = nullptr;
        platform::GameObject* waveGroup = nullptr;  // normal waves
        platform::GameObject* bossGroup = nullptr;  // the boss fight
        platform::Image* bossHealth = nullptr;
        platform::Text* timer = nullptr;
        platform::Image* timerFill = nullptr;
        platform::GameObject* fightBossButton = nullptr;
        platform::GameObject* towerBar = nullptr;  // anchored at the canvas' top-left, placed under the tower
        platform::Slider* towerHealth = nullptr;
        platform::Text* towerCurrentHealth = nullptr;
        platform::Text* towerMaxHealth = nullptr;
        AnimateFX* victory = nullptr;
        AnimateFX* timerRanOut = nullptr;
        platform::GameObject* deathFlash = nullptr;
        platform::GameObject* deathPanel = nullptr;
        platform::Button* revive = nullptr;
        platform::Button* stages = nullptr;  // on the death panel: opens the stage menu
    };

    // The words come from the "Main" string table of `localization`, which must outlive the scene.
    static Widgets Build(platform::Scene& scene, const BattleAssets& assets, platform::Localization& localization);
};

}  // namespace rw
