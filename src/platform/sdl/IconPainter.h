#pragma once
#include <SDL.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace rw::platform::sdl {

class Painter;

// Draws the game's icons from shapes, by name, so that no image files are needed: coin, gem, ruby,
// dice, key, sword, shield, heart, star, lock, gear, skull, bolt, clock and tower, and gear-card pictures
// named "cardlook:<shape>:<mark>:<count>:<rotation>" (the catalogue's CardLook), in light tones for the
// rarity tint. Any other name draws a
// neutral placeholder (and is reported once).
class IconPainter {
public:
    // Fits the icon into the largest square centred in `rect`; every colour is multiplied by `tint`.
    void Draw(std::string_view name, const SDL_FRect& rect, Color tint, Painter& painter);

private:
    std::set<std::string, std::less<>> reported_;
};

}  // namespace rw::platform::sdl
