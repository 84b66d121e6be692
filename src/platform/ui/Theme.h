#pragma once
#include <cstdint>

#include "platform/Color.h"

namespace rw::platform {

// The shared look of every screen. Sizes are canvas pixels.
struct Theme {
    // Rarity order: Common, Uncommon, Rare, Epic, Legendary, Mythic, Arcane; out of range -> Common.
    static Color RarityColor(int32_t rarity);

    static constexpr Color background = Color::FromHex(0x14161f);
    static constexpr Color panel = Color::FromHex(0x232737);
    static constexpr Color panelLight = Color::FromHex(0x30364a);
    static constexpr Color accent = Color::FromHex(0xf2b233);
    static constexpr Color button = Color::FromHex(0x3f8fe0);
    static constexpr Color buttonDisabled = Color::FromHex(0x555b6e);
    static constexpr Color positive = Color::FromHex(0x4cc263);
    static constexpr Color negative = Color::FromHex(0xe0504a);
    static constexpr Color text = Color::FromHex(0xf4f4f8);
    static constexpr Color textMuted = Color::FromHex(0xa4a9ba);
    static constexpr Color shade = Color(0, 0, 0, 0.6f);  // behind pop-ups

    static constexpr float titleFontSize = 56;
    static constexpr float headerFontSize = 46;
    static constexpr float bodyFontSize = 40;
    static constexpr float smallFontSize = 36;  // the smallest text on screen

    static constexpr float minTouchTarget = 96;
    static constexpr float buttonHeight = 120;
    static constexpr float buttonWidth = 360;
    static constexpr float iconSize = 96;
    static constexpr float cornerRadius = 24;
    static constexpr float spacing = 16;
    static constexpr float padding = 24;

    // Nothing essential above safeAreaTop (notch) or below safeAreaBottom (gesture bar).
    static constexpr float safeAreaTop = 80;
    static constexpr float safeAreaBottom = 60;
};

}  // namespace rw::platform
