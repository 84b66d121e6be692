#pragma once
#include <cstdint>

namespace rw {

// The one drawing order of the screens' canvases, bottom first. Banners are passing news and stay under
// anything the player works with; pop-ups come over the menus; the death panel and the stage menu it
// opens take the whole screen; the exit confirmation answers the back key over everything; the world
// fade covers it all for a moment.
struct ScreenLayers {
    static constexpr int32_t kBattle = 0;  // the HUD over the arena
    static constexpr int32_t kBanners = 10;
    static constexpr int32_t kMenus = 20;  // the bottom bar and its pages
    static constexpr int32_t kRewardBadges = 30;
    static constexpr int32_t kPopups = 40;
    static constexpr int32_t kDeathFlash = 50;
    static constexpr int32_t kDeathPanel = 60;
    static constexpr int32_t kStageMenu = 70;
    static constexpr int32_t kConfirmations = 80;
    static constexpr int32_t kFade = 90;
    // The tutorial's arrows take no taps and hide while their control is covered, so they may top it all.
    static constexpr int32_t kTutorial = 100;
};

}  // namespace rw
